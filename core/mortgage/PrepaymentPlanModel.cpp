#include "core/mortgage/PrepaymentPlanModel.h"

#include "core/mortgage/PlanLimits.h"
#include "core/support/AmountText.h"
#include "core/support/NumberText.h"

#include <cmath>
#include <utility>

namespace tallymere {

namespace {

std::string FixedText(double value, int decimals)
{
    return FixedDecimalText(value, decimals, "0.0");
}

std::string DateText(const CalendarDate& date)
{
    if (auto seconds = FromLocal(date.year, date.month, date.day, 12, 0, 0))
        return FormatLocal(*seconds, "%d %b %Y");
    return IsoDateText(date);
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
    if (!UsablePlanAmount(value))
        return std::nullopt;
    return value;
}

constexpr const char* kMonthNames[] = { "January", "February", "March", "April", "May", "June",
    "July", "August", "September", "October", "November", "December" };

// The mortgage's figures every part of the display needs.
struct PlanShape
{
    LoanTerms terms;
    int n = 0;
    int perYear = 12;
    bool weekBased = false;
    CalendarDate start;
};

PlanShape ShapeOf(const MortgageFigures& mortgage)
{
    PlanShape shape;
    shape.terms = LoanTermsOf(mortgage);
    shape.n = PaymentCount(shape.terms);
    shape.perYear = PeriodsPerYear(shape.terms.frequencyCode);
    shape.weekBased = IsWeekBased(shape.terms.frequencyCode);
    shape.start = PlanStartDate(mortgage);
    return shape;
}

using Display = PrepaymentPlanModel::Display;
using EntryRow = PrepaymentPlanModel::EntryRow;
using EntryState = PrepaymentPlanModel::EntryState;
using EntryText = PrepaymentPlanModel::EntryText;

// The regular and yearly extras' fields, and the yearly extra's choices.
void ShowExtraFields(Display& d, const PlanFigures& plan, const PlanShape& shape,
    const std::string& regularExtraText, const std::string& yearlyExtraText)
{
    d.regularExtraText = regularExtraText;
    d.regularFromText = std::to_string(plan.regularFrom);
    d.regularFromInPlan = RegularFromInPlan(plan.regularFrom, shape.n);
    d.yearlyExtraText = yearlyExtraText;
    d.yearlyPaymentText = std::to_string(plan.yearlyPayment);
    d.yearlyPaymentInPlan = YearlyPaymentInPlan(plan.yearlyPayment, shape.perYear);
    d.yearlyChoices.clear();
    for (int k = 0; k < shape.perYear; ++k)
        d.yearlyChoices.push_back(shape.weekBased ? std::to_string(k + 1)
                                                  : kMonthNames[(shape.start.month - 1 + k) % 12]);
}

// The three switches, and which of them and of the tables can be used.
void ShowSwitches(Display& d, const PlanFigures& plan, bool weekBased)
{
    d.acceleratedEnabled = weekBased;
    const bool acceleratedPlan = plan.accelerated && weekBased;
    d.recast = plan.recast;
    d.cents = plan.cents;
    d.accelerated = plan.accelerated;
    d.recastEnabled = !acceleratedPlan;
}

// A table's rows as typed, each with the payment it falls on or why it is not applied.
// valid marks the texts that were read into entries, in order.
std::vector<EntryRow> EntryRowsOf(const std::vector<EntryText>& texts,
    const std::vector<bool>& valid, const std::vector<PlanEntry>& entries, const PlanShape& shape)
{
    std::vector<EntryRow> rows;
    std::size_t next = 0;
    for (std::size_t r = 0; r < texts.size(); ++r) {
        EntryRow row { texts[r].whenText, texts[r].valueText, EntryState::Invalid, 0 };
        if (valid[r]) {
            row.payment = PlanEntryPayment(
                entries[next++], shape.start, shape.terms.frequencyCode, shape.n);
            row.state = row.payment == 0 ? EntryState::OutOfPlan : EntryState::InPlan;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

void ShowResults(Display& d, const PlanResults& r)
{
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
}

void ShowNotes(Display& d, const PlanResults& r)
{
    d.notes.clear();
    if (r.lastChange > 0)
        d.notes.push_back("Payment after the last change: " + FormatAmount(r.paymentAfterChanges));
    for (const PlanEvent& rise : r.paymentRises)
        d.notes.push_back("The payment rose to " + FormatAmount(rise.value) + " at payment "
            + std::to_string(rise.payment) + " to end within the term.");
}

void ShowRateStatement(
    Display& d, const std::vector<PlanRatePeriod>& periods, const PlanShape& shape)
{
    d.rateStatement.clear();
    for (const PlanRatePeriod& period : periods) {
        PrepaymentPlanModel::RateLine line;
        line.firstPayment = period.firstPayment;
        line.fromText = DateText(
            PlanPaymentDate(shape.start, shape.terms.frequencyCode, period.firstPayment));
        line.rateText = FormatAmount(period.annualRate);
        line.perPaymentText = FixedText(period.ratePerPayment * 100, 4);
        line.effectiveText
            = FixedText((std::pow(1 + period.ratePerPayment, shape.perYear) - 1) * 100, 4);
        d.rateStatement.push_back(std::move(line));
    }
}

void ShowGrid(Display& d, const PlanSchedule& s, bool weekBased)
{
    d.rows.resize(static_cast<std::size_t>(s.rows));
    for (int k = 1; k <= s.rows; ++k) {
        PrepaymentPlanModel::GridRow& row = d.rows[static_cast<std::size_t>(k) - 1];
        const CalendarDate& date = s.dates[static_cast<std::size_t>(k)];
        SetScheduleLabel(row.label, weekBased ? date.day : 0, date.month, date.year);
        row.paymentText = FormatAmount(s.payment[k]);
        row.extraText = FormatAmount(s.extra[k]);
        row.interestText = FormatAmount(s.interest[k]);
        row.principalText = FormatAmount(s.principal[k]);
        row.balanceText = FormatAmount(s.balance[k]);
    }
}

// The graph's series: the balance owed at the end of plan year y = 0..term years.
std::vector<double> YearEndBalances(const PlanSchedule& s, double principal, const PlanShape& shape)
{
    const int years = ClampTermYears(shape.terms.termYears);
    std::vector<double> owed;
    owed.push_back(principal);
    for (int y = 1; y <= years; ++y) {
        const int k = y * shape.perYear;
        owed.push_back(k <= s.rows ? s.balance[static_cast<std::size_t>(k)] : 0);
    }
    return owed;
}

} // namespace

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
        in.onceExtras.push_back({ PlanWhenText(entry), FormatAmount(entry.value) });
    for (const PlanEntry& entry : plan.rateChanges)
        in.rateChanges.push_back({ PlanWhenText(entry), FormatAmount(entry.value) });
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
    // A new rate outside what a plan can use is refused as a text that is no rate.
    const auto readTable = [](const std::vector<EntryText>& rows, std::vector<PlanEntry>& entries,
                               std::vector<bool>& valid, const FigureLimit* limit) {
        entries.clear();
        valid.assign(rows.size(), false);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            PlanEntry entry;
            const auto value = FieldAmount(rows[r].valueText);
            if (!value || (limit && !limit->Holds(*value))
                || !ReadPlanWhen(rows[r].whenText, entry))
                continue;
            entry.value = *value;
            entries.push_back(entry);
            valid[r] = true;
        }
    };
    onceTexts = in.onceExtras;
    rateTexts = in.rateChanges;
    readTable(onceTexts, plan.onceExtras, onceValid, nullptr);
    readTable(rateTexts, plan.rateChanges, rateValid, &kPlanRateChangeLimit);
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
    const PlanShape shape = ShapeOf(mortgage);
    Display& d = shown;
    ShowExtraFields(d, plan, shape, regularExtraText, yearlyExtraText);
    ShowSwitches(d, plan, shape.weekBased);
    d.onceExtras = EntryRowsOf(onceTexts, onceValid, plan.onceExtras, shape);
    d.rateChanges = EntryRowsOf(rateTexts, rateValid, plan.rateChanges, shape);
    const PlanResults r = results();
    ShowResults(d, r);
    ShowNotes(d, r);
    ShowRateStatement(d, withPlan.ratePeriods, shape);
    ShowGrid(d, withPlan, shape.weekBased);
    d.balanceWithPlan = YearEndBalances(withPlan, mortgage.principal, shape);
    d.balanceWithoutPlan = YearEndBalances(plain, mortgage.principal, shape);
}

} // namespace tallymere
