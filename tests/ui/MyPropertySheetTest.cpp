/*
 * Drives the preferences sheet of a running program through its real widgets and checks what
 * reaches the document, the view and the store. A fresh program is started before each test, and
 * RunPreferences triggers the menu command, hands the modal sheet to the test's lambda and returns
 * once the sheet has closed. The lambda must end the sheet itself, through Ok or reject(), and the
 * results are compared afterwards. Some settings take effect on OK, while others are stored at the
 * click and survive a cancel, so the way a test closes the sheet is part of what it checks.
 */
#include "ui/profile/MyPropertySheet.h"
#include "core/document/ConfigStore.h"
#include "core/profile/PreferencesModel.h"
#include "core/support/Dates.h"
#include "ui/app/CommandIds.h"
#include "ui/app/CorvaleApp.h"
#include "ui/app/CorvaleView.h"
#include "ui/app/MainFrame.h"
#include "ui/platform/services/Translations.h"
#include "ui/platform/widgets/Msacal70.h"
#include "ui/profile/ChangePasswordDlg.h"

#include "TestHelpers.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace tallymere;

// QtTest runs the private slots as tests, apart from init and cleanup, which it calls around each
// one. Helpers belong in the plain private section, or they could be taken for tests.
class MyPropertySheetTest : public QObject
{
    Q_OBJECT

private slots:
    // If Start fails, QtTest skips the test function, so no test body runs against a program that
    // did not come up.
    void init()
    {
        program = std::make_unique<test::ProgramUnderTest>();
        QVERIFY(program->Start());
    }
    void cleanup() { program.reset(); }

    void okWithoutTouchingTheCalendarKeepsToday()
    {
        // The odd minutes and seconds matter: a sheet that rebuilt the value from the date alone
        // would lose 15:09:26 and fail the exact comparisons below.
        const std::int64_t today = *FromLocal(2026, 3, 14, 15, 9, 26);
        view()->today = today;
        program->app->Document().today = today;
        QDate shown;
        RunPreferences([&](CMyPropertySheet* sheet) {
            shown = sheet->datePage()->calendar()->selectedDate();
            Ok(sheet);
        });
        QCOMPARE(shown, QDate(2026, 3, 14));
        QCOMPARE(view()->today, today);
        QCOMPARE(program->app->Document().today, today);
    }

    void aNewDateKeepsTheTimeOfDay()
    {
        view()->today = *FromLocal(2026, 3, 14, 15, 9, 26);
        RunPreferences([&](CMyPropertySheet* sheet) {
            sheet->datePage()->calendar()->setSelectedDate(QDate(2040, 7, 4));
            Ok(sheet);
        });
        QCOMPARE(ToLocal(program->app->Document().today),
            (LocalDateTime {
                2034, 7, 4, 15, 9, 26, ToLocal(*FromLocal(2034, 7, 4, 12, 0, 0)).weekday }));
    }

    void aYearTypedInTheCalendarIsTaken()
    {
        view()->today = *FromLocal(2026, 3, 14, 15, 9, 26);
        RunPreferences([&](CMyPropertySheet* sheet) {
            QSpinBox* box = test::TypeCalendarYear(sheet->datePage()->calendar(), 2030);
            QVERIFY(box != nullptr);
            // OK is clicked while the year editor still has the typed 2030, so the sheet has to
            // take over an edit that was never confirmed in the calendar.
            Ok(sheet); // the box still open
        });
        QCOMPARE(ToLocal(program->app->Document().today).year, 2030);
    }

    // The country reaches the working copy too, so the next command does not undo it.
    void countryChosenHereSurvivesTheNextCommand()
    {
        RunPreferences([&](CMyPropertySheet* sheet) {
            sheet->findChild<QRadioButton*>(QStringLiteral("unitedStatesRadio"))->click();
            Ok(sheet);
        });
        QCOMPARE(program->app->Document().country, 13);
        QCOMPARE(view()->work.country, 13);
        // Pushes the view's working copy into the document. Had the sheet changed only the
        // document, this call would put the old country back and the next check would fail.
        view()->SyncToDocument();
        QCOMPARE(program->app->Document().country, 13);
        QCOMPARE(program->store.GetInt("country", "country", 0), 13);
    }

