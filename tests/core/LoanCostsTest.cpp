/*
 * Checks the cost of a loan with its charges: APR, effective rate, finance charge, yearly rows,
 * ranges of payments and the end of mortgage insurance. Loan() makes the figures with the payment
 * worked out, a LoanCharges holds the fees, and WorkOutLoanCosts turns both, with an optional plan
 * of extra payments, into a LoanCosts whose rows and totals are checked against its own schedule.
 * In that schedule payment k is at index k, and balance[0] is the principal before the first
 * payment. The tests share no state and can run in any order.
 */
#include "core/mortgage/LoanCosts.h"

#include "core/support/Dates.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tallymere;

namespace {

// Noon local time, so a clock shifted by an hour for daylight saving still falls on the same
// calendar day.
std::int64_t Day(int year, int month, int day)
{
    return FromLocal(year, month, day, 12, 0, 0).value();
}

// A loan as the mortgage form has it after Calculate: the payment worked out.
MortgageFigures Loan(double principal, double rate, int years, std::int32_t frequency = kMonthly,
    bool isCanada = false, std::int64_t start = Day(2024, 1, 15))
{
    MortgageFigures m;
    m.principal = principal;
    m.annualRate = rate;
    m.termYears = years;
    m.frequencyCode = frequency;
    m.isCanada = isCanada;
    m.date = start;
    // Must come last: the terms are taken from m, so the rate, years, frequency and country have
    // to be filled in first.
    m.payment = PaymentFromPrincipal(principal, LoanTermsOf(m));
    return m;
}

// An APR in percent to three decimals. Dividing the whole number 10262 by 1000 gives the same
// double as the literal 10.262, so EXPECT_EQ works on it. A missing rate becomes -1, which matches
// none of the expected rates and fails the comparison instead of reading an empty optional.
double Shown(const std::optional<double>& percent)
{
    return percent ? std::round(*percent * 1000) / 1000 : -1;
}

// Whole cents, so that sums are exact integers and a difference such as 272,610.71 - 98,000 is not
// failed by the last bits of a double.
std::int64_t Cents(double value)
{
    return std::llround(value * 100);
}

// Two points on 100,000 are 2,000 paid up front, so 98,000 is financed while the payments stay the
// same. The total is 299 x 908.70 + 909.41 = 272,610.71; less the 100,000 or 98,000 financed, that
// is a finance charge of 172,610.71 or 174,610.71.
TEST(LoanCosts, ReferenceFigures)
{
    const MortgageFigures loan = Loan(100000, 10, 25);
    LoanCharges points;
    points.pointsPercent = 2;
    const LoanCosts withPoints = WorkOutLoanCosts(loan, points);
    EXPECT_EQ(withPoints.prepaidCharges, 2000);
    EXPECT_EQ(withPoints.amountFinanced, 98000);
    EXPECT_EQ(Shown(withPoints.apr), 10.262);

    const LoanCosts plain = WorkOutLoanCosts(loan, {});
    EXPECT_EQ(plain.amountFinanced, 100000);
    EXPECT_EQ(Shown(plain.apr), 10.0);
    // An ASSERT, because payment[300] is read below and a shorter schedule would be indexed past
    // its end.
    ASSERT_EQ(plain.schedule.rows, 300);
    EXPECT_EQ(plain.schedule.payment[1], 908.70);
    // The last payment differs from the rest: it takes up the cents that rounding each payment to
    // 908.70 left owing.
    EXPECT_EQ(plain.schedule.payment[300], 909.41);
    EXPECT_EQ(plain.totalOfPayments, 272610.71);
    EXPECT_EQ(Cents(plain.financeCharge), 17261071);
    EXPECT_EQ(withPoints.totalOfPayments, plain.totalOfPayments);
    EXPECT_EQ(Cents(withPoints.financeCharge), 17461071);
    // With no odd days both solves find the same rate per period.
    const double perMonth = *plain.apr / 1200;
    // The APR is the rate per month times twelve, the effective rate compounds it: 10 % gives
    // 1.008333^12 - 1, about 10.471 %.
    EXPECT_NEAR(*plain.effectiveRate, (std::pow(1 + perMonth, 12) - 1) * 100, 1e-9);
}

// Without charges the APR is the rate the schedule charges: the note rate, or for a
// Canadian mortgage the rate its conversion gives.
TEST(LoanCosts, AprIsTheNoteRateWithoutCharges)
{
    struct Case
    {
        double principal;
        double rate;
        int years;
        std::int32_t frequency;
        bool canada;
        double apr;
    };
    // The zero rate must solve to exactly 0 and not come back empty, which Shown would turn into
    // -1. For the Canadian row, 10 % compounded half-yearly is 1.05^(1/6) - 1 = 0.81649 % a month,
    // and twelve times that is 9.798.
    const Case cases[] = {
        { 100000, 10, 25, kMonthly, false, 10.0 },
        { 125000, 9, 30, kMonthly, false, 9.0 },
        { 20000, 6.5, 5, kMonthly, false, 6.5 },
        { 250000, 4.25, 20, kBiWeekly, false, 4.25 },
        { 80000, 12, 15, kWeekly, false, 12.0 },
        { 50000, 0, 10, kMonthly, false, 0.0 },
        { 100000, 10, 25, kMonthly, true, 9.798 },
    };
    for (const Case& c : cases) {
        const LoanCosts costs
            = WorkOutLoanCosts(Loan(c.principal, c.rate, c.years, c.frequency, c.canada), {});
        EXPECT_EQ(Shown(costs.apr), c.apr) << c.principal << " at " << c.rate;
    }
}

TEST(LoanCosts, ChargesRaiseTheApr)
{
    const MortgageFigures loan = Loan(150000, 7, 30);
    // Starts at the note rate, so even half a point has to lift the APR by more than 0.01 above 7
    // %, and every larger charge by as much again over the one before.
    double last = 7.0;
    for (double points : { 0.5, 1.0, 2.0, 4.0 }) {
        LoanCharges c;
        c.pointsPercent = points;
        const double apr = *WorkOutLoanCosts(loan, c).apr;
        EXPECT_GT(apr, last + 0.01) << points;
        last = apr;
    }

    // The same fee, financed or paid at closing: different sums are financed, and the
    // financed fee costs interest over the term.
    LoanCharges prepaid;
    // A prepaid fee is taken off what is financed, 150,000 - 3,000 = 147,000, and the schedule
    // still runs on 150,000. A financed fee is added to the schedule instead, 153,000, and the
    // amount financed stays 150,000.
    prepaid.prepaidFees = { 3000 };
    LoanCharges financed;
    financed.financedFees = { 3000 };
    const LoanCosts a = WorkOutLoanCosts(loan, prepaid);
    const LoanCosts b = WorkOutLoanCosts(loan, financed);
    EXPECT_EQ(a.amountFinanced, 147000);
    EXPECT_EQ(b.amountFinanced, 150000);
    EXPECT_EQ(b.scheduledPrincipal, 153000);
    EXPECT_GT(*a.apr, 7.0);
    EXPECT_GT(*b.apr, 7.0);
    EXPECT_NE(Shown(a.apr), Shown(b.apr));
    EXPECT_GT(b.financeCharge, a.financeCharge);

    // A Canadian premium is financed the same way.
    LoanCharges premium;
    premium.mortgageInsurancePercent = 4;
    // For a Canadian loan the percentage is a single premium added to the principal, 4 % of
    // 100,000 = 4,000. Nothing is collected with the payments, so there is no payment at which it
    // ends.
    const LoanCosts canadian = WorkOutLoanCosts(Loan(100000, 5, 25, kMonthly, true), premium);
    EXPECT_EQ(canadian.scheduledPrincipal, 104000);
    EXPECT_EQ(canadian.amountFinanced, 100000);
    EXPECT_FALSE(canadian.mortgageInsuranceEnds);
    EXPECT_EQ(canadian.firstPayment.mortgageInsurance, 0);
}

// One payment of 110 on 100 financed, half a period of odd days: by the actuarial method
// (1 + i/2)(1 + i) = 1.1, compounded (1 + j)^1.5 = 1.1.
TEST(LoanCosts, OddDaysEnterBothRates)
{
    // Index 0 is a filler, since payment k is read from index k. The last argument picks the
    // method: false for the actuarial one, true for the compounded one.
    const std::vector<double> payments = { 0, 110 };
    // Multiplied out, (1 + i/2)(1 + i) = 1.1 is i² + 3i - 0.2 = 0, whose positive root is -1.5 +
    // sqrt(2.45), about 6.52 %.
    EXPECT_NEAR(*LoanRatePerPeriod(100, payments, 0.5, false), -1.5 + std::sqrt(2.45), 1e-12);
    EXPECT_NEAR(*LoanRatePerPeriod(100, payments, 0.5, true), std::pow(1.1, 2.0 / 3) - 1, 1e-12);
    EXPECT_NEAR(*LoanRatePerPeriod(100, payments, 0, false), 0.1, 1e-12);
    // With nothing financed there is no rate to solve for, so the result is empty.
    EXPECT_FALSE(LoanRatePerPeriod(0, payments, 0, false));

    LoanCharges late;
    late.oddDays = 15;
    const MortgageFigures loan = Loan(100000, 10, 25);
    // The same payments further from the loan date are worth less: a lower rate.
    EXPECT_LT(*WorkOutLoanCosts(loan, late).apr, 9.99);
}

// Checks one set of year rows against the schedule. The running count of payments is also the
// index of the last payment in the row, so a row's balance must be the schedule's balance there.
// Works for calendar and loan years alike, since it relies only on the rows being in order and
// leaving no payment out.
void ExpectRowsAddUp(const LoanCosts& costs, const std::vector<CostYearRow>& rows)
{
    const PlanSchedule& s = costs.schedule;
    int payments = 0;
    std::int64_t interest = 0;
    std::int64_t principal = 0;
    for (const CostYearRow& row : rows) {
        payments += row.payments;
        interest += Cents(row.interest);
        principal += Cents(row.principal);
        EXPECT_EQ(row.balance, s.balance[static_cast<std::size_t>(payments)]);
    }
    EXPECT_EQ(payments, s.rows);
    EXPECT_EQ(interest, Cents(s.totalInterest));
    EXPECT_EQ(principal, Cents(s.balance[0]));
    // Guards rows.back(). An ASSERT returns from this helper only; the calling test carries on.
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.back().balance, 0);
}

