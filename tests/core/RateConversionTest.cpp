#include "core/rates/RateConversion.h"

#include "core/mortgage/ChargedRates.h"
#include "core/mortgage/MortgageModel.h"
#include "core/mortgage/PrepaymentPlan.h"
#include "core/mortgage/Refinance.h"
#include "core/support/AmountText.h"
#include "core/tools/TvmSolver.h"
#include "core/wizard/Wizard.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tallymere;

namespace {

MortgageFigures Canadian(
    double principal, double rate, int years, std::int32_t frequency, bool exact)
{
    MortgageFigures f;
    f.title = "Home";
    f.principal = principal;
    f.annualRate = rate;
    f.termYears = years;
    f.frequencyCode = frequency;
    f.isCanada = true;
    f.canadianExact = exact;
    f.date = 852076800; // 1 January 1997
    return f;
}

// The payment the solver gives for the same mortgage compounded twice a year, to the cent.
std::string SolverPayment(double principal, double rate, int years, std::int32_t frequency)
{
    TvmFigures f;
    const int p = PeriodsPerYear(frequency);
    f.n = years * p;
    f.rate = rate;
    f.pv = principal;
    f.pmt = 0;
    f.fv = 0;
    f.paymentsPerYear = p;
    f.compoundingsPerYear = 2;
    const TvmOutcome o = SolveTvm(f, TvmFigure::PMT);
    return o.solved ? FormatAmount(-o.figures.pmt) : "not solved";
}

} // namespace

// The conversions between the ways a rate is stated, and the Canadian rules.
TEST(RateConversion, PeriodicNominalEffectiveAndTheCanadianRules)
{
    EXPECT_NEAR(PeriodicRate(10, 2, 12), 0.0081648460, 1e-10);
    EXPECT_NEAR(NominalPercent(PeriodicRate(10, 2, 52), 52, 2), 10, 1e-12);
    EXPECT_NEAR(NominalPercent(0.01, 12, 12), 12, 1e-12);
    EXPECT_NEAR(EffectiveAnnualPercent(PeriodicRate(10, 2, 26), 26), 10.25, 1e-10);
    EXPECT_TRUE(std::isnan(PeriodicRate(-200, 1, 12)));

    // The long-standing rule keeps its decimal exponent: not 1/6.
    EXPECT_EQ(kCanadianRateExponent, 0.1666667);
    EXPECT_NEAR(CanadianMortgageRate(10), 9.7978, 5e-5);
    EXPECT_NE(CanadianMortgageRate(10), 1200 * (std::pow(1.05, 1.0 / 6) - 1));
    // The exact rule: (1 + r/200)^(2/P) - 1 a payment.
    EXPECT_NEAR(CanadianExactRatePerPayment(10, 26), std::pow(1.05, 2.0 / 26) - 1, 1e-15);

    struct Case
    {
        const char* name;
        double rate;
        std::int32_t perYear;
        bool isCanada;
        bool exact;
        double nominal;
    };
    const Case cases[] = {
        { "not Canadian", 10, 52, false, true, 10 },
        { "zero", 0, 26, true, true, 0 },
        { "Canadian, the long-standing rule", 10, 26, true, false, CanadianMortgageRate(10) },
        { "Canadian exactly", 10, 26, true, true, 2600 * (std::pow(1.05, 2.0 / 26) - 1) },
    };
    for (const Case& c : cases)
        EXPECT_NEAR(
            MortgageNominalPercent(c.rate, c.perYear, c.isCanada, c.exact), c.nominal, 1e-12)
            << c.name;
}

