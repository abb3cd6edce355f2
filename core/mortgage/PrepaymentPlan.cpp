#include "core/mortgage/PrepaymentPlan.h"

#include "core/mortgage/Refinance.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace tallymere {

namespace {

int StepDays(std::int32_t frequencyCode)
{
    return frequencyCode == kWeekly ? 7 : 14;
}

void Resolve(std::vector<PlanEvent>& events, const std::vector<PlanEntry>& entries,
    const CalendarDate& start, std::int32_t frequencyCode, int n)
{
    events.clear();
    for (const PlanEntry& entry : entries) {
        if (!UsablePlanAmount(entry.value))
            continue;
        const int k = PlanEntryPayment(entry, start, frequencyCode, n);
        if (k > 0)
            events.push_back({ k, entry.value });
    }
    std::stable_sort(events.begin(), events.end(),
        [](const PlanEvent& a, const PlanEvent& b) { return a.payment < b.payment; });
}

} // namespace

bool IsWeekBased(std::int32_t frequencyCode)
{
    return frequencyCode == kWeekly || frequencyCode == kBiWeekly;
}

CalendarDate PlanStartDate(const MortgageFigures& mortgage)
{
    const LocalDateTime local = ToLocal(mortgage.date);
    return { local.year, local.month, local.day };
}

CalendarDate PlanPaymentDate(const CalendarDate& start, std::int32_t frequencyCode, int payment)
{
    if (IsWeekBased(frequencyCode))
        return DateOfDayNumber(
            DayNumber(start) + static_cast<std::int64_t>(StepDays(frequencyCode)) * (payment - 1));
    return AddMonths(start, payment - 1);
}

int FirstPaymentOnOrAfter(
    const CalendarDate& start, std::int32_t frequencyCode, const CalendarDate& date)
{
    if (date < start)
        return 0;
    std::int64_t k = 0;
    if (IsWeekBased(frequencyCode)) {
        const std::int64_t days = DayNumber(date) - DayNumber(start);
        const int step = StepDays(frequencyCode);
        k = (days + step - 1) / step + 1;
    } else {
        const std::int64_t months
            = (static_cast<std::int64_t>(date.year) - start.year) * 12 + (date.month - start.month);
        k = months + 1;
        if (AddMonths(start, months) < date)
            ++k;
    }
    return static_cast<int>(std::min<std::int64_t>(k, INT_MAX));
}

PlanPlace PlanEntryPlace(const PlanEntry& entry, const CalendarDate& start,
    std::int32_t frequencyCode, int totalPayments)
{
    if (!entry.date)
        return entry.payment >= 1 && entry.payment <= totalPayments ? PlanPlace::InPlan
                                                                    : PlanPlace::NumberOutside;
    if (*entry.date < start)
        return PlanPlace::BeforeStart;
    if (FirstPaymentOnOrAfter(start, frequencyCode, *entry.date) > totalPayments)
        return PlanPlace::AfterLastPayment;
    return PlanPlace::InPlan;
}

bool RegularFromInPlan(std::int32_t from, int totalPayments)
{
    return from >= 1 && from <= totalPayments;
}

bool YearlyPaymentInPlan(std::int32_t payment, int periodsPerYear)
{
    return payment >= 1 && payment <= periodsPerYear;
}

int PlanEntryPayment(const PlanEntry& entry, const CalendarDate& start, std::int32_t frequencyCode,
    int totalPayments)
{
    if (PlanEntryPlace(entry, start, frequencyCode, totalPayments) != PlanPlace::InPlan)
        return 0;
    return entry.date ? FirstPaymentOnOrAfter(start, frequencyCode, *entry.date) : entry.payment;
}