    void countryOtherThan12Or13IsKeptUnlessARadioIsClicked()
    {
        program->app->Document().country = 7;
        bool unitedStatesShown = false;
        // With 7 the United States radio is still shown as checked, though its own value is 13.
        // Pressing OK must therefore not derive the country from the checked radio, or 7 would
        // silently become 13.
        RunPreferences([&](CMyPropertySheet* sheet) {
            unitedStatesShown
                = sheet->findChild<QRadioButton*>(QStringLiteral("unitedStatesRadio"))->isChecked();
            Ok(sheet);
        });
        QVERIFY(unitedStatesShown);
        QCOMPARE(program->app->Document().country, 7);
    }

    void backgroundBoxIsWrittenAtOnceEvenOnCancel()
    {
        QCOMPARE(view()->showBackground, 1);
        RunPreferences([&](CMyPropertySheet* sheet) {
            sheet->tabs()->setCurrentIndex(1);
            auto* box = sheet->findChild<QCheckBox*>(QStringLiteral("backgroundCheck"));
            QVERIFY(box->isChecked());
            box->click();
            sheet->reject();
        });
        QCOMPARE(program->store.GetInt("Main", "background", -1), 0);
        QCOMPARE(view()->showBackground, 1); // reread only after an OK

        // Nothing is changed in this second run. The OK alone makes the view pick up the 0 that
        // the cancelled run left in the store.
        RunPreferences([&](CMyPropertySheet* sheet) { Ok(sheet); });
        QCOMPARE(view()->showBackground, 0);
    }

    // The exact Canadian compounding is written to the store once the box is clicked, and
    // never before: a store that never had it stays as it was.
    void canadianExactBoxIsWrittenOnlyOnceSet()
    {
        RunPreferences([&](CMyPropertySheet* sheet) {
            auto* box = sheet->findChild<QCheckBox*>(QStringLiteral("canadianExactCheck"));
            QVERIFY(box);
            QVERIFY(!box->isChecked());
            Ok(sheet);
        });
        // The default of -1 tells a missing entry from a stored 0, so writing an unchecked box as
        // 0 would fail here too.
        QCOMPARE(program->store.GetInt("Main", "canadianExact", -1), -1);
        RunPreferences([&](CMyPropertySheet* sheet) {
            sheet->tabs()->setCurrentIndex(1);
            sheet->findChild<QCheckBox*>(QStringLiteral("canadianExactCheck"))->click();
            Ok(sheet);
        });
        QCOMPARE(program->store.GetInt("Main", "canadianExact", -1), 1);
        RunPreferences([&](CMyPropertySheet* sheet) {
            QVERIFY(
                sheet->findChild<QCheckBox*>(QStringLiteral("canadianExactCheck"))->isChecked());
            Ok(sheet);
        });
    }

    void setPasswordFollowsTheProtectionBox()
    {
        RunPreferences([&](CMyPropertySheet* sheet) {
            sheet->tabs()->setCurrentIndex(1);
            auto* protect = sheet->findChild<QCheckBox*>(QStringLiteral("passwordProtectCheck"));
            auto* set = sheet->findChild<QPushButton*>(QStringLiteral("setPasswordButton"));
            QVERIFY(!protect->isChecked());
            QVERIFY(!set->isEnabled());
            protect->click();
            QCOMPARE(program->store.GetInt("Main", "passwordProtect", -1), 1);
            QVERIFY(set->isEnabled());
            // isHidden() is used because isVisible() is also false for a widget whose parent is
            // not showing. It proves that these boxes were hidden themselves.
            for (const char* hidden : { "externalBrowserCheck", "colorPrintingCheck" }) {
                auto* box = sheet->findChild<QCheckBox*>(QLatin1String(hidden));
                QVERIFY(box->isHidden());
                QVERIFY(!box->isEnabled());
            }
            sheet->reject();
        });
        QCOMPARE(program->store.GetInt("Main", "passwordProtect", -1), 1);
        // Ticking the protection box stores the flag only. No password entry may appear until one
        // is set.
        QVERIFY(!program->store.ReadText("init", "pw").has_value());
    }

