#include "ui/app/MainFrame.h"
#include "core/support/Dates.h"

#include "core/app/FrameGeometry.h"
#include "core/app/StatusTexts.h"
#include "ui/app/CommandIds.h"
#include "ui/app/CorvaleView.h"
#include "ui/app/FormCommands.h"
#include "ui/app/ToolsBar.h"
#include "ui/platform/services/NumberFormat.h"
#include "ui/platform/services/ShippedIcon.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolBar>
#include <QUrl>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <ctime>
#include <dlfcn.h>

namespace tallymere {

namespace {

// The toolbar, in order.
constexpr int kToolbarCommands[] = { kCmdFileOpen, kCmdFileSave, kCmdWizard, kCmdMortgage, kCmdLoan,
    kCmdSavings, kCmdBonds, kCmdRetirement, kCmdInternet, kCmdUserProfile, kCmdCalculator,
    kCmdGlossary, kCmdHelpContents };

// The client point the Tools bar floats at.
constexpr QPoint kToolsBarPoint(540, 60);

// Under X11 the lock indicators come from the keyboard extension of libX11, looked up at
// run time so the program neither links nor needs it elsewhere.
bool ReadX11Locks(LockState& state)
{
#if QT_CONFIG(xcb)
    // The interface is null when Qt runs on another platform plugin, such as Wayland; returning
    // false then sends ReadLockState on to the LEDs.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (x11 == nullptr || x11->display() == nullptr)
        return false;
    using InternAtom = unsigned long (*)(void*, const char*, int);
    using GetNamedIndicator = int (*)(void*, unsigned long, int*, int*, void*, int*);
    // The static keeps the result of the first call, a failed load included, so the regular
    // refreshes neither reopen the library nor try again.
    static void* library = dlopen("libX11.so.6", RTLD_LAZY | RTLD_LOCAL);
    if (library == nullptr)
        return false;
    static auto internAtom = reinterpret_cast<InternAtom>(dlsym(library, "XInternAtom"));
    static auto getNamed
        = reinterpret_cast<GetNamedIndicator>(dlsym(library, "XkbGetNamedIndicator"));
    if (internAtom == nullptr || getNamed == nullptr)
        return false;
    void* display = x11->display();
    // The nulls stand for results that aren't wanted. An indicator the keyboard doesn't have makes
    // the call return 0, and that lock counts as off.
    auto read = [&](const char* name) {
        int on = 0;
        const unsigned long atom = internAtom(display, name, 0);
        return atom != 0 && getNamed(display, atom, nullptr, &on, nullptr, nullptr) != 0 && on != 0;
    };
    state.caps = read("Caps Lock");
    state.num = read("Num Lock");
    state.scroll = read("Scroll Lock");
    // True means that X11 was asked, even if all three locks came back off, so the LEDs are not
    // read as well.
    return true;
#else
    (void)state;
    return false;
#endif
}

// Elsewhere on Linux the keyboard LEDs tell the lock state.
bool ReadLedLocks(LockState& state)
{
    const QDir leds(QStringLiteral("/sys/class/leds"));
    if (!leds.exists())
        return false;
    bool found = false;
    // Each keyboard has entries of its own, such as input3::capslock. A lock is set to true here
    // but not back to false, so one lit LED is enough whatever the other keyboards show.
    for (const QString& entry : leds.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool* lock = nullptr;
        if (entry.endsWith(QLatin1String("::capslock")))
            lock = &state.caps;
        else if (entry.endsWith(QLatin1String("::numlock")))
            lock = &state.num;
        else if (entry.endsWith(QLatin1String("::scrolllock")))
            lock = &state.scroll;
        if (lock == nullptr)
            continue;
        QFile brightness(leds.filePath(entry + QLatin1String("/brightness")));
        if (!brightness.open(QIODevice::ReadOnly))
            continue;
        found = true;
        // The file holds a number as text: "1" with its line break is trimmed and becomes 1. Text
        // that is no number converts to 0 and counts as off.
        if (brightness.read(16).trimmed().toInt() > 0)
            *lock = true;
    }
    return found;
}

// The fixed width comes from the widest text plus 12 pixels, so a pane that switches between a
// text and nothing doesn't shift its neighbours.
QLabel* MakePane(QWidget* parent, const QString& name, const QString& widest)
{
    auto* pane = new QLabel(parent);
    pane->setObjectName(name);
    pane->setAlignment(Qt::AlignCenter);
    pane->setFixedWidth(pane->fontMetrics().horizontalAdvance(widest) + 12);
    return pane;
}

// Date and time texts vary in length, so the width MakePane gave these panes is replaced at each
// refresh by that of the current text plus 8 pixels.
void SizeToText(QLabel* pane, const QString& text)
{
    pane->setText(text);
    pane->setFixedWidth(pane->fontMetrics().horizontalAdvance(text) + 8);
    pane->setEnabled(true);
}

} // namespace

// The LEDs are read only if X11 gave no answer. If neither source works, the state keeps its
// default values.
LockState CMainFrame::ReadLockState()
{
    LockState state;
    if (!ReadX11Locks(state))
        ReadLedLocks(state);
    return state;
}

CMainFrame::CMainFrame(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("mainFrame"));
    setWindowTitle(tr("Tallymere"));
    setWindowIcon(ProgramIcon());
    // Without this Qt delivers no drags to the frame, and dragEnterEvent and dropEvent would not
    // run.
    setAcceptDrops(true);