namespace {

// The plan's choices as the arithmetic applies them to one variant.
struct PlanRules
{
    LoanTerms terms;
    int n = 0;
    int perYear = 12;
    bool isCanada = false; // Canadian semi-annual compounding when re-amortizing
    bool withPlan = true;
    // Acceleration takes the place of recast, in the plain plan too, so both run on the
    // same rule.
    bool acceleratedPlan = false;
    bool accelerated = false; // this variant pays the accelerated payment
    bool recast = false;
    bool cents = false;
    CalendarDate start;
};

PlanRules RulesOf(const MortgageFigures& mortgage, const PlanFigures& plan, PlanVariant variant)
{
    PlanRules rules;
    rules.terms = LoanTermsOf(mortgage);
    rules.n = PaymentCount(rules.terms);
    rules.perYear = PeriodsPerYear(rules.terms.frequencyCode);
    rules.isCanada = rules.terms.isCanada && !rules.terms.isLoan;
    rules.withPlan = variant == PlanVariant::WithPlan;
    rules.acceleratedPlan = plan.accelerated && IsWeekBased(rules.terms.frequencyCode);
    rules.accelerated = rules.acceleratedPlan && rules.withPlan;
    rules.recast = plan.recast && !rules.acceleratedPlan;
    rules.cents = plan.cents;
    rules.start = PlanStartDate(mortgage);
    return rules;
}

// out as a plan of no payments yet, its columns sized for the whole term.
void ResetSchedule(PlanSchedule& out, const PlanRules& rules, double principal)
{
    const std::size_t size = static_cast<std::size_t>(rules.n) + 1;
    out.totalPayments = rules.n;
    out.periodsPerYear = rules.perYear;
    out.cents = rules.cents;
    out.rows = 0;
    out.totalInterest = 0;
    out.lastPayment = 0;
    out.scheduledPayment = 0;
    out.paymentAfterChanges = 0;
    out.lastChange = 0;
    out.ratePeriods.clear();
    for (auto* column : { &out.payment, &out.extra, &out.interest, &out.principal, &out.balance })
        column->resize(size);
    out.payment[0] = out.extra[0] = out.interest[0] = out.principal[0] = 0;
    out.balance[0] = principal;
    if (rules.withPlan)
        out.dates.resize(size);
    else
        out.dates.clear();
}

// Whole cents must stay exact in a double and in the 64-bit sums.
bool WithinLimits(const MortgageFigures& mortgage, bool cents)
{
    const double limit = cents ? 9e13 : 1e300;
    return mortgage.principal > 0 && mortgage.principal < limit && std::isfinite(mortgage.payment)
        && std::abs(mortgage.payment) < limit;
}

// The scheduled payment at the start in currency units: the form's, or the monthly
// payment of the same mortgage divided by 4 (weekly) or 2 (bi-weekly) when accelerated,
// the monthly payment's cents divided and rounded in cents mode.
double FirstPayment(const MortgageFigures& mortgage, const PlanRules& rules)
{
    if (!rules.accelerated)
        return mortgage.payment;
    LoanTerms monthly = rules.terms;
    monthly.frequencyCode = kMonthly;
    const double monthlyPayment = PaymentFromPrincipal(mortgage.principal, monthly);
    const double divisor = rules.terms.frequencyCode == kWeekly ? 4 : 2;
    return rules.cents ? std::round(std::round(monthlyPayment * 100) / divisor) / 100
                       : monthlyPayment / divisor;
}

// One payment's figures, in the stepper's units.
struct PaidRow
{
    double interest = 0; // I_k
    double paid = 0; // p_k
    double extra = 0; // x_k
    double repaid = 0; // the principal paid
    double scheduleBalance = 0; // the form's balance after k, while on its schedule
};

// The plan's arithmetic payment by payment, each row written into out. Money is carried
// in currency units, or in whole cents held exactly in the same doubles.
class PlanStepper
{
public:
    PlanStepper(const PlanRules& rules, const MortgageFigures& mortgage, const PlanFigures& plan,
        PlanSchedule& out);
    // Payment k; false once the balance is paid.
    bool Step(int k);
    double TotalInterest() const { return interestSum / unit; }

private:
    double Whole(double value) const { return cents ? std::round(value) : value; }
    void ChangeRate(int k);
    double ExtrasOn(int k);
    PaidRow InterestOn(int k);
    void Settle(int k, double extras, PaidRow& row);
    void Record(int k, const PaidRow& row);

    PlanSchedule& out;
    const LoanTerms terms;
    const int n;
    const int perYear;
    const bool isCanada;
    const bool recast;
    const bool cents;
    const bool withPlan;
    const double unit;
    const double leftOver; // a balance below half a cent is paid
    bool regular = false;
    bool yearly = false;
    std::int32_t regularFrom = 1;
    std::int32_t yearlyPayment = 1;
    double regularUnits = 0;
    double yearlyUnits = 0;

    double quoted = 0; // the annual rate in effect, percent as quoted
    double e = 0; // its converted rate, a fraction
    double i = 0; // the rate per payment
    double P = 0; // the scheduled payment
    double B = 0; // the balance
    double principalUnits = 0;
    // While no extra has been paid and the rate is the form's, the balance is the form's
    // schedule: the payments still due at the form's payment, or, at a zero rate, the
    // principal less the payments made. The schedule's principal repaid is the
    // difference of two such values; the first is the value of all N payments (the
    // principal within a rounding error).
    bool onSchedule = false;
    double before = 0;
    std::size_t nextExtra = 0;
    std::size_t nextRate = 0;
    double interestSum = 0;

