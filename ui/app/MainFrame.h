#pragma once

#include <QMainWindow>
#include <QPoint>
#include <QString>
#include <QTimer>

class QAction;
class QDockWidget;
class QLabel;
class QMenu;
class QToolBar;

namespace tallymere {

class CCorvaleView;
class CToolsBar;

// The keyboard locks the status bar shows; a lock the platform does not report reads off.
struct LockState
{
    bool caps = false;
    bool num = false;
    bool scroll = false;
};

// The program's only top-level window: the toolbar, the floating "Tools" palette of the
// eight formulas, and the status bar with the message pane, the three lock indicators
// and the date and time.
class CMainFrame : public QMainWindow
{
    Q_OBJECT

public:
    explicit CMainFrame(QWidget* parent = nullptr);
    ~CMainFrame() override;

    // The size rule over the screen the window will open on.
    void ApplySizeRule();
    void ApplySizeRule(int screenWidth, int screenHeight);

    // The toolbar, the Tools bar and the status bar panes, with the view's actions.
    void CreateBars(CCorvaleView& view);

    // Menu-bar initialisation: "Ti&p of the Day..." and one separator at the top of the
    // Help menu, however often it runs. Every menu of the bar gets the prompt widening.
    void InitMenuBar();
    // Makes a menu's prompt cover the whole status bar while it is open.
    void WatchMenu(QMenu* menu);

    // View "T&ools": shows the Tools bar if it is hidden, hides it if it is visible.
    void OnViewTools();
    // Floats the Tools bar at the frame's client point (540, 60).
    void FloatToolsBar();

    // Refreshes the date, time and lock panes.
    void UpdatePanes();

    QToolBar* MainToolBar() const { return mainToolBar; }
    QDockWidget* ToolsWindow() const { return toolsWindow; }
    CToolsBar* ToolsBar() const { return toolsBar; }
    QAction* TipAction() const { return tipAction; }
    QLabel* MessagePane() const { return messagePane; }
    QLabel* DatePane() const { return datePane; }
    QLabel* TimePane() const { return timePane; }
    // True while an open menu's prompt covers the status bar.
    bool PromptCoversPanes() const { return panesCovered; }

    static LockState ReadLockState();

signals:
    // Before the window closes: File "E&xit", the close box, or a termination signal.
    void Closing();
    void FileDropped(const QString& path);

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void ShowPrompt(const QString& text);
    void CoverPanes();
    void UncoverPanesWhenMenusClosed();
    void ScheduleRefresh();
    void UpdateBarChecks();
    void KeepToolsBarFloating();

    CCorvaleView* view = nullptr;
    QToolBar* mainToolBar = nullptr;
    QDockWidget* toolsWindow = nullptr;
    CToolsBar* toolsBar = nullptr;
    QAction* tipAction = nullptr;
    QMenu* tipOnlyHelpMenu = nullptr;
    QLabel* messagePane = nullptr;
    QLabel* capsPane = nullptr;
    QLabel* numPane = nullptr;
    QLabel* scrollPane = nullptr;
    QLabel* datePane = nullptr;
    QLabel* timePane = nullptr;
    QTimer statusTimer;
    bool panesCovered = false;
    bool toolsFloated = false;
    // Where the floating Tools bar last stood, so a drag that Qt ends by docking it puts
    // it back there instead.
    QPoint toolsFloatingPos;
    bool toolsFloatingPosKnown = false;
};

} // namespace tallymere