TEST(LoanCosts, YearRowsAddUpToTheSchedule)
{
    PlanFigures extras;
    extras.regularExtra = 150;
    extras.onceExtras = { { 5000, 40, std::nullopt } };
    // The cases vary what could break the grouping into years: a start on the 31st, 26 or 52
    // payments a year, the Canadian conversion, and extra payments that shorten the loan. A null
    // plan means no extras.
    const struct
    {
        MortgageFigures loan;
        const PlanFigures* plan;
    } cases[] = {
        { Loan(100000, 10, 25), nullptr },
        { Loan(125000, 9, 30, kMonthly, false, Day(2025, 7, 31)), nullptr },
        { Loan(200000, 5.5, 20, kBiWeekly), nullptr },
        { Loan(60000, 8, 10, kWeekly, true), nullptr },
        { Loan(100000, 10, 25), &extras },
    };
    for (const auto& c : cases) {
        const LoanCosts costs = WorkOutLoanCosts(c.loan, {}, c.plan);
        ExpectRowsAddUp(costs, costs.calendarYears);
        ExpectRowsAddUp(costs, costs.loanYears);
        // The last loan year is left out because it may be short. Writing y + 1 < size() rather
        // than y < size() - 1 keeps the unsigned subtraction from wrapping round when there are no
        // rows.
        for (std::size_t y = 0; y + 1 < costs.loanYears.size(); ++y)
            EXPECT_EQ(costs.loanYears[y].payments, costs.schedule.periodsPerYear);
    }
}