    // The action is a child of the frame, not of a menu, so InitMenuBar can insert it into
    // whichever Help menu it finds.
    tipAction = new QAction(tr("Ti&p of the Day..."), this);
    tipAction->setObjectName(QStringLiteral("command%1").arg(kCmdTipOfTheDay));
    tipAction->setData(kCmdTipOfTheDay);
    tipAction->setStatusTip(tr("Displays a Tip of the Day."));

    // The timer fires once per start, and the handler computes the next delay after each refresh.
    // Nothing runs until CreateBars makes the first ScheduleRefresh call.
    statusTimer.setSingleShot(true);
    connect(&statusTimer, &QTimer::timeout, this, [this] {
        UpdatePanes();
        ScheduleRefresh();
    });
}

CMainFrame::~CMainFrame() = default;

// Uses the full screen geometry, with desktop panels included, and falls back to 1024 by 768 when
// Qt reports no screen.
void CMainFrame::ApplySizeRule()
{
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QSize size = screen ? screen->geometry().size() : QSize(1024, 768);
    ApplySizeRule(size.width(), size.height());
}

void CMainFrame::ApplySizeRule(int screenWidth, int screenHeight)
{
    const FrameRect rect = InitialFrameRect(screenWidth, screenHeight);
    resize(rect.width, rect.height);
    move(rect.x, rect.y);
}