    const bool weekBased;
    const CalendarDate start;
    const std::int64_t startDay;
    const int step;
};

PlanStepper::PlanStepper(const PlanRules& rules, const MortgageFigures& mortgage,
    const PlanFigures& plan, PlanSchedule& schedule)
    : out(schedule)
    , terms(rules.terms)
    , n(rules.n)
    , perYear(rules.perYear)
    , isCanada(rules.isCanada)
    , recast(rules.recast)
    , cents(rules.cents)
    , withPlan(rules.withPlan)
    , unit(cents ? 100 : 1)
    , leftOver(cents ? 0.5 : 0.005)
    , weekBased(IsWeekBased(terms.frequencyCode))
    , start(rules.start)
    , startDay(DayNumber(start))
    , step(StepDays(terms.frequencyCode))
{
    regular = withPlan && plan.regularExtra > 0 && std::isfinite(plan.regularExtra)
        && RegularFromInPlan(plan.regularFrom, n);
    yearly = withPlan && plan.yearlyExtra > 0 && std::isfinite(plan.yearlyExtra)
        && YearlyPaymentInPlan(plan.yearlyPayment, perYear);
    regularFrom = plan.regularFrom;
    yearlyPayment = plan.yearlyPayment;

    quoted = terms.annualRate;
    e = EffectiveRatePercent(rules.terms) * 0.01;
    i = e / perYear;
    P = Whole(FirstPayment(mortgage, rules) * unit);
    out.scheduledPayment = P / unit;
    out.paymentAfterChanges = out.scheduledPayment;
    out.ratePeriods.push_back({ 1, quoted, i, out.scheduledPayment, false });
    B = Whole(mortgage.principal * unit);
    principalUnits = B;
    regularUnits = regular ? Whole(plan.regularExtra * unit) : 0;
    yearlyUnits = yearly ? Whole(plan.yearlyExtra * unit) : 0;
    onSchedule = !cents && !rules.accelerated;
    before = onSchedule && e != 0 ? BalanceOfPaymentsDue(P, e, perYear, n) : B;
}

bool PlanStepper::Step(int k)
{
    ChangeRate(k);
    const double extras = ExtrasOn(k);
    PaidRow row = InterestOn(k);
    Settle(k, extras, row);
    Record(k, row);
    if (B == 0)
        return false;
    // Recast: after an extra, the payment of what is left over the payments left of the
    // term.
    if (recast && row.extra > 0 && k < n) {
        P = Whole(PaymentOverCount(B, quoted, perYear, n - k, isCanada, terms.canadianExact));
        out.paymentAfterChanges = P / unit;
        out.lastChange = k + 1;
    }
    return true;
}

// The rate changes starting at k (of several, the last holds): the new rate, and P' the
// payment that pays the balance off over what is left of the term at it. Recast pays P';
// keeping the payment keeps P unless P' is more, so that the plan still ends within the
// term (a cut or an unchanged rate shortens it).
void PlanStepper::ChangeRate(int k)
{
    bool changed = false;
    while (nextRate < out.rateEvents.size() && out.rateEvents[nextRate].payment == k) {
        quoted = out.rateEvents[nextRate].value;
        changed = true;
        ++nextRate;
    }
    if (!changed)
        return;
    LoanTerms now = terms;
    now.annualRate = quoted;
    e = EffectiveRatePercent(now) * 0.01;
    i = e / perYear;
    const double renewed
        = Whole(PaymentOverCount(B, quoted, perYear, n - k + 1, isCanada, terms.canadianExact));
    // Unrounded, P' at an unchanged rate on the form's schedule is P give or take the last
    // bits of the arithmetic: that is not a rise.
    const double noise = cents ? 0 : 1e-9 * std::fabs(P);
    bool rose = false;
    if (recast) {
        P = renewed;
    } else if (renewed > P + noise) {
        P = renewed;
        rose = true;
    }
    onSchedule = false;
    out.ratePeriods.push_back({ k, quoted, i, P / unit, rose });
    out.paymentAfterChanges = P / unit;
    out.lastChange = k;
}

// The extras falling on payment k: the regular, the yearly and the one-time ones.
double PlanStepper::ExtrasOn(int k)
{
    double extras = 0;
    if (regular && k >= regularFrom)
        extras += regularUnits;
    if (yearly && (k - 1) % perYear + 1 == yearlyPayment)
        extras += yearlyUnits;
    while (nextExtra < out.extraEvents.size() && out.extraEvents[nextExtra].payment == k)
        extras += Whole(out.extraEvents[nextExtra++].value * unit);
    return extras;
}

// The interest of the period, rounded to the cent as llround(balance x i) would (half
// away from zero) in cents mode; on the form's schedule, the form's.
PaidRow PlanStepper::InterestOn(int k)
{
    PaidRow row;
    if (onSchedule) {
        const double after
            = e == 0 ? principalUnits - k * P : BalanceOfPaymentsDue(P, e, perYear, n - k);
        row.scheduleBalance = after;
        row.repaid = e == 0 ? P : before - after;
        before = after;
        row.interest = e == 0 ? 0 : P - row.repaid;
    } else {
        row.interest = Whole(B * i);
    }
    return row;
}

// The payment and the extra paid, and the balance left: the scheduled payment at most
// what is due, all of it at the last payment of the term, and the extras at most what is
// left then.
void PlanStepper::Settle(int k, double extras, PaidRow& row)
{
    const double due = B + row.interest;
    row.paid = k == n ? due : std::min(P, due);
    row.extra = std::min(extras, due - row.paid);
    if (onSchedule && row.extra == 0) {
        B = row.scheduleBalance;
    } else {
        row.repaid = row.paid + row.extra - row.interest;
        B = due - row.paid - row.extra;
        onSchedule = false;
    }
    if (B < leftOver)
        B = 0;
}

void PlanStepper::Record(int k, const PaidRow& row)
{
    out.payment[k] = row.paid / unit;
    out.extra[k] = row.extra / unit;
    out.interest[k] = row.interest / unit;
    out.principal[k] = row.repaid / unit;
    out.balance[k] = B / unit;
    interestSum += row.interest;
    if (withPlan) {
        out.dates[k] = weekBased
            ? DateOfDayNumber(startDay + static_cast<std::int64_t>(step) * (k - 1))
            : AddMonths(CalendarDate(start), k - 1);
    }
    out.rows = k;
    out.lastPayment = (row.paid + row.extra) / unit;
}

} // namespace

