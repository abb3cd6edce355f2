/*
 * Simulates paying off a set of debts month by month, and converts debts, amounts and months to
 * and from text. Money is held in whole cents and rates in whole millionths of a percent, so the
 * simulation itself uses no floating point. DebtPlanFault is the gate before PayOffDebts: its
 * limits on count, sizes and rate keep the sums in range, and a budget below the minimums is
 * refused there, not in the simulation. The text functions come in pairs, so that what
 * DebtListText writes ParseDebtListText can split again, escaped names included.
 */
#include "core/debts/DebtPlan.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <numeric>

#include "core/support/AmountText.h"
#include "core/support/NumberText.h"

namespace tallymere {

namespace {

// The rate in millionths of a percent, so that interest is worked in whole numbers and a
// half cent rounds the same way on every machine.
constexpr std::int64_t kRateUnits = 1'000'000;
// balance x rate units / kInterestDivisor is a month's interest in cents.
constexpr std::int64_t kInterestDivisor = 1200 * kRateUnits;

// Amounts past this are no amounts at all; their cents would lose digits in a double.
constexpr double kLargestAmount = 1e13;

// Rounding removes the binary error of the product: 19.875 becomes exactly 19,875,000.
std::int64_t RateUnits(double rate)
{
    return std::llround(rate * static_cast<double>(kRateUnits));
}

__extension__ typedef __int128 WideCents;

// Added before the truncating division, this makes it round to nearest: 50 cents at 12 percent is
// 600,000,000, plus this 600,000,000, which divides to 1 cent.
constexpr std::int64_t kHalfDivisor = kInterestDivisor / 2;

// The largest balance whose product with the rate fits in 64 bits, so the month's sum
// needs no wide division (checked once a debt, not once a month).
std::int64_t NarrowLimit(std::int64_t rateUnits)
{
    // Keeps a zero rate out of the division below; its product is 0 for any balance, so there is
    // no limit.
    if (rateUnits <= 0)
        return std::numeric_limits<std::int64_t>::max();
    // Room for kHalfDivisor is taken off first, because it is added to the product before the
    // division.
    return (std::numeric_limits<std::int64_t>::max() - kHalfDivisor) / rateUnits;
}

// balance x rate units / kInterestDivisor, halves away from zero, for balance >= 0.
inline std::int64_t RoundedInterest(
    std::int64_t balance, std::int64_t rateUnits, std::int64_t narrowLimit)
{
    // Unsigned: both are at least 0, and an unsigned division by a constant is the
    // shorter sequence.
    if (balance <= narrowLimit)
        return static_cast<std::int64_t>(
            (static_cast<std::uint64_t>(balance) * static_cast<std::uint64_t>(rateUnits)
                + static_cast<std::uint64_t>(kHalfDivisor))
            / static_cast<std::uint64_t>(kInterestDivisor));
    // Past the limit the product needs 128 bits; the result is the same formula, only slower.
    const WideCents n = static_cast<WideCents>(balance) * rateUnits + kHalfDivisor;
    return static_cast<std::int64_t>(n / kInterestDivisor);
}

// Puts a backslash before the two characters that SplitDebtFields treats specially, so a name like
// A:B survives as one field, written A\:B.
std::string EscapedName(std::string_view name)
{
    std::string out;
    for (const char c : name) {
        if (c == ':' || c == '\\')
            out += '\\';
        out += c;
    }
    return out;
}

std::string RateText(double rate)
{
    char buf[40];
    const auto end = std::to_chars(buf, buf + sizeof buf, rate).ptr;
    return std::string(buf, end);
}

} // namespace

const char* DebtMethodWord(DebtMethod method)
{
    switch (method) {
    case DebtMethod::Snowball:
        return "snowball";
    case DebtMethod::Avalanche:
        return "avalanche";
    case DebtMethod::Own:
        return "own";
    case DebtMethod::Minimums:
        break;
    }
    return "minimums";
}

std::optional<DebtMethod> DebtMethodFromWord(std::string_view word)
{
    for (const DebtMethod m : kDebtMethods) {
        if (word == DebtMethodWord(m))
            return m;
    }
    return std::nullopt;
}

// Returns indexes into debts in the order in which spare money is given out. Snowball takes the
// smallest balance first and breaks ties by the higher rate; avalanche does the reverse. The sorts
// are stable, so full ties keep the user's order, and the other methods keep it throughout.
std::vector<int> DebtOrder(std::span<const Debt> debts, DebtMethod method)
{
    std::vector<int> order(debts.size());
    std::iota(order.begin(), order.end(), 0);
    const auto at = [&debts](int i) -> const Debt& { return debts[static_cast<std::size_t>(i)]; };
    if (method == DebtMethod::Snowball) {
        std::stable_sort(order.begin(), order.end(), [&at](int a, int b) {
            if (at(a).balance != at(b).balance)
                return at(a).balance < at(b).balance;
            // Compared in rate units, so rates that earn the same interest also count as equal
            // here.
            return RateUnits(at(a).rate) > RateUnits(at(b).rate);
        });
    } else if (method == DebtMethod::Avalanche) {
        std::stable_sort(order.begin(), order.end(), [&at](int a, int b) {
            if (RateUnits(at(a).rate) != RateUnits(at(b).rate))
                return RateUnits(at(a).rate) > RateUnits(at(b).rate);
            return at(a).balance < at(b).balance;
        });
    }
    return order;
}

// One month's interest in cents, by the same rounding as the simulation: 100,000 cents at 12
// percent gives 1,000. Nothing is charged on a balance of zero or less.
std::int64_t MonthInterest(std::int64_t balance, double rate)
{
    if (balance <= 0)
        return 0;
    const std::int64_t units = RateUnits(rate);
    return RoundedInterest(balance, units, NarrowLimit(units));
}

// The index is year x 12 + month - 1, so 24300 gives "2025-01" and 24321 gives "2026-10".
std::string MonthText(std::int32_t monthIndex)
{
    const int year = monthIndex / 12;
    const int month = monthIndex % 12 + 1;
    std::string text = std::to_string(year);
    while (text.size() < 4)
        text.insert(text.begin(), '0');
    return text + (month < 10 ? "-0" : "-") + std::to_string(month);
}

// Accepts exactly four digits, a hyphen and two digits, with no blanks around them; "2025-1" is
// refused for its length.
std::optional<std::int32_t> ParseMonthText(std::string_view text)
{
    if (text.size() != 7 || text[4] != '-')
        return std::nullopt;
    int year = 0;
    int month = 0;
    for (std::size_t i = 0; i < 7; ++i) {
        if (i == 4)
            continue;
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        (i < 4 ? year : month) = (i < 4 ? year : month) * 10 + (text[i] - '0');
    }
    if (year < kFirstCalendarYear || month < 1 || month > 12)
        return std::nullopt;
    return MonthIndex(year, month);
}

// Each month charges interest, pays every open debt its minimum, then hands what is left of the
// budget down the order. It expects debts and a budget that passed DebtPlanFault. months is set
// only if every debt is cleared; monthsRun tells how far the run got either way.
DebtOutcome PayOffDebts(
    std::span<const Debt> debts, std::int64_t budget, DebtMethod method, DebtDetail detail)
{
    const bool withRows = detail == DebtDetail::Rows;
    const bool withBalances = detail != DebtDetail::Totals;
    const std::size_t n = debts.size();
    DebtOutcome out;
    out.method = method;
    out.debts.resize(n);
    // The month's loop reads plain arrays, and only the debts not yet paid off.
    std::vector<std::int64_t> balance(n);
    std::vector<std::int64_t> minimum(n);
    std::vector<std::int64_t> rateUnits(n);
    std::vector<std::int64_t> narrowLimit(n);
    std::vector<std::int64_t> interest(n);
    // The first openCount entries are the indexes of debts still owed; the entries after them are
    // stale.
    std::vector<std::size_t> open(n);
    for (std::size_t i = 0; i < n; ++i) {
        balance[i] = debts[i].balance;
        minimum[i] = debts[i].minimum;
        rateUnits[i] = RateUnits(debts[i].rate);
        narrowLimit[i] = NarrowLimit(rateUnits[i]);
        open[i] = i;
    }
    std::size_t openCount = n;
    const std::vector<int> order = DebtOrder(debts, method);
    const bool extra = method != DebtMethod::Minimums;
    std::vector<std::int64_t> scratch(n);
    // Room for the longest plan at once: a growing copy would cost more than the plan.
    if (withRows)
        out.payments.reserve(n * kMaxDebtMonths);
    if (withBalances)
        out.balances.reserve(kMaxDebtMonths);
    for (int m = 1; m <= kMaxDebtMonths && openCount > 0; ++m) {
        std::int64_t* paidNow = scratch.data();
        if (withRows) {
            // payments grows by one block of n per month, zeroed by resize, so debt i in month m
            // is at (m - 1) x n + i. The pointer is taken after the resize, which could otherwise
            // move the storage under it.
            out.payments.resize(out.payments.size() + n);
            paidNow = out.payments.data() + out.payments.size() - n;
        } else {
            std::fill(scratch.begin(), scratch.end(), 0);
        }
        std::int64_t spent = 0;
        std::int64_t mostOwed = 0;
        bool someonePaidOff = false;
        for (std::size_t k = 0; k < openCount; ++k) {
            const std::size_t i = open[k];
            const std::int64_t charged = RoundedInterest(balance[i], rateUnits[i], narrowLimit[i]);
            const std::int64_t owed = balance[i] + charged;
            // Never more than is owed, interest included. A balance of 1,000.00 at 12 percent owes
            // 1,010.00, so a minimum of 50.00 leaves 960.00.
            const std::int64_t pay = std::min(minimum[i], owed);
            balance[i] = owed - pay;
            interest[i] += charged;
            paidNow[i] = pay;
            spent += pay;
            mostOwed = std::max(mostOwed, owed);
            someonePaidOff |= owed == pay;
        }
        if (extra) {
            // The budget stays the same as debts disappear, so a cleared debt's minimum passes to
            // the others. With a budget of 300 and minimums of 50 and 100, 150 is spare; once the
            // first debt is gone, 200 is.
            std::int64_t rest = budget - spent;
            // Goes on down the order while money is left, so one month can clear several debts.
            for (std::size_t k = 0; k < n && rest > 0; ++k) {
                const auto i = static_cast<std::size_t>(order[k]);
                if (balance[i] <= 0)
                    continue;
                const std::int64_t pay = std::min(rest, balance[i]);
                balance[i] -= pay;
                paidNow[i] += pay;
                rest -= pay;
                spent += pay;
                someonePaidOff |= balance[i] == 0;
            }
        }
        if (someonePaidOff) {
            // The last open entry is moved into the cleared one's place, so k stays put to test
            // the newcomer. This shuffles open, which does no harm: minimums do not depend on
            // order, and the spare money follows order instead.
            for (std::size_t k = 0; k < openCount;) {
                const std::size_t i = open[k];
                if (balance[i] > 0) {
                    ++k;
                    continue;
                }
                out.debts[i].month = m;
                open[k] = open[--openCount];
            }
        }
        out.paid += spent;
        out.monthsRun = m;
        if (withBalances) {
            std::int64_t total = 0;
            for (std::size_t k = 0; k < openCount; ++k)
                total += balance[open[k]];
            out.balances.push_back(total);
        }
        // A debt whose interest outruns its payments compounds every month; stopping here keeps
        // the amounts from growing on through all the remaining months. The month has already been
        // recorded.
        if (mostOwed > kRunawayCents)
            break;
    }
    for (std::size_t i = 0; i < n; ++i) {
        out.debts[i].interest = interest[i];
        out.interest += interest[i];
    }
    if (openCount == 0)
        out.months = out.monthsRun;
    return out;
}

std::int64_t MinimumsTotal(std::span<const Debt> debts)
{
    std::int64_t total = 0;
    for (const Debt& d : debts)
        total += d.minimum;
    return total;
}

std::string DebtMessage::Text() const
{
    std::string out(pattern);
    // Only the first %1 is replaced, and the inserted text is not searched again, so a debt named
    // "%1" is harmless.
    if (const std::size_t at = out.find("%1"); at != std::string::npos)
        out.replace(at, 2, arg);
    return out;
}

// Returns the first fault, or nullopt when the figures can be planned. Names are checked before
// the other figures of a debt, since those messages quote them.
std::optional<DebtMessage> DebtPlanFault(std::span<const Debt> debts, std::int64_t budget)
{
    const auto fault = [](std::string_view pattern, std::string arg = {}) {
        return std::optional<DebtMessage>(DebtMessage { pattern, std::move(arg) });
    };
    if (debts.empty())
        return fault(kNoDebtsMessage);
    if (debts.size() > static_cast<std::size_t>(kMaxDebts))
        return fault(kTooManyDebtsMessage);
    for (const Debt& d : debts) {
        if (d.name.empty())
            return fault(kNamelessDebtMessage);
        if (d.balance <= 0)
            return fault(kBalanceNotAboveZeroMessage, d.name);
        if (d.balance > kMaxDebtCents)
            return fault(kBalanceTooLargeMessage, d.name);
        // isfinite is needed for NaN, which would pass both comparisons with the limits.
        if (!std::isfinite(d.rate) || d.rate < 0)
            return fault(kNegativeRateMessage, d.name);
        if (d.rate > kMaxDebtRate)
            return fault(kRateTooLargeMessage, d.name);
        if (d.minimum < 0)
            return fault(kNegativeMinimumMessage, d.name);
        if (d.minimum > kMaxDebtCents)
            return fault(kMinimumTooLargeMessage, d.name);
    }
    if (budget < 0)
        return fault(kNegativeBudgetMessage);
    if (budget > kMaxDebtCents * kMaxDebts)
        return fault(kBudgetTooLargeMessage);
    // Summed only after the count and each minimum are known to be within limits, so the total
    // cannot run away. A budget equal to the minimums is enough.
    const std::int64_t minimums = MinimumsTotal(debts);
    if (budget < minimums)
        return fault(kBudgetShortMessage, GroupedCentsText(minimums));
    return std::nullopt;
}

std::vector<DebtMessage> NeverPaidWarnings(std::span<const Debt> debts)
{
    std::vector<DebtMessage> out;
    for (const Debt& d : debts) {
        // Equality warns too, since a minimum that just covers the interest never lowers the
        // balance. It is no fault, because money beyond the minimums may still clear the debt.
        if (d.minimum <= MonthInterest(d.balance, d.rate))
            out.push_back({ kNeverPaidMessage, d.name });
    }
    return out;
}

std::string GroupedCentsText(std::int64_t cents)
{
    const std::string plain = CentsText(cents);
    const std::size_t point = plain.find('.');
    const std::size_t first = plain[0] == '-' ? 1 : 0;
    std::string out = plain.substr(point);
    std::size_t digits = 0;
    // Walks the whole part from right to left, putting a comma in only when another digit follows:
    // 1234567 cents is "12345.67" and becomes "12,345.67". The sign is left out of the walk, so it
    // never gets a comma after it.
    for (std::size_t i = point; i-- > first;) {
        if (digits > 0 && digits % 3 == 0)
            out.insert(out.begin(), ',');
        out.insert(out.begin(), plain[i]);
        ++digits;
    }
    if (first)
        out.insert(out.begin(), '-');
    return out;
}

std::string CentsText(std::int64_t cents)
{
    // Unsigned, so that the most negative number has its size.
    const std::uint64_t size
        = cents < 0 ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
    std::string fraction = std::to_string(size % 100);
    if (fraction.size() < 2)
        fraction.insert(fraction.begin(), '0');
    // The sign is written apart from the size, because -5 cents has a whole part of 0 and must
    // still read "-0.05".
    return (cents < 0 ? "-" : "") + std::to_string(size / 100) + "." + fraction;
}

std::optional<std::int64_t> ParseCents(std::string_view text)
{
    const std::optional<double> v = ParseNumberText(text);
    // The limit of 1e13 is 1e15 cents, which a double holds exactly and 64 bits hold easily.
    if (!v || std::fabs(*v) > kLargestAmount)
        return std::nullopt;
    const std::string digits = HundredthsDigits(*v);
    if (digits.empty())
        return 0;
    std::int64_t cents = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), cents);
    return *v < 0 ? -cents : cents;
}