// The first payment is dated on the loan's start date. Weekly from 1 January 2026, payment 53
// falls 364 days later, on 31 December, and so still in 2026; a loan year has 52 payments whatever
// the dates. From July 2024 there are 6 payments, then 29 full years of 12, and the last 6 of the
// 360 fall in 2054.
TEST(LoanCosts, CalendarYearsCountThePaymentsDatedInThem)
{
    // Weekly from Thursday 1 January 2026: 53 Thursdays that year.
    const LoanCosts weekly
        = WorkOutLoanCosts(Loan(50000, 6, 5, kWeekly, false, Day(2026, 1, 1)), {});
    ASSERT_GE(weekly.calendarYears.size(), 2u);
    EXPECT_EQ(weekly.calendarYears[0].year, 2026);
    EXPECT_EQ(weekly.calendarYears[0].payments, 53);
    EXPECT_EQ(weekly.calendarYears[1].payments, 52);
    EXPECT_EQ(weekly.loanYears[0].payments, 52);

    // A first payment in July: that year has six payments, the loan's first year twelve.
    const LoanCosts july
        = WorkOutLoanCosts(Loan(125000, 9, 30, kMonthly, false, Day(2024, 7, 1)), {});
    EXPECT_EQ(july.calendarYears[0].year, 2024);
    EXPECT_EQ(july.calendarYears[0].payments, 6);
    EXPECT_EQ(july.calendarYears[1].payments, 12);
    EXPECT_EQ(july.calendarYears.back().year, 2054);
    EXPECT_EQ(july.calendarYears.back().payments, 6);
    std::int64_t firstSix = 0;
    for (int k = 1; k <= 6; ++k)
        firstSix += Cents(july.schedule.interest[static_cast<std::size_t>(k)]);
    EXPECT_EQ(Cents(july.calendarYears[0].interest), firstSix);
}

