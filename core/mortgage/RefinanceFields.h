#pragma once

#include <climits>
#include <limits>

#include "core/document/FieldTable.h"
#include "core/mortgage/AdvancedRecord.h"
#include "core/mortgage/Refinance.h"

// The refinance form's figures, one line each: kept by the document (whose own layout
// stores them in its "Main" section), passed through the mortgage form's figures, and
// the options of `tallymere-calc refinance` in this order. Any whole number is taken:
// the model limits the payments made to the mortgage's.
namespace tallymere {

namespace detail {
using RefinanceF = RefinanceFigures;
using RefinanceD = CCorvaleDoc;
} // namespace detail

inline constexpr FieldSpec<RefinanceFigures> kRefinanceFields[] = {
    IntField("paymentsMade", nullptr, "--payments-made",
        "payments made, limited to 0..the mortgage's payments", INT32_MIN, INT32_MAX,
        &detail::RefinanceF::paymentsMade, &detail::RefinanceD::paymentsMade, "K"),
    IntField("penaltyMonths", nullptr, "--penalty-months", "months of interest the penalty is",
        INT32_MIN, INT32_MAX, &detail::RefinanceF::penaltyMonths,
        &detail::RefinanceD::penaltyMonths, "M"),
    AmountField("addCost", nullptr, "--add-cost", "the costs added to the penalty",
        std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max(),
        &detail::RefinanceF::addCost, &detail::RefinanceD::addCost),
};

// The three figures of a record that names them as the document does (CCorvaleDoc, the
// view's working copy, the mortgage form's figures), and back.
template <typename Record> RefinanceFigures RefinanceFiguresOf(const Record& r)
{
    RefinanceFigures f;
    FiguresFromRecord<RefinanceFigures>(r, kRefinanceFields, f);
    return f;
}

template <typename Record> void StoreRefinanceFigures(const RefinanceFigures& f, Record& r)
{
    FiguresToRecord<RefinanceFigures>(f, kRefinanceFields, r);
}

} // namespace tallymere
