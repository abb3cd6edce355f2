#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/debts/DebtFields.h"
#include "core/debts/DebtPlan.h"

// The debt payoff form without its widgets: the table of debts, the budget, the first
// month and the method chosen in; every method's plan, the comparison and the messages
// out. CDebtPayoffDlg and `tallymere-calc debts` share the plan (DebtPlan.h).
namespace tallymere {

inline constexpr std::string_view kBalanceNotAmountMessage
    = "The balance of the %1 is not an amount.";
inline constexpr std::string_view kRateNotNumberMessage = "The rate of the %1 is not a number.";
inline constexpr std::string_view kMinimumNotAmountMessage
    = "The minimum of the %1 is not an amount.";
inline constexpr std::string_view kBudgetNotAmountMessage = "The budget is not an amount.";
// A column's months and savings where there is no figure to show.
inline constexpr std::string_view kNoFigureText = "\u2014";
inline constexpr std::string_view kNewDebtName = "Debt %1";

class DebtModel
{
public:
    // One row of the table as the user left it.
    struct Row
    {
        std::string name;
        std::string balance;
        std::string rate;
        std::string minimum;
        bool operator==(const Row&) const = default;
    };

    struct Inputs
    {
        std::vector<Row> rows;
        std::string budgetText;
        std::int32_t firstMonth = 0; // MonthIndex
        DebtMethod method = DebtMethod::Snowball;
    };

    // One method's results as the comparison shows them.
    struct Column
    {
        std::optional<std::int32_t> debtFreeMonth; // MonthIndex; nullopt: not within 1,200
        std::string monthsText; // "22"; kNoFigureText when never debt-free
        std::string interestText; // "982.70"
        std::string paidText;
        // What the method saves against minimums only; kNoFigureText for minimums only
        // itself and when either plan is never done.
        std::string savedInterestText;
        std::string savedMonthsText;
    };

    struct Display
    {
        std::optional<std::vector<Row>> rows; // nullopt: leave the table as it is
        std::optional<int> currentRow; // the row to select after rows
        std::optional<std::string> budgetText;
        std::int32_t firstMonth = 0;
        DebtMethod method = DebtMethod::Snowball;
        std::optional<DebtMessage> fault; // why there is no plan; the columns are empty
        std::vector<DebtMessage> warnings; // NeverPaidWarnings
        std::array<Column, kDebtMethodCount> columns {}; // by DebtMethod
        bool addEnabled = true;
        bool planned = false; // the columns, the schedule and the chart stand
    };

    // Opening: the stored list (a damaged list gives the new document's), firstMonth 0
    // taken as currentMonth.
    Display Open(const DebtFigures& figures, std::int32_t currentMonth);
    // Any cell, the budget, the first month or the method changed: the plans again.
    Display Recalculate(const Inputs& inputs);
    // Add: a new row after the others (at most 20), with no balance, named "Debt N" from
    // namePattern, "%1" its number (kNewDebtName, or the screen's translation of it).
    Display Add(const Inputs& inputs, std::string_view namePattern = kNewDebtName);
    // Remove, Move Up, Move Down of the row; a row out of range changes nothing.
    Display Remove(const Inputs& inputs, int row);
    Display Move(const Inputs& inputs, int row, int by);
    // Finished: the rows that read as debts, the budget, month and method (a text that
    // is no number keeps what was held).
    DebtFigures Finish(const Inputs& inputs);

    const Display& display() const { return shown; }
    const std::vector<Debt>& debts() const { return planDebts; }
    const DebtOutcome& outcome(DebtMethod method) const
    {
        return outcomes[static_cast<std::size_t>(method)];
    }
    // Row texts of a debt, as the table shows them.
    static Row RowOf(const Debt& debt);

private:
    Display Plan(const Inputs& inputs, std::optional<std::vector<Row>> newRows,
        std::optional<int> currentRow);

    DebtFigures held;
    std::vector<Debt> planDebts;
    std::array<DebtOutcome, kDebtMethodCount> outcomes {};
    Display shown;
};

// The rows' texts read as debts; the fault when one is not.
struct DebtRowsRead
{
    std::vector<Debt> debts;
    std::optional<DebtMessage> fault;
};
DebtRowsRead ReadDebtRows(const std::vector<DebtModel::Row>& rows);

// The rate's text: two decimals, or as many as it needs ("12.00", "19.875").
std::string DebtRateText(double rate);

} // namespace tallymere
