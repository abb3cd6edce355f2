#include "ui/platform/services/HelpViewer.h"
#include "ui/platform/services/Appearance.h"

#include "ui/platform/services/Translations.h"

#include "ui/platform/form/FormWindow.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QHash>
#include <QIcon>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPointer>
#include <QSize>
#include <QTextBrowser>
#include <QTextStream>
#include <QToolBar>
#include <QUrl>
#include <QWindow>

namespace tallymere::HelpViewer {

namespace {

const QString kHelpRoot = QStringLiteral(":/help/");
// Wide enough for a page of text beside the main window; fitted to smaller screens.
constexpr QSize kHelpWindowSize(520, 620);

QString HelpFile(const QString& page)
{
    return kHelpRoot + page;
}

// The page in the language of the texts (help/fr/<page>) where it has one, the English
// page otherwise.
QUrl PageUrl(const QString& page)
{
    const QString language = TextLanguage();
    if (language != QLatin1String("en")
        && QFile::exists(kHelpRoot + language + QLatin1Char('/') + page))
        return QUrl(QStringLiteral("qrc:/help/") + language + QLatin1Char('/') + page);
    return QUrl(QStringLiteral("qrc:/help/") + page);
}

// A file name of the help folder: no folders, no way out of it.
bool IsPlainPageName(const QString& name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && name != QLatin1String("..");
}

const QHash<int, QString>& Topics()
{
    static const QHash<int, QString> table = [] {
        QHash<int, QString> t;
        QFile file(HelpFile(QStringLiteral("topics.txt")));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return t;
        QTextStream in(&file);
        while (!in.atEnd()) {
            const QString line = in.readLine().trimmed();
            if (line.isEmpty() || line.startsWith(QLatin1Char('#'))
                || line.startsWith(QLatin1Char(';')))
                continue;
            const QStringList parts = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            bool ok = false;
            const int number = parts.value(0).toInt(&ok);
            if (!ok || parts.size() < 2 || !IsPlainPageName(parts[1]))
                continue;
            t.insert(number, parts[1]);
        }
        return t;
    }();
    return table;
}

QString NotAvailableHtml()
{
    return QStringLiteral(
        "<html><head><title>%1</title></head><body><h2>%1</h2><p>%2</p></body></html>")
        .arg(QCoreApplication::translate("HelpViewer", "Help not available"),
            QCoreApplication::translate(
                "HelpViewer", "The help pages of this program could not be found."));
}

// Pages missing from the resources show a short note instead of an empty window.
class CHelpBrowser : public QTextBrowser
{
public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int type, const QUrl& name) override
    {
        QUrl source = name;
        if (name.scheme() == QLatin1String("qrc")
            && !QFile::exists(QLatin1Char(':') + name.path())) {
            // A link of a translated page to a page (or picture) not translated: the
            // English one.
            const QString language = QLatin1Char('/') + TextLanguage() + QLatin1Char('/');
            QUrl english = name;
            if (name.path().startsWith(QStringLiteral("/help") + language))
                english.setPath(QStringLiteral("/help/") + name.path().mid(5 + language.size()));
            if (english != name && QFile::exists(QLatin1Char(':') + english.path()))
                source = english;
            else if (type == QTextDocument::HtmlResource)
                return NotAvailableHtml();
        }
        QVariant loaded = QTextBrowser::loadResource(type, source);
        // In the dark look the pages' own colours give way to the palette's.
        if (type == QTextDocument::StyleSheetResource && DarkAppearanceOn())
            return loaded.toString() + QLatin1Char('\n') + HelpStyleRules(HelpColoursOf(palette()));
        return loaded;
    }

protected:
    void changeEvent(QEvent* event) override
    {
        QTextBrowser::changeEvent(event);
        if (event->type() == QEvent::PaletteChange && !source().isEmpty())
            reload();
    }
};

// Escape closes help as it closes a form; the window is kept for the next topic.
class CHelpWindow : public QMainWindow
{
public:
    using QMainWindow::QMainWindow;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->matches(QKeySequence::Cancel)) {
            close();
            return;
        }
        QMainWindow::keyPressEvent(event);
    }
};

// Keeps the help window usable while modal forms come and go: it is made a window of
// the modal form on top (a modal form blocks every window but its own), and handed back
// when that form hides, before the form is destroyed and would take the window with it.
class CHelpWindowKeeper : public QObject
{
public:
    QPointer<QMainWindow> window;
    QPointer<QTextBrowser> browser;
    QPointer<QWidget> home; // the window to live under when no modal form is open

    void PlaceBeside(QWidget* parent)
    {
        if (parent && !QApplication::activeModalWidget())
            home = parent->window();
        QWidget* modal = QApplication::activeModalWidget();
        Reparent(modal && modal != window ? modal : home.data());
    }

