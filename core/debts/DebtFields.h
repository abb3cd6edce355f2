#pragma once

#include "core/debts/DebtPlan.h"
#include "core/document/FieldTable.h"

// The debt payoff's figures, one line each: kept by the document, stored in the section
// "debts" in this order, and the options of `tallymere-calc debts` that name them (the
// command reads their values itself, so its messages name the debt they are about).
namespace tallymere {

inline constexpr const char* kDebtsSection = "debts";

// The figures the form takes from the document and gives back on "&Finished".
struct DebtFigures
{
    std::string list; // DebtListText
    double budget = 0;
    std::int32_t method = 0; // DebtMethod; minimums only is shown, never chosen
    std::int32_t firstMonth = 0; // MonthIndex; 0: the current month
    bool operator==(const DebtFigures&) const = default;
};

namespace detail {
using DebtF = DebtFigures;
using DebtD = CCorvaleDoc;
inline constexpr double kDebtBudgetMost = static_cast<double>(kMaxDebtCents) * kMaxDebts / 100;
} // namespace detail

inline constexpr FieldSpec<DebtFigures> kDebtFields[] = {
    TextField<DebtFigures>("debts", "list", "--debt",
        "a debt: its name, balance, yearly rate in percent and minimum payment; repeat it for "
        "each debt, in your own order (in NAME \\: stands for : and \\\\ for \\)",
        &detail::DebtF::list, &detail::DebtD::debtsList),
    AmountField("budget", "budget", "--budget",
        "what goes to the debts each month, at least the sum of the minimums", 0,
        detail::kDebtBudgetMost, &detail::DebtF::budget, &detail::DebtD::debtsBudget, "AMOUNT"),
    IntField("method", "method", nullptr, "the method chosen: 0 snowball, 1 avalanche, 2 own order",
        0, 2, &detail::DebtF::method, &detail::DebtD::debtsMethod),
    IntField("firstMonth", "firstMonth", nullptr, "the first month, as year x 12 + month - 1", 0,
        MonthIndex(kLastCalendarYear, 12), &detail::DebtF::firstMonth,
        &detail::DebtD::debtsFirstMonth),
};

template <typename Record> DebtFigures DebtFiguresOf(const Record& r)
{
    DebtFigures f;
    FiguresFromRecord<DebtFigures>(r, kDebtFields, f);
    return f;
}

template <typename Record> void StoreDebtFigures(const DebtFigures& f, Record& r)
{
    FiguresToRecord<DebtFigures>(f, kDebtFields, r);
}

} // namespace tallymere
