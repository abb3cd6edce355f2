/*
 * Turns a loan, its charges and an optional plan into the disclosure figures, the yearly rates and
 * the cost of a payment. WorkOutLoanCosts first sums the charges, because the financed ones change
 * the loan BuildPlan schedules, and the later steps read that one schedule: the payment vector,
 * the rates, the insurance end and the rows by year. Sums are kept in whole cents and turned back
 * into doubles at the end, so long schedules gather no rounding drift. The charges must already
 * have passed LoanChargesProblem, since nothing is checked again on the way.
 */
#include "core/mortgage/LoanCosts.h"

#include "core/tools/TvmSolver.h"

#include <cmath>

namespace tallymere {

namespace {

// Money as whole cents, exact in 64 bits for any amount the schedule holds.
std::int64_t Cents(double value)
{
    // Rounds to the nearest cent, halves away from zero; a cast would truncate, and 19.99 * 100 is
    // just under 1999 in a double.
    return std::llround(value * 100);
}

double Money(std::int64_t cents)
{
    return static_cast<double>(cents) / 100;
}

double ToCent(double value)
{
    return Money(Cents(value));
}

// Decides where the insurance premium goes: true finances it with the principal, false charges it
// with the payments. A Canadian loan flagged isLoan takes the second way.
bool IsCanadianMortgage(const MortgageFigures& loan)
{
    return loan.isCanada && !loan.isLoan;
}

// The value of the payments at i as the solver wants it: (amountFinanced - their value)
// over (amountFinanced + their value), with its slope. Below 0 every term is scaled by
// (1 + i)^last so that none overflows.
RateQuotient PaymentsQuotient(double amountFinanced, const std::vector<double>& payments, double f,
    bool compoundOddDays, double j)
{
    const double log = std::log1p(j);
    const double shift = compoundOddDays ? f : 0;
    const double last = static_cast<double>(payments.size() - 1) + shift;
    const double scale = j < 0 ? last : 0;
    const double simple = compoundOddDays ? 1 : 1 / (1 + f * j);
    // The slope of the odd-days factor divided by the factor itself, so it can simply be added to
    // the power's relative slope below.
    const double simpleSlope = compoundOddDays ? 0 : -f / (1 + f * j);
    const double financed = amountFinanced * std::exp(scale * log);
    const double financedSlope = scale / (1 + j) * financed;
    double value = 0;
    double slope = 0;
    for (std::size_t k = 1; k < payments.size(); ++k) {
        // With j below 0 the power is never negative: over 12 payments without a shift it runs
        // from 11 down to 0, so a base under 1 cannot blow up.
        const double power = scale - (static_cast<double>(k) + shift);
        const double term = payments[k] * std::exp(power * log) * simple;
        value += term;
        slope += term * (power / (1 + j) + simpleSlope);
    }
    // The common scale cancels in the quotient, so the root is the same with or without it.
    return RateQuotientOf(
        financed - value, financedSlope - slope, financed + value, financedSlope + slope);
}

// The loan the schedule is of: the principal with the financed charges and the payment
// of that principal, the plan to the cent.
struct ScheduledLoan
{
    MortgageFigures loan;
    PlanFigures plan;
};

ScheduledLoan ScheduledLoanOf(
    const MortgageFigures& given, double financedCharges, const PlanFigures* plan)
{
    ScheduledLoan out { given, plan ? *plan : PlanFigures {} };
    // Set on the copy, so the caller's plan is unchanged and a missing plan still gives a schedule
    // to the cent.
    out.plan.cents = true;
    // Without financed charges the loan keeps the payment it came with; it is worked out anew only
    // when the principal grows.
    if (financedCharges > 0) {
        out.loan.principal = ToCent(given.principal + financedCharges);
        out.loan.payment = PaymentFromPrincipal(out.loan.principal, LoanTermsOf(out.loan));
    }
    return out;
}

// The schedule's rows by year: yearOf(k) gives payment k's year, rising with k.
template <typename YearOf> std::vector<CostYearRow> RowsByYear(const PlanSchedule& s, YearOf yearOf)
{
    std::vector<CostYearRow> rows;
    std::int64_t interest = 0;
    std::int64_t principal = 0;
    for (int k = 1; k <= s.rows; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const int year = yearOf(k);
        // A change of year closes the row before it and starts the sums again. This relies on
        // years never going back, or one year would get two rows.
        if (rows.empty() || rows.back().year != year) {
            if (!rows.empty()) {
                rows.back().interest = Money(interest);
                rows.back().principal = Money(principal);
            }
            rows.push_back({ year, 0, 0, 0, 0 });
            interest = principal = 0;
        }
        CostYearRow& row = rows.back();
        ++row.payments;
        interest += Cents(s.interest[i]);
        principal += Cents(s.principal[i]);
        // Overwritten by each payment, so the year's last one stands.
        row.balance = s.balance[i];
    }
    if (!rows.empty()) {
        rows.back().interest = Money(interest);
        rows.back().principal = Money(principal);
    }
    return rows;
}

// The mortgage insurance of the loan: the premium of a payment, and the last payment
// carrying it, from the plain schedule's balances against 78 % of the home's value.
void AddMortgageInsurance(
    LoanCosts& costs, const LoanCharges& charges, const PlanSchedule& plain, int perYear)
{
    if (!(charges.mortgageInsurancePercent > 0) || !(charges.homeValue > 0) || plain.rows == 0)
        return;
    // balance <= 78 % of the value, in whole cents and exactly: 100 balance <= 78 value.
    const std::int64_t value = Cents(charges.homeValue);
    // For a home of 200,000 the limit is 156,000: a balance of exactly 156,000.00 gives
    // 1,560,000,000 on both sides and counts as reached.
    const auto atOrBelow = [&](double balance) { return Cents(balance) * 100 <= 78 * value; };
    if (atOrBelow(plain.balance[0]))
        return;
    // Stands when no balance reaches the limit: the final payment then carries the insurance too.
    int last = plain.rows;
    for (int k = 1; k <= plain.rows; ++k) {
        if (atOrBelow(plain.balance[static_cast<std::size_t>(k)])) {
            last = k;
            break;
        }
    }
    costs.mortgageInsuranceEnds = last;
    costs.mortgageInsuranceEndDate = plain.dates[static_cast<std::size_t>(last)];
    // Taken on the scheduled principal, not the falling balance: 0.5 % of 180,000 over 12 payments
    // is 75.00 each.
    costs.firstPayment.mortgageInsurance
        = ToCent(charges.mortgageInsurancePercent / 100 * costs.scheduledPrincipal / perYear);
}

} // namespace

int DaysInPaymentPeriod(std::int32_t frequencyCode)
{
    if (frequencyCode == kWeekly)
        return 7;
    if (frequencyCode == kBiWeekly)
        return 14;
    return 30;
}

bool IsChargeAmount(double value)
{
    return std::isfinite(value) && value >= 0;
}

bool IsChargePercent(double value)
{
    return IsChargeAmount(value) && value <= kMostChargePercent;
}

std::string LoanChargesProblem(const LoanCharges& charges, const MortgageFigures& loan)
{
    if (!IsChargePercent(charges.pointsPercent))
        return std::string(kPointsProblem);
    for (const std::vector<double>* fees : { &charges.prepaidFees, &charges.financedFees }) {
        for (double fee : *fees) {
            if (!IsChargeAmount(fee))
                return std::string(kFeeProblem);
        }
    }
    // Keeps the odd-days fraction below 1, as LoanRatePerPeriod expects.
    if (charges.oddDays < 0 || charges.oddDays >= DaysInPaymentPeriod(loan.frequencyCode))
        return std::string(kOddDaysProblem);
    if (!IsChargeAmount(charges.propertyTax) || !IsChargeAmount(charges.homeInsurance)
        || !IsChargeAmount(charges.homeValue))
        return std::string(kHomeCostProblem);
    if (!IsChargePercent(charges.mortgageInsurancePercent))
        return std::string(kMortgageInsuranceProblem);
    return "";
}

std::optional<double> LoanRatePerPeriod(
    double amountFinanced, const std::vector<double>& payments, double f, bool compoundOddDays)
{
    // The negated test turns away NaN as well as 0 and less; a vector of one holds only the unused
    // index 0.
    if (!(amountFinanced > 0) || payments.size() < 2)
        return std::nullopt;
    return SolveRateOf([&](double j) {
        return PaymentsQuotient(amountFinanced, payments, f, compoundOddDays, j);
    }).ratePerPayment;
}

LoanCosts WorkOutLoanCosts(
    const MortgageFigures& loan, const LoanCharges& charges, const PlanFigures* plan)
{
    LoanCosts costs;
    // Points are on the principal before any financed charge: 2 points on 150,000 are 3,000.00.
    std::int64_t prepaid = Cents(charges.pointsPercent / 100 * loan.principal);
    for (double fee : charges.prepaidFees)
        prepaid += Cents(fee);
    std::int64_t financed = 0;
    for (double fee : charges.financedFees)
        financed += Cents(fee);
    if (IsCanadianMortgage(loan))
        financed += Cents(charges.mortgageInsurancePercent / 100 * loan.principal);
    costs.prepaidCharges = Money(prepaid);
    costs.financedCharges = Money(financed);

    const ScheduledLoan scheduled = ScheduledLoanOf(loan, costs.financedCharges, plan);
    costs.scheduledPrincipal = scheduled.loan.principal;
    BuildPlan(costs.schedule, scheduled.loan, scheduled.plan);
    const PlanSchedule& s = costs.schedule;

    std::vector<double> payments(static_cast<std::size_t>(s.rows) + 1, 0.0);
    std::int64_t total = 0;
    for (int k = 1; k <= s.rows; ++k) {
        const auto i = static_cast<std::size_t>(k);
        payments[i] = ToCent(s.payment[i] + s.extra[i]);
        total += Cents(payments[i]);
    }
    // Financed charges are left out here but raise the payments, so they end up in the finance
    // charge. Prepaid charges that reach the principal leave nothing financed, and both rates stay
    // empty.
    const std::int64_t financedAmount = Cents(loan.principal) - prepaid;
    costs.amountFinanced = Money(financedAmount);
    costs.totalOfPayments = Money(total);
    costs.financeCharge = Money(total - financedAmount);

    const int perYear = s.periodsPerYear;
    const double f = charges.oddDays / static_cast<double>(DaysInPaymentPeriod(loan.frequencyCode));
    if (const auto i = LoanRatePerPeriod(costs.amountFinanced, payments, f, false))
        costs.apr = *i * perYear * 100;
    // Compounds the period rate over a year: 0.01 a month gives about 12.68 %, where the apr line
    // would give 12 from the same rate.
    if (const auto j = LoanRatePerPeriod(costs.amountFinanced, payments, f, true))
        costs.effectiveRate = std::expm1(perYear * std::log1p(*j)) * 100;

    PaymentCost& cost = costs.firstPayment;
    cost.payment = s.rows > 0 ? payments[1] : 0;
    cost.tax = ToCent(charges.propertyTax / perYear);
    cost.insurance = ToCent(charges.homeInsurance / perYear);
    if (!IsCanadianMortgage(loan)) {
        // The plain schedule, whatever the plan: the lender's own rule for ending it.
        PlanSchedule plainSchedule;
        const PlanSchedule* plain = &s;
        // Without a plan the schedule in hand is already the plain one, so a second is built only
        // when a plan was given.
        if (plan) {
            PlanFigures none;
            none.cents = true;
            BuildPlan(plainSchedule, scheduled.loan, none);
            plain = &plainSchedule;
        }
        AddMortgageInsurance(costs, charges, *plain, perYear);
    }
    // Adds the rounded parts, so the total shown matches the sum of the parts shown.
    cost.total = Money(Cents(cost.payment) + Cents(cost.tax) + Cents(cost.insurance)
        + Cents(cost.mortgageInsurance));

    costs.calendarYears
        = RowsByYear(s, [&s](int k) { return s.dates[static_cast<std::size_t>(k)].year; });
    // With 12 payments a year, payments 1 to 12 give year 1 and payment 13 gives year 2.
    costs.loanYears = RowsByYear(s, [perYear](int k) { return (k - 1) / perYear + 1; });
    return costs;
}

std::optional<CostRange> CostRangeOf(const PlanSchedule& s, int from, int to)
{
    // An empty schedule fails here for any range, as `to` is at least 1 once the first two tests
    // pass.
    if (from < 1 || from > to || to > s.rows)
        return std::nullopt;
    std::int64_t interest = 0;
    std::int64_t principal = 0;
    for (int k = from; k <= to; ++k) {
        interest += Cents(s.interest[static_cast<std::size_t>(k)]);
        principal += Cents(s.principal[static_cast<std::size_t>(k)]);
    }
    return CostRange { from, to, Money(interest), Money(principal),
        s.balance[static_cast<std::size_t>(to)] };
}

} // namespace tallymere
