#include "ui/platform/services/Translations.h"

#include "core/document/ConfigStore.h"
#include "core/mortgage/ScenarioStore.h"
#include "ui/app/CorvaleApp.h"
#include "ui/app/MainFrame.h"
#include "ui/app/TipDlg.h"
#include "ui/app/ToolsBar.h"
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

#include "core/retirement/RetirementModel.h"

#include "TestHelpers.h"

#include <QAction>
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

} // namespace

class LanguageTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(UseLanguage(QStringLiteral("fr"))); }

    void menusAreFrenchWithOneAccessKeyEach()
    {
        test::ProgramUnderTest program;
        program.store.WriteInt("Main", "first", 1);
        QVERIFY(program.Start());
        QMenuBar* bar = program.app->Frame()->menuBar();
        QStringList titles;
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
        QTextBrowser* browser = HelpViewer::Window()->findChild<QTextBrowser*>();
        QVERIFY(browser);
        QVERIFY2(browser->toPlainText().contains(QStringLiteral("Rendement après impôt")),
            qPrintable(browser->toPlainText().left(200)));
        QVERIFY(browser->source().path().contains(QStringLiteral("/fr/")));
        // A page the French help does not have yet, followed from a French one, and its
        // English heading.
        QString englishOnly;
        for (const QString& page : QDir(QStringLiteral(":/help")).entryList({ "*.html" })) {
            if (!QFile::exists(QStringLiteral(":/help/fr/") + page)) {
                englishOnly = page;
                break;
            }
        }
        if (!englishOnly.isEmpty()) {
            QFile english(QStringLiteral(":/help/") + englishOnly);
            QVERIFY(english.open(QIODevice::ReadOnly));
            const QString heading = QRegularExpression(QStringLiteral("<h1>([^<]*)</h1>"))
                                        .match(QString::fromUtf8(english.readAll()))
                                        .captured(1);
            QVERIFY(!heading.isEmpty());
            browser->setSource(QUrl(englishOnly));
            QVERIFY2(browser->toPlainText().contains(heading),
                qPrintable(englishOnly + ": " + browser->toPlainText().left(200)));
        }
        HelpViewer::ShowTopic(nullptr, 5000);
        QVERIFY2(browser->toPlainText().contains(QStringLiteral("Calculs d\u2019obligations")),
            qPrintable(browser->toPlainText().left(200)));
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
            MemoryConfigStore store;
            CMortgageDlg d(f, store);
            const QString rates = d.findChild<QLabel*>("ratesLabel")->text();
            QVERIFY2(rates.contains(c.rates), qPrintable(rates));
            QTemporaryDir dir;
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(dir.filePath("print.pdf"));
            d.startPrintJob = [&] { return std::make_unique<PrintJob>(printer); };
            test::ModalAnswerer answerer;
            QTest::mouseClick(d.findChild<QPushButton*>("printButton"), Qt::LeftButton);
            const QString header = d.findChild<CVCF1*>("scheduleGrid")->PrintHeader();
            QVERIFY2(header.contains(c.summary), qPrintable(header));
            // The rates line printed under the summary as the form shows it, its figures
            // put in the French form once ("0,8165" read again would be 8 165).
            QVERIFY2(header.contains(rates), qPrintable(header));
            const std::optional<QString> printed = test::PdfText(dir.filePath("print.pdf"));
            const QString perPayment = rates.section(QStringLiteral(" %"), 0, 0);
            if (printed)
                QVERIFY2(printed->contains(perPayment), qPrintable(printed->left(600)));
        }
        UseNumberFormat(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void plannerNotesInFrench()
    {
        UseNumberFormat(QLocale(QStringLiteral("fr_CA")));
        MortgageFigures f;
        f.principal = 100000;
        f.annualRate = 10;
        f.termYears = 25;
        f.frequencyCode = kMonthly;
        MortgageModel opened;
        opened.Open(f);
        PlanFigures plan;
        plan.rateChanges = { { 8, 60, {} } };
        plan.onceExtras = { { 5000, 998, {} }, { 1000, 999, {} } };
        MemoryConfigStore store;
        CPrepaymentPlanDlg d(opened.Figures(), plan, store);
        const QString notes = d.findChild<QLabel*>("notesLabel")->text();
        static const QRegularExpression payment(
            QStringLiteral("Versement après le dernier changement : \\d+,\\d\\d\n"));
        QVERIFY2(payment.match(notes).hasMatch(), qPrintable(notes));
        QVERIFY2(notes.contains(QStringLiteral("2 entrées tombent hors de ce prêt hypothécaire")),
            qPrintable(notes));
        UseNumberFormat(QLocale(QLocale::English, QLocale::UnitedStates));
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
        SaveScenarioSet(store, set);
        CScenariosDlg d({}, store);
        const auto* table = d.findChild<QTableWidget*>("comparisonTable");
        QCOMPARE(table->verticalHeaderItem(ScenariosModel::kPaymentRow)->text(),
            QStringLiteral("Versement"));
        QCOMPARE(table->verticalHeaderItem(ScenariosModel::kPayoffRow)->text(),
            QStringLiteral("Date de remboursement"));
        QCOMPARE(table->verticalHeaderItem(ScenariosModel::kInterestSavedRow)->text(),
            QStringLiteral("Intérêts épargnés"));
        QCOMPARE(table->item(ScenariosModel::kPayoffRow, 0)->text(), QStringLiteral("2024-12-01"));
        QCOMPARE(table->item(ScenariosModel::kPayoffRow, 1)->text(), QStringLiteral("2014-12-01"));
        QVERIFY(
            d.model().CsvText().find("\nPayoff date,2024-12-01,2014-12-01\n") != std::string::npos);
        // The date the extra pays the chosen scenario off by, in the same form.
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        auto* payoffBy = d.findChild<QLineEdit*>("payoffByEdit");
        payoffBy->setFocus();
        payoffBy->setText(QStringLiteral("2015-12-31"));
        test::LeaveField(payoffBy);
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
            PrintJob job(printer);
            d.PrintTo(job);
        }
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
        planner.Open({}, kPlanDate, 30);
        MemoryConfigStore store;
        CSimulationDlg d(store);
        d.Initialize({}, SimulationPlanOf(planner));
        QTRY_VERIFY(!d.isRunning());
        const QString chance = d.findChild<QLabel*>("chanceLabel")->text();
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
            test::ModalAnswerer answerer;
            QTest::mouseClick(d.findChild<QPushButton*>("calculateButton"), Qt::LeftButton);
            QCOMPARE(answerer.texts(), QStringList { c.message });
        }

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
            const QString text = report->simplified();
            for (const char* line : { "PROJECTION DE L’ÉPARGNE-RETRAITE", "Nom : Ann",
                     "Âge actuel : 30", "Inflation : 3,00 %", "Rendement moyen : 8,00 %",
                     "Année Âge Cotisation annuelle", "2026 30 6 524,70", "2060 64 6 524,70" })
                QVERIFY2(text.contains(QString::fromUtf8(line)),
                    qPrintable(QString::fromUtf8(line) + "\n in \n" + report->left(800)));
        }
        for (const char* label : { "Name:           %1", "Current Age:    %1",
                 "Inflation:      %1%", "Average Return: %1%" })
            QCOMPARE(QCoreApplication::translate("RetirementReport", label).indexOf("%1"),
                qsizetype(18));
        UseNumberFormat(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void tipsComeInFrench()
    {
        QCOMPARE(TextLanguage(), QStringLiteral("fr"));
        MemoryConfigStore store;
        CTipDlg tip(store);
        QVERIFY2(tip.TipText().contains(QStringLiteral("montants")), qPrintable(tip.TipText()));
        QCOMPARE(tip.windowTitle(), QStringLiteral("Astuce du jour"));
    }
};

QTEST_MAIN(LanguageTest)
#include "LanguageTest.moc"
