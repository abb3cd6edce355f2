/*
 * Turns the planner's Display into text, as patterns with their figures kept apart. Lines gathers
 * the parts and puts the line breaks between them, EntryParts words one extra or rate change, and
 * PlanSummaryParts joins these with the results, the notes and the rate statement. Nothing is
 * calculated here: the figures arrive as finished texts. The two Text functions fill in the same
 * parts, so the plain text and the patterns cannot differ.
 */
#include "core/mortgage/PlanSummary.h"

#include <string>
#include <vector>

namespace tallymere {

namespace {

using EntryRow = PrepaymentPlanModel::EntryRow;
using EntryState = PrepaymentPlanModel::EntryState;

// Lines one under the other: each line's parts after a "\n" of its own.
class Lines
{
public:
    void AddLine(TextPart line) { Add(PatternText { std::move(line) }); }
    void Add(const PatternText& line)
    {
        // The break goes before a line and not after it, so the text neither starts nor ends with
        // one. It is a part of its own, which leaves the line's pattern unchanged.
        if (!text.empty())
            text.push_back({ "\n", {} });
        text.insert(text.end(), line.begin(), line.end());
    }
    PatternText text;
};

// An entry as the form shows it: its amount text, the payment number and the date it
// falls on ("One-time extra: 5,000.00 on payment 12, 15 Dec 2024"); a row that is not an
// entry as typed. Each form a whole text, a rate's with its "%".
PatternText EntryParts(const EntryRow& row, bool rate)
{
    // Such a row is shown from what was typed, valueText and whenText, and gets no "(not in plan)"
    // mark.
    if (row.state == EntryState::Invalid)
        return { { rate ? "Rate change: %1 % at %2 (not an entry)"
                        : "One-time extra: %1 at %2 (not an entry)",
            { row.valueText, row.whenText } } };
    PatternText text;
    // A payment above 0 gives both number and date. Otherwise the entry is named by what it has:
    // without a date, the typed number, as in "on payment 400" for a plan of 300 payments; with
    // one, the date alone.
    if (row.payment > 0)
        text.push_back(
            { rate ? "Rate change: %1 % on payment %2, %3" : "One-time extra: %1 on payment %2, %3",
                { row.amountText, std::to_string(row.payment), row.dateText } });
    else if (row.dateText.empty())
        text.push_back(
            { rate ? "Rate change: %1 % on payment %2" : "One-time extra: %1 on payment %2",
                { row.amountText, row.whenText } });
    else
        text.push_back({ rate ? "Rate change: %1 % on %2" : "One-time extra: %1 on %2",
            { row.amountText, row.dateText } });
    // A separate part on the same line, so the patterns above serve entries in and out of the plan
    // alike.
    if (row.state != EntryState::InPlan)
        text.push_back({ " (not in plan)", {} });
    return text;
}

std::string CompoundedPattern(const std::string& compounding)
{
    // The compounding words become part of the pattern, while the figures stay as %1 to %5. A "%"
    // after a marker is the percent sign itself.
    return "From payment %1 (%2): %3 % a year compounded " + compounding
        + ", %4 % a payment, effective %5 % a year";
}

} // namespace

PatternText PlanRateStatementParts(const PrepaymentPlanModel::Display& d)
{
    Lines lines;
    // The figures must stay in the order of the markers in CompoundedPattern: payment, date,
    // yearly rate, rate per payment, effective rate.
    for (const PrepaymentPlanModel::RateLine& line : d.rateStatement)
        lines.AddLine({ CompoundedPattern(line.compoundingText),
            { std::to_string(line.firstPayment), line.fromText, line.rateText, line.perPaymentText,
                line.effectiveText } });
    return lines.text;
}

std::string PlanRateStatementText(const PrepaymentPlanModel::Display& d)
{
    return FilledText(PlanRateStatementParts(d));
}

PatternText PlanSummaryParts(const PrepaymentPlanModel::Display& d, const std::string& title)
{
    Lines lines;
    // The title is passed as a figure, so it is not itself taken as a pattern.
    lines.AddLine({ "%1", { title } });
    // These parts may hold several lines; Add puts one break before them as a whole.
    lines.Add(d.mortgageParts);
    lines.AddLine(
        { "Regular extra: %1 from payment %2", { d.regularExtraText, d.regularFromText } });
    lines.AddLine(
        { "Yearly extra: %1 with payment %2", { d.yearlyExtraText, d.yearlyPaymentText } });
    for (const EntryRow& row : d.onceExtras)
        lines.Add(EntryParts(row, false));
    for (const EntryRow& row : d.rateChanges)
        lines.Add(EntryParts(row, true));
    lines.AddLine({ d.recast ? "After an extra: keep the term, lower the payment"
                             : "After an extra: keep the payment, shorten the term",
        {} });
    if (d.cents)
        lines.AddLine({ "To the cent", {} });
    if (d.accelerated)
        lines.AddLine({ "Accelerated payments", {} });
    lines.AddLine({ "Scheduled payment: %1", { d.scheduledPaymentText } });
    // With 300 payments without extras and 240 with them, the line ends "saved 60".
    lines.AddLine({ "Payments: %1 (without extras %2, saved %3)",
        { d.paymentsText, d.plainPaymentsText, d.paymentsSavedText } });
    lines.AddLine({ "Payoff date: %1, last payment %2", { d.payoffDateText, d.lastPaymentText } });
    lines.AddLine({ "Total interest: %1 (without extras %2, saved %3)",
        { d.totalInterestText, d.plainInterestText, d.interestSavedText } });
    for (const PatternText& note : d.noteTexts)
        lines.Add(note);
    const PatternText rates = PlanRateStatementParts(d);
    // Add would put a break even before an empty text, so without this test a summary with no rate
    // lines would end in an empty line.
    if (!rates.empty())
        lines.Add(rates);
    return lines.text;
}

std::string PlanSummaryText(const PrepaymentPlanModel::Display& d, const std::string& title)
{
    return FilledText(PlanSummaryParts(d, title));
}

} // namespace tallymere
