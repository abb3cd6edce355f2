#pragma once

#include <limits>

#include "core/document/FieldTable.h"
#include "core/tools/BondModel.h"

// The bond form's figures, one line each: the working copy's member that keeps it (the
// document stores those in its own sections) and the option of `tallymere-calc bond`,
// in the order --help lists them. The command checks the values itself: amounts and
// rates as typed into the edits, the term and the frequency with their own messages.
namespace tallymere {

namespace detail {
using BondF = BondFigures;
using BondD = CCorvaleDoc;
inline constexpr double kBondLowest = std::numeric_limits<double>::lowest();
inline constexpr double kBondHighest = std::numeric_limits<double>::max();
inline constexpr double kBondIntLowest = std::numeric_limits<std::int32_t>::min();
inline constexpr double kBondIntHighest = std::numeric_limits<std::int32_t>::max();
} // namespace detail

inline constexpr FieldSpec<BondFigures> kBondFields[] = {
    AmountField("face", nullptr, "--face", "the face value", detail::kBondLowest,
        detail::kBondHighest, &detail::BondF::faceValue, &detail::BondD::bondFace),
    NumberField("coupon", nullptr, "--coupon", "the coupon rate in percent", detail::kBondLowest,
        detail::kBondHighest, &detail::BondF::couponRate, &detail::BondD::bondCoupon, "RATE"),
    NumberField("rate", nullptr, "--rate", "the current rate in percent", detail::kBondLowest,
        detail::kBondHighest, &detail::BondF::currentRate, &detail::BondD::bondInterest, "RATE"),
    IntField("term", nullptr, "--term", "the term, 1 to 100 years", BondModel::kMinTerm,
        BondModel::kMaxTerm, &detail::BondF::term, &detail::BondD::bondTerm, "YEARS"),
    IntField("years", nullptr, "--years", "the years after which the value is worked out",
        detail::kBondIntLowest, detail::kBondIntHighest, &detail::BondF::valueYears,
        &detail::BondD::bondYears, "YEARS"),
    IntField("frequency", nullptr, "--frequency", "the coupons, or a strip bond",
        detail::kBondIntLowest, detail::kBondIntHighest, &detail::BondF::couponFrequency,
        &detail::BondD::bondFrequency, "annual|semi-annual|strip|CODE"),
};

} // namespace tallymere