// Writes the stored form, for example "Card:1250.00:19.875:35.00". Amounts go out without
// thousands commas.
std::string DebtText(const Debt& debt)
{
    return EscapedName(debt.name) + ":" + CentsText(debt.balance) + ":" + RateText(debt.rate) + ":"
        + CentsText(debt.minimum);
}

// Debts are joined with the same colon that separates their fields, so the reader finds where one
// ends only by counting in fours.
std::string DebtListText(std::span<const Debt> debts)
{
    std::string out;
    for (const Debt& d : debts) {
        if (!out.empty())
            out += ':';
        out += DebtText(d);
    }
    return out;
}

// Splits at bare colons and removes the escapes: A\:B:5 gives "A:B" and "5". There is at least one
// field even for empty text, and a backslash before anything but a colon or backslash, or at the
// end, fails the whole text.
std::optional<std::vector<std::string>> SplitDebtFields(std::string_view text)
{
    std::vector<std::string> fields(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\') {
            if (i + 1 == text.size() || (text[i + 1] != ':' && text[i + 1] != '\\'))
                return std::nullopt;
            fields.back() += text[++i];
        } else if (c == ':') {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

namespace {

// Four fields from the list's at: a name and three numbers; the reason otherwise.
std::string ReadDebtFields(const std::vector<std::string>& f, std::size_t at, Debt& debt)
{
    // Filled in before the numbers are read, so after a failure debt holds the name but none of
    // its figures.
    debt.name = f[at];
    const std::optional<std::int64_t> balance = ParseCents(f[at + 1]);
    if (!balance)
        return "its balance is not an amount";
    const std::optional<double> rate = ParseNumberText(f[at + 2]);
    if (!rate)
        return "its rate is not a number";
    const std::optional<std::int64_t> minimum = ParseCents(f[at + 3]);
    if (!minimum)
        return "its minimum is not an amount";
    debt.balance = *balance;
    debt.rate = *rate;
    debt.minimum = *minimum;
    return {};
}

} // namespace

// An empty error means debt is complete. Only the form is checked; ranges are left to
// DebtPlanFault.
DebtParse ParseDebtText(std::string_view text)
{
    DebtParse out;
    const auto fields = SplitDebtFields(text);
    if (!fields)
        out.error = "a \\ in the name stands before : or \\ only";
    else if (fields->size() != 4)
        out.error = "not NAME:BALANCE:RATE:MINIMUM";
    else
        out.error = ReadDebtFields(*fields, 0, out.debt);
    return out;
}

std::optional<std::vector<Debt>> ParseDebtListText(std::string_view text)
{
    std::vector<Debt> debts;
    // No debts is a valid list, but splitting empty text gives one field, which the count of four
    // below would refuse.
    if (text.empty())
        return debts;
    const auto fields = SplitDebtFields(text);
    if (!fields || fields->size() % 4 != 0 || fields->size() / 4 > kMaxDebts)
        return std::nullopt;
    for (std::size_t at = 0; at < fields->size(); at += 4) {
        Debt d;
        // One unreadable debt refuses the whole list, so callers never get part of it.
        if (!ReadDebtFields(*fields, at, d).empty())
            return std::nullopt;
        debts.push_back(std::move(d));
    }
    return debts;
}

} // namespace tallymere
