#include "core/mortgage/PrepaymentPlan.h"

#include "core/document/CorvaleDoc.h"
#include "core/document/StoreText.h"
#include "core/document/WorkingCopy.h"
#include "core/mortgage/Refinance.h"
#include "core/support/AmountText.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <type_traits>
#include <utility>

namespace tallymere {

namespace {

// A payment number: 1 to 9 digits, not 0.
std::optional<std::int32_t> ParsePaymentNumber(std::string_view text)
{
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

// A plain decimal, finite, taking the whole text.
std::optional<double> ParsePlainNumber(std::string_view text)
{
    if (text.empty() || DecimalNumberLength(text) != text.size())
        return std::nullopt;
    const double value = ParseCNumber(text);
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

// The when of an entry: a payment number or a date.
bool ParseWhen(std::string_view text, PlanEntry& entry)
{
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

std::string Quoted(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

bool UsableAmount(double value)
{
    return std::isfinite(value) && value >= 0;
}

bool IsWeekBased(std::int32_t frequencyCode)
{
    return frequencyCode == kWeekly || frequencyCode == kBiWeekly;
}

int StepDays(std::int32_t frequencyCode)
{
    return frequencyCode == kWeekly ? 7 : 14;
}

void Resolve(std::vector<PlanEvent>& events, const std::vector<PlanEntry>& entries,
    const CalendarDate& start, std::int32_t frequencyCode, int n)
{
    events.clear();
    for (const PlanEntry& entry : entries) {
        if (!UsableAmount(entry.value))
            continue;
        const int k = PlanEntryPayment(entry, start, frequencyCode, n);
        if (k > 0)
            events.push_back({ k, entry.value });
    }
    std::stable_sort(events.begin(), events.end(),
        [](const PlanEvent& a, const PlanEvent& b) { return a.payment < b.payment; });
}

std::string FixedText(double value, int decimals)
{
    if (!std::isfinite(value))
        return "0.0";
    char buf[64];
    const auto result
        = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    return std::string(buf, result.ptr);
}

std::string DateText(const CalendarDate& date)
{
    if (auto seconds = FromLocal(date.year, date.month, date.day, 12, 0, 0))
        return FormatLocal(*seconds, "%d %b %Y");
    return IsoDateText(date);
}

std::string WhenText(const PlanEntry& entry)
{
    return entry.date ? IsoDateText(*entry.date) : std::to_string(entry.payment);
}

// An extra's text as its field shows it: amount text, "0" for none.
std::string ExtraText(double value)
{
    return value == 0 ? "0" : FormatAmount(value);
}

// An amount the form's fields hold; an empty, negative or non-finite text is none.
std::optional<double> FieldAmount(const std::string& text)
{
    if (text.empty())
        return std::nullopt;
    const double value = ParseAmount(text);
    if (!UsableAmount(value))
        return std::nullopt;
    return value;
}

constexpr const char* kMonthNames[] = { "January", "February", "March", "April", "May", "June",
    "July", "August", "September", "October", "November", "December" };

} // namespace

std::string PlanEntriesText(const std::vector<PlanEntry>& entries)
{
    std::string text;
    for (const PlanEntry& entry : entries) {
        if (!text.empty())
            text += ';';
        text += StoreMoneyText(entry.value);
        text += '@';
        text += WhenText(entry);
    }
    return text;
}

std::vector<PlanEntry> ReadPlanEntries(std::string_view text)
{
    std::vector<PlanEntry> entries;
    while (!text.empty() && entries.size() < kMaxPlanEntries) {
        const std::size_t end = std::min(text.find(';'), text.size());
        const std::string_view part = text.substr(0, end);
        text.remove_prefix(end == text.size() ? end : end + 1);
        const std::size_t at = part.find('@');
        if (at == std::string_view::npos)
            continue;
        PlanEntry entry;
        entry.value = ReadStoreMoneyText(part.substr(0, at), -1);
        if (!UsableAmount(entry.value) || !ParseWhen(part.substr(at + 1), entry))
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
    const std::string_view number = text.substr(0, at);
    const auto value = ParsePlainNumber(number);
    if (!value) {
        result.error = Quoted(number) + (isRate ? " is not a rate" : " is not an amount");
        return result;
    }
    if (*value < 0) {
        result.error
            = Quoted(number) + (isRate ? ": a rate" : ": an amount") + " must not be negative";
        return result;
    }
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
        const auto n = ParsePaymentNumber(when);
        if (!n)
            result.error = Quoted(when) + " is not a payment number";
        else
            result.entry.payment = *n;
        return result;
    }
    if (!ParseWhen(when, result.entry))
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
    if (!UsableAmount(plan.regularExtra) || !UsableAmount(plan.yearlyExtra))
        return "an extra must be a finite amount, not negative";
    if (plan.regularFrom < 1 || plan.regularFrom > n)
        return "the regular extra's first payment " + std::to_string(plan.regularFrom) + range;
    if (plan.yearlyPayment < 1 || plan.yearlyPayment > perYear)
        return "the payment of the year " + std::to_string(plan.yearlyPayment) + " is outside 1.."
            + std::to_string(perYear);
    for (const auto* list : { &plan.onceExtras, &plan.rateChanges }) {
        for (const PlanEntry& entry : *list) {
            if (!UsableAmount(entry.value))
                return "an amount or rate must be finite, not negative";
            if (entry.date && *entry.date < start)
                return IsoDateText(*entry.date) + " is before the start date " + IsoDateText(start);
            if (!entry.date && (entry.payment < 1 || entry.payment > n))
                return "payment " + std::to_string(entry.payment) + range;
        }
    }
    if (plan.accelerated && !IsWeekBased(terms.frequencyCode))
        return "accelerated payments need weekly or bi-weekly payments";
    if (plan.accelerated && (plan.recast || !plan.rateChanges.empty()))
        return "accelerated payments cannot be combined with recast or rate changes";
    return {};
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

int PlanEntryPayment(const PlanEntry& entry, const CalendarDate& start, std::int32_t frequencyCode,
    int totalPayments)
{
    const int k
        = entry.date ? FirstPaymentOnOrAfter(start, frequencyCode, *entry.date) : entry.payment;
    return k >= 1 && k <= totalPayments ? k : 0;
}

void BuildPlan(PlanSchedule& out, const MortgageFigures& mortgage, const PlanFigures& plan,
    PlanVariant variant)
{
    const LoanTerms terms = LoanTermsOf(mortgage);
    const int n = PaymentCount(terms);
    const int perYear = PeriodsPerYear(terms.frequencyCode);
    const bool isCanada = terms.isCanada && !terms.isLoan;
    const bool withPlan = variant == PlanVariant::WithPlan;
    // Acceleration takes the place of recast and rate changes, in the plain plan too, so
    // both run on the same rates.
    const bool acceleratedPlan = plan.accelerated && IsWeekBased(terms.frequencyCode);
    const bool accelerated = acceleratedPlan && withPlan;
    const bool recast = plan.recast && !acceleratedPlan;
    const bool cents = plan.cents;
    const CalendarDate start = PlanStartDate(mortgage);

    out.totalPayments = n;
    out.periodsPerYear = perYear;
    out.cents = cents;
    out.rows = 0;
    out.totalInterest = 0;
    out.lastPayment = 0;
    out.scheduledPayment = 0;
    out.ratePeriods.clear();
    for (auto* column : { &out.payment, &out.extra, &out.interest, &out.principal, &out.balance })
        column->resize(static_cast<std::size_t>(n) + 1);
    out.payment[0] = out.extra[0] = out.interest[0] = out.principal[0] = 0;
    out.balance[0] = mortgage.principal;
    if (withPlan)
        out.dates.resize(static_cast<std::size_t>(n) + 1);
    else
        out.dates.clear();

    // Whole cents must stay exact in a double and in the 64-bit sums.
    const double limit = cents ? 9e13 : 1e300;
    if (!(mortgage.principal > 0 && mortgage.principal < limit && std::isfinite(mortgage.payment)
            && std::abs(mortgage.payment) < limit))
        return;

    Resolve(out.extraEvents, withPlan ? plan.onceExtras : std::vector<PlanEntry> {}, start,
        terms.frequencyCode, n);
    Resolve(out.rateEvents, acceleratedPlan ? std::vector<PlanEntry> {} : plan.rateChanges, start,
        terms.frequencyCode, n);
    const bool regular = withPlan && plan.regularExtra > 0 && std::isfinite(plan.regularExtra)
        && plan.regularFrom >= 1 && plan.regularFrom <= n;
    const bool yearly = withPlan && plan.yearlyExtra > 0 && std::isfinite(plan.yearlyExtra)
        && plan.yearlyPayment >= 1 && plan.yearlyPayment <= perYear;

    double quoted = terms.annualRate;
    double e = EffectiveRatePercent(terms) * 0.01;
    double i = e / perYear;
    out.ratePeriods.push_back({ 1, quoted, i });

    // Money is carried in currency units, or in cents held exactly in the same doubles.
    const double unit = cents ? 100 : 1;
    const auto whole = [cents](double value) { return cents ? std::round(value) : value; };
    double payment = mortgage.payment;
    if (accelerated) {
        LoanTerms monthly = terms;
        monthly.frequencyCode = kMonthly;
        const double monthlyPayment = PaymentFromPrincipal(mortgage.principal, monthly);
        const double divisor = terms.frequencyCode == kWeekly ? 4 : 2;
        payment = cents ? std::round(std::round(monthlyPayment * 100) / divisor) / 100
                        : monthlyPayment / divisor;
    }
    double P = whole(payment * unit);
    out.scheduledPayment = P / unit;
    double B = whole(mortgage.principal * unit);
    const double principalUnits = B;
    const double regularUnits = regular ? whole(plan.regularExtra * unit) : 0;
    const double yearlyUnits = yearly ? whole(plan.yearlyExtra * unit) : 0;

    // While no extra has been paid and the rate is the form's, the balance is the form's
    // schedule: the payments still due at the form's payment, or, at a zero rate, the
    // principal less the payments made.
    bool onSchedule = !cents && !accelerated;
    // The schedule's principal repaid is the difference of two such values; the first is
    // the value of all N payments (the principal within a rounding error).
    double before = onSchedule && e != 0 ? BalanceOfPaymentsDue(P, e, perYear, n) : B;
    std::size_t nextExtra = 0;
    std::size_t nextRate = 0;
    const double leftOver = cents ? 0.5 : 0.005;
    double interestSum = 0;
    const bool weekBased = IsWeekBased(terms.frequencyCode);
    const std::int64_t startDay = DayNumber(start);
    const int step = StepDays(terms.frequencyCode);

    for (int k = 1; k <= n; ++k) {
        bool changed = false;
        while (nextRate < out.rateEvents.size() && out.rateEvents[nextRate].payment == k) {
            quoted = out.rateEvents[nextRate].value;
            changed = true;
            ++nextRate;
        }
        if (changed) {
            LoanTerms now = terms;
            now.annualRate = quoted;
            e = EffectiveRatePercent(now) * 0.01;
            i = e / perYear;
            P = whole(PaymentOverCount(B, quoted, perYear, n - k + 1, isCanada));
            onSchedule = false;
            out.ratePeriods.push_back({ k, quoted, i });
        }

        double E = 0;
        if (regular && k >= plan.regularFrom)
            E += regularUnits;
        if (yearly && (k - 1) % perYear + 1 == plan.yearlyPayment)
            E += yearlyUnits;
        while (nextExtra < out.extraEvents.size() && out.extraEvents[nextExtra].payment == k)
            E += whole(out.extraEvents[nextExtra++].value * unit);

        // The interest of the period, rounded to the cent as llround(balance x i) would
        // (half away from zero) in cents mode.
        double I;
        double after = 0;
        double repaid = 0;
        if (onSchedule) {
            after = e == 0 ? principalUnits - k * P : BalanceOfPaymentsDue(P, e, perYear, n - k);
            repaid = e == 0 ? P : before - after;
            before = after;
            I = e == 0 ? 0 : P - repaid;
        } else {
            I = whole(B * i);
        }
        const double due = B + I;
        const double paid = k == n ? due : std::min(P, due);
        const double extra = std::min(E, due - paid);
        if (onSchedule && extra == 0) {
            B = after;
        } else {
            repaid = paid + extra - I;
            B = due - paid - extra;
            onSchedule = false;
        }
        if (B < leftOver)
            B = 0;

        out.payment[k] = paid / unit;
        out.extra[k] = extra / unit;
        out.interest[k] = I / unit;
        out.principal[k] = repaid / unit;
        out.balance[k] = B / unit;
        interestSum += I;
        if (withPlan) {
            out.dates[k] = weekBased
                ? DateOfDayNumber(startDay + static_cast<std::int64_t>(step) * (k - 1))
                : AddMonths(start, k - 1);
        }
        out.rows = k;
        out.lastPayment = (paid + extra) / unit;
        if (B == 0)
            break;
        if (recast && extra > 0 && k < n)
            P = whole(PaymentOverCount(B, quoted, perYear, n - k, isCanada));
    }
    out.totalInterest = interestSum / unit;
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

PrepaymentPlanModel::PrepaymentPlanModel(const MortgageFigures& figures, const PlanFigures& start)
    : mortgage(figures)
    , plan(start)
{ }

PrepaymentPlanModel::Inputs PrepaymentPlanModel::CurrentInputs() const
{
    Inputs in;
    in.regularExtraText = shown.regularExtraText;
    in.regularFrom = plan.regularFrom;
    in.yearlyExtraText = shown.yearlyExtraText;
    in.yearlyPayment = plan.yearlyPayment;
    for (const EntryRow& row : shown.onceExtras)
        in.onceExtras.push_back({ row.whenText, row.valueText });
    for (const EntryRow& row : shown.rateChanges)
        in.rateChanges.push_back({ row.whenText, row.valueText });
    in.recast = plan.recast;
    in.cents = plan.cents;
    in.accelerated = plan.accelerated;
    return in;
}

const PrepaymentPlanModel::Display& PrepaymentPlanModel::Open()
{
    Inputs in;
    in.regularExtraText = ExtraText(plan.regularExtra);
    in.regularFrom = plan.regularFrom;
    in.yearlyExtraText = ExtraText(plan.yearlyExtra);
    in.yearlyPayment = plan.yearlyPayment;
    for (const PlanEntry& entry : plan.onceExtras)
        in.onceExtras.push_back({ WhenText(entry), FormatAmount(entry.value) });
    for (const PlanEntry& entry : plan.rateChanges)
        in.rateChanges.push_back({ WhenText(entry), FormatAmount(entry.value) });
    in.recast = plan.recast;
    in.cents = plan.cents;
    in.accelerated = plan.accelerated;
    return Calculate(in);
}

void PrepaymentPlanModel::ReadInputs(const Inputs& in)
{
    regularExtraText = in.regularExtraText;
    yearlyExtraText = in.yearlyExtraText;
    plan.regularExtra = FieldAmount(in.regularExtraText).value_or(0);
    plan.regularFrom = in.regularFrom;
    plan.yearlyExtra = FieldAmount(in.yearlyExtraText).value_or(0);
    plan.yearlyPayment = in.yearlyPayment;
    plan.recast = in.recast;
    plan.cents = in.cents;
    plan.accelerated = in.accelerated;
    const auto readTable = [](const std::vector<EntryText>& rows, std::vector<PlanEntry>& entries,
                               std::vector<bool>& valid) {
        entries.clear();
        valid.assign(rows.size(), false);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            PlanEntry entry;
            const auto value = FieldAmount(rows[r].valueText);
            if (!value || !ParseWhen(rows[r].whenText, entry))
                continue;
            entry.value = *value;
            entries.push_back(entry);
            valid[r] = true;
        }
    };
    onceTexts = in.onceExtras;
    rateTexts = in.rateChanges;
    readTable(onceTexts, plan.onceExtras, onceValid);
    readTable(rateTexts, plan.rateChanges, rateValid);
}

const PrepaymentPlanModel::Display& PrepaymentPlanModel::Calculate(const Inputs& inputs)
{
    ReadInputs(inputs);
    BuildPlan(withPlan, mortgage, plan, PlanVariant::WithPlan);
    BuildPlan(plain, mortgage, plan, PlanVariant::Plain);
    Show();
    return shown;
}

PlanFigures PrepaymentPlanModel::Finish(const Inputs& inputs)
{
    ReadInputs(inputs);
    return plan;
}

void PrepaymentPlanModel::Show()
{
    const LoanTerms terms = LoanTermsOf(mortgage);
    const int n = PaymentCount(terms);
    const int perYear = PeriodsPerYear(terms.frequencyCode);
    const bool weekBased = IsWeekBased(terms.frequencyCode);
    const CalendarDate start = PlanStartDate(mortgage);
    Display& d = shown;

    d.regularExtraText = regularExtraText;
    d.regularFromText = std::to_string(plan.regularFrom);
    d.regularFromInPlan = plan.regularFrom >= 1 && plan.regularFrom <= n;
    d.yearlyExtraText = yearlyExtraText;
    d.yearlyPaymentText = std::to_string(plan.yearlyPayment);
    d.yearlyPaymentInPlan = plan.yearlyPayment >= 1 && plan.yearlyPayment <= perYear;
    d.yearlyChoices.clear();
    for (int k = 0; k < perYear; ++k)
        d.yearlyChoices.push_back(
            weekBased ? std::to_string(k + 1) : kMonthNames[(start.month - 1 + k) % 12]);

    d.acceleratedEnabled = weekBased;
    const bool acceleratedPlan = plan.accelerated && weekBased;
    d.recast = plan.recast;
    d.cents = plan.cents;
    d.accelerated = plan.accelerated;
    d.recastEnabled = !acceleratedPlan;
    d.rateChangesEnabled = !acceleratedPlan;

    const auto rowsOf = [&](const std::vector<EntryText>& texts, const std::vector<bool>& valid,
                            const std::vector<PlanEntry>& entries, bool isRate) {
        std::vector<EntryRow> rows;
        std::size_t next = 0;
        for (std::size_t r = 0; r < texts.size(); ++r) {
            EntryRow row { texts[r].whenText, texts[r].valueText, EntryState::Invalid, 0 };
            if (valid[r]) {
                row.payment = PlanEntryPayment(entries[next++], start, terms.frequencyCode, n);
                if (row.payment == 0)
                    row.state = EntryState::OutOfPlan;
                else if (isRate && acceleratedPlan)
                    row.state = EntryState::NotApplied;
                else
                    row.state = EntryState::InPlan;
                if (row.state != EntryState::InPlan)
                    row.payment = 0;
            }
            rows.push_back(std::move(row));
        }
        return rows;
    };
    d.onceExtras = rowsOf(onceTexts, onceValid, plan.onceExtras, false);
    d.rateChanges = rowsOf(rateTexts, rateValid, plan.rateChanges, true);

    const PlanResults r = results();
    d.scheduledPaymentText = FormatAmount(r.scheduledPayment);
    d.paymentsText = std::to_string(r.payments);
    d.payoffDateText = r.payments > 0 ? DateText(r.payoffDate) : std::string();
    d.lastPaymentText = FormatAmount(r.lastPayment);
    d.totalInterestText = FormatAmount(r.totalInterest);
    d.plainPaymentsText = std::to_string(r.plainPayments);
    d.plainInterestText = FormatAmount(r.plainInterest);
    d.paymentsSavedText = std::to_string(r.paymentsSaved);
    d.interestSavedText = r.interestSaved < 0 ? "-" + FormatAmount(-r.interestSaved)
                                              : FormatAmount(r.interestSaved);

    d.rateStatement.clear();
    for (const PlanRatePeriod& period : withPlan.ratePeriods) {
        RateLine line;
        line.firstPayment = period.firstPayment;
        line.fromText = DateText(PlanPaymentDate(start, terms.frequencyCode, period.firstPayment));
        line.rateText = FormatAmount(period.annualRate);
        line.perPaymentText = FixedText(period.ratePerPayment * 100, 4);
        line.effectiveText = FixedText((std::pow(1 + period.ratePerPayment, perYear) - 1) * 100, 4);
        d.rateStatement.push_back(std::move(line));
    }

    d.rows.resize(static_cast<std::size_t>(withPlan.rows));
    for (int k = 1; k <= withPlan.rows; ++k) {
        GridRow& row = d.rows[static_cast<std::size_t>(k) - 1];
        const CalendarDate& date = withPlan.dates[static_cast<std::size_t>(k)];
        SetScheduleLabel(row.label, weekBased ? date.day : 0, date.month, date.year);
        row.paymentText = FormatAmount(withPlan.payment[k]);
        row.extraText = FormatAmount(withPlan.extra[k]);
        row.interestText = FormatAmount(withPlan.interest[k]);
        row.principalText = FormatAmount(withPlan.principal[k]);
        row.balanceText = FormatAmount(withPlan.balance[k]);
    }

    const int years = ClampTermYears(terms.termYears);
    const auto yearEnds = [&](const PlanSchedule& s) {
        std::vector<double> owed;
        owed.push_back(mortgage.principal);
        for (int y = 1; y <= years; ++y) {
            const int k = y * perYear;
            owed.push_back(k <= s.rows ? s.balance[static_cast<std::size_t>(k)] : 0);
        }
        return owed;
    };
    d.balanceWithPlan = yearEnds(withPlan);
    d.balanceWithoutPlan = yearEnds(plain);
}

} // namespace tallymere
