/*
 * Turns the typed flow table and the three rate texts into figures for the store, result texts and
 * chart bars. Open and OpenCsv rebuild rows as text and hand them to Calculate, so stored,
 * imported and typed flows meet the same checks. Calculate runs TakeInputs, which sorts the rows
 * into the flows that count (taken) and the flows to store (kept), then WorkOut, which builds the
 * series, formats the results and ends with FillChart. The order matters, as each step reads
 * members the one before has set. Finish stops after the reading step.
 */
#include "core/tools/CashFlowModel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/support/IntegerText.h"
#include "core/support/NumberText.h"

namespace tallymere {

namespace {

std::string AmountCellText(double amount)
{
    // The amount as typed back: no separators, up to ten significant digits.
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.10g", amount);
    std::string text = buf;
    // Negative zero prints as "-0"; the cell shows a plain zero instead.
    if (text == "-0")
        text = "0";
    return text;
}

std::string PeriodsText(double periods)
{
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.2f", periods);
    return buf;
}

std::string RateEditText(double rate)
{
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.10g", rate);
    return buf;
}

} // namespace

// Cuts the last two characters, so it depends on RatePercentText ending in exactly " %"; a longer
// or shorter suffix there would damage the amounts shown through here too.
std::string CashFlowNumberText(double ratePercent)
{
    std::string text = RatePercentText(ratePercent);
    return text.substr(0, text.size() - 2);
}

void CashFlowModel::TakeInputs(const Inputs& in)
{
    shown.byDate = in.byDate;
    shown.rows = in.rows;
    shown.rateText = in.rateText;
    shown.financeRateText = in.financeRateText;
    shown.reinvestRateText = in.reinvestRateText;
    // Every row starts as InFlows with no note or period; the loop below writes just what differs.
    shown.rowInfo.assign(in.rows.size(), RowInfo {});
    taken.clear();
    kept.clear();
    double period = 0;
    for (std::size_t i = 0; i < in.rows.size(); ++i) {
        const Row& row = in.rows[i];
        RowInfo& info = shown.rowInfo[i];
        // True until a row is accepted, so blank or invalid rows at the top do not use up period
        // 0.
        const bool first = taken.empty();
        CashFlow flow;
        std::string why;
        const auto amount = ParseNumberText(row.amountText);
        const bool blank = row.amountText.find_first_not_of(" \t") == std::string::npos;
        if (amount)
            flow.amount = *amount;
        // Each part that reads is kept for the store, whichever mode is shown.
        if (const auto date = ParseIsoDate(row.dateText);
            date && *date >= kFirstFlowDate && *date <= kLastFlowDate)
            flow.date = date;
        const bool repeatBlank = row.repeatText.find_first_not_of(" \t") == std::string::npos;
        const auto repeat = repeatBlank ? std::optional<std::int64_t>(1)
                                        : ParseIntegerText(row.repeatText, 1, kMaxFlowRepeat);
        if (repeat)
            flow.repeat = static_cast<std::int32_t>(*repeat);
        // An empty amount alone is not enough: with a date (by date) or a repeat (by period)
        // beside it, the row goes on and is marked Invalid for its missing amount.
        if (blank && (in.byDate ? row.dateText.empty() : repeatBlank)) {
            info.state = RowState::Blank;
            continue;
        }
        // The first failing check gives the note. The limit comes last, so a faulty row beyond it
        // still gets its own reason.
        if (!amount)
            why = "Not a flow: type an amount (money received positive, paid out negative).";
        else if (in.byDate && !flow.date)
            why = "Not a flow: type a date from 1900-01-01 to 9999-12-31 (YYYY-MM-DD).";
        else if (!in.byDate && !repeat)
            why = "Not a flow: the repeat is a whole number from 1 to 9,999.";
        else if (taken.size() >= static_cast<std::size_t>(kMaxCashFlows))
            why = "Not a flow: the worksheet takes at most 1,000 flows.";
        // CF0 has no repeat: a repeat typed on a row that became the first is dropped.
        if (!in.byDate && first)
            flow.repeat = 1;
        // Stored before the validity check: a row without a date is invalid by date, yet its
        // amount and repeat must survive for the by-period mode.
        if (amount)
            kept.push_back(flow);
        if (!why.empty()) {
            info.state = RowState::Invalid;
            info.note = why;
            continue;
        }
        // Rows with repeats 1, 1 and 3 get "0", "1" and "2-4" (2 + 3 - 1 = 4), and the next row
        // starts at 5.
        if (!in.byDate) {
            const std::int64_t count = first ? 1 : flow.repeat;
            const auto from = static_cast<std::int64_t>(period);
            info.periodText = count == 1
                ? std::to_string(from)
                : std::to_string(from) + "-" + std::to_string(from + count - 1);
            period += static_cast<double>(count);
        }
        taken.push_back(flow);
    }
    figures.byDate = in.byDate;
    figures.flows = FlowStoreText(kept);
    // A rate text that does not read leaves the optional empty, so the calculation goes without
    // it, while the figure for the store keeps its earlier value.
    rate = FlowRateOf(in.rateText);
    financeRate = FlowRateOf(in.financeRateText);
    reinvestRate = FlowRateOf(in.reinvestRateText);
    if (rate)
        figures.rate = *rate;
    if (financeRate)
        figures.financeRate = *financeRate;
    if (reinvestRate)
        figures.reinvestRate = *reinvestRate;
}

void CashFlowModel::WorkOut()
{
    held = shown.byDate ? DatedSeries(taken) : PeriodSeries(taken);
    worked = WorkOutCashFlows(held, { rate, financeRate, reinvestRate });
    // An absent result becomes empty text, which keeps it distinct from a result of 0.
    auto text = [](const std::optional<double>& v, auto format) {
        return v ? format(*v) : std::string();
    };
    // Signed: the program's amount text shows no negative amount, and an NPV often is.
    shown.npvText = text(worked.npv, CashFlowNumberText);
    shown.nfvText = text(worked.nfv, CashFlowNumberText);
    shown.mirrText = text(worked.mirr, CashFlowNumberText);
    shown.paybackText = text(worked.payback, PeriodsText);
    shown.discountedPaybackText = text(worked.discountedPayback, PeriodsText);
    shown.irrText.clear();
    for (std::size_t i = 0; i < worked.rates.size(); ++i)
        shown.irrText += (i > 0 ? "; " : "") + CashFlowNumberText(worked.rates[i]);
    shown.message = worked.message;
    if (taken.empty()) {
        // Nothing to work out: no figure, not even an NPV of 0.
        for (std::string* t : { &shown.npvText, &shown.nfvText, &shown.irrText, &shown.mirrText,
                 &shown.paybackText, &shown.discountedPaybackText })
            t->clear();
        const bool greyed = std::any_of(shown.rowInfo.begin(), shown.rowInfo.end(),
            [](const RowInfo& r) { return r.state == RowState::Invalid; });
        shown.message = greyed ? "No flow yet: a greyed row is not a flow (its tooltip says why)."
                               : "Type the flows in the table.";
    }
    FillChart();
}

void CashFlowModel::FillChart()
{
    shown.barLabels.clear();
    shown.bars.clear();
    shown.cumulative.clear();
    if (taken.empty())
        return;
    if (held.byDate) {
        // A bar a date, the dates of one group added up when there are too many.
        const std::size_t dates = held.terms.size();
        // Rounded up so the bars never exceed the limit: 240 dates give 1 a bar, 500 give 739 /
        // 240 = 3 and so 167 bars.
        const std::size_t per = (dates + kMaxChartBars - 1) / kMaxChartBars;
        double cumulative = 0;
        for (std::size_t i = 0; i < dates; i += per) {
            double sum = 0;
            for (std::size_t k = i; k < std::min(dates, i + per); ++k)
                sum += held.terms[k].amount;
            cumulative += sum;
            // A term's start counts in units of 365 days from the first date; rounding restores
            // the whole day where the product falls a hair short. The bar bears the date of its
            // group's first term.
            const auto day = DayNumber(held.firstDate)
                + static_cast<std::int64_t>(std::llround(held.terms[i].start * 365));
            shown.barLabels.push_back(IsoDateText(DateOfDayNumber(day)));
            shown.bars.push_back(sum);
            shown.cumulative.push_back(cumulative);
        }
        return;
    }
    const auto periods = static_cast<std::int64_t>(held.last) + 1;
    const std::int64_t per = (periods + static_cast<std::int64_t>(kMaxChartBars) - 1)
        / static_cast<std::int64_t>(kMaxChartBars);
    double cumulative = 0;
    std::size_t term = 0;
    for (std::int64_t from = 0; from < periods; from += per) {
        const std::int64_t to = std::min(periods, from + per); // periods from..to-1
        double sum = 0;
        // One pass over the terms, which relies on them being in period order without overlap. A
        // term reaching past this bar stays current for the next: periods 2 to 4 against a bar of
        // 4 to 5 add min(5, 6) - max(2, 4) = 1 period here.
        while (term < held.terms.size()) {
            const FlowTerm& t = held.terms[term];
            const auto first = static_cast<std::int64_t>(t.start);
            const std::int64_t last = first + t.count; // one past
            const std::int64_t overlap = std::min(last, to) - std::max(first, from);
            if (overlap > 0)
                sum += t.amount * static_cast<double>(overlap);
            if (last <= to)
                ++term;
            else
                break;
        }
        cumulative += sum;
        shown.barLabels.push_back(
            per == 1 ? std::to_string(from) : std::to_string(from) + "-" + std::to_string(to - 1));
        shown.bars.push_back(sum);
        shown.cumulative.push_back(cumulative);
    }
}

// The figures are taken over first, so that a rate whose text does not read back still has its
// stored value to fall back on.
CashFlowModel::Display CashFlowModel::Open(const CashFlowFigures& f)
{
    figures = f;
    Inputs in;
    in.byDate = f.byDate;
    for (const CashFlow& flow : FlowsOfStoreText(f.flows)) {
        Row row;
        row.amountText = AmountCellText(flow.amount);
        // A repeat of 1 is shown as a blank cell, which TakeInputs reads as 1 again.
        row.repeatText = flow.repeat == 1 ? std::string() : std::to_string(flow.repeat);
        if (flow.date)
            row.dateText = IsoDateText(*flow.date);
        in.rows.push_back(row);
    }
    in.rateText = RateEditText(f.rate);
    in.financeRateText = RateEditText(f.financeRate);
    in.reinvestRateText = RateEditText(f.reinvestRate);
    return Calculate(in);
}

CashFlowModel::Display CashFlowModel::Calculate(const Inputs& in)
{
    TakeInputs(in);
    WorkOut();
    return shown;
}

// Nothing is worked out here, so the results and the chart stay those of the last Calculate.
CashFlowFigures CashFlowModel::Finish(const Inputs& in)
{
    TakeInputs(in);
    return figures;
}

// Written from the accepted flows, so blank and invalid rows do not reach the file.
Bytes CashFlowModel::SaveCsv() const
{
    return FlowsCsv(taken, shown.byDate);
}

std::string CashFlowModel::OpenCsv(const Bytes& bytes)
{
    const FlowFile file = ReadFlowsCsv(bytes);
    // Returns before any member changes, which is what leaves the table as it was on a refused
    // file.
    if (!file.error.empty())
        return file.error;
    Inputs in;
    in.byDate = file.byDate;
    for (const CashFlow& flow : file.flows) {
        Row row;
        row.amountText = AmountCellText(flow.amount);
        if (!file.byDate && flow.repeat != 1)
            row.repeatText = std::to_string(flow.repeat);
        if (flow.date)
            row.dateText = IsoDateText(*flow.date);
        in.rows.push_back(row);
    }
    // The rates come from the texts now shown, even ones that do not read, so importing flows does
    // not alter what was typed there.
    in.rateText = shown.rateText;
    in.financeRateText = shown.financeRateText;
    in.reinvestRateText = shown.reinvestRateText;
    Calculate(in);
    return {};
}

} // namespace tallymere