    // A modal form opened while help is on screen takes the help window with it, so the
    // window stays usable; it comes up again without taking the focus from the form.
    void FollowModal()
    {
        if (!window || !window->isVisible())
            return;
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != window && modal != window->parentWidget())
            Reparent(modal, false);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A spontaneous hide is a minimised form, which stays open and modal.
        if (event->type() == QEvent::Hide && !event->spontaneous() && window
            && watched == window->parentWidget()) {
            QWidget* next = QApplication::activeModalWidget();
            if (next == watched || next == window)
                next = nullptr;
            auto* closing = static_cast<QWidget*>(watched);
            if (!next && closing->parentWidget())
                next = closing->parentWidget()->window();
            if (next == closing)
                next = nullptr;
            Reparent(next ? next : home.data(), false);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Reparent(QWidget* parent, bool activate = true)
    {
        if (!window || window->parentWidget() == parent)
            return;
        if (QWidget* old = window->parentWidget())
            old->removeEventFilter(this);
        const bool wasVisible = window->isVisible();
        const QRect geometry = window->geometry();
        window->setParent(parent, Qt::Window);
        window->setWindowModality(Qt::NonModal);
        if (parent)
            parent->installEventFilter(this);
        if (wasVisible) {
            window->setGeometry(geometry);
            window->setAttribute(Qt::WA_ShowWithoutActivating, !activate);
            window->show();
            window->setAttribute(Qt::WA_ShowWithoutActivating, false);
        }
    }
};

CHelpWindowKeeper& Keeper()
{
    static CHelpWindowKeeper* keeper = new CHelpWindowKeeper;
    return *keeper;
}

QMainWindow* CreateWindow()
{
    auto* window = new CHelpWindow;
    window->setObjectName(QStringLiteral("helpWindow"));
    window->setWindowTitle(QCoreApplication::translate("HelpViewer", "Tallymere Help"));
    window->setWindowModality(Qt::NonModal);
    window->setAttribute(Qt::WA_DeleteOnClose, false);

    auto* browser = new CHelpBrowser(window);
    browser->setObjectName(QStringLiteral("helpBrowser"));
    browser->setOpenExternalLinks(true);
    browser->setSearchPaths({ kHelpRoot });
    browser->document()->setDocumentMargin(12);
    window->setCentralWidget(browser);

    auto* bar = window->addToolBar(QCoreApplication::translate("HelpViewer", "Navigation"));
    bar->setObjectName(QStringLiteral("helpToolBar"));
    bar->setMovable(false);
    // The desktop theme's icons where it has them; plain words rather than a mixed set.
    const bool themed = QIcon::hasThemeIcon(QStringLiteral("go-previous"));
    bar->setToolButtonStyle(themed ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonTextOnly);
    auto addAction = [bar, themed](
                         const char* iconName, const QString& text, const char* objectName) {
        QAction* action = themed ? bar->addAction(QIcon::fromTheme(QLatin1String(iconName)), text)
                                 : bar->addAction(text);
        action->setObjectName(QLatin1String(objectName));
        return action;
    };
    QAction* contents = addAction("help-contents",
        QCoreApplication::translate("HelpViewer", "&Contents"), "helpContentsAction");
    QAction* back = addAction(
        "go-previous", QCoreApplication::translate("HelpViewer", "&Back"), "helpBackAction");
    back->setShortcut(QKeySequence::Back);
    back->setEnabled(false);
    QAction* forward = addAction(
        "go-next", QCoreApplication::translate("HelpViewer", "&Forward"), "helpForwardAction");
    forward->setShortcut(QKeySequence::Forward);
    forward->setEnabled(false);
    QAction* homeAction = addAction(
        "go-home", QCoreApplication::translate("HelpViewer", "&Home"), "helpHomeAction");

    QObject::connect(contents, &QAction::triggered, browser,
        [browser] { browser->setSource(PageUrl(ContentsPage())); });
    QObject::connect(back, &QAction::triggered, browser, &QTextBrowser::backward);
    QObject::connect(forward, &QAction::triggered, browser, &QTextBrowser::forward);
    QObject::connect(homeAction, &QAction::triggered, browser, &QTextBrowser::home);
    QObject::connect(browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    QObject::connect(browser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);

    return window;
}

void Show(QWidget* parent, const QString& page)
{
    CHelpWindowKeeper& keeper = Keeper();
    if (!keeper.window) {
        keeper.window = CreateWindow();
        keeper.browser = keeper.window->findChild<QTextBrowser*>(QStringLiteral("helpBrowser"));
        static const bool following = [&keeper] {
            QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &keeper,
                [&keeper] { keeper.FollowModal(); });
            return true;
        }();
        (void)following;
    }
    keeper.PlaceBeside(parent);
    if (page.isEmpty())
        keeper.browser->setHtml(NotAvailableHtml());
    else
        keeper.browser->setSource(PageUrl(page));
    QMainWindow* window = keeper.window;
    // Opened again after being closed, it comes back beside the window it helps; while
    // it is on screen it stays where the user put it.
    if (!window->isVisible())
        PlaceBesideWindow(window, parent, kHelpWindowSize);
    if (window->isMinimized())
        window->showNormal();
    else
        window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

QString ContentsPage()
{
    const QString listed = Topics().value(0);
    if (!listed.isEmpty() && QFile::exists(HelpFile(listed)))
        return listed;
    for (const QString& name : { QStringLiteral("contents.html"), QStringLiteral("index.html") }) {
        if (QFile::exists(HelpFile(name)))
            return name;
    }
    return {};
}

QString TopicPage(int contextId)
{
    const QString page = Topics().value(contextId);
    if (!page.isEmpty() && QFile::exists(HelpFile(page)))
        return page;
    return ContentsPage();
}

void ShowContents(QWidget* parent)
{
    Show(parent, ContentsPage());
}

void ShowTopic(QWidget* parent, int contextId)
{
    Show(parent, TopicPage(contextId));
}

QWidget* Window()
{
    return Keeper().window;
}

} // namespace tallymere::HelpViewer