void CMainFrame::CreateBars(CCorvaleView& theView)
{
    view = &theView;

    mainToolBar = new QToolBar(tr("Toolbar"), this);
    mainToolBar->setObjectName(QStringLiteral("mainToolBar"));
    mainToolBar->setIconSize(QSize(32, 32));
    mainToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    mainToolBar->setAllowedAreas(Qt::AllToolBarAreas);
    for (int command : kToolbarCommands)
        mainToolBar->addAction(view->Action(command));
    addToolBar(Qt::TopToolBarArea, mainToolBar);

    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("statusBar"));
    bar->setSizeGripEnabled(true);

    toolsBar = new CToolsBar;
    for (int command : ToolsPaletteCommands())
        toolsBar->AddButton(view->Action(command));
    toolsBar->SetColumns(2);
    toolsWindow = new QDockWidget(tr("Tools"), this);
    toolsWindow->setObjectName(QStringLiteral("toolsWindow"));
    toolsWindow->setWidget(toolsBar);
    toolsWindow->setAllowedAreas(Qt::NoDockWidgetArea);
    toolsWindow->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    addDockWidget(Qt::RightDockWidgetArea, toolsWindow);
    // Floated while hidden, so it is not put on screen before the frame, which would then
    // stack over it: it is shown once the frame is (FloatToolsBar).
    toolsWindow->hide();
    toolsWindow->setFloating(true);
    connect(toolsWindow, &QDockWidget::visibilityChanged, this, &CMainFrame::UpdateBarChecks);
    // Without the floatable feature Qt ends a drag of the floating bar by putting it back
    // into the dock area it was added to; the bar never docks, so it floats again.
    connect(toolsWindow, &QDockWidget::topLevelChanged, this, [this](bool floating) {
        if (!floating)
            QTimer::singleShot(0, this, &CMainFrame::KeepToolsBarFloating);
    });
    toolsWindow->installEventFilter(this);

    // All panes are ordinary status-bar widgets, so a menu prompt can cover them.
    messagePane = new QLabel(tr("Ready"), bar);
    messagePane->setObjectName(QStringLiteral("messagePane"));
    messagePane->setMinimumWidth(0);
    bar->addWidget(messagePane, 1);
    capsPane = MakePane(bar, QStringLiteral("capsPane"), tr("SCRL"));
    numPane = MakePane(bar, QStringLiteral("numPane"), tr("SCRL"));
    scrollPane = MakePane(bar, QStringLiteral("scrollPane"), tr("SCRL"));
    datePane = MakePane(bar, QStringLiteral("datePane"), tr("Date"));
    timePane = MakePane(bar, QStringLiteral("timePane"), tr("Time"));
    for (QLabel* pane : { capsPane, numPane, scrollPane, datePane, timePane })
        bar->addWidget(pane);
    UpdatePanes();
    ScheduleRefresh();

    connect(view->Action(kCmdViewTools), &QAction::triggered, this, &CMainFrame::OnViewTools);
    connect(view->Action(kCmdViewToolbar), &QAction::triggered, this, [this] {
        mainToolBar->setVisible(mainToolBar->isHidden());
        UpdateBarChecks();
    });
    connect(view->Action(kCmdViewStatusBar), &QAction::triggered, this, [this] {
        statusBar()->setVisible(statusBar()->isHidden());
        UpdateBarChecks();
    });
    UpdateBarChecks();
    WatchMenu(view->PopupMenu());
}

// Check marks are taken from the widgets' real state, so they also follow a palette closed by its
// own button. isHidden is used because isVisible is false for a child bar as long as the frame
// itself isn't shown. setChecked doesn't emit triggered, so the show and hide handlers are not set
// off again.
void CMainFrame::UpdateBarChecks()
{
    if (view == nullptr)
        return;
    view->Action(kCmdViewTools)->setChecked(!toolsWindow->isHidden());
    view->Action(kCmdViewToolbar)->setChecked(!mainToolBar->isHidden());
    view->Action(kCmdViewStatusBar)->setChecked(!statusBar()->isHidden());
}

void CMainFrame::OnViewTools()
{
    toolsWindow->setVisible(toolsWindow->isHidden());
    UpdateBarChecks();
}

void CMainFrame::FloatToolsBar()
{
    if (toolsWindow == nullptr)
        return;
    // The palette's point is measured from the top of the client area below the menu
    // bar, where the toolbar starts.
    const int menuHeight = menuBar() ? menuBar()->height() : 0;
    const QPoint at = mapToGlobal(kToolsBarPoint + QPoint(0, menuHeight));
    toolsBar->SetColumns(2);
    // Floated once, when the bars are made: placing it is a move, so the palette is never
    // hidden and shown again over a form already open (the tip of the day at start-up).
    if (!toolsWindow->isFloating())
        toolsWindow->setFloating(true);
    toolsWindow->adjustSize();
    toolsWindow->move(at);
    // The palette is first shown here, once the frame is mapped, so the window manager
    // stacks it in front of the frame; a form already open (the tip of the day at
    // start-up) stays in front of it.
    if (!toolsFloated)
        toolsWindow->show();
    toolsWindow->raise();
    if (QWidget* modal = QApplication::activeModalWidget())
        modal->raise();
    toolsFloated = true;
    toolsFloatingPos = at;
    toolsFloatingPosKnown = true;
}

