#pragma once

#include <climits>
#include <limits>

#include "core/document/FieldTable.h"
#include "core/mortgage/LumpSum.h"

// The lump-sum form's figures, one line each, and the options of `tallymere-calc
// lump-sum` in this order. The payments made are the document's (the refinance form's
// figure); the lump sum is the form's only.
namespace tallymere {

inline constexpr FieldSpec<LumpSumFigures> kLumpSumFields[] = {
    IntField("paymentsMade", nullptr, "--payments-made",
        "payments made, limited to 0..the mortgage's payments", INT32_MIN, INT32_MAX,
        &LumpSumFigures::paymentsMade, &CCorvaleDoc::paymentsMade, "K"),
    AmountField<LumpSumFigures>("lumpSum", nullptr, "--lump-sum", "the lump sum paid",
        std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max(),
        &LumpSumFigures::lumpSum, nullptr),
};

} // namespace tallymere
