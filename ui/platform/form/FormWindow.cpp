#include "ui/platform/form/FormWindow.h"
#include "ui/platform/form/FormFields.h"

#include "ui/platform/services/HelpViewer.h"
#include "ui/platform/services/NumberFormat.h"

#include "core/app/FrameGeometry.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

namespace tallymere {

QDialogButtonBox* SetUpSheetButtons(QDialog* sheet, QTabWidget* pages)
{
    auto* buttonBox = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply, sheet);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->button(QDialogButtonBox::Apply)->setEnabled(false);

    auto* layout = new QVBoxLayout(sheet);
    layout->addWidget(pages);
    layout->addWidget(buttonBox);

    QObject::connect(buttonBox, &QDialogButtonBox::accepted, sheet, &QDialog::accept);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, sheet, &QDialog::reject);
    return buttonBox;
}

namespace {

FrameRect ToFrame(const QRect& r)
{
    return { r.x(), r.y(), r.width(), r.height() };
}

Qt::WindowFlags FormFrameFlags(Qt::WindowFlags flags)
{
    flags &= ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
        | Qt::WindowContextHelpButtonHint);
    return flags | Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
}

// At Show the dialog's native window exists but is not yet on screen, so its flags
// reach the window manager before it draws the frame, and the widget is not reparented
// as setWindowFlags would do.
class CPlainDialogFrames : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            auto* dialog = qobject_cast<QDialog*>(watched);
            if (dialog && dialog->isWindow() && dialog->windowType() == Qt::Dialog) {
                const Qt::WindowFlags flags = FormFrameFlags(dialog->windowFlags());
                if (flags != dialog->windowFlags()) {
                    dialog->overrideWindowFlags(flags);
                    if (QWindow* window = dialog->windowHandle())
                        window->setFlags(flags);
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

// A group of radio buttons is one Tab stop, the checked button (the first enabled one
// while none is checked); the arrow keys move and check within the group. Buttons are
// grouped as they exclude each other: by their button group, else by their parent.
class CRadioTabStops : public QObject
{
public:
    explicit CRadioTabStops(QDialog* form)
        : QObject(form)
    {
        form->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent() && event->type() == QEvent::Show)
            Update();
        return QObject::eventFilter(watched, event);
    }

private:
    static const QObject* GroupOf(const QRadioButton* button)
    {
        if (button->group())
            return button->group();
        return button->autoExclusive() ? button->parentWidget() : nullptr;
    }

    void Update()
    {
        QHash<const QObject*, QList<QRadioButton*>> groups;
        for (QRadioButton* button :
            static_cast<QWidget*>(parent())->findChildren<QRadioButton*>()) {
            const QObject* group = GroupOf(button);
            if (!group)
                continue;
            groups[group] << button;
            if (!button->property(kWatched).toBool()) {
                button->setProperty(kWatched, true);
                connect(button, &QAbstractButton::toggled, this, &CRadioTabStops::Update);
            }
        }
        for (const QList<QRadioButton*>& buttons : std::as_const(groups)) {
            QRadioButton* stop = nullptr;
            for (QRadioButton* button : buttons)
                if (button->isChecked() && button->isEnabled())
                    stop = button;
            for (QRadioButton* button : buttons)
                if (!stop && button->isEnabled())
                    stop = button;
            for (QRadioButton* button : buttons)
                button->setFocusPolicy(button == stop ? Qt::StrongFocus : Qt::ClickFocus);
        }
    }

    static constexpr const char* kWatched = "tallymereRadioTabStop";
};

// An Alt+key that no enabled access key takes (a greyed button's, or none) reaches the
// edit with the focus as the key's text, and the edit would type it: Alt+C with Cancel
// greyed typed a "c" into the figure. The form's text fields take no Alt+key as text.
class CAltKeysTypeNothing : public QObject
{
public:
    explicit CAltKeysTypeNothing(QDialog* form)
        : QObject(form)
    {
        form->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent()) {
            if (event->type() == QEvent::Show)
                Watch();
            return QObject::eventFilter(watched, event);
        }
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const Qt::KeyboardModifiers mods = key->modifiers();
            if ((mods & Qt::AltModifier) && !(mods & (Qt::ControlModifier | Qt::MetaModifier))
                && !key->text().isEmpty() && key->text().at(0).isPrint())
                return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Watch()
    {
        const auto* form = static_cast<QWidget*>(parent());
        QList<QWidget*> fields;
        for (QLineEdit* e : form->findChildren<QLineEdit*>())
            fields << e;
        for (QAbstractSpinBox* e : form->findChildren<QAbstractSpinBox*>())
            fields << e;
        for (QTextEdit* e : form->findChildren<QTextEdit*>())
            fields << e;
        for (QPlainTextEdit* e : form->findChildren<QPlainTextEdit*>())
            fields << e;
        for (QWidget* field : fields) {
            if (!field->property(kWatched).toBool()) {
                field->setProperty(kWatched, true);
                field->installEventFilter(this);
            }
        }
    }

    static constexpr const char* kWatched = "tallymereAltKeysWatched";
};

} // namespace