void BuildPlan(PlanSchedule& out, const MortgageFigures& mortgage, const PlanFigures& plan,
    PlanVariant variant)
{
    const PlanRules rules = RulesOf(mortgage, plan, variant);
    ResetSchedule(out, rules, mortgage.principal);
    if (!WithinLimits(mortgage, rules.cents))
        return;
    static const std::vector<PlanEntry> kNone;
    Resolve(out.extraEvents, rules.withPlan ? plan.onceExtras : kNone, rules.start,
        rules.terms.frequencyCode, rules.n);
    Resolve(out.rateEvents, plan.rateChanges, rules.start, rules.terms.frequencyCode, rules.n);
    PlanStepper stepper(rules, mortgage, plan, out);
    for (int k = 1; k <= rules.n; ++k) {
        if (!stepper.Step(k))
            break;
    }
    out.totalInterest = stepper.TotalInterest();
}

PlanResults ResultsOf(const PlanSchedule& plan, const PlanSchedule& plain)
{
    PlanResults r;
    r.payments = plan.rows;
    if (plan.rows > 0 && static_cast<std::size_t>(plan.rows) < plan.dates.size())
        r.payoffDate = plan.dates[static_cast<std::size_t>(plan.rows)];
    r.lastPayment = plan.lastPayment;
    r.totalInterest = plan.totalInterest;
    r.scheduledPayment = plan.scheduledPayment;
    r.paymentAfterChanges = plan.paymentAfterChanges;
    r.lastChange = plan.lastChange;
    for (const PlanRatePeriod& period : plan.ratePeriods) {
        if (period.paymentRose)
            r.paymentRises.push_back({ period.firstPayment, period.payment });
    }
    r.plainPayments = plain.rows;
    r.plainInterest = plain.totalInterest;
    r.paymentsSaved = plain.rows - plan.rows;
    r.interestSaved = plain.totalInterest - plan.totalInterest;
    if (plan.cents)
        r.interestSaved = std::round(r.interestSaved * 100) / 100;
    return r;
}

std::vector<std::string> PlanColumnHeadings()
{
    return { "Payment", "Extra", "Interest", "Principal", "Balance" };
}

} // namespace tallymere