// Both ends of a range are included and payments count from 1, so 13 to 24 is the second year. Its
// interest and principal add up to twelve payments: 11,135.21 + 934.15 = 12 x 1,005.78. The
// balance is the one after the last payment of the range.
TEST(LoanCosts, RangeOfPayments)
{
    const LoanCosts costs = WorkOutLoanCosts(Loan(125000, 9, 30), {});
    const auto second = CostRangeOf(costs.schedule, 13, 24);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->interest, 11135.21);
    EXPECT_EQ(second->principal, 934.15);
    EXPECT_EQ(second->balance, costs.schedule.balance[24]);
    // The loan's second year is the same twelve payments.
    EXPECT_EQ(second->interest, costs.loanYears[1].interest);
    EXPECT_EQ(second->principal, costs.loanYears[1].principal);
    EXPECT_EQ(second->balance, costs.loanYears[1].balance);
    // The whole loan: every payment's interest and the principal.
    const auto all = CostRangeOf(costs.schedule, 1, 360);
    ASSERT_TRUE(all);
    EXPECT_EQ(Cents(all->interest), Cents(costs.schedule.totalInterest));
    EXPECT_EQ(all->principal, 125000);
    EXPECT_EQ(all->balance, 0);
    const auto one = CostRangeOf(costs.schedule, 7, 7);
    ASSERT_TRUE(one);
    EXPECT_EQ(one->interest, costs.schedule.interest[7]);

    // Refused are a start before payment 1, a reversed range and an end past payment 360. The
    // first pair is spelled out because it gives the list its element type.
    for (const auto& [from, to] : { std::pair { 0, 5 }, { 5, 4 }, { 1, 361 }, { -3, -1 } })
        EXPECT_FALSE(CostRangeOf(costs.schedule, from, to)) << from << "-" << to;
}

