/*
 * Carries a plan's figures between the stored record and PlanFigures, reads and writes the text of
 * its entries, and checks or renumbers the plan against a mortgage. Reading is split in two: the
 * parsers settle only whether a text is well formed, and PlanProblem then judges the numbers and
 * dates against the term. Stored lists and command-line values go through the same two-argument
 * ReadPlanWhen, while the overload taking a frequency and start adds the grid's slash dates on top
 * of it. Nothing is kept between calls; MovePlanToMortgage compares against the frequency and
 * start recorded in the plan itself, and records the new ones as it runs.
 */
#include "core/mortgage/PrepaymentPlan.h"

#include "core/document/CorvaleDoc.h"
#include "core/document/StoreText.h"
#include "core/document/WorkingCopy.h"
#include "core/mortgage/PlanFields.h"
#include "core/support/NumberText.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <vector>

namespace tallymere {

namespace {

// Record is CCorvaleDoc or ViewWorkingCopy: both hold every line of the plan's table.
template <typename Record> PlanFigures From(const Record& r, bool isLoan)
{
    PlanFigures plan;
    FiguresFromRecord(r, PlanFieldTable(isLoan), plan);
    // The two entry lists are each held as one text, so they are read apart from the figures that
    // the field table covers.
    plan.onceExtras = ReadPlanEntries(*RecordField(r, PlanOnceField(isLoan)));
    plan.rateChanges = ReadPlanEntries(*RecordField(r, PlanRatesField(isLoan)));
    return plan;
}

template <typename Record> void Take(const PlanFigures& plan, bool isLoan, Record& r)
{
    FiguresToRecord(plan, PlanFieldTable(isLoan), r);
    *RecordField(r, PlanOnceField(isLoan)) = PlanEntriesText(plan.onceExtras);
    *RecordField(r, PlanRatesField(isLoan)) = PlanEntriesText(plan.rateChanges);
}

// A payment number: 1 to 9 digits, not 0.
std::optional<std::int32_t> ParsePaymentNumber(std::string_view text)
{
    // Nine digits give at most 999999999, which fits an int32_t, so the loop below cannot
    // overflow. Leading zeros pass ("007" is 7), while a sign or a space is refused.
    if (text.empty() || text.size() > 9)
        return std::nullopt;
    std::int32_t n = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        n = n * 10 + (c - '0');
    }
    if (n < 1)
        return std::nullopt;
    return n;
}

std::string Quoted(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

} // namespace

bool PlanIsAttached(const PlanFigures& plan)
{
    // What the plan was made for is no figure of it.
    PlanFigures figures = plan;
    figures.madeForFrequency = 0;
    figures.madeForStart = 0;
    // Every other field counts, even one without effect by itself: a plan with no extras but
    // regularFrom 2, or with only recast set, is attached.
    return !(figures == PlanFigures {});
}

namespace {

std::int32_t DateNumber(const CalendarDate& date)
{
    // 9 March 2025 becomes 20250309; DateOfNumber takes it apart again.
    return date.year * 10000 + date.month * 100 + date.day;
}

std::optional<CalendarDate> DateOfNumber(std::int32_t number)
{
    const CalendarDate date { number / 10000, number / 100 % 100, number % 100 };
    // The 0 of an unknown start fails here as year 0, so callers see it as no date. The month is
    // checked before DaysInMonth is asked about it.
    if (date.year < 1 || date.month < 1 || date.month > 12 || date.day < 1
        || date.day > DaysInMonth(date.year, date.month))
        return std::nullopt;
    return date;
}

// The payment of the first plan year falling in month (1..12): the first one dated on
// or after that month's first day, or after the start in the start's own month.
std::int32_t PaymentOfMonth(int month, const CalendarDate& start, std::int32_t frequencyCode)
{
    // The first day of the start's own month can lie before the start, where FirstPaymentOnOrAfter
    // gives 0, so this month is answered directly.
    if (month == start.month)
        return 1;
    // A month earlier in the calendar than the start's belongs to the next calendar year. Monthly
    // from 15 September 2024, month 3 is looked up as 1 March 2025 and gives payment 7.
    const int year = month > start.month ? start.year : start.year + 1;
    const int k = FirstPaymentOnOrAfter(start, frequencyCode, CalendarDate { year, month, 1 });
    return std::clamp(k, 1, PeriodsPerYear(frequencyCode));
}

} // namespace

PlanMoves MovePlanToMortgage(PlanFigures& plan, const MortgageFigures& mortgage)
{
    PlanMoves moves;
    const CalendarDate start = PlanStartDate(mortgage);
    const std::int32_t frequency = LoanTermsOf(mortgage).frequencyCode;
    // The old start and frequency must be taken before the next lines overwrite them in the plan.
    const std::optional<CalendarDate> oldStart = DateOfNumber(plan.madeForStart);
    const std::int32_t oldFrequency = plan.madeForFrequency;
    plan.madeForFrequency = frequency;
    plan.madeForStart = DateNumber(start);
    // The plan is already marked with the present mortgage here, so one whose origin was unknown
    // keeps its numbers now and can be moved at the next change.
    if (!oldStart || oldFrequency == 0 || (oldFrequency == frequency && *oldStart == start))
        return moves;
    moves.fromFrequency = oldFrequency;
    moves.fromStart = *oldStart;
    // The payment a number stood for, by its date, on the mortgage as it is.
    const auto moved = [&](std::int32_t payment) {
        // Monthly from 15 January 2025, payment 4 is 15 April; with the start moved to 15 March it
        // becomes payment 2. A date before the new start gives 0.
        const CalendarDate date = PlanPaymentDate(*oldStart, oldFrequency, payment);
        return std::pair(date, FirstPaymentOnOrAfter(start, frequency, date));
    };
    for (auto* list : { &plan.onceExtras, &plan.rateChanges }) {
        for (PlanEntry& entry : *list) {
            if (entry.date || entry.payment < 1)
                continue;
            const auto [date, payment] = moved(entry.payment);
            if (payment == entry.payment)
                continue;
            if (payment >= 1) {
                entry.payment = payment;
            } else {
                // With the number at 0 the entry counts as dated, so a later move leaves it alone.
                // Payment 2 of the example above becomes 15 February 2025.
                entry.payment = 0;
                entry.date = date;
            }
            ++moves.entriesMoved;
        }
    }
    // From payment 1 means from the beginning, whatever the start, so it stays. A later first
    // payment whose date now precedes the start gives 0 and is raised to 1.
    if (plan.regularFrom > 1) {
        const int payment = std::max(1, moved(plan.regularFrom).second);
        moves.regularFromMoved = payment != plan.regularFrom;
        plan.regularFrom = payment;
    }
    // A number outside the old year stands for no month; it is left as it is for PlanProblem to
    // report.
    if (plan.yearlyPayment >= 1 && plan.yearlyPayment <= PeriodsPerYear(oldFrequency)) {
        // Only the month survives, not the day. Weekly from 6 January 2025, payment 10 falls on 10
        // March and becomes monthly payment 3; changed back to weekly it is payment 9, on 3 March.
        const int month = PlanPaymentDate(*oldStart, oldFrequency, plan.yearlyPayment).month;
        const std::int32_t payment = PaymentOfMonth(month, start, frequency);
        moves.yearlyMoved = payment != plan.yearlyPayment;
        plan.yearlyPayment = payment;
    }
    return moves;
}

bool UsablePlanAmount(double value)
{
    return std::isfinite(value) && value >= 0;
}

std::string PlanWhenText(const PlanEntry& entry)
{
    return entry.date ? IsoDateText(*entry.date) : std::to_string(entry.payment);
}

bool ReadPlanWhen(std::string_view text, PlanEntry& entry)
{
    // Each form clears the other, since PlanWhenText and MovePlanToMortgage look at the date first
    // and would pass over a new number beside an old date.
    if (auto date = ParseIsoDate(text)) {
        entry.date = date;
        entry.payment = 0;
        return true;
    }
    if (auto n = ParsePaymentNumber(text)) {
        entry.payment = *n;
        entry.date.reset();
        return true;
    }
    return false;
}

namespace {

// 1 to 4 digits.
std::optional<int> DatePart(std::string_view text)
{
    if (text.empty() || text.size() > 4)
        return std::nullopt;
    int n = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

// A year of 2 digits taken within 50 years of the start's; of 4 as it is.
std::optional<int> YearPart(std::string_view text, int startYear)
{
    const auto year = DatePart(text);
    // The length is tested on the text because "25" and "0025" both read as 25 but mean different
    // years.
    if (!year || (text.size() != 2 && text.size() != 4))
        return std::nullopt;
    if (text.size() == 4)
        return *year;
    // The start's century is tried first, then shifted if too far off. From 2025, "80" gives 2080
    // and so 1980, while "75" stays 2075; from 2060, "05" gives 2005 and so 2105.
    int y = startYear - startYear % 100 + *year;
    if (y < startYear - 50)
        y += 100;
    else if (y > startYear + 50)
        y -= 100;
    return y;
}

// The grid's row heading forms: DD/MM/YY week-based, MM/YY monthly.
std::optional<CalendarDate> ParseGridDate(
    std::string_view text, bool weekBased, const CalendarDate& start)
{
    // Empty parts are kept, so "1//25" has three parts and fails on the empty one in DatePart.
    std::vector<std::string_view> parts;
    while (true) {
        const std::size_t slash = text.find('/');
        parts.push_back(text.substr(0, slash));
        if (slash == std::string_view::npos)
            break;
        text.remove_prefix(slash + 1);
    }
    // The count must fit the frequency exactly: "05/25" is refused for weekly payments and
    // "01/05/25" for monthly ones.
    if (parts.size() != (weekBased ? 3u : 2u))
        return std::nullopt;
    const auto day = weekBased ? DatePart(parts[0]) : std::optional<int>(1);
    const auto month = DatePart(parts[weekBased ? 1 : 0]);
    const auto year = YearPart(parts.back(), start.year);
    // The month must be known to be 1..12 before DaysInMonth is called below.
    if (!day || !month || !year || *month < 1 || *month > 12 || *year < 1 || *year > 9999)
        return std::nullopt;
    if (*day < 1 || *day > DaysInMonth(*year, *month))
        return std::nullopt;
    return CalendarDate { *year, *month, *day };
}

} // namespace

bool ReadPlanWhen(
    std::string_view text, PlanEntry& entry, std::int32_t frequencyCode, const CalendarDate& start)
{
    // The two attempts cannot compete: a payment number has no slash, and a grid date needs at
    // least one.
    if (ReadPlanWhen(text, entry))
        return true;
    if (auto date = ParseGridDate(text, IsWeekBased(frequencyCode), start)) {
        entry.date = date;
        entry.payment = 0;
        return true;
    }
    return false;
}

PlanFigures PlanFiguresFrom(const CCorvaleDoc& doc, bool isLoan)
{
    return From(doc, isLoan);
}

PlanFigures PlanFiguresFrom(const ViewWorkingCopy& work, bool isLoan)
{
    return From(work, isLoan);
}

void TakePlanFigures(const PlanFigures& plan, bool isLoan, CCorvaleDoc& doc)
{
    Take(plan, isLoan, doc);
}

void TakePlanFigures(const PlanFigures& plan, bool isLoan, ViewWorkingCopy& work)
{
    Take(plan, isLoan, work);
}

std::string PlanEntriesText(const std::vector<PlanEntry>& entries)
{
    std::string text;
    // 250 on payment 12 and 1000 on 1 March 2026 give "25000@12;100000@2026-03-01".
    for (const PlanEntry& entry : entries) {
        if (!text.empty())
            text += ';';
        text += StoreMoneyText(entry.value);
        text += '@';
        text += PlanWhenText(entry);
    }
    return text;
}

std::vector<PlanEntry> ReadPlanEntries(std::string_view text)
{
    std::vector<PlanEntry> entries;
    // The limit counts entries accepted, so skipped parts do not use it up.
    while (!text.empty() && entries.size() < kMaxPlanEntries) {
        const std::size_t end = std::min(text.find(';'), text.size());
        const std::string_view part = text.substr(0, end);
        // The last part has no ";" after it, and removing one character more than is left would be
        // undefined.
        text.remove_prefix(end == text.size() ? end : end + 1);
        const std::size_t at = part.find('@');
        if (at == std::string_view::npos)
            continue;
        PlanEntry entry;
        // If -1 comes back, UsablePlanAmount refuses it, and the part is dropped instead of
        // turning into an amount of 0.
        entry.value = ReadStoreMoneyText(part.substr(0, at), -1);
        if (!UsablePlanAmount(entry.value) || !ReadPlanWhen(part.substr(at + 1), entry))
            continue;
        entries.push_back(entry);
    }
    return entries;
}

PlanValue ParsePlanValue(PlanValueKind kind, std::string_view text)
{
    PlanValue result;
    const bool isRate = kind == PlanValueKind::RateChange;
    const std::size_t at = text.find('@');
    // Without an "@", at is npos and the whole text is taken as the number.
    const std::string_view number = text.substr(0, at);
    const auto value = ParseDecimalText(number);
    if (!value) {
        result.error = Quoted(number) + (isRate ? " is not a rate" : " is not an amount");
        return result;
    }
    if (*value < 0) {
        result.error
            = Quoted(number) + (isRate ? ": a rate" : ": an amount") + " must not be negative";
        return result;
    }
    // The value is set before the rest is read, so a result with an error may hold half an entry;
    // test error before using it.
    result.entry.value = *value;
    if (at == std::string_view::npos) {
        if (kind == PlanValueKind::RegularExtra) {
            result.entry.payment = 1;
            return result;
        }
        result.error = Quoted(text) + ": \"@\" and "
            + (kind == PlanValueKind::YearlyExtra ? "the payment of the year"
                                                  : "a payment number or a date")
            + " must follow";
        return result;
    }
    const std::string_view when = text.substr(at + 1);
    if (kind == PlanValueKind::RegularExtra || kind == PlanValueKind::YearlyExtra) {
        // The regular and yearly extras take no date. "100@5" gives 100 with payment 5; "100@"
        // fails because an empty text is no number.
        const auto n = ParsePaymentNumber(when);
        if (!n)
            result.error = Quoted(when) + " is not a payment number";
        else
            result.entry.payment = *n;
        return result;
    }
    if (!ReadPlanWhen(when, result.entry))
        result.error = Quoted(when) + " is neither a payment number nor a date (YYYY-MM-DD)";
    return result;
}

std::string PlanProblem(const PlanFigures& plan, const MortgageFigures& mortgage)
{
    const LoanTerms terms = LoanTermsOf(mortgage);
    const int n = PaymentCount(terms);
    const int perYear = PeriodsPerYear(terms.frequencyCode);
    const CalendarDate start = PlanStartDate(mortgage);
    const std::string range = " is outside 1.." + std::to_string(n);
    if (!UsablePlanAmount(plan.regularExtra) || !UsablePlanAmount(plan.yearlyExtra))
        return "an extra must be a finite amount, not negative";
    // This holds even when the regular extra is 0, and likewise for the yearly payment below.
    if (!RegularFromInPlan(plan.regularFrom, n))
        return "the regular extra's first payment " + std::to_string(plan.regularFrom) + range;
    if (!YearlyPaymentInPlan(plan.yearlyPayment, perYear))
        return "the payment of the year " + std::to_string(plan.yearlyPayment) + " is outside 1.."
            + std::to_string(perYear);
    for (const auto* list : { &plan.onceExtras, &plan.rateChanges }) {
        for (const PlanEntry& entry : *list) {
            if (!UsablePlanAmount(entry.value))
                return "an amount or rate must be finite, not negative";
            // The two date cases may read *entry.date because PlanEntryPlace gives them only for
            // dated entries; a numbered entry ends in InPlan or NumberOutside.
            switch (PlanEntryPlace(entry, start, terms.frequencyCode, n)) {
            case PlanPlace::InPlan:
                break;
            case PlanPlace::BeforeStart:
                return IsoDateText(*entry.date) + " is before the start date " + IsoDateText(start);
            case PlanPlace::AfterLastPayment:
                return IsoDateText(*entry.date) + " is after the last payment "
                    + IsoDateText(PlanPaymentDate(start, terms.frequencyCode, n));
            case PlanPlace::NumberOutside:
                return "payment " + std::to_string(entry.payment) + range;
            }
        }
    }
    if (plan.accelerated && !IsWeekBased(terms.frequencyCode))
        return "accelerated payments need weekly or bi-weekly payments";
    if (plan.accelerated && plan.recast)
        return "accelerated payments cannot be combined with recast";
    return {};
}

} // namespace tallymere
