/*
 * Turns the texts typed for the debts, the budget and the month into payoff plans to compare, and
 * at the end back into figures to store. Open, Recalculate, Add, Remove and Move all end in Plan,
 * which reads the rows, looks for a fault and only then works out each method. Plan replaces
 * planDebts, outcomes and shown together, so the three describe the same inputs. held is filled by
 * Open and changed again only by Finish, so Open has to come first for its fallback values to mean
 * anything.
 */
#include "core/debts/DebtModel.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/support/NumberText.h"

namespace tallymere {

namespace {

std::string Trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    const std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

std::vector<DebtModel::Row> RowsOf(const std::vector<Debt>& debts)
{
    std::vector<DebtModel::Row> rows;
    rows.reserve(debts.size());
    for (const Debt& d : debts)
        rows.push_back(DebtModel::RowOf(d));
    return rows;
}

const std::vector<Debt>& DefaultDebts()
{
    static const std::vector<Debt> debts
        = ParseDebtListText(CCorvaleDoc {}.debtsList).value_or(std::vector<Debt> {});
    return debts;
}

} // namespace

std::string DebtRateText(double rate)
{
    const double hundredths = rate * 100;
    // A rate that is whole hundredths but for binary error gets two decimals: 0.07 x 100 is not
    // exactly 7, yet shows "0.07". 19.875 gives 1987.5, half away from a whole number, so it falls
    // through to the shortest exact text.
    if (std::fabs(hundredths - std::round(hundredths)) < 1e-9 * std::max(1.0, std::fabs(rate)))
        return CentsText(std::llround(hundredths));
    char buf[40];
    const auto end = std::to_chars(buf, buf + sizeof buf, rate).ptr;
    return std::string(buf, end);
}

DebtModel::Row DebtModel::RowOf(const Debt& debt)
{
    return { debt.name, GroupedCentsText(debt.balance), DebtRateText(debt.rate),
        GroupedCentsText(debt.minimum) };
}

// Stops at the first row that does not read, leaving the rows before it in debts, so callers check
// fault first. The name is tested before the numbers because their messages quote it. Ranges are
// left to DebtPlanFault.
DebtRowsRead ReadDebtRows(const std::vector<DebtModel::Row>& rows)
{
    DebtRowsRead out;
    for (const DebtModel::Row& row : rows) {
        Debt d;
        d.name = Trimmed(row.name);
        const auto balance = ParseCents(row.balance);
        const auto rate = ParseNumberText(row.rate);
        const auto minimum = ParseCents(row.minimum);
        if (d.name.empty())
            out.fault = DebtMessage { kNamelessDebtMessage, {} };
        else if (!balance)
            out.fault = DebtMessage { kBalanceNotAmountMessage, d.name };
        else if (!rate)
            out.fault = DebtMessage { kRateNotNumberMessage, d.name };
        else if (!minimum)
            out.fault = DebtMessage { kMinimumNotAmountMessage, d.name };
        if (out.fault)
            return out;
        d.balance = *balance;
        d.rate = *rate;
        d.minimum = *minimum;
        out.debts.push_back(std::move(d));
    }
    return out;
}

DebtModel::Display DebtModel::Open(const DebtFigures& figures, std::int32_t currentMonth)
{
    held = figures;
    if (held.firstMonth <= 0)
        held.firstMonth = currentMonth;
    if (held.method < 0 || held.method > static_cast<std::int32_t>(DebtMethod::Own))
        held.method = 0;
    // An empty list parses to no debts and stays empty; only a list that fails to parse is
    // replaced by the default one.
    const std::vector<Debt> debts = ParseDebtListText(held.list).value_or(DefaultDebts());
    Inputs in;
    in.rows = RowsOf(debts);
    // Rounded, not cut: 0.29 x 100 comes out just under 29 in a double.
    in.budgetText = GroupedCentsText(std::llround(held.budget * 100));
    in.firstMonth = held.firstMonth;
    in.method = static_cast<DebtMethod>(held.method);
    Display d = Plan(in, in.rows, in.rows.empty() ? std::nullopt : std::optional<int>(0));
    d.budgetText = in.budgetText;
    // Plan stored its display before budgetText was added, so it is stored again to keep display()
    // equal to what is returned.
    shown = d;
    return shown;
}

DebtModel::Display DebtModel::Recalculate(const Inputs& inputs)
{
    return Plan(inputs, std::nullopt, std::nullopt);
}

DebtModel::Display DebtModel::Add(const Inputs& inputs, std::string_view namePattern)
{
    if (inputs.rows.size() >= static_cast<std::size_t>(kMaxDebts))
        return Plan(inputs, std::nullopt, std::nullopt);
    std::vector<Row> rows = inputs.rows;
    Row row;
    row.name = DebtMessage { namePattern, std::to_string(rows.size() + 1) }.Text();
    // DebtPlanFault refuses a zero balance, so the display after Add carries a fault until a
    // balance is typed.
    row.balance = GroupedCentsText(0);
    row.rate = DebtRateText(0);
    row.minimum = GroupedCentsText(0);
    rows.push_back(row);
    Inputs in = inputs;
    in.rows = rows;
    return Plan(in, rows, static_cast<int>(rows.size()) - 1);
}

DebtModel::Display DebtModel::Remove(const Inputs& inputs, int row)
{
    if (row < 0 || row >= static_cast<int>(inputs.rows.size()))
        return Plan(inputs, std::nullopt, std::nullopt);
    Inputs in = inputs;
    in.rows.erase(in.rows.begin() + row);
    // Selects the row that slid into the gap, or the new last one: removing row 2 of rows 0 to 2
    // selects 1. With no rows left this is -1, and nothing is selected.
    const int next = std::min(row, static_cast<int>(in.rows.size()) - 1);
    return Plan(in, in.rows, next < 0 ? std::nullopt : std::optional<int>(next));
}

DebtModel::Display DebtModel::Move(const Inputs& inputs, int row, int by)
{
    const int to = row + by;
    const int count = static_cast<int>(inputs.rows.size());
    if (row < 0 || row >= count || to < 0 || to >= count || by == 0)
        return Plan(inputs, std::nullopt, std::nullopt);
    Inputs in = inputs;
    std::swap(in.rows[static_cast<std::size_t>(row)], in.rows[static_cast<std::size_t>(to)]);
    return Plan(in, in.rows, to);
}

DebtModel::Display DebtModel::Plan(
    const Inputs& inputs, std::optional<std::vector<Row>> newRows, std::optional<int> currentRow)
{
    Display d;
    d.rows = std::move(newRows);
    d.currentRow = currentRow;
    d.firstMonth = inputs.firstMonth;
    d.method = inputs.method;
    d.addEnabled = inputs.rows.size() < static_cast<std::size_t>(kMaxDebts);
    // Cleared before any check, so that a fault never leaves an earlier plan's results behind.
    for (DebtOutcome& o : outcomes)
        o = DebtOutcome {};
    planDebts.clear();

    DebtRowsRead read = ReadDebtRows(inputs.rows);
    const std::optional<std::int64_t> budget = ParseCents(inputs.budgetText);
    // The first fault found wins: rows, then budget text, then the figures' ranges. A missing
    // budget sets a fault here, which is what makes *budget valid below.
    if (!read.fault && !budget)
        read.fault = DebtMessage { kBudgetNotAmountMessage, {} };
    if (!read.fault)
        read.fault = DebtPlanFault(read.debts, *budget);
    if (read.fault) {
        d.fault = read.fault;
        shown = d;
        return shown;
    }
    planDebts = std::move(read.debts);
    d.warnings = NeverPaidWarnings(planDebts);
    for (const DebtMethod m : kDebtMethods)
        outcomes[static_cast<std::size_t>(m)] = PayOffDebts(
            planDebts, *budget, m, m == inputs.method ? DebtDetail::Rows : DebtDetail::Balances);
    const DebtOutcome& minimums = outcome(DebtMethod::Minimums);
    for (const DebtMethod m : kDebtMethods) {
        const DebtOutcome& o = outcome(m);
        Column& c = d.columns[static_cast<std::size_t>(m)];
        // The first month counts as month 1, hence the - 1: 22 months from January 2025 (index
        // 24300) end at 24321, October 2026.
        if (o.months)
            c.debtFreeMonth = inputs.firstMonth + *o.months - 1;
        c.monthsText = o.months ? std::to_string(*o.months) : std::string(kNoFigureText);
        c.interestText = GroupedCentsText(o.interest);
        c.paidText = GroupedCentsText(o.paid);
        // A plan that never finishes has interest only for the months it ran, so a difference
        // against it would mean nothing.
        if (m != DebtMethod::Minimums && o.months && minimums.months) {
            c.savedInterestText = GroupedCentsText(minimums.interest - o.interest);
            c.savedMonthsText = std::to_string(*minimums.months - *o.months);
        } else {
            c.savedInterestText = kNoFigureText;
            c.savedMonthsText = kNoFigureText;
        }
    }
    d.planned = true;
    shown = d;
    return shown;
}

DebtFigures DebtModel::Finish(const Inputs& inputs)
{
    const DebtRowsRead read = ReadDebtRows(inputs.rows);
    // All or nothing: one row that does not read keeps the whole held list. Debts that read but
    // would fail DebtPlanFault, such as one with a zero balance, are still stored.
    if (!read.fault && read.debts.size() <= static_cast<std::size_t>(kMaxDebts))
        held.list = DebtListText(read.debts);
    if (const auto budget = ParseCents(inputs.budgetText); budget && *budget >= 0)
        held.budget = static_cast<double>(*budget) / 100;
    held.firstMonth = inputs.firstMonth;
    if (inputs.method != DebtMethod::Minimums)
        held.method = static_cast<std::int32_t>(inputs.method);
    return held;
}

} // namespace tallymere
