#pragma once

#include <limits>

#include "core/document/FieldTable.h"
#include "core/tools/SavingsModel.h"

// The savings form's figures, one table a mode (the document keeps each mode's three
// figures apart: years2/interest2/amount2 one-time, ...3 annual, ...4 goal, stored by the
// document's own layout in "save"), and the options of `tallymere-calc savings` in this
// order. The ranges are the form's limits: a figure outside them is limited, not
// refused, and the command checks the values as the form's edits take them.
namespace tallymere {

namespace detail {
using SavingsF = SavingsFigures;
using SavingsD = CCorvaleDoc;

template <SavingsMode Mode> constexpr auto SavingsDoc(auto oneTime, auto annual, auto goal)
{
    return Mode == AnnualInvestment ? annual : Mode == SavingsGoal ? goal : oneTime;
}
} // namespace detail

template <SavingsMode Mode>
inline constexpr FieldSpec<SavingsFigures> kSavingsFields[] = {
    IntField("years", nullptr, "--years", "the years, limited to 1..100", kMinSavingsYears,
        kMaxSavingsYears, &detail::SavingsF::years,
        detail::SavingsDoc<Mode>(
            &detail::SavingsD::years2, &detail::SavingsD::years3, &detail::SavingsD::years4)),
    AmountField("rate", nullptr, "--rate", "the yearly rate in percent, limited to 0..100", 0, 100,
        &detail::SavingsF::rate,
        detail::SavingsDoc<Mode>(&detail::SavingsD::interest2, &detail::SavingsD::interest3,
            &detail::SavingsD::interest4),
        "RATE"),
    AmountField("amount", nullptr, "--amount", "the investment, or the goal",
        std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max(),
        &detail::SavingsF::amount,
        detail::SavingsDoc<Mode>(
            &detail::SavingsD::amount2, &detail::SavingsD::amount3, &detail::SavingsD::amount4)),
};

// The mode's table; an unknown mode is the one-time investment's, as the form takes it.
inline FieldTable<SavingsFigures> SavingsFields(SavingsMode mode)
{
    switch (mode) {
    case AnnualInvestment:
        return kSavingsFields<AnnualInvestment>;
    case SavingsGoal:
        return kSavingsFields<SavingsGoal>;
    case OneTimeInvestment:
    default:
        return kSavingsFields<OneTimeInvestment>;
    }
}

} // namespace tallymere
