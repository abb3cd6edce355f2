#include "ui/platform/form/EditBinding.h"

#include "core/document/ConfigStore.h"
#include "core/mortgage/MortgageModel.h"
#include "core/retirement/RetirementFields.h"
#include "core/tools/LoanAnalysis.h"
#include "ui/mortgage/MortgageDlg.h"
#include "ui/platform/widgets/SpinButton.h"
#include "ui/retirement/RetirementDlg.h"
#include "ui/tools/LoanAnalysisDlg.h"

#include <QLineEdit>
#include <QtTest>

#include <vector>

using namespace tallymere;

namespace {

template <typename Line> std::vector<const char*> NamesOf(std::span<const Line> lines)
{
    std::vector<const char*> names;
    for (const Line& line : lines)
        names.push_back(line.widget);
    return names;
}

// The faults with the line of name left out, and with a line of a name no widget has.
template <typename Line>
std::pair<QStringList, QStringList> FaultsWithout(
    const QWidget& form, std::span<const Line> lines, const char* name)
{
    std::vector<const char*> names = NamesOf(lines);
    std::erase_if(names, [&](const char* n) { return QByteArray(n) == name; });
    const QStringList missing = EditBindingFaults(&form, names);
    names = NamesOf(lines);
    names.push_back("depositEdit");
    return { missing, EditBindingFaults(&form, names) };
}

} // namespace

class EditBindingTest : public QObject
{
    Q_OBJECT

private slots:
    void eachMismatchIsNamed();
    void theFormsMatchTheirTables();
};

// A line with no widget, a widget no line names, a name on two lines, a spin that is not
// there: each is named; a read-only edit (a result) and an unnamed one need no line.
void EditBindingTest::eachMismatchIsNamed()
{
    QWidget form;
    auto* typed = new QLineEdit(&form);
    typed->setObjectName("rateEdit");
    auto* other = new QLineEdit(&form);
    other->setObjectName("termEdit");
    auto* result = new QLineEdit(&form);
    result->setObjectName("paymentEdit");
    result->setReadOnly(true);
    new QLineEdit(&form);
    auto* spin = new CSpinButton(&form);
    spin->setObjectName("rateSpin");

    const char* both[] = { "rateEdit", "termEdit" };
    QCOMPARE(EditBindingFaults(&form, both), QStringList());
    const char* withResult[] = { "rateEdit", "termEdit", "paymentEdit" };
    QCOMPARE(EditBindingFaults(&form, withResult), QStringList());

    const char* oneLeftOut[] = { "rateEdit" };
    QCOMPARE(EditBindingFaults(&form, oneLeftOut),
        QStringList { "the edit \"termEdit\" is on no line" });
    const char* noWidget[] = { "rateEdit", "termEdit", "titleEdit" };
    QCOMPARE(
        EditBindingFaults(&form, noWidget), QStringList { "no edit \"titleEdit\" in QWidget" });
    const char* twice[] = { "rateEdit", "termEdit", "rateEdit" };
    QCOMPARE(EditBindingFaults(&form, twice), QStringList { "edit \"rateEdit\" is on two lines" });

    const char* spins[] = { "rateSpin" };
    QCOMPARE(SpinBindingFaults(&form, spins), QStringList());
    const char* noSpin[] = { "rateSpin", "termSpin" };
    QCOMPARE(SpinBindingFaults(&form, noSpin), QStringList { "no spin \"termSpin\" in QWidget" });
}

// The mortgage form and the planner bind their tables with nothing left over: a line left
// out of either table, or one added without its widget, is named.
void EditBindingTest::theFormsMatchTheirTables()
{
    MemoryConfigStore store;
    CMortgageDlg mortgage(MortgageFigures {}, store);
    QCOMPARE(EditBindingFaults(&mortgage, NamesOf<MortgageEdit>(kMortgageEdits)), QStringList());
    const auto [mortgageMissing, mortgageExtra]
        = FaultsWithout<MortgageEdit>(mortgage, kMortgageEdits, "rateEdit");
    QCOMPARE(mortgageMissing, QStringList { "the edit \"rateEdit\" is on no line" });
    QCOMPARE(mortgageExtra, QStringList { "no edit \"depositEdit\" in tallymere::CMortgageDlg" });

    CRetirementDlg planner(store);
    QCOMPARE(EditBindingFaults(&planner, NamesOf<RetirementEdit>(kRetirementEdits)), QStringList());
    const auto [plannerMissing, plannerExtra]
        = FaultsWithout<RetirementEdit>(planner, kRetirementEdits, "residualYearsEdit");
    QCOMPARE(plannerMissing, QStringList { "the edit \"residualYearsEdit\" is on no line" });
    QCOMPARE(plannerExtra, QStringList { "no edit \"depositEdit\" in tallymere::CRetirementDlg" });

    // The loan comparison binds one table an offer: each counts the other's as bound.
    CLoanAnalysisDlg offers(DefaultLoanAnalysisFigures(), store);
    const auto first = NamesOf<LoanOptionEdit>(kLoanOptionEdits[0]);
    const auto second = NamesOf<LoanOptionEdit>(kLoanOptionEdits[1]);
    QCOMPARE(EditBindingFaults(&offers, first, second), QStringList());
    const QStringList alone = EditBindingFaults(&offers, first);
    QCOMPARE(alone.size(), 4); // the second offer's edits the user types in
    QVERIFY(alone.contains("the edit \"termEdit2\" is on no line"));
}

QTEST_MAIN(EditBindingTest)
#include "EditBindingTest.moc"