// Runs later than the signal that asked for it, so it first checks that the bar is still docked.
// With no recorded place it falls back to the starting point.
void CMainFrame::KeepToolsBarFloating()
{
    if (toolsWindow == nullptr || toolsWindow->isFloating())
        return;
    if (!toolsFloatingPosKnown) {
        FloatToolsBar();
        return;
    }
    // Floating comes before the move: for a docked widget, move would take the saved screen
    // position as relative to the frame.
    toolsWindow->setFloating(true);
    toolsWindow->adjustSize();
    toolsWindow->move(toolsFloatingPos);
}

// Puts the tip and a separator at the top of the Help menu, or adds a Help menu holding just the
// tip. It can run again after the bar is refilled: a tip already in first place is left alone, and
// tipOnlyHelpMenu is made once and reused.
void CMainFrame::InitMenuBar()
{
    QMenuBar* bar = menuBar();
    const QString helpText = tr("&Help");
    QMenu* help = nullptr;
    for (QAction* item : bar->actions()) {
        if (item->menu() != nullptr && item->text().left(256) == helpText)
            help = item->menu();
    }
    if (help != nullptr) {
        const QList<QAction*> items = help->actions();
        if (items.isEmpty() || items.first()->text() != tipAction->text()) {
            QAction* first = items.isEmpty() ? nullptr : items.first();
            // The separator goes in before the old first item and the tip before the separator,
            // which gives tip, separator, old items. In an empty menu first is null and both are
            // simply appended.
            QAction* separator = help->insertSeparator(first);
            help->insertAction(separator, tipAction);
        }
    } else {
        if (tipOnlyHelpMenu == nullptr) {
            tipOnlyHelpMenu = new QMenu(helpText, this);
            tipOnlyHelpMenu->addAction(tipAction);
        }
        bar->addMenu(tipOnlyHelpMenu);
    }
    for (QAction* item : bar->actions()) {
        if (item->menu() != nullptr)
            WatchMenu(item->menu());
    }
}

// UniqueConnection makes repeated calls for the same menu harmless. It doesn't work with lambdas,
// so these slots need to stay member functions.
void CMainFrame::WatchMenu(QMenu* menu)
{
    if (menu == nullptr)
        return;
    connect(menu, &QMenu::aboutToShow, this, &CMainFrame::CoverPanes, Qt::UniqueConnection);
    connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateBarChecks, Qt::UniqueConnection);
    connect(menu, &QMenu::aboutToHide, this, &CMainFrame::UncoverPanesWhenMenusClosed,
        Qt::UniqueConnection);
}

// The flag turns the call into a no-op when a second menu opens while the panes are already
// hidden. The datePane test stands for all five panes, which CreateBars makes together.
void CMainFrame::CoverPanes()
{
    if (panesCovered || datePane == nullptr)
        return;
    panesCovered = true;
    for (QLabel* pane : { capsPane, numPane, scrollPane, datePane, timePane })
        pane->hide();
}

void CMainFrame::UncoverPanesWhenMenusClosed()
{
    // Moving from one menu of the bar to the next closes one before opening the other.
    QTimer::singleShot(0, this, [this] {
        // When the user moves from one menu to the next, the second is the active popup by now, so
        // the panes stay hidden until that menu's own aboutToHide queues another check.
        if (!panesCovered || qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr)
            return;
        panesCovered = false;
        for (QLabel* pane : { capsPane, numPane, scrollPane, datePane, timePane })
            pane->show();
        // An empty prompt puts Ready back in place of the last menu item's text.
        ShowPrompt({});
        UpdatePanes();
    });
}

void CMainFrame::ShowPrompt(const QString& text)
{
    if (messagePane != nullptr)
        messagePane->setText(text.isEmpty() ? tr("Ready") : text);
}

