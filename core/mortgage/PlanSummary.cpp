#include "core/mortgage/PlanSummary.h"

#include <string>
#include <vector>

namespace tallymere {

namespace {

std::string Joined(const std::vector<std::string>& lines)
{
    std::string out;
    for (const std::string& line : lines) {
        if (!out.empty())
            out += '\n';
        out += line;
    }
    return out;
}

std::string NotInPlan(const PrepaymentPlanModel::EntryRow& row)
{
    return row.state == PrepaymentPlanModel::EntryState::InPlan ? "" : " (not in plan)";
}

// An entry as the form shows it: its amount text, the payment number and the date it
// falls on ("5,000.00 on payment 12, 15 Dec 2024"); a row that is not an entry as typed.
std::string EntryText(const PrepaymentPlanModel::EntryRow& row, const char* unit)
{
    if (row.state == PrepaymentPlanModel::EntryState::Invalid)
        return row.valueText + unit + " at " + row.whenText + " (not an entry)";
    std::string text = row.amountText + unit + " on ";
    if (row.payment > 0)
        text += "payment " + std::to_string(row.payment) + ", " + row.dateText;
    else
        text += row.dateText.empty() ? "payment " + row.whenText : row.dateText;
    return text + NotInPlan(row);
}

} // namespace

std::string PlanRateStatementText(const PrepaymentPlanModel::Display& d)
{
    std::vector<std::string> lines;
    for (const PrepaymentPlanModel::RateLine& line : d.rateStatement)
        lines.push_back("From payment " + std::to_string(line.firstPayment) + " (" + line.fromText
            + "): " + line.rateText + " % a year compounded " + line.compoundingText + ", "
            + line.perPaymentText + " % a payment, effective " + line.effectiveText + " % a year");
    return Joined(lines);
}

std::string PlanSummaryText(const PrepaymentPlanModel::Display& d, const std::string& title)
{
    std::vector<std::string> lines { title, d.mortgageText,
        "Regular extra: " + d.regularExtraText + " from payment " + d.regularFromText,
        "Yearly extra: " + d.yearlyExtraText + " with payment " + d.yearlyPaymentText };
    for (const PrepaymentPlanModel::EntryRow& row : d.onceExtras)
        lines.push_back("One-time extra: " + EntryText(row, ""));
    for (const PrepaymentPlanModel::EntryRow& row : d.rateChanges)
        lines.push_back("Rate change: " + EntryText(row, " %"));
    lines.push_back(d.recast ? "After an extra: keep the term, lower the payment"
                             : "After an extra: keep the payment, shorten the term");
    if (d.cents)
        lines.push_back("To the cent");
    if (d.accelerated)
        lines.push_back("Accelerated payments");
    lines.push_back("Scheduled payment: " + d.scheduledPaymentText);
    lines.push_back("Payments: " + d.paymentsText + " (without extras " + d.plainPaymentsText
        + ", saved " + d.paymentsSavedText + ")");
    lines.push_back("Payoff date: " + d.payoffDateText + ", last payment " + d.lastPaymentText);
    lines.push_back("Total interest: " + d.totalInterestText + " (without extras "
        + d.plainInterestText + ", saved " + d.interestSavedText + ")");
    lines.insert(lines.end(), d.notes.begin(), d.notes.end());
    const std::string rates = PlanRateStatementText(d);
    if (!rates.empty())
        lines.push_back(rates);
    return Joined(lines);
}

} // namespace tallymere
