#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/support/Dates.h"

// Paying off several debts from one monthly budget. Money is whole cents; a rate is the
// nominal yearly rate in percent, kept to the millionth of a percent.
//
// Each month, for every debt that still has a balance:
//   1. interest: balance x rate / 1,200, to the cent (halves away from zero), added;
//   2. the minimum: min(minimum, balance) paid;
// then 3. what is left of the budget goes to the debts in the method's order, each
// getting min(rest, balance) until the rest is spent. A debt paid off in a month passes
// what is left on, and its minimum stays in the budget for the others (the roll-over).
// "Minimums only" has no budget: each debt is paid its minimum alone until it is gone.
namespace tallymere {

inline constexpr int kMaxDebts = 20;
inline constexpr int kMaxDebtMonths = 1200;
// The largest balance, minimum and budget a user may give: 100,000,000.00.
inline constexpr std::int64_t kMaxDebtCents = 10'000'000'000;
inline constexpr double kMaxDebtRate = 1000; // percent a year
// A balance that grows past this (10,000,000,000,000.00) is never paid: the plan stops.
inline constexpr std::int64_t kRunawayCents = 1'000'000'000'000'000;

struct Debt
{
    std::string name;
    std::int64_t balance = 0; // cents
    double rate = 0; // percent a year
    std::int64_t minimum = 0; // cents a month
    bool operator==(const Debt&) const = default;
};

enum class DebtMethod : std::int32_t
{
    Snowball = 0,
    Avalanche = 1,
    Own = 2,
    Minimums = 3,
};

inline constexpr int kDebtMethodCount = 4;
inline constexpr std::array<DebtMethod, kDebtMethodCount> kDebtMethods
    = { DebtMethod::Snowball, DebtMethod::Avalanche, DebtMethod::Own, DebtMethod::Minimums };

// "snowball", "avalanche", "own", "minimums" and back; nullopt for any other word.
const char* DebtMethodWord(DebtMethod method);
std::optional<DebtMethod> DebtMethodFromWord(std::string_view word);

// The order the budget's rest goes in, as indexes into debts. Snowball: ascending
// balance, ties the higher rate first, then as listed; avalanche: descending rate, ties
// the smaller balance first, then as listed; own order and minimums only: as listed.
std::vector<int> DebtOrder(std::span<const Debt> debts, DebtMethod method);

// A debt's first month's interest, to the cent.
std::int64_t MonthInterest(std::int64_t balance, double rate);

// Months are counted from a first month, month 1. A calendar month is held as
// year x 12 + (month - 1).
constexpr std::int32_t MonthIndex(int year, int month)
{
    return year * 12 + (month - 1);
}
std::string MonthText(std::int32_t monthIndex); // "2027-01"
// Exactly "YYYY-MM", year 1900..9999; nullopt otherwise.
std::optional<std::int32_t> ParseMonthText(std::string_view text);

struct DebtResult
{
    std::optional<int> month; // the month it is paid off; nullopt: not within 1,200
    std::int64_t interest = 0;
};

// One method's plan. months is the debt-free month, nullopt when some debt is not paid
// within 1,200 months (or its balance runs away); interest and paid then count the
// months the plan ran (monthsRun).
struct DebtOutcome
{
    DebtMethod method = DebtMethod::Snowball;
    std::optional<int> months;
    int monthsRun = 0;
    std::int64_t interest = 0;
    std::int64_t paid = 0;
    std::vector<DebtResult> debts;
    // With DebtDetail::Rows, monthsRun x debts payments, month by month; with Balances
    // or Rows, each month's total balance after its payments.
    std::vector<std::int64_t> payments;
    std::vector<std::int64_t> balances;