    // The choices are written when made (even on Cancel), only then, and read at the next
    // start: opening the page changes no byte of the store.
    void languagePageWritesItsChoicesWhenMade()
    {
        RunPreferences([&](CMyPropertySheet* sheet) {
            QCOMPARE(sheet->tabs()->tabText(2), QStringLiteral("Language"));
            sheet->tabs()->setCurrentIndex(2);
            // isVisible() needs the whole parent chain to be showing, so the Language tab has to
            // be made current first.
            QVERIFY(sheet->findChild<QLabel*>(QStringLiteral("nextStartLabel"))->isVisible());
            QCOMPARE(sheet->languagePage()->languageCombo()->currentIndex(), 0);
            Ok(sheet);
        });
        QVERIFY(!program->store.ReadText("Main", "language").has_value());
        QVERIFY(!program->store.ReadText("Main", "numberFormat").has_value());

        RunPreferences([&](CMyPropertySheet* sheet) {
            QComboBox* language = sheet->languagePage()->languageCombo();
            QComboBox* format = sheet->languagePage()->numberFormatCombo();
            language->setCurrentIndex(language->findData(QStringLiteral("fr")));
            // QComboBox emits activated only for a user's choice, not for setCurrentIndex, so the
            // signal is sent by hand to act as the user's pick.
            emit language->activated(language->currentIndex());
            format->setCurrentIndex(format->findData(QStringLiteral("de_CH")));
            emit format->activated(format->currentIndex());
            // The entry shows a sample number in its own format: de_CH groups thousands with
            // U+2019, the right single quotation mark, not an ASCII apostrophe.
            QVERIFY(format->currentText().contains(QStringLiteral("1\u2019234.57")));
            sheet->reject();
        });
        QCOMPARE(program->store.GetText("Main", "language", ""), std::string("fr"));
        QCOMPARE(program->store.GetText("Main", "numberFormat", ""), std::string("de_CH"));
        // The stored choice wins over the system's list: fr is returned although the system offers
        // only en-US.
        QCOMPARE(ChooseLanguage(LanguageChoice(program->store), { QStringLiteral("en-US") }),
            QStringLiteral("fr"));

        // Back to English at the next start, whatever the system says.
        RunPreferences([&](CMyPropertySheet* sheet) {
            QComboBox* language = sheet->languagePage()->languageCombo();
            QCOMPARE(language->currentData().toString(), QStringLiteral("fr"));
            language->setCurrentIndex(language->findData(QStringLiteral("en")));
            emit language->activated(language->currentIndex());
            Ok(sheet);
        });
        QCOMPARE(ChooseLanguage(LanguageChoice(program->store), { QStringLiteral("fr-CA") }),
            QStringLiteral("en"));
        // Here the system's list decides, in order: de-DE gives no match, then fr-CA matches fr by
        // its language part. With de-DE alone the result falls back to en.
        QCOMPARE(ChooseLanguage("", { QStringLiteral("de-DE"), QStringLiteral("fr-CA") }),
            QStringLiteral("fr"));
        QCOMPARE(ChooseLanguage("", { QStringLiteral("de-DE") }), QStringLiteral("en"));
    }

private:
    CCorvaleView* view() const { return program->app->View(); }
    // Opens the sheet through the menu action and runs the lambda on it once. A failed QVERIFY
    // inside the lambda leaves only the lambda, skipping any Ok or reject() after it, and the one
    // at the end here leaves only this helper, so the calling test goes on although it is already
    // marked as failed.
    void RunPreferences(const std::function<void(CMyPropertySheet*)>& use)
    {
        bool ran = false;
        // Must exist before the action is triggered, since trigger() does not return until the
        // modal sheet is closed. Any other dialog, or a second sheet, is rejected so that it
        // cannot block the run.
        test::ModalAnswerer answerer([&](QDialog* d) {
            auto* sheet = qobject_cast<CMyPropertySheet*>(d);
            if (sheet == nullptr || ran) {
                d->reject();
                return;
            }
            // Set before the lambda runs, so a sheet opened from inside it would be rejected and
            // not handed to the same lambda again.
            ran = true;
            use(sheet);
        });
        view()->Action(kCmdPreferences)->trigger();
        QVERIFY(ran);
    }
    // Clicks the real button instead of calling accept(), so whatever is wired to the OK button is
    // tested as well.
    static void Ok(CMyPropertySheet* sheet)
    {
        sheet->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    }

    std::unique_ptr<test::ProgramUnderTest> program;
};

// The class has Q_OBJECT inside a .cpp file, so the generated .moc has to be included after it for
// the slots to be found and linked.
QTEST_MAIN(MyPropertySheetTest)
#include "MyPropertySheetTest.moc"