// The premium stops at the first payment that brings the balance to 78 % of the home's value or
// less, here 156,000 of 200,000. Until then a month costs 0.6 % of 180,000 over 12 = 90, next to
// 3,000 / 12 = 250 tax and 1,000 / 12 = 83.33 insurance.
TEST(LoanCosts, MortgageInsuranceEndsAtSeventyEightPercent)
{
    const MortgageFigures loan = Loan(180000, 7, 30, kMonthly, false, Day(2024, 3, 1));
    LoanCharges c;
    c.homeValue = 200000;
    c.mortgageInsurancePercent = 0.6;
    c.propertyTax = 3000;
    c.homeInsurance = 1000;
    const LoanCosts costs = WorkOutLoanCosts(loan, c);
    ASSERT_TRUE(costs.mortgageInsuranceEnds);
    const int n = *costs.mortgageInsuranceEnds;
    const PlanSchedule& s = costs.schedule;
    EXPECT_LE(s.balance[static_cast<std::size_t>(n)], 156000);
    // Together with the check above this makes n the first such payment, not just one of those
    // after it.
    EXPECT_GT(s.balance[static_cast<std::size_t>(n - 1)], 156000);
    EXPECT_EQ(IsoDateText(costs.mortgageInsuranceEndDate),
        IsoDateText(s.dates[static_cast<std::size_t>(n)]));
    const PaymentCost& p = costs.firstPayment;
    EXPECT_EQ(p.payment, s.payment[1]);
    EXPECT_EQ(p.tax, 250);
    EXPECT_EQ(p.insurance, 83.33);
    EXPECT_EQ(p.mortgageInsurance, 90);
    EXPECT_EQ(Cents(p.total), Cents(p.payment) + 25000 + 8333 + 9000);

    // With a plan the premium still ends by the plain schedule.
    PlanFigures extras;
    extras.regularExtra = 500;
    // The extra 500 shows in the first payment, but paying the balance down faster must not move
    // the end of the premium.
    const LoanCosts planned = WorkOutLoanCosts(loan, c, &extras);
    EXPECT_EQ(planned.mortgageInsuranceEnds, costs.mortgageInsuranceEnds);
    EXPECT_EQ(planned.firstPayment.payment, s.payment[1] + 500);

    // A financed fee raises the premium's base.
    LoanCharges fee = c;
    fee.financedFees = { 20000 };
    // The base is the scheduled principal, 180,000 + 20,000, so the month costs 0.6 % of 200,000
    // over 12 = 100.
    EXPECT_EQ(WorkOutLoanCosts(loan, fee).firstPayment.mortgageInsurance, 100);

    // At or below 78 % from the start, no payment carries it.
    LoanCharges rich = c;
    rich.homeValue = 230769.24; // 78 % is 180,000.0072
    EXPECT_FALSE(WorkOutLoanCosts(loan, rich).mortgageInsuranceEnds);
    EXPECT_EQ(WorkOutLoanCosts(loan, rich).firstPayment.mortgageInsurance, 0);
    // Two cents less home value puts 78 % at 179,999.9916, just under the 180,000 owed, so the
    // premium is charged again.
    rich.homeValue = 230769.22;
    EXPECT_TRUE(WorkOutLoanCosts(loan, rich).mortgageInsuranceEnds);
    // Exactly 78 % is at or below.
    EXPECT_FALSE(WorkOutLoanCosts(Loan(156000, 7, 30), c).mortgageInsuranceEnds);
}

