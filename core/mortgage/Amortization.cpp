/*
 * Computes the payment, principal and schedule of a fixed-rate loan, with the frequency words and
 * date labels shown beside them. Both directions of the payment formula go through Factors, which
 * joins the effective rate, the periods per year and the clamped payment count into one growth
 * factor. BuildSchedule takes each nonzero-rate balance from a closed formula rather than from the
 * row before, then FillLabels sets the row headings. PaymentFromPrincipal, PrincipalFromPayment
 * and BuildSchedule each branch on a quoted rate of exactly 0, because the formulas divide by the
 * rate. Nothing is kept between calls; the caller owns the schedule being filled.
 */
#include "core/mortgage/Amortization.h"

#include "core/support/Dates.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace tallymere {

int PeriodsPerYear(std::int32_t frequencyCode)
{
    switch (frequencyCode) {
    case kWeekly:
        return 52;
    case kBiWeekly:
        return 26;
    default:
        return 12;
    }
}

const char* FrequencyWord(std::int32_t frequencyCode)
{
    switch (frequencyCode) {
    case kWeekly:
        return "weekly";
    case kBiWeekly:
        return "bi-weekly";
    default:
        return "monthly";
    }
}

const char* FrequencyWordAtOpening(std::int32_t frequencyCode)
{
    if (frequencyCode == kWeekly || frequencyCode == kBiWeekly || frequencyCode == kMonthly)
        return FrequencyWord(frequencyCode);
    return "Monthly";
}

int ClampTermYears(std::int64_t termYears)
{
    // Clamped in 64 bits before the narrowing cast, so a huge value ends at 30 instead of wrapping
    // to some other int.
    return static_cast<int>(std::clamp<std::int64_t>(termYears, kMinTermYears, kMaxTermYears));
}

double EffectiveRatePercent(const LoanTerms& terms)
{
    return MortgageNominalPercent(terms.annualRate, PeriodsPerYear(terms.frequencyCode),
        terms.isCanada && !terms.isLoan, terms.canadianExact);
}

int PaymentCount(const LoanTerms& terms)
{
    return ClampTermYears(terms.termYears) * PeriodsPerYear(terms.frequencyCode);
}

namespace {

// g = (1 + e/p)^N with e the effective rate as a fraction.
struct RateFactors
{
    double e;
    int p;
    int n;
    double g;
};

RateFactors Factors(const LoanTerms& terms)
{
    // For 12 % paid monthly over 1 year, e is 0.12, p and n are 12, and g is 1.01^12, about
    // 1.1268.
    const double e = EffectiveRatePercent(terms) * 0.01;
    const int p = PeriodsPerYear(terms.frequencyCode);
    const int n = PaymentCount(terms);
    return { e, p, n, std::pow(1 + e / p, n) };
}

void PutTwoDigits(char* out, int value)
{
    // The second remainder brings a negative value into 0..99, so both characters are digits: 2031
    // gives 31 and -1 gives 99.
    value = ((value % 100) + 100) % 100;
    out[0] = static_cast<char>('0' + value / 10);
    out[1] = static_cast<char>('0' + value % 10);
}

} // namespace

void SetScheduleLabel(std::string& label, int day, int month, int year)
{
    // Day 9, month 3, year 2031 gives 09/03/31, and day 0 gives 03/31. Every position is
    // overwritten, so no earlier text survives.
    const std::size_t length = day > 0 ? 8 : 5;
    if (label.size() != length)
        label.resize(length);
    char* p = label.data();
    if (day > 0) {
        PutTwoDigits(p, day);
        p[2] = '/';
        p += 3;
    }
    PutTwoDigits(p, month);
    p[2] = '/';
    PutTwoDigits(p + 3, year);
}

namespace {

// Returns false and leaves the three outputs untouched when the time has no local calendar date.
bool LocalDate(std::int64_t seconds, int& day, int& month, int& year)
{
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tmv {};
    if (!localtime_r(&t, &tmv))
        return false;
    day = tmv.tm_mday;
    month = tmv.tm_mon + 1;
    year = tmv.tm_year + 1900;
    return true;
}

void FillLabels(AmortizationSchedule& schedule, std::int32_t frequencyCode, std::int64_t startDate)
{
    const int n = schedule.rows;
    int day = 1;
    int month = 1;
    int year = 1970;
    // Without a start date no row can be dated, so the labels are cleared rather than left over
    // from an earlier fill.
    if (!LocalDate(startDate, day, month, year)) {
        for (int j = 1; j <= n; ++j)
            schedule.labels[j].clear();
        return;
    }
    if (frequencyCode == kMonthly) {
        // Only the month and a year counter move; the day of the running date (capped
        // at 28) never reaches the label.
        for (int j = 1; j <= n; ++j) {
            SetScheduleLabel(schedule.labels[j], 0, month, year);
            if (++month > 12) {
                month = 1;
                ++year;
            }
        }
        return;
    }
    // Row 1 exists for any terms: the clamped term gives at least 12 payments.
    SetScheduleLabel(schedule.labels[1], day, month, year);
    if (frequencyCode != kWeekly && frequencyCode != kBiWeekly) {
        for (int j = 2; j <= n; ++j)
            schedule.labels[j].clear();
        return;
    }
    // Payment j falls 7 or 14 calendar days after payment j - 1. Stepping local
    // calendar days rather than 604,800 seconds keeps a start near midnight from
    // being labelled a day off across a daylight-saving change, and needs no 2038
    // workaround.
    const int step = frequencyCode == kWeekly ? 7 : 14;
    int monthDays = DaysInMonth(year, month);
    for (int j = 2; j <= n; ++j) {
        day += step;
        // One subtraction is enough, since a step of at most 14 days is shorter than any month. 25
        // January plus 14 is 39, less 31 gives 8 February.
        if (day > monthDays) {
            day -= monthDays;
            if (++month > 12) {
                month = 1;
                ++year;
            }
            monthDays = DaysInMonth(year, month);
        }
        SetScheduleLabel(schedule.labels[j], day, month, year);
    }
}

} // namespace

