#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/mortgage/Amortization.h"
#include "core/mortgage/MortgageFigures.h"
#include "core/support/Dates.h"

// The prepayment and rate-change planner behind the "Extra Payments and Rate Changes"
// form and `tallymere-calc plan`: extra payments (regular, yearly, one-time), rate
// changes, the choice between a shorter term and a lower payment, schedules to the cent,
// and accelerated payments. A rate change keeps the payment when the plan keeps the
// payment (rising only as far as needed to end within the term) and re-amortizes what is
// owed over the rest of the term when the plan lowers the payment.
//
// The plan starts from the mortgage or loan as the mortgage form has it after
// Calculate (MortgageFigures: principal, payment, rate, term, frequency, country, start
// date). Without extras, rate changes, cents or acceleration it is that form's schedule,
// balance for balance.
//
// Units: money in currency units, rates in percent as quoted (10.0 is 10 %), payments
// counted from 1. Payment k is dated 7 (k - 1) days after the start date (weekly),
// 14 (k - 1) days (bi-weekly), or k - 1 months on the same day of the month, the
// month's last day where it is shorter (monthly).
namespace tallymere {

struct CCorvaleDoc;
struct ViewWorkingCopy;

// A one-time extra or a rate change: on a payment number, or on the first payment dated
// on or after a date.
struct PlanEntry
{
    double value = 0; // an amount in currency units, or an annual rate in percent
    std::int32_t payment = 0; // 1..N; 0 for a dated entry
    std::optional<CalendarDate> date;
    bool operator==(const PlanEntry&) const = default;
};

// The plan's own figures, kept in the store's mortgagePlan or loanPlan section.
struct PlanFigures
{
    double regularExtra = 0; // added to every payment from regularFrom on
    std::int32_t regularFrom = 1;
    double yearlyExtra = 0; // added to payment yearlyPayment of every plan year
    std::int32_t yearlyPayment = 1; // 1..periods per year
    std::vector<PlanEntry> onceExtras; // on the same payment they add up
    std::vector<PlanEntry> rateChanges; // on the same payment the later one holds
    bool recast = false; // keep the term and lower the payment, instead of shortening
    bool cents = false; // balances, payments and interest in whole cents
    bool accelerated = false; // weekly and bi-weekly only: a quarter or half of monthly
    // What the plan was made for: the payment frequency and the first payment's date as
    // YYYYMMDD; 0 when not known (a plan from an older store, or the command line).
    std::int32_t madeForFrequency = 0;
    std::int32_t madeForStart = 0;
    bool operator==(const PlanFigures&) const = default;
};

// When the mortgage's frequency or first payment date is no longer what the plan was made
// for, the plan's payment numbers move so the entries keep their meaning: an entry given
// by payment number (and the regular extra's first payment) moves to the payment on or
// after the date it stood for (one whose date falls before the new start becomes that
// dated entry, outside the mortgage), and the yearly extra keeps its month. Dated entries
// keep their dates. The plan is then made for the mortgage as it is.
struct PlanMoves
{
    int entriesMoved = 0; // one-time extras and rate changes given by payment number
    bool regularFromMoved = false;
    bool yearlyMoved = false;
    std::int32_t fromFrequency = 0; // what the plan was made for
    CalendarDate fromStart;
    bool Any() const { return entriesMoved > 0 || regularFromMoved || yearlyMoved; }
};
PlanMoves MovePlanToMortgage(PlanFigures& plan, const MortgageFigures& mortgage);

// A plan is attached to the mortgage when it differs from the empty plan in any figure.
bool PlanIsAttached(const PlanFigures& plan);

// The mortgage's (isLoan false) or the loan's plan from the document or the view's
// working copy, and back.
PlanFigures PlanFiguresFrom(const CCorvaleDoc& doc, bool isLoan);
PlanFigures PlanFiguresFrom(const ViewWorkingCopy& work, bool isLoan);
void TakePlanFigures(const PlanFigures& plan, bool isLoan, CCorvaleDoc& doc);
void TakePlanFigures(const PlanFigures& plan, bool isLoan, ViewWorkingCopy& work);

// The store's text of an entry list: "HUNDREDTHS@N" or "HUNDREDTHS@YYYY-MM-DD" joined
// by ";" (money and rates as whole hundredths, as every stored figure), "" for none.
// The reader skips a part it cannot read and reads at most kMaxPlanEntries.
inline constexpr std::size_t kMaxPlanEntries = 1000;
std::string PlanEntriesText(const std::vector<PlanEntry>& entries);
std::vector<PlanEntry> ReadPlanEntries(std::string_view text);

// The command-line forms of a plan's values.
enum class PlanValueKind
{
    RegularExtra, // AMOUNT[@FROM], FROM 1 when left out
    YearlyExtra, // AMOUNT@K
    OnceExtra, // AMOUNT@N or AMOUNT@YYYY-MM-DD
    RateChange, // RATE@N or RATE@YYYY-MM-DD
};

// A value read from its text: the entry (for the two regular kinds, payment holds FROM
// or K), or one line of error text. Numbers are plain decimals (no nan or inf, no
// negative amount or rate); a payment number is a positive integer and a date a
// calendar date. Ranges that depend on the mortgage are PlanProblem's.
struct PlanValue
{
    PlanEntry entry;
    std::string error; // empty when the text was read
};
PlanValue ParsePlanValue(PlanValueKind kind, std::string_view text);

// The first reason the plan cannot be run on the mortgage as the command line gives it,
// or "": a payment number outside 1..N, a date before the start date or after the last
// payment, K outside 1..the periods per year, acceleration of monthly payments or together with
// recast, a negative or non-finite figure.
std::string PlanProblem(const PlanFigures& plan, const MortgageFigures& mortgage);

// Payment dates and the payment a date falls on.
CalendarDate PlanStartDate(const MortgageFigures& mortgage);
CalendarDate PlanPaymentDate(const CalendarDate& start, std::int32_t frequencyCode, int payment);
// The first payment dated on or after date, counted from 1; 0 for a date before start.
int FirstPaymentOnOrAfter(
    const CalendarDate& start, std::int32_t frequencyCode, const CalendarDate& date);
// Where an entry falls in a plan of N payments. This, with the two checks below it, is
// the one rule by which the form marks an entry out of the plan and tallymere-calc
// refuses it: a date on the first payment's day is in, as is a date on payment N's.
enum class PlanPlace
{
    InPlan,
    BeforeStart, // a date before the first payment
    AfterLastPayment, // a date after payment N
    NumberOutside, // a payment number outside 1..N
};
PlanPlace PlanEntryPlace(const PlanEntry& entry, const CalendarDate& start,
    std::int32_t frequencyCode, int totalPayments);
// The regular extra's first payment, 1..N; the yearly extra's payment of the year,
// 1..the periods a year (12 on a monthly plan).
bool RegularFromInPlan(std::int32_t from, int totalPayments);
bool YearlyPaymentInPlan(std::int32_t payment, int periodsPerYear);
// The payment number the entry falls on, or 0 when it is out of the plan of N payments
// (PlanEntryPlace is not InPlan).
int PlanEntryPayment(const PlanEntry& entry, const CalendarDate& start, std::int32_t frequencyCode,
    int totalPayments);

// Weekly and bi-weekly payments: dated by days, and the ones that can be accelerated.
bool IsWeekBased(std::int32_t frequencyCode);
// An amount or rate the plan can use: finite, not negative.
bool UsablePlanAmount(double value);
// The when of an entry as its text, the payment number or "YYYY-MM-DD", and read back
// from such a text (false when it is neither, the entry left as it was).
std::string PlanWhenText(const PlanEntry& entry);
bool ReadPlanWhen(std::string_view text, PlanEntry& entry);
// As the form reads a when it is typed: a payment number, an ISO date, or a date as the
// schedule's rows head it: DD/MM/YY (or DD/MM/YYYY) for weekly and bi-weekly payments,
// MM/YY (or MM/YYYY) for monthly ones, the month read as its first day (the payment of
// that month). A two-digit year is the one within 50 years of the start's.
bool ReadPlanWhen(
    std::string_view text, PlanEntry& entry, std::int32_t frequencyCode, const CalendarDate& start);

// An entry as the arithmetic applies it: on payment number `payment`.
struct PlanEvent
{
    int payment = 0;
    double value = 0;
};

// The rate in effect from a payment on.
struct PlanRatePeriod
{
    int firstPayment = 1;
    double annualRate = 0; // percent as quoted
    double ratePerPayment = 0; // a fraction: the converted rate / 100 / periods per year
    double payment = 0; // the scheduled payment from firstPayment on
    bool paymentRose = false; // kept-payment plan: raised to end within the term
};

// The plan's schedule. Index k is payment k (1..rows); index 0 holds the opening
// balance (balance[0] = principal) and zeros. In cents mode every figure is a whole
// number of cents.
struct PlanSchedule
{
    int rows = 0; // payments until the balance is paid, at most totalPayments
    int totalPayments = 0; // N of the term
    int periodsPerYear = 12;
    double scheduledPayment = 0; // P at the first payment
    double paymentAfterChanges = 0; // P after the last recast or rate change
    int lastChange = 0; // the payment of the last recast or rate change; 0 for none
    std::vector<double> payment; // p_k: the scheduled payment paid (all that is due at N)
    std::vector<double> extra; // x_k
    std::vector<double> interest; // I_k
    std::vector<double> principal; // p_k + x_k - I_k
    std::vector<double> balance; // B_k
    std::vector<CalendarDate> dates; // dates[k]; left empty for the plain plan
    std::vector<PlanRatePeriod> ratePeriods; // the start's rate, then each change applied
    double totalInterest = 0;
    double lastPayment = 0; // p + x of the last row
    bool cents = false;
    // The one-time extras and rate changes in the plan, in payment order.
    std::vector<PlanEvent> extraEvents;
    std::vector<PlanEvent> rateEvents;
};

enum class PlanVariant
{
    WithPlan,
    // No extras and not accelerated; rate changes, the mode and cents kept.
    Plain,
};

// Refills out with the plan on the mortgage. Entries out of the plan, recast of an
// accelerated plan, and acceleration of a monthly plan are left out. Once
// out has grown to the term, refilling allocates nothing.
void BuildPlan(PlanSchedule& out, const MortgageFigures& mortgage, const PlanFigures& plan,
    PlanVariant variant = PlanVariant::WithPlan);

// The figures of the plan's results and of the plain plan beside it.
struct PlanResults
{
    int payments = 0;
    CalendarDate payoffDate;
    double lastPayment = 0;
    double totalInterest = 0;
    double scheduledPayment = 0;
    double paymentAfterChanges = 0; // the scheduled payment after the last recast or rate change
    int lastChange = 0; // 0: no recast or rate change
    std::vector<PlanEvent> paymentRises; // where a kept payment rose, and to what
    int plainPayments = 0;
    double plainInterest = 0;
    int paymentsSaved = 0;
    double interestSaved = 0;
};
PlanResults ResultsOf(const PlanSchedule& plan, const PlanSchedule& plain);

// "Payment", "Extra", "Interest", "Principal", "Balance": the grid's columns after the
// date; the CSV export and tallymere-calc list them so.
std::vector<std::string> PlanColumnHeadings();

} // namespace tallymere