TEST(LoanCosts, ChargesProblems)
{
    const MortgageFigures monthly = Loan(100000, 10, 25);
    const MortgageFigures biWeekly = Loan(100000, 10, 25, kBiWeekly);
    // Default charges with one change made to them, so the problem reported can only come from
    // that change.
    const auto with = [](auto change) {
        LoanCharges c;
        change(c);
        return c;
    };
    EXPECT_EQ(LoanChargesProblem({}, monthly), "");
    // Odd days must be fewer than one payment period: up to 13 of 14 bi-weekly and 29 of 30
    // monthly. An empty text means there is no problem.
    EXPECT_EQ(LoanChargesProblem(with([](LoanCharges& c) { c.oddDays = 13; }), biWeekly), "");
    EXPECT_EQ(LoanChargesProblem(with([](LoanCharges& c) { c.oddDays = 29; }), monthly), "");
    EXPECT_EQ(
        LoanChargesProblem(with([](LoanCharges& c) { c.oddDays = 30; }), monthly), kOddDaysProblem);
    EXPECT_EQ(LoanChargesProblem(with([](LoanCharges& c) { c.oddDays = 14; }), biWeekly),
        kOddDaysProblem);
    EXPECT_EQ(
        LoanChargesProblem(with([](LoanCharges& c) { c.oddDays = -1; }), monthly), kOddDaysProblem);
    EXPECT_EQ(LoanChargesProblem(with([](LoanCharges& c) { c.pointsPercent = 101; }), monthly),
        kPointsProblem);
    EXPECT_EQ(LoanChargesProblem(with([](LoanCharges& c) { c.financedFees = { -1 }; }), monthly),
        kFeeProblem);
    // NAN compares false with everything, so a test such as value < 0 would let it through.
    EXPECT_EQ(LoanChargesProblem(with([](LoanCharges& c) { c.homeValue = NAN; }), monthly),
        kHomeCostProblem);
}

// The charges' ranges, which the form's message and the cost command's both come from.
TEST(LoanCosts, ChargeRanges)
{
    // Amounts run from 0 with no upper limit but must be finite; percentages run from 0 to 100,
    // both included. Negative zero equals zero and passes.
    const struct
    {
        double value;
        bool amount;
        bool percent;
    } cases[] = {
        { 0, true, true },
        { -0.0, true, true },
        { 100, true, true },
        { 100.01, true, false },
        { 1e300, true, false },
        { -0.01, false, false },
        { INFINITY, false, false },
        { NAN, false, false },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsChargeAmount(c.value), c.amount) << c.value;
        EXPECT_EQ(IsChargePercent(c.value), c.percent) << c.value;
    }
    const MortgageFigures loan = Loan(100000, 10, 25);
    LoanCharges c;
    c.mortgageInsurancePercent = 100.01;
    EXPECT_EQ(LoanChargesProblem(c, loan), kMortgageInsuranceProblem);
    // Back in range, which leaves the property tax as the only problem in the next check.
    c.mortgageInsurancePercent = 100;
    c.propertyTax = -0.01;
    EXPECT_EQ(LoanChargesProblem(c, loan), kHomeCostProblem);
    c.propertyTax = 1e300;
    EXPECT_EQ(LoanChargesProblem(c, loan), "");
}

// Compounded exactly twice a year, 100,000 at 10 % over 25 years paid bi-weekly is the
// lenders' 411.94 (the default rule gives 412.63), and the schedule to the cent keeps it.
TEST(LoanCosts, ExactCanadianCompounding)
{
    MortgageFigures loan = Loan(100000, 10, 25, kBiWeekly, true);
    EXPECT_EQ(WorkOutLoanCosts(loan, {}).schedule.scheduledPayment, 412.63);
    loan.canadianExact = true;
    // The payment still held is the one worked out by the default rule, so it has to be worked out
    // again once the flag is set.
    loan.payment = PaymentFromPrincipal(loan.principal, LoanTermsOf(loan));
    const LoanCosts exact = WorkOutLoanCosts(loan, {});
    EXPECT_EQ(exact.schedule.scheduledPayment, 411.94);
    // The effective rate is then the quoted rate's own: 10.25 % a year.
    EXPECT_NEAR(*exact.effectiveRate, 10.25, 0.002);
    // A financed premium keeps the rule.
    LoanCharges premium;
    // The principal becomes 102,000, and 411.94 x 1.02 = 420.18; the default rule would give
    // 420.88.
    premium.mortgageInsurancePercent = 2;
    EXPECT_EQ(WorkOutLoanCosts(loan, premium).schedule.scheduledPayment, 420.18);
}

} // namespace