    std::int64_t Payment(int month, std::size_t debt) const
    {
        return payments[static_cast<std::size_t>(month - 1) * debts.size() + debt];
    }
};

// What a plan keeps of its months besides the totals.
enum class DebtDetail
{
    Totals,
    Balances, // each month's total balance (a chart)
    Rows, // and each month's payments (a schedule)
};

// The plan of one method for usable debts and budget (DebtPlanFault gives no fault).
DebtOutcome PayOffDebts(std::span<const Debt> debts, std::int64_t budget, DebtMethod method,
    DebtDetail detail = DebtDetail::Totals);

// The sum of the minimums.
std::int64_t MinimumsTotal(std::span<const Debt> debts);

// A message with one figure or name in it: the pattern holds "%1" where arg goes, so
// the screen can translate the pattern and put the argument in.
struct DebtMessage
{
    std::string_view pattern;
    std::string arg;
    std::string Text() const; // the pattern with arg in place of "%1"
    bool operator==(const DebtMessage&) const = default;
};

// Every pattern the messages use, for the screen's translations.
inline constexpr std::string_view kNoDebtsMessage = "List at least one debt.";
inline constexpr std::string_view kTooManyDebtsMessage = "At most 20 debts can be listed.";
inline constexpr std::string_view kNamelessDebtMessage = "Every debt needs a name.";
inline constexpr std::string_view kBalanceNotAboveZeroMessage
    = "The balance of the %1 must be above 0.";
inline constexpr std::string_view kBalanceTooLargeMessage
    = "The balance of the %1 must be at most 100,000,000.00.";
inline constexpr std::string_view kNegativeRateMessage = "The rate of the %1 cannot be negative.";
inline constexpr std::string_view kRateTooLargeMessage
    = "The rate of the %1 must be at most 1,000 %.";
inline constexpr std::string_view kNegativeMinimumMessage
    = "The minimum of the %1 cannot be negative.";
inline constexpr std::string_view kMinimumTooLargeMessage
    = "The minimum of the %1 must be at most 100,000,000.00.";
inline constexpr std::string_view kNegativeBudgetMessage = "The budget cannot be negative.";
inline constexpr std::string_view kBudgetTooLargeMessage
    = "The budget must be at most 2,000,000,000.00.";
inline constexpr std::string_view kBudgetShortMessage
    = "The budget must cover the minimum payments: at least %1.";
inline constexpr std::string_view kNeverPaidMessage = "At its minimum, the %1 is never paid off.";

// Why the debts and budget make no plan, in the words the form and tallymere-calc show;
// nullopt when they do: no debt, more than 20, a debt without a name, a balance not
// above 0, a negative rate or minimum, a figure past its limit, a budget short of the
// minimums ("The budget must cover the minimum payments: at least 271.00.").
std::optional<DebtMessage> DebtPlanFault(std::span<const Debt> debts, std::int64_t budget);

// kNeverPaidMessage for each debt whose minimum does not exceed its first month's
// interest, in the list's order.
std::vector<DebtMessage> NeverPaidWarnings(std::span<const Debt> debts);

// "1,234.56": cents with the thousands separated, as the amount edits show money.
std::string GroupedCentsText(std::int64_t cents);

// Money as the store and the command line write it: "1234.56", "-0.05".
std::string CentsText(std::int64_t cents);
// An amount's text to whole cents, halves away from zero: ParseNumberText's numbers
// ("1,234.5"); nullopt for no number or one past +-10,000,000,000,000.
std::optional<std::int64_t> ParseCents(std::string_view text);

// A debt as one text, NAME:BALANCE:RATE:MINIMUM, where in NAME "\:" stands for ":" and
// "\\" for "\". The list of debts is their texts joined by ":", so the settings store
// keeps it in one value.
std::string DebtText(const Debt& debt);
std::string DebtListText(std::span<const Debt> debts);
// The fields of such a text, split at the ":" not escaped, each unescaped; nullopt for a
// "\" before anything but ":" or "\", or a text ending in one.
std::optional<std::vector<std::string>> SplitDebtFields(std::string_view text);
// One debt's text read: the message (one line, naming the text) when it is not four
// fields, a name and three numbers (no sign check: DebtPlanFault's).
struct DebtParse
{
    Debt debt;
    std::string error;
};
DebtParse ParseDebtText(std::string_view text);
// A stored list read back; a damaged list gives nullopt (the form's default stands).
std::optional<std::vector<Debt>> ParseDebtListText(std::string_view text);

} // namespace tallymere
