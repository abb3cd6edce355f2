/*
 * Turns two tables of commands into actions and offers them through the menu bar, the right-click
 * menu and the keyboard. Each command has one main action, found by its number through Action, and
 * the other menus use twins that trigger it, so its handler is connected once. The File commands
 * for documents, Exit, About and the look are only created here; the application connects them.
 * The view also holds the working figures that the forms use, exchanged with the application's
 * document by SyncFromDocument and SyncToDocument. OnInitialUpdate has to follow each change of
 * document, and it also prepares the background picture that paintEvent draws.
 */
#include "ui/app/CorvaleView.h"
#include "core/support/Dates.h"

#include "core/app/Background.h"
#include "core/app/FrameGeometry.h"
#include "core/document/CorvaleDoc.h"
#include "core/mortgage/MortgageFigures.h"
#include "ui/app/CommandIds.h"
#include "ui/app/CorvaleApp.h"
#include "ui/app/FormCommands.h"
#include "ui/mortgage/MortgageCommands.h"
#include "ui/mortgage/ScenariosDlg.h"
#include "ui/platform/services/HelpViewer.h"
#include "ui/platform/services/Printing.h"
#include "ui/platform/services/ShellServices.h"
#include "ui/platform/services/ShippedIcon.h"
#include "ui/platform/services/Sound.h"
#include "ui/profile/ProfileCommands.h"
#include "ui/retirement/ReportPrinting.h"
#include "ui/retirement/RetirementCommands.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScopeGuard>

#include <ctime>

namespace tallymere {

namespace {

// QT_TRANSLATE_NOOP only marks the texts for translation; MakeAction passes them through tr when
// the action is made. That lets the table be constexpr, and it means the strings here are still
// the untranslated ones.
struct CommandText
{
    int command;
    const char* text; // the menu bar
    const char* prompt; // status bar
    const char* tip; // tooltip
    const char* icon; // ShippedIcon's name
};

// Menu texts, prompts and tooltips of the commands the view runs itself (the forms' rows
// are in FormCommands()); the framework's own commands carry the framework's usual wording.
// clang-format off
constexpr CommandText kCommandTexts[] = {
    { kCmdFileNew, QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "&New"), QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Create a new document"), QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "New"), nullptr },
    { kCmdFileOpen, QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "&Open..."), QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Open an existing document"), QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Open"), "open" },
    { kCmdFileSave, QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "&Save"), QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Save the active document"), QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Save"), "save" },
    { kCmdFileSaveAs, QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Save &As..."), QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Save the active document with a new name"), QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Save As"), nullptr },
    { kCmdFilePrint, QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "&Print..."), QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Print the active document"), QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Print"), nullptr },
    { kCmdFilePrintPreview, QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Print Pre&view"), QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Display full pages"), QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Print Preview"), nullptr },
    { kCmdAppExit, QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "E&xit"), QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Quit the application"), QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Exit"), nullptr },
    { kCmdViewToolbar, QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "&Toolbar"), QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Show or hide the toolbar"), QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Toggle ToolBar"), nullptr },
    { kCmdViewStatusBar, QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "&Status Bar"), QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Show or hide the status bar"), QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Toggle StatusBar"), nullptr },
    { kCmdViewTools, QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "T&ools"), QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Show or hide the tools window"), QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Toggle Tools"), nullptr },
    { kCmdViewDarkAppearance, QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "&Dark Appearance"), QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Show every window light on dark"), QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Dark Appearance"), nullptr },
    { kCmdMortgage, QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "&Mortgage"), QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Mortgage Calculations"), QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Mortgage"), "mortgage" },
    { kCmdLoan, QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "&Loan"), QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Loan Calculations"), QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Loans"), "loan" },
    { kCmdInternet, QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "&Internet"), QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Internet"), QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Internet"), "internet" },
    { kCmdCalculator, QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "&Calculator"), QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Calculator"), QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Calculator"), "calculator" },
    { kCmdHelpContents, QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "&Help Contents."), QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Help"), QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Help"), "help" },
    { kCmdGlossary, QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "&Glossary"), QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Glossary"), QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Glossary"), "glossary" },
    { kCmdAppAbout, QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "&About Tallymere..."), QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Display program information, version number and copyright"), QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "About"), nullptr },
};
// clang-format on

