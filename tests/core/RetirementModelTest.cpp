#include "core/retirement/RetirementModel.h"

#include "core/document/CorvaleDoc.h"
#include "core/document/WorkingCopy.h"
#include "core/retirement/RetirementFile.h"
#include "core/support/AmountText.h"
#include "core/support/Dates.h"
#include "core/tools/TimeValue.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tallymere;

namespace {

// 15 January 2026, noon UTC (the tests run with TZ=UTC).
constexpr std::int64_t kPlanDate = 1768478400;

RetirementInputs InputsOf(const RetirementDisplay& d)
{
    return { d.planName, d.currentIncomeText, d.requiredPercentText, d.currentSavedText,
        d.inflationText, d.returnText, d.residualText, d.yearsToRetirement, d.residualYears };
}

// A new document's figures (income 50,000, 70 %, nothing saved, 3 % inflation, 8 %
// return, 500,000 after 25 years, 35 years to go), opened at age 30.
struct Planner
{
    RetirementModel m;
    RetirementDisplay d;
    explicit Planner(RetirementFigures f = {}, std::int32_t age = 30)
        : d(m.Open(f, kPlanDate, age))
    { }
    RetirementInputs in() const { return InputsOf(d); }
};

TEST(RetirementModel, DefaultPlan)
{
    // The worked figures of a new document's plan.
    Planner p;
    EXPECT_EQ(p.d.requiredIncomeText, "35,000.00");
    EXPECT_EQ(p.d.incomeAtRetirementText, "98,485.19");
    EXPECT_EQ(p.d.annualContributionText, "6,524.70");
    EXPECT_EQ(p.d.totalSavedText, "1,124,316.27");
    const RetirementResults& r = p.m.results();
    EXPECT_NEAR(r.incomeAtRetirement, 98485.1859, 1e-4);
    EXPECT_NEAR(r.requiredCapital, 1124316.2698, 1e-4);
    EXPECT_NEAR(r.annualContribution, 6524.7047, 1e-4);
    // Nothing saved yet: the total saved is the capital needed.
    EXPECT_NEAR(r.totalSaved, r.requiredCapital, 1e-6);
    EXPECT_EQ(r.indexedCapital, 0);
    EXPECT_FALSE(p.d.indexed);
    ASSERT_TRUE(p.d.stored);
    EXPECT_EQ(p.d.stored->retireNote, "6,524.70");
    EXPECT_EQ(p.d.residualText, "500,000.00");
    ASSERT_TRUE(p.d.spins);
    EXPECT_EQ(p.d.spins->averageReturn, 8);
    EXPECT_EQ(p.d.spins->requiredPercent, 70);
    EXPECT_EQ(p.d.spins->inflation, 3);
}

TEST(RetirementModel, IndexedIncome)
{
    Planner p;
    const RetirementDisplay d = p.m.ToggleIndexed(p.in());
    EXPECT_TRUE(d.indexed);
    EXPECT_NEAR(p.m.results().indexedCapital, 1383738.3841, 1e-4);
    EXPECT_NEAR(p.m.results().annualContribution, 8030.1999, 1e-4);
    EXPECT_EQ(d.annualContributionText, "8,030.20");
    ASSERT_TRUE(d.stored);
    EXPECT_EQ(d.stored->retireNote, "8,030.20");
    EXPECT_NE(p.m.SummaryText().find("An indexed annual"), std::string::npos);
    EXPECT_FALSE(p.m.ToggleIndexed(InputsOf(d)).indexed);
}

TEST(RetirementModel, Cases)
{
    struct Case
    {
        const char* name;
        RetirementFigures figures;
        bool indexed;
        double annualContribution;
        const char* annualText;
    };
    RetirementFigures noResidualYears;
    noResidualYears.residualYears = 0;
    noResidualYears.residual = 0.05;
    RetirementFigures noResidualYearsSaved = noResidualYears;
    noResidualYearsSaved.currentSaved = 1000;
    // 90,000 grows to 1,330,878 by retirement: between the capital needed without
    // indexing (1,124,316.27) and with it (1,383,738.38).
    RetirementFigures between;
    between.currentSaved = 90000;
    const Case cases[] = {
        // Zero residual years and a residual below 0.1: no capital is needed.
        { "noResidualYearsNothingSaved", noResidualYears, false, 0, "0.0" },
        { "noResidualYearsSomethingSaved", noResidualYearsSaved, false, 0, "0.0" },
        // Indexed, savings between the two capitals: the test is against the
        // non-indexed capital, so nothing more is saved.
        { "indexedBetweenTheCapitals", between, true, 0, "0.0" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Planner p(c.figures);
        RetirementDisplay d = p.d;
        if (c.indexed)
            d = p.m.ToggleIndexed(p.in());
        EXPECT_EQ(p.m.results().annualContribution, c.annualContribution);
        EXPECT_EQ(d.annualContributionText, c.annualText);
    }
    Planner zero(noResidualYears);
    EXPECT_EQ(zero.m.results().requiredCapital, 0);
    Planner mid(between);
    mid.m.ToggleIndexed(mid.in());
    EXPECT_GT(mid.m.results().savingsAtRetirement, mid.m.results().requiredCapital);
    EXPECT_LT(mid.m.results().savingsAtRetirement, mid.m.results().indexedCapital);
}

TEST(RetirementModel, ZeroRatesAreReplacedAndStored)
{
    RetirementFigures f;
    f.averageReturn = 0;
    f.inflation = 0;
    Planner p(f);
    ASSERT_TRUE(p.d.stored);
    EXPECT_EQ(p.d.stored->averageReturn, kZeroReturnReplacement);
    EXPECT_EQ(p.d.stored->inflation, kZeroInflationReplacement);
    // The edits keep the texts they were given.
    EXPECT_EQ(p.d.returnText, "0.0");
    // The tiny rates give the figures of no growth to the cent: 35,000 a year for 25
    // years and the 500,000 left make 1,375,000, saved in 35 equal contributions; each
    // row of the grid holds what was paid in, to a hundredth of a cent.
    EXPECT_EQ(p.d.incomeAtRetirementText, "35,000.00");
    EXPECT_EQ(p.d.annualContributionText, "39,285.71");
    EXPECT_EQ(p.d.totalSavedText, "1,375,000.00");
    ASSERT_EQ(p.d.rows.size(), 35u);
    for (const ProjectionRow& row : p.d.rows)
        EXPECT_NEAR(row.totalValue, row.totalContribution, 1e-4) << row.year;
}

// An inflation of 1e20 % overflows every figure that grows with it: each shows as out of
// range, never as 0.
// A figure past its range is refused where it is left or calculated: nothing is worked
// out, the edit goes back to the figure last used, and the form is told which range.
// At the limit itself the plan is worked out, to finite figures.
TEST(RetirementModel, FiguresOutsideTheirRangeAreRefused)
{
    struct Case
    {
        RetirementField field;
        std::string RetirementInputs::*text;
        const char* outside;
        const char* atLimit;
    };
    const Case cases[] = {
        { RetirementField::CurrentIncome, &RetirementInputs::currentIncomeText, "1e308",
            "1,000,000,000" },
        { RetirementField::CurrentIncome, &RetirementInputs::currentIncomeText, "-1", "0" },
        { RetirementField::RequiredPercent, &RetirementInputs::requiredPercentText, "1000.01",
            "1000" },
        { RetirementField::CurrentSaved, &RetirementInputs::currentSavedText, "2e9", "1e9" },
        { RetirementField::Inflation, &RetirementInputs::inflationText, "1e20", "100" },
        { RetirementField::Inflation, &RetirementInputs::inflationText, "-50.01", "-50" },
        { RetirementField::Return, &RetirementInputs::returnText, "1e308", "100" },
        { RetirementField::Return, &RetirementInputs::returnText, "-51", "-50" },
        { RetirementField::Residual, &RetirementInputs::residualText, "1e10", "1000000000" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outside);
        Planner p;
        const std::string before = p.in().*c.text;
        RetirementInputs in = p.in();
        in.*c.text = c.outside;
        const RetirementDisplay refused = p.m.LeaveField(c.field, in);
        EXPECT_EQ(refused.refused, RetirementFieldLimit(c.field));
        EXPECT_FALSE(refused.stored);
        EXPECT_EQ(InputsOf(refused).*c.text, before);
        EXPECT_EQ(p.m.Calculate(in).refused, RetirementFieldLimit(c.field));
        EXPECT_EQ(p.m.results().annualContribution, 6524.7047638891);

        in.*c.text = c.atLimit;
        const RetirementDisplay taken = p.m.LeaveField(c.field, in);
        EXPECT_EQ(taken.refused, nullptr);
        ASSERT_TRUE(taken.stored);
        EXPECT_TRUE(std::isfinite(p.m.results().annualContribution));
        EXPECT_TRUE(std::isfinite(p.m.results().totalSaved));
    }
    EXPECT_EQ(FormLimitText(*RetirementFieldLimit(RetirementField::Return)),
        "The yearly return must be from -50 to 100.");
}

TEST(RetirementModel, OneYearToRetirement)
{
    RetirementFigures f;
    f.yearsToRetirement = 1;
    f.currentSaved = 10000;
    Planner p(f);
    ASSERT_EQ(p.d.rows.size(), 1u);
    const ProjectionRow& row = p.d.rows[0];
    EXPECT_EQ(row.year, "2026");
    EXPECT_EQ(row.age, 30);
    EXPECT_NEAR(row.totalValue, 10000 + p.m.results().annualContribution, 1e-6);
    EXPECT_DOUBLE_EQ(p.m.results().totalSaved, row.totalValue);
}

TEST(RetirementModel, GridRows)
{
    Planner p({}, 41);
    ASSERT_EQ(p.d.rows.size(), 35u);
    const ProjectionRow& first = p.d.rows.front();
    EXPECT_EQ(first.year, "2026");
    EXPECT_EQ(first.age, 41);
    EXPECT_NEAR(first.annualContribution, 6524.7047, 1e-4);
    EXPECT_NEAR(first.totalContribution, 6524.7047, 1e-4);
    EXPECT_NEAR(first.totalValue, 6524.7047, 1e-4);
    const ProjectionRow& last = p.d.rows.back();
    EXPECT_EQ(last.year, "2060");
    EXPECT_EQ(last.age, 75);
    EXPECT_NEAR(last.totalContribution, 35 * 6524.7047, 1e-2);
    EXPECT_NEAR(last.totalValue, p.m.results().totalSaved, 1e-6);
}

TEST(RetirementModel, SummaryText)
{
    Planner p;
    EXPECT_EQ(p.m.SummaryText(),
        "Tallymere  -  Retirement Calculations.\n\n"
        "A non-indexed annual retirement income of $98,485.19.\n"
        "Based on an inflation rate of 3.00%.\n"
        "Requiring an annual investment of $6,524.70.\n"
        "Invested at 8.00%, for 35 years.");
}

TEST(RetirementModel, LeavingAFieldRewritesItsAmountText)
{
    Planner p;
    RetirementInputs in = p.in();
    in.currentIncomeText = "60000";
    RetirementDisplay d = p.m.LeaveField(RetirementField::CurrentIncome, in);
    EXPECT_EQ(d.currentIncomeText, "60,000.00");
    EXPECT_EQ(d.requiredIncomeText, "42,000.00");
    ASSERT_TRUE(d.stored);
    EXPECT_EQ(d.stored->currentIncome, 60000);

    // With another input empty nothing is computed, and the field just typed goes back
    // to its last parsed number.
    in = InputsOf(d);
    in.inflationText.clear();
    in.currentIncomeText = "70000";
    d = p.m.LeaveField(RetirementField::CurrentIncome, in);
    EXPECT_FALSE(d.stored);
    EXPECT_EQ(d.currentIncomeText, "60,000.00");
    EXPECT_EQ(d.requiredIncomeText, "42,000.00");
    // Keystrokes do not recalculate until the inputs were complete again.
    in.inflationText = "3";
    EXPECT_FALSE(p.m.TextUpdated(RetirementField::Inflation, in).stored);
    EXPECT_TRUE(p.m.Calculate(in).stored);
    EXPECT_TRUE(p.m.TextUpdated(RetirementField::Inflation, in).stored);

    in.residualText = "0";
    EXPECT_EQ(p.m.LeaveField(RetirementField::Residual, in).residualText, "0.0");
}

TEST(RetirementModel, ResidualYearsAreLimitedToTheTable)
{
    Planner p;
    RetirementInputs in = p.in();
    in.residualYears = 60;
    RetirementDisplay d = p.m.ChangeResidualYears(in);
    EXPECT_EQ(d.residualYears, 50);
    ASSERT_TRUE(d.stored);
    EXPECT_EQ(d.stored->residualYears, 50);
    in.residualYears = -3;
    EXPECT_EQ(p.m.ChangeResidualYears(in).residualYears, 0);
}

TEST(RetirementModel, YearsOutsideTheRangeComputeNothing)
{
    Planner p;
    RetirementInputs in = p.in();
    in.yearsToRetirement = 66;
    EXPECT_FALSE(p.m.Calculate(in).stored);
    in.yearsToRetirement = 0;
    EXPECT_FALSE(p.m.Calculate(in).stored);
    EXPECT_EQ(p.m.Show().rows.size(), 35u);
}

TEST(RetirementModel, SavedPlanOpensAgainIndexedOnce)
{
    Planner p;
    p.m.ToggleIndexed(p.in());
    const RetirementPlan plan = p.m.SavePlan(p.in());
    EXPECT_EQ(plan.indexed, 1);
    EXPECT_EQ(plan.inputsComplete, 1);
    const auto read = ReadRetirementPlan(WriteRetirementPlan(plan));
    ASSERT_TRUE(read);

    Planner other;
    RetirementDisplay d = other.m.OpenPlan(*read);
    // Computed with the plan's indexed, then shown and kept as not indexed.
    EXPECT_EQ(d.annualContributionText, "8,030.20");
    EXPECT_FALSE(d.indexed);
    d = other.m.Calculate(InputsOf(d));
    EXPECT_EQ(d.annualContributionText, "6,524.70");
}

TEST(RetirementModel, FiguresMapToTheDocument)
{
    CCorvaleDoc doc;
    doc.retirename = "Cottage";
    doc.Years = 20;
    ViewWorkingCopy work;
    SyncFromDocument(doc, work);
    RetirementFigures f = RetirementFiguresFrom(work);
    EXPECT_EQ(f.planName, "Cottage");
    EXPECT_EQ(f.yearsToRetirement, 20);
    f.residual = 1234;
    TakeRetirementFigures(f, work);
    EXPECT_EQ(work.Residual, 1234);

    Planner p(RetirementFiguresFrom(doc));
    StoreRecalculation(*p.d.stored, doc);
    EXPECT_EQ(doc.retireNote, p.d.annualContributionText);
    EXPECT_EQ(doc.Totalrequired, 35000);
    EXPECT_EQ(doc.retirename, "Cottage");
}

} // namespace
