#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/rates/RateConversion.h"

// The arithmetic of a fixed-rate mortgage or loan: the periodic payment from the
// principal or the principal a payment carries, the Canadian conversion of a quoted
// mortgage rate, and the amortization schedule with one labelled row per payment.
//
// Units: money in currency units, rates in percent as quoted (7.5 is 7.5 %), terms in
// whole years, dates in 64-bit seconds since 1970-01-01 00:00 UTC of which the local
// calendar date is used (the process's time zone). No value is rounded here; rounding
// happens only in display.
namespace tallymere {

// Payment frequency codes as the document and the files hold them (`frequency`). Any
// other value is treated as monthly.
enum PaymentFrequency : std::int32_t
{
    kWeekly = 5,
    kBiWeekly = 6,
    kMonthly = 7,
};

inline constexpr int kMinTermYears = 1;
inline constexpr int kMaxTermYears = 30;
// 30 years of weekly payments.
inline constexpr int kMaxPayments = kMaxTermYears * 52;
// Row 0 holds the opening balance, rows 1..N the payments.
inline constexpr int kScheduleCapacity = kMaxPayments + 1;

// 52 for weekly, 26 for bi-weekly, 12 for monthly and for any other code.
int PeriodsPerYear(std::int32_t frequencyCode);

// "weekly", "bi-weekly", "monthly"; any other code "monthly".
const char* FrequencyWord(std::int32_t frequencyCode);

// The word the form shows when it opens: as FrequencyWord, but "Monthly" for a code
// other than 5, 6 and 7 (a quirk kept on purpose: the stored code was not one of ours).
const char* FrequencyWordAtOpening(std::int32_t frequencyCode);

// A term in years clamped to 1..30.
int ClampTermYears(std::int64_t termYears);

// What the payment formulas take: the quoted rate and how it is to be read.
struct LoanTerms
{
    double annualRate = 0; // percent as quoted
    int termYears = 25; // clamped to 1..30 wherever it is used
    std::int32_t frequencyCode = kMonthly;
    bool isCanada = false; // rate compounded twice a year; applies to mortgages only
    bool isLoan = false; // loan mode: the rate is never converted
    // A Canadian rate compounded exactly twice a year at every payment frequency (the
    // preference), instead of CanadianMortgageRate's long-standing rule.
    bool canadianExact = false;
};

// The annual rate in percent the formulas use, e / p being the rate per payment
// (MortgageNominalPercent): the Canadian conversion for a Canadian mortgage, the quoted
// rate otherwise (and for a zero rate).
double EffectiveRatePercent(const LoanTerms& terms);

// Number of payments N = termYears x periodsPerYear (term clamped to 1..30).
int PaymentCount(const LoanTerms& terms);

// Periodic payment that repays principal over the term. With e the effective rate as a
// fraction, p the periods per year and g = (1 + e/p)^N, evaluated exactly as
// principal / ((1 - 1/g) / e) / p; a quoted rate of exactly 0 gives principal / N.
double PaymentFromPrincipal(double principal, const LoanTerms& terms);

// Principal that the periodic payment repays over the term: (1 - 1/g) / e x payment x p;
// a quoted rate of exactly 0 gives N x payment.
double PrincipalFromPayment(double payment, const LoanTerms& terms);

// The balance that `due` more payments repay: the present value of those payments at
// the effective annual rate e (a fraction, not zero) with periodsPerYear payments a
// year, evaluated as payment x p x (1 - (1 + e/p)^-due) / e. The schedule's balances
// are this value.
double BalanceOfPaymentsDue(double payment, double e, int periodsPerYear, int due);

// The five columns of the schedule and the row labels. Index j is payment j (1..rows);
// index 0 holds the opening balance (balance[0] = principal) and zeros. Entries past
// `rows` are left from earlier fills and mean nothing.
struct AmortizationSchedule
{
    int rows = 0; // N, at most kMaxPayments
    int periodsPerYear = 12;
    std::array<double, kScheduleCapacity> interestPart {}; // interest in payment j
    std::array<double, kScheduleCapacity> principalPart {}; // principal repaid by payment j
    std::array<double, kScheduleCapacity> balance {}; // owed after payment j
    std::array<double, kScheduleCapacity> interestToDate {}; // interest in payments 1..j
    std::array<double, kScheduleCapacity> totalToDate {}; // j x payment
    // Row heading of payment j: "mm/yy" monthly, "dd/mm/yy" weekly and bi-weekly; any
    // other frequency code labels row 1 "dd/mm/yy" and leaves the others empty.
    std::array<std::string, kScheduleCapacity> labels;
};

// The schedule's columns as the grid shows them, left to right, with their headings,
// and the heading over the row labels. The form and tallymere-calc both list them so.
struct ScheduleColumn
{
    const char* heading;
    std::array<double, kScheduleCapacity> AmortizationSchedule::*values;
};
inline constexpr const char* kScheduleRowHeading = "Payment";
std::span<const ScheduleColumn> ScheduleColumns();

// The code of a frequency word as FrequencyWord writes it ("bi-weekly", also
// "biweekly"); nullopt for any other text.
std::optional<std::int32_t> FrequencyFromWord(std::string_view word);

// A schedule row heading: "dd/mm/yy", or "mm/yy" for a day of 0 (monthly rows). The
// label keeps its buffer, so refilling rows allocates nothing.
void SetScheduleLabel(std::string& label, int day, int month, int year);

// Refills schedule for the given principal and payment (neither is recomputed: the
// caller passes the pair it shows). startDate is the date of the first payment.
// Monthly labels cap the day at 28 and step the month with a year counter; weekly and
// bi-weekly labels are the local dates 7 or 14 days apart, correct past 2038.
void BuildSchedule(AmortizationSchedule& schedule, double principal, double payment,
    const LoanTerms& terms, std::int64_t startDate);

} // namespace tallymere