void CMainFrame::UpdatePanes()
{
    if (datePane == nullptr)
        return;
    const std::int64_t now = Now();
    // The trailing blank of the core's text is the pane's margin in every format.
    SizeToText(datePane, ShownDayText(DateText(now), now).trimmed() + QLatin1Char(' '));
    SizeToText(timePane, QString::fromStdString(TimeText(now)));
    const LockState locks = ReadLockState();
    capsPane->setText(locks.caps ? tr("CAP") : QString());
    numPane->setText(locks.num ? tr("NUM") : QString());
    scrollPane->setText(locks.scroll ? tr("SCRL") : QString());
}

void CMainFrame::ScheduleRefresh()
{
    // At least every 10 seconds, and just after each minute turns.
    const QTime now = QTime::currentTime();
    // At 57.300 seconds past the minute this gives 3000 - 300 + 20 = 2720 ms, 20 ms into the new
    // minute. At 20 seconds it gives 40020, and the 10000 limit applies.
    const int toNextMinute = (60 - now.second()) * 1000 - now.msec() + 20;
    statusTimer.start(qMin(10000, toNextMinute));
}

bool CMainFrame::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::StatusTip:
        // Handled here and not passed on, because QMainWindow would show the tip as a temporary
        // status-bar message, which hides the ordinary widgets, messagePane among them.
        ShowPrompt(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    case QEvent::KeyRelease: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // The locks are read 50 ms after the release, to give their state time to change. A
        // release that doesn't get to the frame is made up for by the timer within ten seconds.
        if (key == Qt::Key_CapsLock || key == Qt::Key_NumLock || key == Qt::Key_ScrollLock)
            QTimer::singleShot(50, this, &CMainFrame::UpdatePanes);
        break;
    }
    default:
        break;
    }
    return QMainWindow::event(event);
}

// Closing is emitted while the window still exists. The event is then accepted in any case, so a
// receiver can't stop the close through it.
void CMainFrame::closeEvent(QCloseEvent* event)
{
    emit Closing();
    event->accept();
}

void CMainFrame::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (toolsFloated || toolsWindow == nullptr)
        return;
    // A window manager places the frame inside its border only once the window is
    // mapped, which moves the client area: the palette is placed when the window is
    // first exposed.
    if (QWindow* handle = windowHandle())
        handle->installEventFilter(this);
    else
        QTimer::singleShot(0, this, &CMainFrame::FloatToolsBar);
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == toolsWindow && toolsWindow->isFloating()) {
        // The user places the bar by dragging it, up to the release of the button; the
        // moves of Qt's way back to the dock area after the release are not a place.
        const bool dragged = event->type() == QEvent::MouseButtonRelease
            || (event->type() == QEvent::Move
                && (QGuiApplication::mouseButtons() & Qt::LeftButton));
        if (dragged) {
            // For a floating window pos is a screen position with the window frame included, the
            // same kind of value that move takes in KeepToolsBarFloating.
            toolsFloatingPos = toolsWindow->pos();
            toolsFloatingPosKnown = true;
        }
    }
    QWindow* handle = windowHandle();
    // Expose events also arrive when a window stops being exposed, hence the isExposed test.
    // Removing the filter makes this placement happen once per installation.
    if (handle != nullptr && watched == handle && event->type() == QEvent::Expose
        && handle->isExposed()) {
        handle->removeEventFilter(this);
        FloatToolsBar();
    }
    return QMainWindow::eventFilter(watched, event);
}

// Only the first URL counts. If the proposed action isn't accepted here, Qt sends no drop for this
// drag.
void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (!urls.isEmpty() && urls.first().isLocalFile())
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty() || !urls.first().isLocalFile())
        return;
    event->acceptProposedAction();
    // The drag may have come from another program's window, so the frame asks to become active
    // before it announces the file.
    activateWindow();
    emit FileDropped(urls.first().toLocalFile());
}

} // namespace tallymere