// The right-click menu, in its order, with its own texts.
constexpr std::pair<int, const char*> kPopupTexts[] = {
    { kCmdWizard, QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Wizard") },
    { kCmdMortgage, QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Mortgage") },
    { kCmdLoan, QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Loan") },
    { kCmdSavings, QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Savings") },
    { kCmdBonds, QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Bonds") },
    { kCmdRetirement, QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Retirement") },
    { kCmdInternet, QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Internet") },
    { kCmdCalculator, QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Calculator") },
    { kCmdHelpContents, QT_TRANSLATE_NOOP("tallymere::CCorvaleView", "Help") },
};

// The program's own pictures, also for the standard commands: the bars look alike on
// every desktop, and no icon theme is searched before the window shows. 16 px in the
// menus, 32 px on the bars.
QIcon CommandIcon(const char* icon)
{
    // A command without a picture gets an empty icon, so the callers need no test of their own.
    if (icon == nullptr)
        return {};
    return ShippedIcon(QLatin1String(icon), { 16, 32, 64 });
}

// The path as the File menu shows it: the home folder as "~", a long one cut in the middle.
QString RecentFileLabel(const QString& path)
{
    QString shown = QDir::toNativeSeparators(path);
    const QString home = QDir::toNativeSeparators(QDir::homePath());
    // The separator is part of the comparison, so a home of /home/user does not shorten
    // /home/user2/plan.
    if (!home.isEmpty() && shown.startsWith(home + QDir::separator()))
        shown = QStringLiteral("~") + shown.mid(home.size());
    constexpr int kLongest = 48;
    if (shown.size() > kLongest) {
        const QString fileName = QFileInfo(path).fileName();
        // The 4 stands for the three dots and the separator. A 60-character path with a
        // 20-character file name keeps 48 - 20 - 4 = 24 characters at the front, and 24 + 4 + 20
        // gives 48 again. The file name is not cut: one of 50 characters leaves the minimum head
        // of 3 and a label of 57.
        const int head = qMax(3, kLongest - static_cast<int>(fileName.size()) - 4);
        shown = shown.left(head) + QStringLiteral("...") + QDir::separator() + fileName;
    }
    // A single ampersand would be taken as the mark of a shortcut key. Doubling comes after the
    // cut, so that the length counts what is shown and no pair is split.
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return shown;
}

} // namespace

CCorvaleView::CCorvaleView(CCorvaleApp& application, QWidget* parent)
    : QWidget(parent)
    , app(application)
{
    setObjectName(QStringLiteral("corvaleView"));
    setAutoFillBackground(true);
    // The page colour, followed when the look changes.
    setBackgroundRole(QPalette::Base);

    // The program folder ends in the separator so a file name can follow it directly.
    programFolder = QDir::currentPath();
    if (!programFolder.endsWith(QLatin1Char('/')))
        programFolder += QLatin1Char('/');
    app.Store().WriteText("main", "cdir", QDir::toNativeSeparators(programFolder).toStdString());

    // The application connects its handlers to these actions as soon as the view is built, so they
    // are created here and not when the menus are filled.
    CreateActions();
}

CCorvaleView::~CCorvaleView() = default;

QAction* CCorvaleView::MakeAction(
    int command, const char* text, const char* prompt, const char* tip)
{
    auto* action = new QAction(tr(text), this);
    action->setObjectName(QStringLiteral("command%1").arg(command));
    action->setData(command);
    action->setStatusTip(tr(prompt));
    action->setToolTip(tr(tip));
    // Action finds commands through this table, so a command is unknown to the menus and twins
    // until it has passed here.
    actions.insert(command, action);
    return action;
}

QAction* CCorvaleView::MakePopupAction(int command, const char* text)
{
    QAction* action = MakeMirrorAction(command, tr(text));
    action->setObjectName(QStringLiteral("popup%1").arg(command));
    return action;
}

// Makes a second action that stands for a command elsewhere. The main action must already exist,
// since its status tip and state are read at once. Triggering the twin triggers the main one, so
// handlers are connected only there.
QAction* CCorvaleView::MakeMirrorAction(int command, const QString& text)
{
    QAction* main = Action(command);
    auto* action = new QAction(text, this);
    action->setData(command);
    action->setStatusTip(main->statusTip());
    action->setEnabled(main->isEnabled());
    // Keeps the twin enabled or disabled along with its command. Text and status tip are copied
    // once and do not follow later changes. With the twin as context, the connection ends when it
    // is deleted.
    connect(
        main, &QAction::changed, action, [action, main] { action->setEnabled(main->isEnabled()); });
    connect(action, &QAction::triggered, main, &QAction::trigger);
    return action;
}

// Both tables are turned into actions first, because the shortcuts, connections and popup twins
// below look them up with Action, which gives null for a command not yet made.
void CCorvaleView::CreateActions()
{
    for (const CommandText& entry : kCommandTexts) {
        QAction* action = MakeAction(entry.command, entry.text, entry.prompt, entry.tip);
        action->setIcon(CommandIcon(entry.icon));
        // The icon is meant for the bars; menus show these commands by text only.
        action->setIconVisibleInMenu(false);
    }
    // The form commands run their form from their subsystem's folder.
    for (const FormCommand& entry : FormCommands()) {
        QAction* action = MakeAction(entry.command, entry.text, entry.prompt, entry.tip);
        action->setIcon(CommandIcon(entry.icon));
        action->setIconVisibleInMenu(false);
        // The function is copied into the lambda, so the connection does not depend on the loop's
        // entry.
        connect(action, &QAction::triggered, this, [this, run = entry.run] { run(*this); });
    }
    Action(kCmdFileNew)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    Action(kCmdFileOpen)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    Action(kCmdFileSave)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    Action(kCmdFilePrint)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    Action(kCmdHelpContents)->setShortcut(QKeySequence(Qt::Key_F1));
    for (int command :
        { kCmdViewToolbar, kCmdViewStatusBar, kCmdViewTools, kCmdViewDarkAppearance })
        Action(command)->setCheckable(true);

    connect(Action(kCmdFilePrint), &QAction::triggered, this, &CCorvaleView::OnFilePrint);
    connect(
        Action(kCmdFilePrintPreview), &QAction::triggered, this, &CCorvaleView::OnFilePrintPreview);
    connect(Action(kCmdInternet), &QAction::triggered, this, &CCorvaleView::OnInternet);
    connect(Action(kCmdCalculator), &QAction::triggered, this, &CCorvaleView::OnCalculator);
    connect(Action(kCmdHelpContents), &QAction::triggered, this, &CCorvaleView::OnHelpContents);
    connect(Action(kCmdGlossary), &QAction::triggered, this, &CCorvaleView::OnGlossary);
    // triggered passes a checked flag, while OnMortgage takes a path. The lambda drops the flag,
    // so the menu command runs with the default path.
    connect(Action(kCmdMortgage), &QAction::triggered, this, [this] { OnMortgage(); });
    connect(Action(kCmdLoan), &QAction::triggered, this, [this] { OnLoan(); });

    for (int i = 0; i < kRecentFileCount; ++i) {
        auto* action = new QAction(this);
        // The recent entries take consecutive command numbers from kCmdFileRecent1 on, so the
        // offset from it is the index into the application's list.
        action->setObjectName(QStringLiteral("command%1").arg(kCmdFileRecent1 + i));
        action->setData(kCmdFileRecent1 + i);
        action->setStatusTip(tr("Open this document"));
        // Hidden until SetRecentFiles has a path for it.
        action->setVisible(false);
        connect(action, &QAction::triggered, this, [this, i] { app.OpenRecentFile(i); });
        recentActions.append(action);
        actions.insert(kCmdFileRecent1 + i, action);
    }
    recentPlaceHolder = new QAction(tr("Recent File"), this);
    recentPlaceHolder->setEnabled(false);

    popupMenu = new QMenu(this);
    popupMenu->setObjectName(QStringLiteral("viewPopupMenu"));
    for (const auto& [command, text] : kPopupTexts)
        popupMenu->addAction(MakePopupAction(command, text));
}

QAction* CCorvaleView::Action(int command) const
{
    // Gives null for a number without an action, so callers that are not sure of the command have
    // to test the result.
    return actions.value(command, nullptr);
}

void CCorvaleView::FillMenuBar(QMenuBar* bar)
{
    bar->clear();
    QMenu* file = bar->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("fileMenu"));
    file->addAction(Action(kCmdFileOpen));
    file->addAction(Action(kCmdFileSave));
    file->addAction(Action(kCmdFileSaveAs));
    file->addSeparator();
    // The placeholder and the recent entries all stand in the menu from the start; SetRecentFiles
    // only switches which of them are visible, so the menu is not rebuilt when the list changes.
    file->addAction(recentPlaceHolder);
    file->addActions(recentActions);
    file->addSeparator();
    file->addAction(Action(kCmdAppExit));

    QMenu* view = bar->addMenu(tr("&View"));
    view->setObjectName(QStringLiteral("viewMenu"));
    view->addAction(Action(kCmdViewToolbar));
    view->addAction(Action(kCmdViewStatusBar));
    view->addAction(Action(kCmdViewTools));
    view->addSeparator();
    view->addAction(Action(kCmdViewDarkAppearance));

    // A menu bar shows an item's icon instead of its text, so the commands that stand in
    // the bar itself get text-only twins.
    for (int command : { kCmdWizard, kCmdMortgage, kCmdLoan, kCmdSavings, kCmdBonds, kCmdRetirement,
             kCmdInternet })
        bar->addAction(MenuBarItem(command));

    QMenu* settings = bar->addMenu(tr("S&ettings"));
    settings->setObjectName(QStringLiteral("settingsMenu"));
    settings->addAction(Action(kCmdPreferences));
    settings->addAction(Action(kCmdUserProfile));

    bar->addAction(MenuBarItem(kCmdCalculator));

    QMenu* tools = bar->addMenu(tr("&Tools"));
    tools->setObjectName(QStringLiteral("toolsMenu"));
    // Goes through the form commands once per part, so each part keeps the table's order and the
    // separator falls between the two.
    for (ToolsMenu part : { ToolsMenu::Formulas, ToolsMenu::Tools }) {
        if (part == ToolsMenu::Tools)
            tools->addSeparator();
        for (const FormCommand& entry : FormCommands())
            if (entry.menu == part)
                tools->addAction(Action(entry.command));
    }

    QMenu* help = bar->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("helpMenu"));
    help->addAction(Action(kCmdHelpContents));
    help->addAction(Action(kCmdGlossary));
    help->addSeparator();
    help->addAction(Action(kCmdAppAbout));

    // Keys of commands without a menu item still work in the whole window.
    for (int command : { kCmdFileNew, kCmdFilePrint, kCmdFilePrintPreview }) {
        Action(command)->setShortcutContext(Qt::WindowShortcut);
        // A shortcut works only while its action belongs to some widget. These commands are in no
        // menu of the bar, so they are added to the window itself.
        bar->window()->addAction(Action(command));
    }
}

QAction* CCorvaleView::MenuBarItem(int command)
{
    // A reference to the table's entry, so the twin made below is stored by the assignment. A
    // later call for the same command returns that twin instead of making another.
    QAction*& item = menuBarItems[command];
    if (item == nullptr) {
        item = MakeMirrorAction(command, Action(command)->text());
        item->setObjectName(QStringLiteral("menuBar%1").arg(command));
    }
    return item;
}

void CCorvaleView::SetRecentFiles(const QStringList& paths)
{
    for (int i = 0; i < recentActions.size(); ++i) {
        QAction* action = recentActions[i];
        if (i < paths.size()) {
            // The label is put in last, so a percent sign and digit in a path are not taken for a
            // placeholder. Entry 0 with the label ~/plan becomes "&1 ~/plan", with 1 as its key in
            // the menu.
            action->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(RecentFileLabel(paths[i])));
            action->setToolTip(paths[i]);
            action->setVisible(true);
        } else {
            action->setVisible(false);
        }
    }
    // The greyed "Recent File" line stands in only while the list is empty.
    recentPlaceHolder->setVisible(paths.isEmpty());
}

CCorvaleDoc& CCorvaleView::Document()
{
    return app.Document();
}

ConfigStore& CCorvaleView::Store()
{
    return app.Store();
}

void CCorvaleView::SyncFromDocument()
{
    // The namespace is needed: the plain name would find this member, which takes no arguments,
    // and hide the free function that does the work.
    tallymere::SyncFromDocument(app.Document(), work);
}

void CCorvaleView::SyncToDocument()
{
    tallymere::SyncToDocument(work, app.Document());
}

void CCorvaleView::SaveDocumentToStore()
{
    app.SaveDocumentToStore();
}

void CCorvaleView::ReloadBackground(bool reread)
{
    // With reread false the picture already in memory is kept and the view is only painted again.
    if (reread)
        LoadBackground();
    update();
}

void CCorvaleView::RunWizardHandOver(WizardCommand command)
{
    // Also the command that runs for a value which matches none of the cases.
    int id = kCmdMortgage;
    switch (command) {
    case WizardCommand::Mortgage:
        id = kCmdMortgage;
        break;
    case WizardCommand::Loan:
        id = kCmdLoan;
        break;
    case WizardCommand::Bonds:
        id = kCmdBonds;
        break;
    case WizardCommand::Retirement:
        id = kCmdRetirement;
        break;
    case WizardCommand::Savings:
        id = kCmdSavings;
        break;
    }
    // Goes through the action and not straight to the form, so a hand-over behaves like the menu
    // choice and does nothing while that command is disabled.
    if (QAction* action = Action(id))
        action->trigger();
}

// Runs at start-up, after a document has been opened and after File New, so everything here must
// bear being repeated.
void CCorvaleView::OnInitialUpdate()
{
    backgroundImage = QImage();
    if (playStartSound == 1) {
        Sound::PlayStartSound();
        // Limits the start sound to once per view, since later documents come through here too.
        playStartSound = 0;
    }
    SyncFromDocument();

    CCorvaleDoc& doc = app.Document();
    const std::int64_t now = Now();
    // Set after the sync, so that the current time replaces whatever date came with the document.
    // The view keeps its own copy for the report.
    doc.today = now;
    today = now;
    // As long as the store has no "first" value other than 0, the mortgage and loan dates start at
    // the current time. They are set in the document and in the working figures alike, so that a
    // later sync in either direction does not bring back the old dates.
    if (app.Store().GetInt("main", "first", 0) == 0) {
        doc.mortgageDate = now;
        doc.loanDate = now;
        work.mortgageDate = now;
        work.loanDate = now;
    }

    showBackground = app.Store().GetInt("Main", "background", 1);
    if (showBackground == 1)
        LoadBackground();
    update();
}

void CCorvaleView::LoadBackground()
{
    // Dropped first, so that each early return below leaves no picture and paintEvent draws none.
    backgroundImage = QImage();
    const QString path = ShellServices::FindDataFile(QStringLiteral("main.ffp"));
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    // Checked before reading, so an oversized file is not loaded into memory.
    if (file.size() > static_cast<qint64>(kMaxBackgroundBytes))
        return;

    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Restores the cursor on each way out, including the returns for a picture that cannot be
    // used. Override cursors are stacked, so each one set needs its own restore.
    const auto restoreCursor = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
    const QByteArray bytes = file.readAll();
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    // The bytes have to pass this check before Qt decodes them; naming the format below keeps Qt
    // from trying its other image readers.
    const auto info = CheckBackground(data, static_cast<std::size_t>(bytes.size()));
    if (!info)
        return;
    QImage picture;
    if (!picture.loadFromData(bytes, "BMP"))
        return;
    backgroundImage = picture;
}

void CCorvaleView::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (showBackground != 1)
        return;
    // Once the view has painted with the background on, a later OnInitialUpdate no longer plays
    // the start sound.
    playStartSound = 0;
    if (backgroundImage.isNull())
        return;
    // The position is worked out from the outer size of the whole window, frame included, not from
    // the size of this view. The resulting point is then used in the view's own coordinates.
    const QRect outer = window()->frameGeometry();
    const PicturePoint at = PicturePosition(
        outer.width(), outer.height(), backgroundImage.width(), backgroundImage.height());
    QPainter painter(this);
    painter.drawImage(QPoint(at.x, at.y), backgroundImage);
}

void CCorvaleView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        // popup returns at once, unlike exec, and needs screen coordinates, hence the global
        // position.
        popupMenu->popup(event->globalPosition().toPoint());
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

bool CCorvaleView::IsCalculatorFile(const QString& path)
{
    // The suffix comes without its dot and in lower case, so "House.MTG" counts as a mortgage
    // file. An empty path has an empty suffix and matches none of the first three, which lets
    // start-up ask without a file argument.
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("mtg") || suffix == QLatin1String("lon")
        || suffix == QLatin1String("ret") || suffix == QLatin1String(kScenarioFile.suffix);
}

// Chooses the form by the same suffixes that IsCalculatorFile accepts. The last branch takes
// whatever is left, so a suffix added there without a branch here would open in the mortgage form.
void CCorvaleView::OpenCalculatorFile(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("lon"))
        OnLoan(path);
    else if (suffix == QLatin1String("ret"))
        RunRetirementCommandWithPlan(*this, path);
    else if (suffix == QLatin1String(kScenarioFile.suffix))
        RunScenariosCommandWithFile(*this, path);
    else
        OnMortgage(path);
}

void CCorvaleView::OnMortgage(const QString& openPath)
{
    // Mortgage and loan share one command; the flag picks the loan side, and a path makes the form
    // open that file.
    RunMortgageCommand(*this, false, openPath);
}

void CCorvaleView::OnLoan(const QString& openPath)
{
    RunMortgageCommand(*this, true, openPath);
}

void CCorvaleView::OnInternet()
{
    ShellServices::OpenLinksPage(this, app.Store());
}

void CCorvaleView::OnCalculator()
{
    ShellServices::BringUpCalculator(this, app.Store());
}

void CCorvaleView::OnHelpContents()
{
    HelpViewer::ShowContents(this);
}

void CCorvaleView::OnGlossary()
{
    HelpViewer::ShowTopic(this, kHelpGlossary);
}

void CCorvaleView::PrintPages(PrintJob& job)
{
    // The report draws on the document and the working figures together, so they are brought in
    // line before each printing. The preview can ask for its pages long after it was opened.
    SyncFromDocument();
    PrintRetirementReport(job, ReportFiguresFrom(app.Document(), work, today));
}

void CCorvaleView::OnFilePrint()
{
    SyncFromDocument();
    const auto job = PrintJob::Start(this, true, tr("Tallymere"), &Store());
    // Without a job there is nothing to print on, and the command ends quietly.
    if (job)
        PrintPages(*job);
}

void CCorvaleView::OnFilePrintPreview()
{
    SyncFromDocument();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(tr("Tallymere"));
    QPrintPreviewDialog preview(&printer, this);
    // The preview asks for the pages again when its page setup changes, so each request gets a
    // fresh job on the printer it hands over, and PrintPages must give the same report each time.
    // The dialog is local, so the connection ends with it.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* target) {
        PrintJob job(*target);
        PrintPages(job);
    });
    preview.exec();
}

} // namespace tallymere
