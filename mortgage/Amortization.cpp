/*
 * Turns loan terms into a payment, a principal or a full row-by-row schedule. All three use the
 * same effective rate, payment count and clamped term, so results for one set of terms agree.
 * BuildSchedule takes the payment as given, fills the money columns and then the date labels, so a
 * caller with only a principal needs PaymentFromPrincipal first. A rate of exactly 0 has its own
 * branch in each, because the annuity formula divides by the rate.
 */
#include "mortgage/Amortization.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace tallymere {

// An unknown code counts as monthly, so the result is never zero and can be used as a divisor.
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

// Differs from FrequencyWord just for an unknown code, which gives a capitalized "Monthly" here
// and "monthly" there.
const char* FrequencyWordAtOpening(std::int32_t frequencyCode)
{
    if (frequencyCode == kWeekly || frequencyCode == kBiWeekly || frequencyCode == kMonthly)
        return FrequencyWord(frequencyCode);
    return "Monthly";
}

int ClampTermYears(std::int64_t termYears)
{
    // Clamped while still 64 bits wide, so a huge value can't wrap into a plausible term when
    // narrowed to int.
    return static_cast<int>(std::clamp<std::int64_t>(termYears, kMinTermYears, kMaxTermYears));
}

double CanadianMortgageRate(double annualRate)
{
    // The quoted rate compounds twice a year: annualRate * 0.005 is half of it as a fraction, and
    // the sixth root of that half-year factor is one month's. For 10, 1.05^(1/6) - 1 = 0.0081648,
    // times 1200 = about 9.798.
    return (std::pow(1 + annualRate * 0.005, 0.1666667) - 1) * 12 * 100;
}

double EffectiveRatePercent(const LoanTerms& terms)
{
    if (terms.annualRate != 0 && terms.isCanada && !terms.isLoan)
        return CanadianMortgageRate(terms.annualRate);
    return terms.annualRate;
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
        const double e = EffectiveRatePercent(terms) * 0.01;
        const int p = PeriodsPerYear(terms.frequencyCode);
        const int n = PaymentCount(terms);
        return {e, p, n, std::pow(1 + e / p, n)};
    }

    void PutTwoDigits(std::string& out, int value)
    {
        // The second modulo keeps a negative value within 0 to 99: -3 gives 97, while 2005 gives
        // 05.
        value = ((value % 100) + 100) % 100;
        out.push_back(static_cast<char>('0' + value / 10));
        out.push_back(static_cast<char>('0' + value % 10));
    }

    // "mm/yy" or "dd/mm/yy"; the assignments stay within the short-string buffer.
    void SetLabel(std::string& label, int day, int month, int year)
    {
        label.clear();
        if (day > 0) {
            PutTwoDigits(label, day);
            label.push_back('/');
        }
        PutTwoDigits(label, month);
        label.push_back('/');
        PutTwoDigits(label, year);
    }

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
        if (!LocalDate(startDate, day, month, year)) {
            for (int j = 1; j <= n; ++j)
                schedule.labels[j].clear();
            return;
        }
        if (frequencyCode == kMonthly) {
            // Only the month and a year counter move; the day of the running date (capped
            // at 28) never reaches the label.
            for (int j = 1; j <= n; ++j) {
                SetLabel(schedule.labels[j], 0, month, year);
                if (++month > 12) {
                    month = 1;
                    ++year;
                }
            }
            return;
        }
        SetLabel(schedule.labels[1], day, month, year);
        // PeriodsPerYear gives an unknown code twelve rows a year, yet only its first row is dated
        // here; the rest are cleared so that a reused schedule keeps no old labels.
        if (frequencyCode != kWeekly && frequencyCode != kBiWeekly) {
            for (int j = 2; j <= n; ++j)
                schedule.labels[j].clear();
            return;
        }
        // 64-bit seconds: the local dates simply run on past January 2038.
        const std::int64_t step = frequencyCode == kWeekly ? 604800 : 1209600;
        std::int64_t running = startDate;
        for (int j = 2; j <= n; ++j) {
            running += step;
            if (LocalDate(running, day, month, year))
                SetLabel(schedule.labels[j], day, month, year);
            else
                schedule.labels[j].clear();
        }
    }

} // namespace

double PaymentFromPrincipal(double principal, const LoanTerms& terms)
{
    if (terms.annualRate == 0)
        return principal / PaymentCount(terms);
    const RateFactors f = Factors(terms);
    // Divides by the present value of 1 paid each period, (1 - 1/g) / (e / p). 150,000 at 10 %
    // over 25 years, monthly and without the Canadian conversion, gives 1,363.05.
    return principal / ((1 - 1 / f.g) / f.e) / f.p;
}

double PrincipalFromPayment(double payment, const LoanTerms& terms)
{
    if (terms.annualRate == 0)
        return PaymentCount(terms) * payment;
    const RateFactors f = Factors(terms);
    return (1 - 1 / f.g) / f.e * payment * f.p;
}

// The arrays must hold PaymentCount + 1 entries: row 0 is the opening state and rows 1 to n follow
// the payments. Entries past n keep what they held.
void BuildSchedule(AmortizationSchedule& schedule, double principal, double payment,
    const LoanTerms& terms, std::int64_t startDate)
{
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
        const double base = 1 + e / p;
        // The present value of the payments still due; the balance before payment j is
        // the same formula one payment earlier, so each row needs one power.
        auto dueValue = [&](int due) { return payment * p * (1 - std::pow(base, -due)) / e; };
        double before = dueValue(n);
        for (int j = 1; j <= n; ++j) {
            const double after = dueValue(n - j);
            // Comes from the payments left, not from the principal passed, so the last row, with
            // none due, is exactly 0. In the 150,000 example row 1 splits into about 1,250.00
            // interest and 113.05 principal.
            schedule.balance[j] = after;
            schedule.principalPart[j] = before - after;
            schedule.interestPart[j] = payment - schedule.principalPart[j];
            schedule.interestToDate[j] = j * payment - (principal - after);
            before = after;
        }
        // The loop measures against the principal passed, which differs a little from dueValue(n)
        // when the payment was rounded; row 1 takes its own interest so both columns start equal.
        schedule.interestToDate[1] = schedule.interestPart[1];
    }

    FillLabels(schedule, terms.frequencyCode, startDate);
}

} // namespace tallymere
