/*
 * Loads the French translation once, then opens the program's forms and checks that labels,
 * messages, printed headers and reports come out in French, with figures and dates as fr_CA writes
 * them. The language stays French for the whole run, while the number format is a separate shared
 * setting: a slot that needs fr_CA sets it before building its form and puts en_US back once it
 * gets that far. Printing goes through a form's startPrintJob hook to a PDF file; the header text
 * is checked directly, and the PDF's text where test::PdfText can give it.
 */
#include "ui/platform/services/Translations.h"

#include "core/document/ConfigStore.h"
#include "core/mortgage/LoanCostFields.h"
#include "core/mortgage/ScenarioStore.h"
#include "ui/app/CorvaleApp.h"
#include "ui/app/MainFrame.h"
#include "ui/app/TipDlg.h"
#include "ui/app/ToolsBar.h"
#include "ui/mortgage/LoanCostsDlg.h"
#include "ui/mortgage/MortgageDlg.h"
#include "ui/mortgage/PrepaymentPlanDlg.h"
#include "ui/mortgage/ScenariosDlg.h"
#include "ui/platform/services/HelpViewer.h"
#include "ui/platform/services/NumberFormat.h"
#include "ui/platform/services/Printing.h"
#include "ui/platform/widgets/VCF1.h"
#include "ui/retirement/ReportPrinting.h"
#include "ui/retirement/RetirementDlg.h"
#include "ui/retirement/SimulationDlg.h"
#include "ui/tools/CashFlowDlg.h"
#include "ui/tools/DebtPayoffDlg.h"
#include "ui/tools/SavingsDlg.h"
#include "ui/tools/ToolsDlg.h"
#include "ui/tools/TvmDlg.h"
#include "ui/wizard/WizardPages.h"

#include "core/retirement/RetirementModel.h"

#include "TestHelpers.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>

using namespace tallymere;

namespace {

// 15 January 2026, noon UTC (ctest runs with TZ=UTC).
constexpr std::int64_t kPlanDate = 1768478400;

// A monthly mortgage of 100,000 at 10 % over 25 years, first paid on date (the Unix
// epoch's seconds, 0 for the form's own default), as the mortgage form opens it.
MortgageFigures OpenedMortgage(std::int64_t date = 0)
{
    MortgageFigures f;
    // At 10 / 12 = 0.8333 % a month these figures make 300 payments of about 908.70, the base of
    // the plan and loan cost results below.
    f.principal = 100000;
    f.annualRate = 10;
    f.termYears = 25;
    f.frequencyCode = kMonthly;
    if (date != 0)
        f.date = date;
    // Going through Open and back gives the figures as the model leaves them after opening, not
    // the raw ones set above.
    MortgageModel opened;
    opened.Open(f);
    return opened.Figures();
}

} // namespace

class LanguageTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the other slots. Forms fetch their texts as they are built, so the language
    // has to be in place before the first one.
    void initTestCase() { QVERIFY(UseLanguage(QStringLiteral("fr"))); }

    void menusAreFrenchWithOneAccessKeyEach()
    {
        test::ProgramUnderTest program;
        // Written before Start, so that the setting is there when the program comes up.
        program.store.WriteInt("Main", "first", 1);
        QVERIFY(program.Start());
        QMenuBar* bar = program.app->Frame()->menuBar();
        QStringList titles;
        // Action texts keep their ampersand, so the comparisons below cover the access key too:
        // &Fichier opens with F.
        for (QAction* a : bar->actions())
            titles << a->text();
        QVERIFY2(titles.contains(QStringLiteral("&Fichier")), qPrintable(titles.join(u' ')));
        // The commands' texts too, which the view keeps in a table for lupdate.
        QMenu* view = program.app->Frame()->findChild<QMenu*>(QStringLiteral("viewMenu"));
        QVERIFY(view);
        QStringList items;
        for (QAction* a : view->actions())
            items << a->text();
        QVERIFY2(items.contains(QStringLiteral("Barre d\u2019\u00E9&tat")),
            qPrintable(items.join(u' ')));
        // A translation can move an access key onto a letter another command already has, so the
        // French menus need this check of their own.
        const QStringList twice = test::AccessKeysUsedTwice(bar);
        QVERIFY2(twice.isEmpty(), qPrintable(twice.join(u'\n')));
        // The Tools palette's buttons name their forms in French.
        QStringList tips;
        for (const QToolButton* button : program.app->Frame()->ToolsBar()->Buttons())
            tips << button->toolTip();
        QVERIFY2(tips.contains(QStringLiteral("Sc\u00E9narios"))
                && tips.contains(QStringLiteral("Remboursement des dettes")),
            qPrintable(tips.join(u' ')));
    }

    // A page with its French shows in French, its style sheet and the pages it links to
    // without one in English; a page without French in English.
    void helpPagesComeInFrenchWhereTheyHaveIt()
    {
        HelpViewer::ShowTopic(nullptr, 6004);
        // Found once and used to the end: the later ShowTopic call has to show its page in this
        // same browser.
        QTextBrowser* browser = HelpViewer::Window()->findChild<QTextBrowser*>();
        QVERIFY(browser);
        QVERIFY2(browser->toPlainText().contains(QStringLiteral("Rendement après impôt")),
            qPrintable(browser->toPlainText().left(200)));
        // The path shows that the page came from the French folder, which matching words alone
        // would not prove.
        QVERIFY(browser->source().path().contains(QStringLiteral("/fr/")));
        // A page the French help does not have yet, followed from a French one, and its
        // English heading.
        QString englishOnly;
        // Picks the first English page with no French file of the same name. When each page has
        // one, there is no fallback to test and that part is skipped, so adding translations does
        // not break the slot.
        for (const QString& page : QDir(QStringLiteral(":/help")).entryList({ "*.html" })) {
            if (!QFile::exists(QStringLiteral(":/help/fr/") + page)) {
                englishOnly = page;
                break;
            }
        }
        if (!englishOnly.isEmpty()) {
            QFile english(QStringLiteral(":/help/") + englishOnly);
            QVERIFY(english.open(QIODevice::ReadOnly));
            // Takes the text between the h1 tags; [^<]* stops at the first tag, so the heading
            // must be plain text. An empty result has to fail here, because contains() with an
            // empty text is true for whatever page is shown.
            const QString heading = QRegularExpression(QStringLiteral("<h1>([^<]*)</h1>"))
                                        .match(QString::fromUtf8(english.readAll()))
                                        .captured(1);
            QVERIFY(!heading.isEmpty());
            // A bare file name, as a link in the French page would give it: the French folder has
            // no such file, so the English one must be found.
            browser->setSource(QUrl(englishOnly));
            QVERIFY2(browser->toPlainText().contains(heading),
                qPrintable(englishOnly + ": " + browser->toPlainText().left(200)));
        }
        HelpViewer::ShowTopic(nullptr, 5000);
        QVERIFY2(browser->toPlainText().contains(QStringLiteral("Calculs d\u2019obligations")),
            qPrintable(browser->toPlainText().left(200)));
        // The window belongs to HelpViewer and not to a local of this slot, so it would stay open
        // after the return.
        HelpViewer::Window()->close();
    }

    // The texts the core makes of patterns and figures: each pattern in French, each figure
    // in the French form, the "$" where the French form puts it.
    void mortgageRatesAndSummaryInFrench()
    {
        UseNumberFormat(QLocale(QStringLiteral("fr_CA")));
        const QString nb = QString(QChar(0x00A0)); // fr_CA's group mark and the space before "$"
        struct Case
        {
            bool isLoan;
            bool isCanada;
            std::int32_t frequency;
            QString rates;
            QString summary;
        };
        // The rates follow from 10 % a year. Compounded twice, 1.05 squared is 1.1025, hence 10,25
        // %, and the sixth root of 1.05 gives 0,8165 % a month. Compounded monthly, 10 / 12 is
        // 0,8333 % and twelve of them make 10,47 %. The total of 408 915,34 is 300 times the
        // unrounded payment; 300 times the 1 363,05 shown would end in ,00.
        const Case cases[] = {
            { false, true, kMonthly,
                "Taux par versement : 0,8165 %   Taux annuel effectif : 10,25 %   "
                "Capitalisation semestrielle",
                "Tallymere  -  Calculs de prêt hypothécaire.\n\nPour un prêt hypothécaire de 150"
                    + nb + "000,00" + nb + "$." },
            { false, true, kBiWeekly,
                "Capitalisation semestrielle\n(capitalisation semestrielle des prêteurs : 10,25 "
                "%; voir Préférences)",
                "Avec des versements de " },
            { false, false, kMonthly,
                "Taux par versement : 0,8333 %   Taux annuel effectif : 10,47 %   "
                "Capitalisation mensuelle",
                "À un taux d’intérêt de 10,00 %, amorti sur 25 an(s).\nAvec des versements de 1"
                    + nb + "363,05" + nb
                    + "$, faits chaque mois.\nCoût total du prêt "
                      "hypothécaire : 408"
                    + nb + "915,34" + nb + "$" },
            { true, false, kMonthly, "Capitalisation mensuelle",
                "Pour un prêt de 150" + nb + "000,00" + nb
                    + "$.\nÀ un taux d’intérêt de 10,00 %, sur une durée de 25 an(s)." },
        };
        for (const Case& c : cases) {
            MortgageFigures f;
            f.title = "Maison";
            f.principal = 150000;
            f.annualRate = 10;
            f.termYears = 25;
            f.frequencyCode = c.frequency;
            f.isCanada = c.isCanada;
            f.isLoan = c.isLoan;
            // A new store for each case, so that nothing one form saves can reach the next.
            MemoryConfigStore store;
            CMortgageDlg d(f, store);
            const QString rates = d.findChild<QLabel*>("ratesLabel")->text();
            QVERIFY2(rates.contains(c.rates), qPrintable(rates));
            QTemporaryDir dir;
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(dir.filePath("print.pdf"));
            // The form takes its print job from this hook, which sends the output to the PDF file.
            // The printer is captured by reference, so it has to live until the printing is done.
            d.startPrintJob = [&] { return std::make_unique<PrintJob>(printer); };
            // Has to exist before the click: a modal message opened by it would otherwise hold the
            // test until someone answers.
            test::ModalAnswerer answerer;
            QTest::mouseClick(d.findChild<QPushButton*>("printButton"), Qt::LeftButton);
            const QString header = d.findChild<CVCF1*>("scheduleGrid")->PrintHeader();
            QVERIFY2(header.contains(c.summary), qPrintable(header));
            // The rates line printed under the summary as the form shows it, its figures
            // put in the French form once ("0,8165" read again would be 8 165).
            QVERIFY2(header.contains(rates), qPrintable(header));
            // PdfText gives no value when the PDF's text cannot be had, so the page is checked
            // only when it can; the header checks above run in either case.
            const std::optional<QString> printed = test::PdfText(dir.filePath("print.pdf"));
            // Cuts the line at the first percent sign, which leaves "Taux par versement : 0,8165"
            // in the first case. So short a piece is less likely to be split by a line break on
            // the page than the whole line.
            const QString perPayment = rates.section(QStringLiteral(" %"), 0, 0);
            if (printed)
                QVERIFY2(printed->contains(perPayment), qPrintable(printed->left(600)));
        }
        // The number format outlives the slot, so it is put back for the slots that do not set
        // one.
        UseNumberFormat(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void plannerNotesInFrench()
    {
        UseNumberFormat(QLocale(QStringLiteral("fr_CA")));
        const MortgageFigures opened = OpenedMortgage();
        PlanFigures plan;
        plan.rateChanges = { { 8, 60, {} } };
        // The loan has 300 payments, so extras at payments 998 and 999 fall outside it: these are
        // the 2 entries of the note. The rate change at payment 60 is inside and gives rise to the
        // line about the payment after the last change.
        plan.onceExtras = { { 5000, 998, {} }, { 1000, 999, {} } };
        MemoryConfigStore store;
        CPrepaymentPlanDlg d(opened, plan, store);
        const QString notes = d.findChild<QLabel*>("notesLabel")->text();
        // The amount is matched by form only: digits, a decimal comma, two digits and the end of
        // the line. There is no group mark in the pattern, which fits a payment below 1 000.
        static const QRegularExpression payment(
            QStringLiteral("Versement après le dernier changement : \\d+,\\d\\d\n"));
        QVERIFY2(payment.match(notes).hasMatch(), qPrintable(notes));
        QVERIFY2(notes.contains(QStringLiteral("2 entrées tombent hors de ce prêt hypothécaire")),
            qPrintable(notes));
        UseNumberFormat(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // A debt added in French is named in French; the name is then the user's text.
    void newDebtIsNamedInFrench()
    {
        MemoryConfigStore store;
        CDebtPayoffDlg d(store);
        QTableWidget* debts = d.debtsTable();
        // The count before the click is also the new row's index, and one more is the number in
        // its name: with 3 debts the new one is row 3 and is called "Dette 4".
        const int before = debts->rowCount();
        d.findChild<QPushButton*>("addButton")->click();
        QCOMPARE(debts->rowCount(), before + 1);
        QCOMPARE(debts->item(before, 0)->text(), QStringLiteral("Dette %1").arg(before + 1));
    }

    // The Scenarios form's row headings in French, its payoff dates in the French form's
    // short date on screen and on paper; the CSV keeps the C form for scripts.
    void scenariosInFrench()
    {
        UseNumberFormat(QLocale(QStringLiteral("fr_CA")));
        std::vector<Scenario> set(2);
        for (std::size_t k = 0; k < set.size(); ++k) {
            set[k].name = k == 0 ? "A" : "B";
            set[k].loan.principal = 100000;
            set[k].loan.annualRate = 10;
            set[k].loan.termYears = k == 0 ? 25 : 15;
            set[k].loan.date = 946728000; // 1 January 2000, noon UTC
        }
        MemoryConfigStore store;
        // The form gets its scenarios through the store, so the set has to be saved before the
        // form is built.
        SaveScenarioSet(store, set);
        CScenariosDlg d({}, store);
        const auto* table = d.findChild<QTableWidget*>("comparisonTable");
        QCOMPARE(table->verticalHeaderItem(ScenariosModel::kPaymentRow)->text(),
            QStringLiteral("Versement"));
        QCOMPARE(table->verticalHeaderItem(ScenariosModel::kPayoffRow)->text(),
            QStringLiteral("Date de remboursement"));
        QCOMPARE(table->verticalHeaderItem(ScenariosModel::kInterestSavedRow)->text(),
            QStringLiteral("Intérêts épargnés"));
        // The first payment falls on 1 January 2000, so the last of 300 comes 299 months later, on
        // 1 December 2024. Over 15 years the last is the 180th, 179 months later, on 1 December
        // 2014.
        QCOMPARE(table->item(ScenariosModel::kPayoffRow, 0)->text(), QStringLiteral("2024-12-01"));
        QCOMPARE(table->item(ScenariosModel::kPayoffRow, 1)->text(), QStringLiteral("2014-12-01"));
        // fr_CA writes short dates as year-month-day too, so the dates alone would not tell the
        // two forms apart; the English row name shows that the CSV is not translated.
        QVERIFY(
            d.model().CsvText().find("\nPayoff date,2024-12-01,2014-12-01\n") != std::string::npos);
        // The date the extra pays the chosen scenario off by, in the same form.
        d.show();
        // A field can take the focus only in a window that is up. The date is then set and the
        // field left, because setText alone does not signal that editing has finished.
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        auto* payoffBy = d.findChild<QLineEdit*>("payoffByEdit");
        payoffBy->setFocus();
        payoffBy->setText(QStringLiteral("2015-12-31"));
        test::LeaveField(payoffBy);
        // Up to 31 December 2015 there are 192 monthly payments. Paying off 100,000 in that many
        // takes about 1 045,91 each, against 908,70 over 25 years, so the extra is 137,21.
        const QString payoff = d.findChild<QLabel*>("payoffLabel")->text();
        QVERIFY2(payoff.contains(QStringLiteral("137,21"))
                && payoff.contains(QStringLiteral("le 2015-")),
            qPrintable(payoff));

        QTemporaryDir dir;
        const QString pdf = dir.filePath("scenarios.pdf");
        {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            // Declared after the printer and so destroyed before it; the end of the block finishes
            // the PDF before it is read.
            PrintJob job(printer);
            d.PrintTo(job);
        }
        // Put back before the early return below, which would otherwise leave fr_CA set for later
        // slots.
        UseNumberFormat(QLocale(QLocale::English, QLocale::UnitedStates));
        const std::optional<QString> text = test::PdfText(pdf);
        if (!text)
            return;
        for (const QString& part : { QStringLiteral("A : 2024-12-01"),
                 QStringLiteral("B : 2014-12-01"), QStringLiteral("Total des intérêts"),
                 QStringLiteral("Scénario"), QStringLiteral("Solde de chaque scénario") })
            QVERIFY2(text->contains(part), qPrintable(part + QLatin1Char('\n') + *text));
    }

    // The chance and run-out lines of Uncertain Returns, on screen and printed: French
    // words, the figures with a decimal comma, the "$" after the amount.
    void simulationLinesInFrench()
    {
        UseNumberFormat(QLocale(QStringLiteral("fr_CA")));
        const QString nb = QString(QChar(0x00A0));
        RetirementModel planner;
        // Default inputs with a fixed date keep the amounts repeatable: the 6 524,70 a year looked
        // up below is also what the planner's own header gives for the same inputs.
        planner.Open({}, kPlanDate, 30);
        MemoryConfigStore store;
        CSimulationDlg d(store);
        d.Initialize({}, SimulationPlanOf(planner));
        // The simulation goes on after Initialize returns, so the labels are read only once
        // isRunning() is false. QTRY_VERIFY keeps the event loop going meanwhile and fails after
        // its time limit.
        QTRY_VERIFY(!d.isRunning());
        const QString chance = d.findChild<QLabel*>("chanceLabel")->text();
        // The digits come out of the simulation and are matched by form, with one decimal after a
        // comma. The anchors at both ends make the whole label count, so a stray word or a second
        // sign fails.
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d+,\\d % \u00b1 \\d+,\\d$"))
                     .match(chance)
                     .hasMatch(),
            qPrintable(chance));
        const QString never = d.findChild<QLabel*>("neverRunsOutLabel")->text();
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d+,\\d %$")).match(never).hasMatch(),
            qPrintable(never));
        const QString runOut = d.findChild<QLabel*>("runOutLabel")->text();
        QVERIFY2(runOut.startsWith(QStringLiteral("Épuisement : 10 % des scénarios à ")),
            qPrintable(runOut));

        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("simulation.pdf"));
        d.startPrintJob = [&] { return std::make_unique<PrintJob>(printer); };
        d.findChild<QPushButton*>("printButton")->click();
        const QString header = d.grid()->PrintHeader();
        // Built from the labels read above, so screen and print must give the same chance and
        // run-out figures. The amounts are spelled out with the no-break space both between groups
        // and before the "$".
        for (const QString& part : { QStringLiteral("Probabilité de réussite : ") + chance
                     + " avec une épargne annuelle de 6" + nb + "524,70" + nb + "$.",
                 QStringLiteral("Jamais épuisé : ") + never + ".", runOut + ".",
                 QStringLiteral("un rendement moyen de 8,00 % et une inflation de 3,00 %"),
                 QStringLiteral("laissant 500") + nb + "000,00" + nb + "$." })
            QVERIFY2(header.contains(part), qPrintable(part + "\n in \n" + header));
        const std::optional<QString> printed = test::PdfText(dir.filePath("simulation.pdf"));
        if (printed) {
            QVERIFY2(printed->contains(QStringLiteral("Probabilité de réussite : ") + chance),
                qPrintable(printed->left(1500)));
            QVERIFY(printed->contains(QStringLiteral("Épuisement : 10 % des scénarios")));
        }
        // A fault's message whole in French, its limit in the French form.
        d.findChild<QLineEdit*>("pathsEdit")->setText(QStringLiteral("50"));
        d.findChild<QPushButton*>("runButton")->click();
        QCOMPARE(d.findChild<QLabel*>("messageLabel")->text(),
            "Le nombre de trajectoires doit être un nombre entier de 100 à 200" + nb + "000.");
        UseNumberFormat(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // The planner's print header and the main window's projection report: the French
    // labels lined up in the fixed-pitch report, the figures in the French form, the
    // years as they are.
    void retirementHeaderAndReportInFrench()
    {
        UseNumberFormat(QLocale(QStringLiteral("fr_CA")));
        const QString nb = QString(QChar(0x00A0));
        MemoryConfigStore store;
        CRetirementDlg d(store);
        d.Initialize({}, kPlanDate, 30);
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("planner.pdf"));
        d.startPrintJob = [&] { return std::make_unique<PrintJob>(printer); };
        d.findChild<QPushButton*>("printButton")->click();
        // The whole header is compared, not pieces of it, so a changed word, space or line break
        // fails here too.
        QCOMPARE(d.grid()->PrintHeader(),
            "Tallymere  -  Calculs de retraite.\n\nUn revenu de retraite annuel non indexé de 98"
                + nb + "485,19" + nb
                + "$.\nSelon un taux d’inflation de 3,00 %.\nNécessitant un placement annuel de 6"
                + nb + "524,70" + nb + "$.\nPlacé à 8,00 %, pendant 35 ans.");
        if (const auto printed = test::PdfText(dir.filePath("planner.pdf")))
            QVERIFY2(printed->contains(QStringLiteral("Placé à 8,00 %, pendant 35 ans.")),
                qPrintable(printed->left(600)));

        // A figure past its range: the message in French, its limits in the French form.
        d.show();
        // Both values lie above their upper limit: 150 against 100, and 2 000 000 000 against 1
        // 000 000 000. The second is typed with plain spaces between its groups and must still be
        // read as a number, or the range message would not be the one shown.
        const struct
        {
            const char* edit;
            const char* typed;
            QString message;
        } refused[] = {
            { "returnEdit", "150", QStringLiteral("Le rendement annuel doit être de -50 à 100.") },
            { "currentIncomeEdit", "2 000 000 000",
                "Le revenu actuel doit être de 0 à 1" + nb + "000" + nb + "000" + nb + "000." },
        };
        for (const auto& c : refused) {
            d.findChild<QLineEdit*>(c.edit)->setText(QString::fromUtf8(c.typed));
            // A new answerer for each click, so texts() holds the messages of that click alone;
            // the comparison wants exactly one.
            test::ModalAnswerer answerer;
            QTest::mouseClick(d.findChild<QPushButton*>("calculateButton"), Qt::LeftButton);
            QCOMPARE(answerer.texts(), QStringList { c.message });
        }

        // The contribution is handed over as English text, 6,524.70, and the report has to turn it
        // into 6 524,70. Age, rates and years go in as numbers.
        ReportFigures figures { "Ann", 30, 3, 8, 35, "6,524.70", kPlanDate };
        QPrinter reportPrinter(QPrinter::HighResolution);
        reportPrinter.setOutputFormat(QPrinter::PdfFormat);
        reportPrinter.setOutputFileName(dir.filePath("report.pdf"));
        {
            PrintJob job(reportPrinter);
            PrintRetirementReport(job, figures);
        }
        // pdftotext spaces the fixed-pitch columns its own way: the words and figures in
        // order, and the labels padded alike in the translation itself.
        if (const auto report = test::PdfText(dir.filePath("report.pdf"))) {
            // simplified() turns each run of white space, the no-break group mark included, into
            // one plain space, so the expected lines are written with plain spaces.
            const QString text = report->simplified();
            // The first year counts as one of the 35, so rows that start in 2026 at age 30 end in
            // 2060 at age 64.
            for (const char* line : { "PROJECTION DE L’ÉPARGNE-RETRAITE", "Nom : Ann",
                     "Âge actuel : 30", "Inflation : 3,00 %", "Rendement moyen : 8,00 %",
                     "Année Âge Cotisation annuelle", "2026 30 6 524,70", "2060 64 6 524,70" })
                QVERIFY2(text.contains(QString::fromUtf8(line)),
                    qPrintable(QString::fromUtf8(line) + "\n in \n" + report->left(800)));
        }
        // "Rendement moyen : " takes 18 characters, so the figure has to start at index 18 in all
        // four labels to line up. The English texts have it at 16; a missing translation gives
        // back the English and so fails as well.
        for (const char* label : { "Name:           %1", "Current Age:    %1",
                 "Inflation:      %1%", "Average Return: %1%" })
            QCOMPARE(QCoreApplication::translate("RetirementReport", label).indexOf("%1"),
                qsizetype(18));
        UseNumberFormat(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // The planner's notes, rate statement, dates and printed summary: each pattern in
    // French, the figures in the French form once, the days as fr_CA writes them.
    void plannerSummaryAndDatesInFrench()
    {
        UseNumberFormat(QLocale(QStringLiteral("fr_CA")));
        const QString nb = QString(QChar(0x00A0));
        const MortgageFigures opened = OpenedMortgage(FromLocal(2024, 1, 15, 12, 0, 0).value());
        // Made for bi-weekly payments a year earlier: the entries move, and the note says so.
        PlanFigures plan;
        // Bi-weekly payment 30 from 15 January 2023 falls 29 x 14 = 406 days later, on 25 February
        // 2024, so it moves to the monthly payment of 15 March. The second extra goes by its own
        // date instead of a payment number and is not among the 2 entries moved.
        plan.onceExtras = { { 1000, 30, {} }, { 700, 0, CalendarDate { 2020, 1, 1 } } };
        // Bi-weekly payment 61 falls 840 days after the start, on 4 May 2025. The next monthly
        // payment is that of 15 May 2025, number 17, as the printed header must say.
        plan.rateChanges = { { 8, 61, {} } };
        plan.yearlyExtra = 300;
        // The third bi-weekly payment falls on 12 February 2023. The extra keeps that month, and
        // February is payment 2 of a loan first paid in January.
        plan.yearlyPayment = 3;
        plan.madeForFrequency = kBiWeekly;
        // Year, month and day in one number: 15 January 2023.
        plan.madeForStart = 20230115;
        MemoryConfigStore store;
        CPrepaymentPlanDlg d(opened, plan, store);
        const QString notes = d.findChild<QLabel*>("notesLabel")->text();
        QVERIFY2(notes.contains(QStringLiteral(
                     "Ce plan a été fait pour des versements aux deux semaines à partir du "
                     "2023-01-15, maintenant mensuels à partir du 2024-01-15 : 2 entrées sont "
                     "passées aux versements tombant à leur date ou après et le supplément "
                     "annuel garde son mois.")),
            qPrintable(notes));
        const QString rates = d.findChild<QLabel*>("rateStatementLabel")->text();
        // 0,8333 is 10 / 12, and twelve such months compound to 10,4713 % a year.
        QVERIFY2(rates.startsWith(QStringLiteral(
                     "À partir du versement 1 (2024-01-15) : 10,00 % par année capitalisé "
                     "mensuellement, 0,8333 % par versement, taux effectif 10,4713 % par année\n")),
            qPrintable(rates));
        // The payoff day depends on the whole plan, so only its year-month-day form is checked.
        static const QRegularExpression day(QStringLiteral("^20\\d\\d-\\d\\d-\\d\\d$"));
        const QString payoff = d.findChild<QLineEdit*>("payoffDateEdit")->text();
        QVERIFY2(day.match(payoff).hasMatch(), qPrintable(payoff));
        // Why an entry is left out, with its days.
        const QString outside = d.findChild<QTableWidget*>("onceTable")->item(1, 0)->toolTip();
        QVERIFY2(outside.endsWith(QStringLiteral("Le 2020-01-01 précède le premier versement "
                                                 "(2024-01-15) : l’entrée est gardée, mais "
                                                 "exclue des calculs.")),
            qPrintable(outside));
        // The yearly extra's month, in French, and the one the plan has: the third payment
        // of a bi-weekly year falls in February.
        QCOMPARE(d.findChild<QComboBox*>("yearlyPaymentCombo")->currentText(),
            QStringLiteral("f\u00E9vrier"));
        // The grid's month and year in fr_CA's order.
        QVERIFY2(d.grid()->ToTabText().section(u'\n', 1, 1).startsWith(QStringLiteral("24-01\t")),
            qPrintable(d.grid()->ToTabText().left(200)));

        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("plan.pdf"));
        d.startPrintJob = [&] { return std::make_unique<PrintJob>(printer); };
        QTest::mouseClick(d.findChild<QPushButton*>("printButton"), Qt::LeftButton);
        const QString header = d.grid()->PrintHeader();
        // Each piece is looked up with its line breaks, so the order of the lines inside it counts
        // as well.
        for (const QString& line :
            { QStringLiteral("Versements supplémentaires et changements de taux\nPrêt "
                             "hypothécaire : 100")
                    + nb
                    + "000,00 à 10,00 % sur 25 ans, versements mensuels, États-Unis, "
                      "premier versement le 2024-01-15\n",
                QStringLiteral("Supplément annuel : 300,00 avec le versement 2\n"),
                QStringLiteral("Changement de taux : 8,00 % au versement 17, le 2025-05-15\n"),
                QStringLiteral("Après un supplément : garder le versement, raccourcir la "
                               "durée\nVersement prévu : "),
                // The rate statement as the form shows it: "0,8333" put in the French form
                // once (read again it would be "0 833").
                rates })
            QVERIFY2(header.contains(line), qPrintable(line + QStringLiteral("\n--\n") + header));
        const std::optional<QString> printed = test::PdfText(dir.filePath("plan.pdf"));
        if (printed)
            QVERIFY2(
                printed->contains(QStringLiteral("0,8333")) && !printed->contains("0" + nb + "833"),
                qPrintable(printed->left(800)));
        UseNumberFormat(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // The loan costs' printout: each line in French with its figures put in the French
    // form once ("10,262 %" read again as grouped would be "10 262 %"), the day the
    // mortgage insurance ends in fr_CA's form.
    void loanCostsPrintoutInFrench()
    {
        UseNumberFormat(QLocale(QStringLiteral("fr_CA")));
        const QString nb = QString(QChar(0x00A0));
        const MortgageFigures opened = OpenedMortgage(FromLocal(2024, 7, 1, 12, 0, 0).value());
        MemoryConfigStore store;
        LoanCostFigures costs;
        // 2 points on 100,000 are 2,000, which leaves 98,000 financed. Set against that sum, 300
        // payments of 908.70 come to 10,262 % a year; the header must show both figures.
        costs.points = 2;
        costs.propertyTax = 2400;
        // The loan starts at about 91 % of the home's value, and the insurance ends in the course
        // of it, so the printout has a last payment to name.
        costs.homeValue = 110000;
        costs.mortgageInsurance = 0.5;
        // Saved before the form is built, as the constructor is given the costs only through the
        // store.
        SaveFields<LoanCostFigures>(store, kMortgageCostsSection, kLoanCostFields, costs);
        CLoanCostsDlg d(opened, {}, store);
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("costs.pdf"));
        d.startPrintJob = [&] { return std::make_unique<PrintJob>(printer); };
        QTest::mouseClick(d.findChild<QPushButton*>("printButton"), Qt::LeftButton);
        const QString header = d.grid()->PrintHeader();
        // Payment number, year and month are left open. The day is fixed at 01, since the loan is
        // first paid on 1 July and its monthly payments fall on the 1st.
        static const QRegularExpression ends(QStringLiteral(
            "\nL’assurance prêt hypothécaire prend fin au versement \\d+ \\(20\\d\\d-\\d\\d-01\\), "
            "le dernier qui la porte\\.\n"));
        QVERIFY2(ends.match(header).hasMatch(), qPrintable(header));
        for (const QString& line : { QStringLiteral("Coûts du prêt - Prêt hypothécaire\n100") + nb
                     + "000,00 à 10,00 % sur 25 ans, versements mensuels\nPoints : 2,00 %\n",
                 QStringLiteral("Montant financé : 98") + nb + "000,00\n",
                 QStringLiteral("Taux annuel effectif global : 10,262 %\n") })
            QVERIFY2(header.contains(line), qPrintable(line + QStringLiteral("\n--\n") + header));
        const std::optional<QString> printed = test::PdfText(dir.filePath("costs.pdf"));
        if (printed)
            QVERIFY2(printed->contains(QStringLiteral("10,262 %"))
                    && !printed->contains("10" + nb + "262"),
                qPrintable(printed->left(800)));
        UseNumberFormat(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // The "$" of a text with a figure where fr_CA puts it, after the figure: the savings
    // printout and the wizard's result; in English where it was.
    void currencySignAfterTheFigureInFrench()
    {
        const QString nb = QString(QChar(0x00A0));
        // Only the number format changes between the two passes. The words stay French in both, so
        // the en_US texts are French sentences with English figures and the "$" in front.
        for (const char* format : { "fr_CA", "en_US" }) {
            UseNumberFormat(QLocale(QString::fromLatin1(format)));
            const bool french = std::string_view(format) == "fr_CA";
            QTemporaryDir dir;
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(dir.filePath("savings.pdf"));
            MemoryConfigStore store;
            CSavingsDlg savings(store);
            // At 10 % over 100 years, 1 saved each year grows to about 137,796, so a goal of
            // 200,000 takes about 1.45 a year.
            savings.Initialize(SavingsGoal, { 100, 10, 200000 });
            savings.startPrintJob = [&] { return std::make_unique<PrintJob>(printer); };
            QTest::mouseClick(savings.findChild<QPushButton*>("printButton"), Qt::LeftButton);
            QCOMPARE(savings.grid()->PrintHeader(),
                french ? "Tallymere  -  Calculs d’épargne.\n\nPour un objectif d’épargne de 200"
                        + nb + "000,00" + nb + "$\nLe montant à épargner chaque année est de 1,45"
                        + nb + "$.\nPlacé à un taux d’intérêt de 10,00 %.\nSur 100 ans."
                       : QStringLiteral("Tallymere  -  Calculs d’épargne.\n\nPour un objectif "
                                        "d’épargne de $200,000.00\nLe montant à épargner "
                                        "chaque année est de $1.45.\nPlacé à un taux "
                                        "d’intérêt de 10.00 %.\nSur 100 ans."));

            WizardResult result;
            // The amounts are carried as English text; the page has to put them in the current
            // number format.
            result.givenText = "150,000.00";
            result.rateText = "7.50";
            result.termText = "25";
            result.resultText = "1,108.49";
            result.periodText = "per month.";
            CWizardMortgagePaymentResultPage page(result);
            const auto text
                = [&page](const char* name) { return page.findChild<QLabel*>(name)->text(); };
            // Under fr_CA the "$" leaves the label before the figure and goes to the text that
            // holds the figure itself.
            QCOMPARE(text("givenLabel"),
                french ? QStringLiteral("Pour un prêt hypothécaire de")
                       : QStringLiteral("Pour un prêt hypothécaire de $"));
            QCOMPARE(text("givenText"),
                french ? "150" + nb + "000,00" + nb + "$" : QStringLiteral("150,000.00"));
            QCOMPARE(text("resultLabel"),
                french ? QStringLiteral("Versement :") : QStringLiteral("Versement : $"));
            QCOMPARE(page.findChild<QLineEdit*>("paymentEdit")->text(),
                french ? "1" + nb + "108,49" : QStringLiteral("1,108.49"));
            // The payment stands alone in an edit field, so the "$" that follows it has to open
            // the next label, with its no-break space in front.
            QCOMPARE(text("periodText"), french ? nb + "$ par mois." : QStringLiteral("par mois."));
        }
        UseNumberFormat(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // The formulas' captions and labels, which the model names, in French.
    void formulaFormsInFrench()
    {
        MemoryConfigStore store;
        CToolsDlg d(store);
        // No number format is set in this slot, as the texts compared hold no figures.
        d.Initialize(ToolsFormula::DividendYield, {});
        QCOMPARE(d.windowTitle(), QStringLiteral("Rendement en dividendes"));
        QCOMPARE(
            d.findChild<QLabel*>("firstRowLabel")->text(), QStringLiteral("Cours de l’action :"));
        QCOMPARE(d.findChild<QLabel*>("resultLabel")->text(), QStringLiteral("Rendement :"));
    }

    // The solver's printout without a schedule: the summary on its page, in French, its
    // figures in the French form.
    void solverPrintoutInFrench()
    {
        UseNumberFormat(QLocale(QStringLiteral("fr_CA")));
        MemoryConfigStore store;
        CTvmDlg d(store);
        // The default figures solve to -908,7007455, in size the monthly payment on 100,000 at 10
        // % over 25 years and negative as money paid out.
        d.Initialize(TvmFigures {});
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("solver.pdf"));
        d.startPrintJob = [&] { return std::make_unique<PrintJob>(printer); };
        QTest::mouseClick(d.findChild<QPushButton*>("printButton"), Qt::LeftButton);
        // The click has done the printing by now, so the format can go back before the early
        // return below.
        UseNumberFormat(QLocale(QLocale::English, QLocale::UnitedStates));
        const std::optional<QString> printed = test::PdfText(dir.filePath("solver.pdf"));
        if (!printed)
            return;
        // simplified() evens out spaces and line breaks first, as the text taken from a PDF need
        // not keep the spacing of the page.
        for (const char* line : { "Tallymere - Solveur de valeur temporelle.",
                 "VERS : -908,7007455", "12 versements par année, intérêts capitalisés 12 fois",
                 "Taux par versement : 0,8333 %" })
            QVERIFY2(printed->simplified().contains(QString::fromUtf8(line)),
                qPrintable(line + QStringLiteral("\n--\n") + *printed));
    }

    void tipsComeInFrench()
    {
        // Confirms that the language set in initTestCase is still in force, so a wrong text below
        // points to the tips and not to the setting.
        QCOMPARE(TextLanguage(), QStringLiteral("fr"));
        MemoryConfigStore store;
        CTipDlg tip(store);
        QVERIFY2(tip.TipText().contains(QStringLiteral("montants")), qPrintable(tip.TipText()));
        QCOMPARE(tip.windowTitle(), QStringLiteral("Astuce du jour"));
    }

    // The cash flows' printed results put their labels as the form does: "VAN : ".
    void cashFlowResultsPrintedInFrench()
    {
        UseNumberFormat(QLocale(QStringLiteral("fr_CA")));
        MemoryConfigStore store;
        CCashFlowDlg d(store);
        d.Initialize({});
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("flows.pdf"));
        d.startPrintJob = [&] { return std::make_unique<PrintJob>(printer); };
        d.findChild<QPushButton*>("printButton")->click();
        UseNumberFormat(QLocale(QLocale::English, QLocale::UnitedStates));
        const std::optional<QString> printed = test::PdfText(dir.filePath("flows.pdf"));
        // The slot checks nothing but the PDF, so without its text it is reported as skipped
        // instead of passing untested.
        if (!printed)
            QSKIP("no PDF text reader");
        // "VAN : 1" takes in only the first digit of the result: what counts is the French label
        // with a space on both sides of its colon.
        for (const QString& part :
            { QStringLiteral("Taux (% par période) : 10"), QStringLiteral("VAN : 1") })
            QVERIFY2(printed->contains(part), qPrintable(part + "\n in \n" + printed->left(800)));
    }
};

// The moc output is included after the class because the Q_OBJECT class is declared in a source
// file and not in a header.
QTEST_MAIN(LanguageTest)
#include "LanguageTest.moc"
