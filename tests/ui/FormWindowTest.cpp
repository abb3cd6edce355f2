#include "ui/platform/form/FormWindow.h"
#include "ui/app/AboutDlg.h"
#include "ui/app/TipDlg.h"
#include "ui/mortgage/GraphDlg.h"
#include "ui/mortgage/MortgageDlg.h"
#include "ui/mortgage/SetDateDlg.h"
#include "ui/platform/services/HelpViewer.h"
#include "ui/profile/ChangePasswordDlg.h"
#include "ui/tools/BondDlg.h"
#include "ui/tools/ToolsDlg.h"
#include "ui/wizard/WizardPages.h"

#include "core/document/ConfigStore.h"

#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWindow>

#include <functional>
#include <memory>

using namespace tallymere;

class FormWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // A modal form minimised would leave the program blocked behind a window the user
    // cannot see, so no form has the boxes.
    void formsHaveNoMinimiseOrMaximiseBox_data()
    {
        // The column holds factories, so a form is built only when its own row runs and the test
        // can own and delete it.
        QTest::addColumn<std::function<QDialog*()>>("make");
        // The cast to std::function is needed: a row's value must have exactly the column's type,
        // and each lambda has a type of its own.
        QTest::newRow("About") << std::function<QDialog*()>([] { return new CAboutDlg; });
        QTest::newRow("Tip") << std::function<QDialog*()>([this] { return new CTipDlg(store); });
        QTest::newRow("Mortgage") << std::function<QDialog*()>(
            [this] { return new CMortgageDlg(store); });
        QTest::newRow("Graph") << std::function<QDialog*()>([] { return new CGraphDlg; });
        QTest::newRow("Set Date") << std::function<QDialog*()>([] { return new CSetDateDlg; });
        QTest::newRow("Formulas") << std::function<QDialog*()>(
            [this] { return new CToolsDlg(store); });
        QTest::newRow("Bonds") << std::function<QDialog*()>([this] { return new CBondDlg(store); });
        QTest::newRow("Wizard") << std::function<QDialog*()>([] { return new CWizardTaskPage; });
        QTest::newRow("Change Password")
            << std::function<QDialog*()>([this] { return new CChangePasswordDlg(store); });
    }
    void formsHaveNoMinimiseOrMaximiseBox()
    {
        QFETCH(std::function<QDialog*()>, make);
        std::unique_ptr<QDialog> form(make());
        // Read without showing the form, so the flags must already be set when its constructor
        // ends.
        const Qt::WindowFlags flags = form->windowFlags();
        // This hint makes Qt take the title bar buttons from the other flags instead of adding the
        // platform's defaults.
        QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    }

    // A message box is built by Qt, not by a form: it gets the same title bar as it opens.
    void messageBoxesHaveNoMinimiseOrMaximiseBox()
    {
        KeepDialogFramesPlain(*qApp);
        QMessageBox box(QMessageBox::Warning, "Tallymere", "Please enter a number.");
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // The widget and its native window each hold flags, and a change to one after the window
        // exists need not reach the other, so both are checked. The window handle is there only
        // once the box has been shown.
        for (const Qt::WindowFlags flags : { box.windowFlags(), box.windowHandle()->flags() }) {
            QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
            QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
            QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
            QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        }
    }

    // Tab into a group of radio buttons lands on the checked one and Tab leaves the group
    // from there; the arrow keys move and check within it.
    void aRadioGroupIsOneTabStopOnTheCheckedButton()
    {
        QDialog form;
        auto* before = new QLineEdit(&form);
        auto* box = new QGroupBox(&form);
        auto* weekly = new QRadioButton("&Weekly", box);
        auto* monthly = new QRadioButton("&Monthly", box);
        auto* yearly = new QRadioButton("&Yearly", box);
        auto* boxLayout = new QVBoxLayout(box);
        for (QRadioButton* button : { weekly, monthly, yearly })
            boxLayout->addWidget(button);
        auto* after = new QLineEdit(&form);
        auto* layout = new QVBoxLayout(&form);
        layout->addWidget(before);
        layout->addWidget(box);
        layout->addWidget(after);
        // The middle button is checked on purpose: plain Tab order would enter the group at weekly
        // from the front and at yearly from the back, so landing on monthly from both sides proves
        // the rule.
        monthly->setChecked(true);
        // Called when the group is complete and its checked button is set, and before the form is
        // shown.
        SetUpFormFrame(&form);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        before->setFocus();
        QTest::keyClick(before, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), monthly);
        QTest::keyClick(monthly, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), after);
        // Qt delivers Shift+Tab as a key of its own, Key_Backtab, with the Shift modifier still
        // set.
        QTest::keyClick(after, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), monthly);

        // From here the checks are repeated with yearly checked, to show that the Tab stop follows
        // the choice and is not fixed when the form is set up.
        QTest::keyClick(monthly, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), yearly);
        QVERIFY(yearly->isChecked());
        QTest::keyClick(yearly, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), after);
        QTest::keyClick(after, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), yearly);
    }

    // An Alt+key whose button is greyed types nothing into the field with the focus;
    // the letter alone is still typed. (An enabled button's Alt+key is taken as its
    // shortcut before any key press reaches the field.)
    void aGreyedAccessKeyTypesNothing()
    {
        QDialog form;
        auto* field = new QLineEdit(&form);
        auto* cancel = new QPushButton("&Cancel", &form);
        auto* layout = new QVBoxLayout(&form);
        layout->addWidget(field);
        layout->addWidget(cancel);
        cancel->setEnabled(false);
        SetUpFormFrame(&form);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        field->setFocus();
        QTest::keyClicks(field, "90");
        QTest::keyClick(field, Qt::Key_C, Qt::AltModifier);
        QTest::keyClick(field, Qt::Key_Q, Qt::AltModifier | Qt::ShiftModifier);
        QCOMPARE(field->text(), QString("90"));
        QTest::keyClick(field, Qt::Key_C);
        QCOMPARE(field->text(), QString("90c"));
    }

    // Opened from a form, help comes up beside that form, not over it, within the screen,
    // and Escape closes it.
    void helpOpensBesideTheFormAndFitsTheScreen()
    {
        // The available area leaves out taskbars and docks, so help may not cover those either.
        const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget frame;
        // The main window on the right, its form on the left: help goes right of the form.
        frame.setGeometry(free.left() + free.width() * 2 / 3, free.top() + 40, free.width() / 3,
            free.height() / 2);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QDialog form(&frame);
        // On a screen 1920 wide the form takes 0 to 480 and the main window 1280 to 1920, which
        // leaves 800 between them for help. Its top is 40 lower than the main window's, so the
        // comparison of tops below can tell which of the two help lines up with.
        form.setGeometry(free.left(), free.top() + 80, free.width() / 4, free.height() / 3);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        HelpViewer::ShowTopic(&form, 1001);
        QWidget* help = HelpViewer::Window();
        QVERIFY(help && help->isVisible());
        // The frame geometry includes the title bar and borders, which must fit the screen too.
        const QRect outer = help->frameGeometry();
        QVERIFY2(free.contains(outer),
            qPrintable(QString("%1,%2 %3x%4")
                           .arg(outer.x())
                           .arg(outer.y())
                           .arg(outer.width())
                           .arg(outer.height())));
        QVERIFY(!outer.intersects(form.frameGeometry()));
        QCOMPARE(outer.top(), form.frameGeometry().top());
        help->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(help));
        // The key goes to the text browser inside, where a reader's focus would be, so Escape has
        // to work from the child and not just on the window itself.
        QTest::keyClick(help->findChild<QTextBrowser*>(), Qt::Key_Escape);
        QVERIFY(!help->isVisible());
    }

private:
    // A member because the factories run after the data function has returned, when a local store
    // would be gone. The forms that take a store share this one, and it outlives them, as each is
    // deleted at the end of its row.
    MemoryConfigStore store;
};

QTEST_MAIN(FormWindowTest)
#include "FormWindowTest.moc"
