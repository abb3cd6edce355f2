/*
 * Runs the profile sheet inside a started program, from the view's command and from the forms' own
 * button, and then looks for the new name in the document, the view's working copy and the
 * settings store. A triggered action returns only when its dialogs are done, so a ModalAnswerer
 * has to be in place before each trigger(). Its callback receives the dialogs and works them.
 */
#include "ui/app/CommandIds.h"
#include "ui/app/CorvaleView.h"
#include "ui/profile/ProfileSheet1.h"

#include "TestHelpers.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace tallymere;

namespace {

// OK on the profile sheet with a new name.
void RenameAndOk(CProfileSheet1* sheet, const char* name)
{
    sheet->findChild<QLineEdit*>(QStringLiteral("nameEdit"))->setText(QString::fromLatin1(name));
    sheet->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
}

} // namespace

class ProfileCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void userProfileRunsOnTheDocumentAndRefreshesTheWorkingCopy()
    {
        test::ProgramUnderTest program;
        QVERIFY(program.Start());
        CCorvaleView* view = program.app->View();
        QVERIFY(view->Action(kCmdUserProfile)->isEnabled());
        // A dialog other than the sheet is rejected, so that a wrong one ends in a failed
        // comparison and not in a test that waits for ever.
        test::ModalAnswerer answerer([](QDialog* d) {
            if (auto* sheet = qobject_cast<CProfileSheet1*>(d))
                RenameAndOk(sheet, "Ada");
            else
                d->reject();
        });
        view->Action(kCmdUserProfile)->trigger();
        QCOMPARE(program.app->Document().name, std::string("Ada"));
        QCOMPARE(view->work.name, std::string("Ada"));
        QCOMPARE(program.store.GetText("name", "name", ""), std::string("Ada"));
    }

    // The forms' own button runs the same sheet on the document; the form's Cancel
    // leaves the new name alone.
    void updateProfileButtonsRunTheSheet_data()
    {
        QTest::addColumn<int>("command");
        QTest::newRow("mortgage") << int(kCmdMortgage);
        QTest::newRow("loan") << int(kCmdLoan);
        QTest::newRow("retirement") << int(kCmdRetirement);
    }
    void updateProfileButtonsRunTheSheet()
    {
        QFETCH(int, command);
        test::ProgramUnderTest program;
        QVERIFY(program.Start());
        CCorvaleView* view = program.app->View();
        bool sheetRan = false;
        bool buttonEnabled = false;
        bool clicked = false;
        // The form can reach this callback more than once: the first call posts the click, the
        // sheet then gets its own call, and a later call closes the form.
        test::ModalAnswerer answerer([&](QDialog* d) {
            if (auto* sheet = qobject_cast<CProfileSheet1*>(d)) {
                sheetRan = true;
                RenameAndOk(sheet, "Grace");
                return;
            }
            auto* button = d->findChild<QPushButton*>(QStringLiteral("updateProfileButton"));
            if (button == nullptr) {
                d->reject();
                return;
            }
            buttonEnabled = button->isEnabled();
            if (!clicked && buttonEnabled) {
                // Clicked once the answerer is done, so it can answer the sheet.
                clicked = true;
                QTimer::singleShot(0, button, &QPushButton::click);
                return;
            }
            // Until the sheet has run, the form stays open for the pending click; a disabled
            // button means that no sheet can come.
            if (sheetRan || !buttonEnabled)
                d->reject();
        });
        view->Action(command)->trigger();
        QVERIFY(buttonEnabled);
        QVERIFY(sheetRan);
        QCOMPARE(program.app->Document().name, std::string("Grace"));
        QCOMPARE(view->work.name, std::string("Grace"));
        QCOMPARE(program.store.GetText("name", "name", ""), std::string("Grace"));
    }
};

// Q_OBJECT stands in a .cpp here, so moc's output has to be included below for the class to link.
QTEST_MAIN(ProfileCommandsTest)
#include "ProfileCommandsTest.moc"