void SetUpFormFrame(QDialog* form)
{
    form->setWindowFlags(FormFrameFlags(form->windowFlags()));
    new CRadioTabStops(form);
    new CAltKeysTypeNothing(form);
    SetUpHelpKey(form, nullptr);
    ShowCurrencyLabels(form);
    // An edit the .ui makes read-only is a result: it takes the result look from the start,
    // so no form can show a worked-out figure as if it could be typed over.
    for (QLineEdit* edit : form->findChildren<QLineEdit*>()) {
        if (edit->isReadOnly() && !edit->objectName().startsWith(QLatin1String("qt_")))
            MarkResultEdit(edit);
    }
}

void SetUpHelpKey(QWidget* form, std::function<int()> helpTopic)
{
    // One key a form, a window shortcut: it answers wherever the focus is in the form's
    // window, and only there. A later call gives it the form's own topic.
    const QString name = QStringLiteral("helpKey");
    auto* key = form->findChild<QShortcut*>(name, Qt::FindDirectChildrenOnly);
    if (key == nullptr) {
        key = new QShortcut(QKeySequence(Qt::Key_F1), form);
        key->setObjectName(name);
        key->setContext(Qt::WindowShortcut);
    }
    QObject::disconnect(key, &QShortcut::activated, nullptr, nullptr);
    QObject::connect(key, &QShortcut::activated, form,
        [form, topic = std::move(helpTopic)] { HelpViewer::ShowTopic(form, topic ? topic() : 0); });
}

void KeepDialogFramesPlain(QApplication& app)
{
    const QString name = QStringLiteral("plainDialogFrames");
    if (!app.findChild<QObject*>(name, Qt::FindDirectChildrenOnly)) {
        auto* keeper = new CPlainDialogFrames(&app);
        keeper->setObjectName(name);
        app.installEventFilter(keeper);
    }
}

void PlaceBesideWindow(QWidget* window, const QWidget* anchor, const QSize& wanted)
{
    const QWidget* helped = anchor ? anchor->window() : nullptr;
    QScreen* screen
        = helped && helped->screen() ? helped->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect free = screen->availableGeometry();
    // The window manager's frame: the helped window's, until this window has one itself.
    QMargins frame(0, 0, 0, 0);
    const QWidget* framed = window->isVisible() ? window : helped;
    if (framed && framed->isVisible()) {
        const QRect outer = framed->frameGeometry();
        const QRect inner = framed->geometry();
        frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
            outer.right() - inner.right(), outer.bottom() - inner.bottom());
    }
    const QRect helpedOuter = helped && helped->isVisible() ? helped->frameGeometry()
                                                            : QRect(free.topLeft(), QSize(0, 0));
    const FrameRect r = BesideFrameRect(ToFrame(free), ToFrame(helpedOuter),
        wanted.width() + frame.left() + frame.right(),
        wanted.height() + frame.top() + frame.bottom());
    window->setGeometry(r.x + frame.left(), r.y + frame.top(),
        r.width - frame.left() - frame.right(), r.height - frame.top() - frame.bottom());
}

} // namespace tallymere
