#pragma once

#include <QDialog>
#include <QHash>
#include <QImage>
#include <QList>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <string>
#include <utility>

#include "core/document/WorkingCopy.h"
#include "ui/platform/form/FormHost.h"

class QAction;
class QMenu;
class QMenuBar;
class QPainter;

namespace tallymere {

class CCorvaleApp;
class PrintJob;
struct CCorvaleDoc;
class ConfigStore;

// The main window's view: the background picture, and the dispatch of every command of
// the menu bar, the right-click menu, the toolbar and the Tools bar.
class CCorvaleView : public QWidget, public FormHost
{
    Q_OBJECT

public:
    // Records the program folder in main/cdir.
    explicit CCorvaleView(CCorvaleApp& app, QWidget* parent = nullptr);
    ~CCorvaleView() override;

    // Run after the document and the frame exist, and again after New and Open.
    void OnInitialUpdate();
    void LoadBackground();

    // Mortgage (.mtg), loan (.lon), retirement plan (.ret) and scenario (.tsc) files open
    // in their own form, not as documents: a file opened from the file manager, File >
    // Open or the command line, or dropped on the window, runs that form with it and
    // leaves the document, its name and the recent files as they were.
    static bool IsCalculatorFile(const QString& path);
    void OpenCalculatorFile(const QString& path);

    // The command's action in the menu bar (the toolbars share it); nullptr for a number the
    // view has no action for.
    QAction* Action(int command) const;
    // The right-click menu.
    QMenu* PopupMenu() const { return popupMenu; }
    // The menu bar.
    void FillMenuBar(QMenuBar* bar);
    // The File menu's recent-file entries; an empty list shows the greyed place holder.
    void SetRecentFiles(const QStringList& paths);

    // The view's printout (Ctrl+P and print preview).
    void OnFilePrint();
    void OnFilePrintPreview();
    void PrintPages(PrintJob& job);

    const QImage& BackgroundPicture() const { return backgroundImage; }

    CCorvaleApp& App() const { return app; }

    // FormHost: what the calculator commands need of the main window.
    CCorvaleDoc& Document() override;
    ViewWorkingCopy& Work() override { return work; }
    ConfigStore& Store() override;
    QWidget* Window() override { return this; }
    void SyncFromDocument() override;
    void SyncToDocument() override;
    void SaveDocumentToStore() override;
    std::int64_t& Today() override { return today; }
    int& WizardStep() override { return wizardStep; }
    int& ShowBackground() override { return showBackground; }
    void ReloadBackground(bool reread) override;
    void RunWizardHandOver(WizardCommand command) override;

    ViewWorkingCopy work;
    std::int64_t today = 0;
    int wizardStep = 0;
    int playStartSound = 1;
    int showBackground = 1;
    QString programFolder;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void CreateActions();
    QAction* MakeAction(int command, const char* text, const char* prompt, const char* tip);
    QAction* MakePopupAction(int command, const char* text);
    // An action of its own text that runs the command's action and follows its state.
    QAction* MakeMirrorAction(int command, const QString& text);
    QAction* MenuBarItem(int command);

    // openPath, when given, is a mortgage or loan file the form opens at once.
    void OnMortgage(const QString& openPath = {});
    void OnLoan(const QString& openPath = {});
    void OnInternet();
    void OnCalculator();
    void OnHelpContents();
    void OnGlossary();

    CCorvaleApp& app;
    QHash<int, QAction*> actions;
    QHash<int, QAction*> menuBarItems;
    QList<QAction*> recentActions;
    QAction* recentPlaceHolder = nullptr;
    QMenu* popupMenu = nullptr;
    QImage backgroundImage;
};

} // namespace tallymere
