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

// The access key of a menu text ("&Fichier" -> "f"); empty without one.
QString AccessKey(const QString& text)
{
    static const QRegularExpression key(QStringLiteral("&([^&])"));
    const QRegularExpressionMatch m = key.match(text);
    return m.hasMatch() ? m.captured(1).toLower() : QString();
}

// Every menu's items answer distinct Alt+letters, the menu bar's titles too.
void CollectTwice(const QString& where, const QList<QAction*>& actions, QStringList& twice)
{
    QMap<QString, QString> owners;
    for (QAction* a : actions) {
        if (a->isSeparator() || !a->isVisible())
            continue;
        const QString letter = AccessKey(a->text());
        if (!letter.isEmpty()) {
            if (owners.contains(letter))
                twice << QStringLiteral("%1: Alt+%2 is both %3 and %4")
                             .arg(where, letter, owners.value(letter), a->text());
            owners.insert(letter, a->text());
        }
        if (a->menu())
            CollectTwice(a->text(), a->menu()->actions(), twice);
    }
}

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
        QStringList twice;
        CollectTwice(QStringLiteral("menu bar"), bar->actions(), twice);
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
