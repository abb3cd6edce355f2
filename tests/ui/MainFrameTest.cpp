/*
 * Starts the whole program for a test case and inspects its main window: the menu bar, the
 * floating tools palette, the toolbar and the status bar. init() builds a new program and borrows
 * its frame, and cleanup() destroys both, so a bar hidden or moved in one case does not carry over
 * to the next. Commands are triggered through the view's actions and their effect is read back
 * from the frame. Two cases also build a CMainFrame of their own, to check a rule without a
 * program behind it. Where Qt shows or moves a window only once events run, the check polls with
 * QTRY_VERIFY.
 */
#include "ui/app/MainFrame.h"

#include "TestHelpers.h"
#include "core/app/StatusTexts.h"
#include "core/document/ConfigStore.h"
#include "ui/app/CommandIds.h"
#include "ui/app/CorvaleApp.h"
#include "ui/app/CorvaleView.h"
#include "ui/app/FormCommands.h"
#include "ui/app/ToolsBar.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <ctime>
#include <span>

using namespace tallymere;

class MainFrameTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and each data row. A QVERIFY that fails here makes Qt Test
    // skip the case, so the cases can rely on frame being set.
    void init()
    {
        program = std::make_unique<test::ProgramUnderTest>();
        QVERIFY(program->Start());
        frame = program->app->Frame();
    }
    // The frame goes with the program, and the pointer to it is not cleared here. It may be used
    // only between init() and this call.
    void cleanup() { program.reset(); }

    // The small screen gives a window 20 narrower and 30 lower than itself at the origin. The
    // large one gives a fixed 780 by 560 in the centre: (1024 - 780) / 2 = 122 and (768 - 560) / 2
    // = 104.
    void sizeRule_data()
    {
        QTest::addColumn<int>("screenWidth");
        QTest::addColumn<int>("screenHeight");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("640 by 480") << 640 << 480 << QRect(0, 0, 620, 450);
        QTest::newRow("1024 by 768") << 1024 << 768 << QRect(122, 104, 780, 560);
    }
    void sizeRule()
    {
        QFETCH(int, screenWidth);
        QFETCH(int, screenHeight);
        QFETCH(QRect, expected);
        // The screen size is passed in as plain numbers to a frame of its own, so the result does
        // not depend on the display the test runs on.
        CMainFrame fresh;
        fresh.ApplySizeRule(screenWidth, screenHeight);
        QCOMPARE(fresh.size(), expected.size());
        QCOMPARE(fresh.pos(), expected.topLeft());
    }

    // Calls InitMenuBar() repeatedly on a running frame, then checks both the place of the tip
    // item at the top of Help and that it was not added again.
    void tipItemIsInsertedOnceHoweverOftenTheMenuBarIsInitialised()
    {
        for (int i = 0; i < 3; ++i)
            frame->InitMenuBar();
        QMenu* help = frame->menuBar()->findChild<QMenu*>(QStringLiteral("helpMenu"));
        QVERIFY(help != nullptr);
        const QList<QAction*> items = help->actions();
        QCOMPARE(items[0]->text(), QStringLiteral("Ti&p of the Day..."));
        QVERIFY(items[1]->isSeparator());
        QCOMPARE(items[2]->text(), QStringLiteral("&Help Contents."));
        int tips = 0;
        int separators = 0;
        // Each comparison adds 0 or 1, so the sums are counts. Had each of the three calls
        // inserted a separator, there would be at least four instead of two.
        for (QAction* item : items) {
            tips += item == frame->TipAction();
            separators += item->isSeparator();
        }
        QCOMPARE(tips, 1);
        QCOMPARE(separators, 2); // its own, before "&About Tallymere...", and the inserted one
        QCOMPARE(frame->TipAction()->statusTip(), QStringLiteral("Displays a Tip of the Day."));
    }

    // Starts from a menu bar that has only File. The first call has to create Help, and the second
    // has to find that menu again instead of adding another.
    void menuBarWithoutHelpGetsOneHelpMenuWithTheTip()
    {
        CMainFrame bare;
        bare.menuBar()->addMenu(QStringLiteral("&File"));
        bare.InitMenuBar();
        bare.InitMenuBar();
        int helps = 0;
        for (QAction* item : bare.menuBar()->actions()) {
            if (item->text() == QLatin1String("&Help")) {
                ++helps;
                // Equality with a one-item list also shows that no separator follows the tip here,
                // as there is nothing below it to set apart.
                QCOMPARE(item->menu()->actions(), QList<QAction*> { bare.TipAction() });
            }
        }
        QCOMPARE(helps, 1);
    }

    // Triggers the same command twice and checks after each step that the window's state and the
    // action's check mark change together.
    void viewToolsTwiceRestoresTheToolsBar()
    {
        // The action comes from the view and the window from the frame, so the case covers the
        // connection between the two.
        QAction* toggle = program->app->View()->Action(kCmdViewTools);
        QDockWidget* tools = frame->ToolsWindow();
        QTRY_VERIFY(!tools->isHidden()); // shown once the frame is on screen
        QVERIFY(toggle->isChecked());
        toggle->trigger();
        QVERIFY(tools->isHidden());
        QVERIFY(!toggle->isChecked());
        toggle->trigger();
        QVERIFY(!tools->isHidden());
        QVERIFY(toggle->isChecked());
    }

    // The palette is shown after the frame, so the window manager stacks it in front, as
    // a window mapped later; a form open at start-up (the tip) stays in front of it.
    void toolsPaletteIsShownAfterTheFrame()
    {
        // The program from init() is already on its way to the screen, too late to watch. It is
        // destroyed before the filter exists, so its windows do not enter the list either.
        program.reset();
        // Notes the names of the windows as they are shown. It needs no Q_OBJECT, which moc does
        // not support in a local class, because it only overrides a virtual method.
        struct ShowOrder : QObject
        {
            QStringList shown;
            // A widget and its native window both receive a Show event. isWindowType() is true
            // only for the native QWindow, so the widgets inside are left out of the list.
            bool eventFilter(QObject* watched, QEvent* event) override
            {
                // The native windows, in the order they are put on screen.
                if (event->type() == QEvent::Show && watched->isWindowType())
                    shown << watched->objectName();
                // False passes the event on to its receiver; true would swallow it, and the window
                // would not see its own Show event.
                return false;
            }
        } order;
        // Installed on the application before Start(), so that no window can be shown unnoticed.
        qApp->installEventFilter(&order);
        program = std::make_unique<test::ProgramUnderTest>();
        QVERIFY(program->Start());
        // The pointer taken in init() belonged to the program destroyed above, so it has to be
        // fetched again.
        frame = program->app->Frame();
        // Qt names a native window after its widget with "Window" appended, which is why the
        // palette toolsWindow appears as toolsWindowWindow.
        QTRY_VERIFY(order.shown.contains(QStringLiteral("toolsWindowWindow")));
        qApp->removeEventFilter(&order);
        // indexOf() finds the first showing of each window, so a second Show event later on does
        // not change the outcome.
        QVERIFY2(order.shown.indexOf(QStringLiteral("mainFrameWindow"))
                < order.shown.indexOf(QStringLiteral("toolsWindowWindow")),
            qPrintable(order.shown.join(' ')));
        QVERIFY(frame->ToolsWindow()->isVisible());
    }

    // Every menu's items answer distinct Alt+letters, the menu bar's titles too (the
    // French menus: LanguageTest).
    void menusHaveOneAccessKeyEach()
    {
        // The helper lists the clashes it finds, so an empty list is a pass, and a failure prints
        // the clashing entries one per line.
        const QStringList twice = test::AccessKeysUsedTwice(frame->menuBar());
        QVERIFY2(twice.isEmpty(), qPrintable(twice.join(u'\n')));
    }

    // A form command's number is its own: no other command of the view has it, so its
    // menu item runs its form (a number given twice would leave one action unreachable).
    void everyFormCommandHasAnActionOfItsOwn()
    {
        CCorvaleView* view = program->app->View();
        for (const FormCommand& entry : FormCommands()) {
            const QString name = QStringLiteral("command%1").arg(entry.command);
            // The view's actions carry the object name "command" plus their number. Two commands
            // with the same number would make this count 2, while Action() would still return a
            // single one.
            QCOMPARE(view->findChildren<QAction*>(name, Qt::FindDirectChildrenOnly).size(), 1);
            QAction* action = view->Action(entry.command);
            QVERIFY(action);
            // The table holds the untranslated text, so it is translated in the view's own context
            // before it is compared with what the action shows.
            QCOMPARE(action->text(), CCorvaleView::tr(entry.text));
        }
    }

    // Checks the palette's window settings first, then its contents against the command list, then
    // the grid position of each button.
    void toolsBarFloatsTwoColumnsAndCannotDock()
    {
        QDockWidget* tools = frame->ToolsWindow();
        QCOMPARE(tools->windowTitle(), QStringLiteral("Tools"));
        QVERIFY(tools->isFloating());
        QCOMPARE(tools->allowedAreas(), Qt::NoDockWidgetArea);
        // The palette floats although this feature is off: the feature only governs whether the
        // user may switch between floating and docked.
        QVERIFY(!(tools->features() & QDockWidget::DockWidgetFloatable));

        // The palette's buttons are the list's, in its order, each its command's action.
        const std::span<const int> expected = ToolsPaletteCommands();
        const int kCount = static_cast<int>(expected.size());
        // The formulas each beside its annuity twin, then the worksheets; a new button
        // comes after them.
        const int first[] = { kCmdFutureValue, kCmdPresentValue, kCmdFutureValueAnnuity,
            kCmdPresentValueAnnuity, kCmdAfterTaxYield, kCmdAfterTaxInflationYield,
            kCmdDividendYield, kCmdRealRateOfReturn, kCmdCashFlows, kCmdDebtPayoff, kCmdScenarios };
        // std::equal with three iterators reads as many items from expected as first holds, eleven
        // here, so the length has to be checked before it.
        QVERIFY(expected.size() >= std::size(first));
        QVERIFY(std::equal(std::begin(first), std::end(first), expected.begin()));
        const auto& buttons = frame->ToolsBar()->Buttons();
        QCOMPARE(buttons.size(), kCount);
        auto* grid = static_cast<QGridLayout*>(frame->ToolsBar()->layout());
        for (int i = 0; i < kCount; ++i) {
            QCOMPARE(buttons[i]->defaultAction(), program->app->View()->Action(expected[i]));
            QVERIFY(buttons[i]->defaultAction() != nullptr);
            int row = 0, column = 0, rows = 0, columns = 0;
            // getItemPosition() takes a layout index, not a button, hence the indexOf(). It fills
            // in the cell and its spans, of which only the cell is checked.
            grid->getItemPosition(grid->indexOf(buttons[i]), &row, &column, &rows, &columns);
            // Two buttons to a row, filled from left to right: button 5 belongs in row 5 / 2 = 2,
            // column 5 % 2 = 1.
            QCOMPARE(row, i / 2);
            QCOMPARE(column, i % 2);
        }
        QCOMPARE(grid->contentsMargins(), QMargins(5, 5, 5, 5));
    }

    // A drag of the floating bar that Qt cannot plug anywhere ends, after the button is
    // released, with the bar put back into the dock area it was added to, as
    // setFloating(false) does here.
    void toolsBarDockedByQtFloatsAgainWhereItStood()
    {
        QDockWidget* tools = frame->ToolsWindow();
        // Once the frame is on screen it has placed the bar and places it no more.
        QVERIFY(QTest::qWaitForWindowExposed(frame));
        QCoreApplication::processEvents();
        // A place away from where the frame put the palette, so that a return to the starting
        // position would not pass for a return to where it stood.
        const QPoint at = tools->pos() + QPoint(-200, 30);
        tools->move(at);
        QTest::mouseRelease(tools, Qt::LeftButton, {}, QPoint(10, 5));
        // Docks the bar, the state Qt leaves after such a drag. Floating again may take a turn of
        // the event loop, so the next check polls.
        tools->setFloating(false);
        QTRY_VERIFY(tools->isFloating());
        QCOMPARE(tools->pos(), at);
        QVERIFY(!tools->isHidden());
    }

    // Compares the toolbar with the expected command numbers, which the actions carry in their
    // data. Separators are actions too, so a count of 13 leaves no room for one.
    void toolbarHoldsThirteenButtonsInOrder()
    {
        const int expected[] = { kCmdFileOpen, kCmdFileSave, kCmdWizard, kCmdMortgage, kCmdLoan,
            kCmdSavings, kCmdBonds, kCmdRetirement, kCmdInternet, kCmdUserProfile, kCmdCalculator,
            kCmdGlossary, kCmdHelpContents };
        const QList<QAction*> actions = frame->MainToolBar()->actions();
        QCOMPARE(actions.size(), 13);
        for (int i = 0; i < 13; ++i)
            QCOMPARE(actions[i]->data().toInt(), expected[i]);
        QCOMPARE(frame->MainToolBar()->iconSize(), QSize(32, 32));
        // Index 3 is kCmdMortgage in the list above. The short tool tip and the longer status bar
        // prompt are separate texts.
        QCOMPARE(actions[3]->toolTip(), QStringLiteral("Mortgage"));
        QCOMPARE(actions[3]->statusTip(), QStringLiteral("Mortgage Calculations"));
    }

    // Both bars are hidden before either is brought back, so the case also shows that one command
    // does not undo the other.
    void viewToolbarAndStatusBarToggleTheirBars()
    {
        program->app->View()->Action(kCmdViewToolbar)->trigger();
        QVERIFY(frame->MainToolBar()->isHidden());
        program->app->View()->Action(kCmdViewStatusBar)->trigger();
        QVERIFY(frame->statusBar()->isHidden());
        program->app->View()->Action(kCmdViewToolbar)->trigger();
        program->app->View()->Action(kCmdViewStatusBar)->trigger();
        QVERIFY(!frame->MainToolBar()->isHidden());
        QVERIFY(!frame->statusBar()->isHidden());
    }

    void dateAndTimePanesShowTheCurrentTime()
    {
        // The clock may move on while the panes are being updated. Times taken before and after
        // bracket the update, and the text of either one is accepted.
        const auto before = static_cast<std::int64_t>(std::time(nullptr));
        frame->UpdatePanes();
        const auto after = static_cast<std::int64_t>(std::time(nullptr));
        const QString time = frame->TimePane()->text();
        QVERIFY(time == QString::fromStdString(TimeText(before))
            || time == QString::fromStdString(TimeText(after)));
        const QString date = frame->DatePane()->text();
        QVERIFY(date == QString::fromStdString(DateText(before))
            || date == QString::fromStdString(DateText(after)));
    }

    // Follows one menu from opening to closing: while it is open the prompt takes the place of the
    // date and time panes, and afterwards the panes and "Ready" return.
    void openMenuPromptCoversTheStatusBarUntilItCloses()
    {
        QMenu* tools = frame->menuBar()->findChild<QMenu*>(QStringLiteral("toolsMenu"));
        QVERIFY(tools != nullptr);
        QCOMPARE(frame->MessagePane()->text(), QStringLiteral("Ready"));
        // popup() returns at once, whereas exec() would block the test until the menu closed.
        tools->popup(frame->mapToGlobal(QPoint(20, 20)));
        QTRY_VERIFY(tools->isVisible());
        QVERIFY(frame->PromptCoversPanes());
        QVERIFY(frame->DatePane()->isHidden());
        QVERIFY(frame->TimePane()->isHidden());
        // Sends the event Qt uses to announce a prompt, so the test does not have to move a real
        // pointer over the menu.
        QStatusTipEvent tip(QStringLiteral("After Tax Yield"));
        QApplication::sendEvent(frame, &tip);
        QCOMPARE(frame->MessagePane()->text(), QStringLiteral("After Tax Yield"));

        tools->hide();
        QTRY_VERIFY(!frame->PromptCoversPanes());
        QVERIFY(!frame->DatePane()->isHidden());
        QVERIFY(!frame->TimePane()->isHidden());
        QCOMPARE(frame->MessagePane()->text(), QStringLiteral("Ready"));
    }

private:
    // Owns the running program; replacing or resetting it ends the life of the frame below.
    std::unique_ptr<test::ProgramUnderTest> program;
    // Borrowed from program and not deleted here.
    CMainFrame* frame = nullptr;
};

// Supplies main() with a QApplication. The .moc include after it is needed because the Q_OBJECT
// class is declared in a source file, not in a header.
QTEST_MAIN(MainFrameTest)
#include "MainFrameTest.moc"