// Under the preference the mortgage form charges what the solver does at C/YR 2, to the
// cent; under the long-standing rule weekly and bi-weekly payments stay as they were.
TEST(RateConversion, ExactCanadianMortgageAgreesWithTheSolver)
{
    struct Case
    {
        double principal;
        double rate;
        int years;
        std::int32_t frequency;
        const char* longStanding; // the payment under the long-standing rule
    };
    const Case cases[] = {
        { 100000, 10, 25, kBiWeekly, "412.63" },
        { 100000, 10, 25, kWeekly, "206.27" },
        { 100000, 10, 25, kMonthly, "894.49" },
        { 250000, 4.79, 30, kBiWeekly, nullptr },
        { 250000, 4.79, 30, kWeekly, nullptr },
        { 480000, 6.25, 20, kMonthly, nullptr },
        { 75000, 12.5, 5, kBiWeekly, nullptr },
        { 1234567.89, 2.15, 15, kWeekly, nullptr },
        { 50000, 0.5, 1, kBiWeekly, nullptr },
    };
    for (const Case& c : cases) {
        const std::string name = std::to_string(c.principal) + " at " + std::to_string(c.rate) + " "
            + FrequencyWord(c.frequency);
        MortgageModel exact;
        EXPECT_EQ(exact.Open(Canadian(c.principal, c.rate, c.years, c.frequency, true)).paymentText,
            SolverPayment(c.principal, c.rate, c.years, c.frequency))
            << name;
        MortgageModel standing;
        const std::string before
            = standing.Open(Canadian(c.principal, c.rate, c.years, c.frequency, false)).paymentText;
        if (c.longStanding) {
            EXPECT_EQ(before, c.longStanding) << name;
        }
        if (c.frequency == kMonthly) {
            EXPECT_EQ(before, exact.display().paymentText) << name;
        }
    }
    EXPECT_EQ(SolverPayment(100000, 10, 25, kBiWeekly), "411.94");
}

// Every form that takes the Canadian rate takes the exact rule when the figures ask for it:
// the plan, the refinance and lump-sum payments, the wizard.
TEST(RateConversion, ExactRuleReachesEveryForm)
{
    const MortgageFigures exact = Canadian(100000, 10, 25, kBiWeekly, true);
    MortgageModel m;
    m.Open(exact);
    const MortgageFigures opened = m.Figures();
    PlanSchedule plan;
    BuildPlan(plan, opened, PlanFigures {});
    EXPECT_EQ(plan.rows, 650);
    EXPECT_NEAR(plan.interest[1], 100000 * CanadianExactRatePerPayment(10, 26), 1e-9);
    EXPECT_NEAR(plan.balance[650], 0, 1e-6);

    EXPECT_NEAR(PaymentOverCount(100000, 10, 26, 650, true, true), 411.94, 0.005);
    EXPECT_NEAR(PaymentOverCount(100000, 10, 26, 650, true, false), 412.63, 0.005);
    EXPECT_EQ(ComputeWizardResult(
                  WizardForm::MortgagePaymentResult, kBiWeekly, 25, 100000, 10, true, true)
                  .resultText,
        "411.94");
    EXPECT_EQ(
        ComputeWizardResult(WizardForm::MortgagePaymentResult, kBiWeekly, 25, 100000, 10, true)
            .resultText,
        "412.63");
}

// The mortgage form's rate statement names the compounding, and under the long-standing
// rule for Canadian weekly and bi-weekly payments what a lender would charge.
TEST(RateConversion, RateStatementNamesTheCompounding)
{
    struct Case
    {
        const char* name;
        LoanTerms terms;
        const char* text;
    };
    const Case cases[] = {
        { "United States monthly", { 10, 25, kMonthly, false, false, false },
            "Rate per payment: 0.8333 %   Effective annual rate: 10.47 %   Compounded monthly" },
        { "Canada monthly", { 10, 25, kMonthly, true, false, false },
            "Rate per payment: 0.8165 %   Effective annual rate: 10.25 %   Compounded twice a "
            "year" },
        { "Canada bi-weekly", { 10, 25, kBiWeekly, true, false, false },
            "Rate per payment: 0.3768 %   Effective annual rate: 10.27 %   Compounded twice a "
            "year\n(lenders' semi-annual compounding: 10.25 %; see Preferences)" },
        { "Canada weekly exactly", { 10, 25, kWeekly, true, false, true },
            "Rate per payment: 0.1878 %   Effective annual rate: 10.25 %   Compounded twice a "
            "year" },
        { "a loan, weekly", { 10, 25, kWeekly, true, true, false },
            "Rate per payment: 0.1923 %   Effective annual rate: 10.51 %   Compounded weekly" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(MortgageRateStatement(c.terms), c.text) << c.name;
}