double BalanceOfPaymentsDue(double payment, double e, int periodsPerYear, int due)
{
    // With due 0 the power is exactly 1 and the result 0, so a schedule with a nonzero rate ends
    // on a balance of 0.
    return payment * periodsPerYear * (1 - std::pow(1 + e / periodsPerYear, -due)) / e;
}

double PaymentFromPrincipal(double principal, const LoanTerms& terms)
{
    // At rate 0 the factor g would be 1 and the formula below 0 / 0.
    if (terms.annualRate == 0)
        return principal / PaymentCount(terms);
    const RateFactors f = Factors(terms);
    // For 1000 at 12 % monthly over 1 year, (1 - 1/1.1268) / 0.12 is about 0.9379, and 1000 /
    // 0.9379 / 12 is about 88.85.
    return principal / ((1 - 1 / f.g) / f.e) / f.p;
}

double PrincipalFromPayment(double payment, const LoanTerms& terms)
{
    if (terms.annualRate == 0)
        return PaymentCount(terms) * payment;
    const RateFactors f = Factors(terms);
    return (1 - 1 / f.g) / f.e * payment * f.p;
}

void BuildSchedule(AmortizationSchedule& schedule, double principal, double payment,
    const LoanTerms& terms, std::int64_t startDate)
{
    // At most 30 x 52 = 1560, so row n fits the arrays' 1561 entries.
    const int n = PaymentCount(terms);
    const int p = PeriodsPerYear(terms.frequencyCode);
    schedule.rows = n;
    schedule.periodsPerYear = p;
    schedule.balance[0] = principal;
    schedule.interestPart[0] = 0;
    schedule.principalPart[0] = 0;
    schedule.interestToDate[0] = 0;
    schedule.totalToDate[0] = 0;

    for (int j = 1; j <= n; ++j)
        schedule.totalToDate[j] = j * payment;

    if (terms.annualRate == 0) {
        for (int j = 1; j <= n; ++j) {
            schedule.balance[j] = principal - j * payment;
            schedule.principalPart[j] = payment;
            schedule.interestPart[j] = 0;
            schedule.interestToDate[j] = 0;
        }
    } else {
        const double e = EffectiveRatePercent(terms) * 0.01;
        // The balance before payment j is the same value one payment earlier, so each
        // row needs one power.
        auto dueValue = [&](int due) { return BalanceOfPaymentsDue(payment, e, p, due); };
        // Starts from what the payment is worth, not from principal; the two differ slightly when
        // the caller passes a rounded pair.
        double before = dueValue(n);
        for (int j = 1; j <= n; ++j) {
            const double after = dueValue(n - j);
            schedule.balance[j] = after;
            schedule.principalPart[j] = before - after;
            schedule.interestPart[j] = payment - schedule.principalPart[j];
            schedule.interestToDate[j] = j * payment - (principal - after);
            before = after;
        }
        // The loop measures interest to date from principal but the interest part from the
        // payment's present value. Copying row 1 makes its two interest figures agree even for a
        // rounded pair.
        schedule.interestToDate[1] = schedule.interestPart[1];
    }

    FillLabels(schedule, terms.frequencyCode, startDate);
}

namespace {

constexpr ScheduleColumn kScheduleColumns[] = {
    { "Interest Paid", &AmortizationSchedule::interestPart },
    { "Principal", &AmortizationSchedule::principalPart },
    { "Balance", &AmortizationSchedule::balance },
    { "Interest to Date", &AmortizationSchedule::interestToDate },
    { "Total to Date", &AmortizationSchedule::totalToDate },
};

} // namespace

std::span<const ScheduleColumn> ScheduleColumns()
{
    return kScheduleColumns;
}

std::optional<std::int32_t> FrequencyFromWord(std::string_view word)
{
    for (const std::int32_t code : { kWeekly, kBiWeekly, kMonthly }) {
        // The match is case-sensitive, so the capitalised word FrequencyWordAtOpening can return
        // is not recognised.
        if (word == FrequencyWord(code))
            return code;
    }
    if (word == "biweekly")
        return kBiWeekly;
    return std::nullopt;
}

} // namespace tallymere
