#pragma once

#include <limits>

#include "core/document/FieldTable.h"
#include "core/tools/EffectiveRateModel.h"

// The effective rate form's figures, one line each: the document's member that keeps it
// (stored in the document's "save" section) and the option of `tallymere-calc
// effective-rate`, whose values the command checks with its own messages. The effective
// rate is the form's result, kept only as a stored copy: no option.
namespace tallymere {

namespace detail {
using EffF = EffectiveRateFigures;
using EffD = CCorvaleDoc;
inline constexpr double kEffLowest = std::numeric_limits<double>::lowest();
inline constexpr double kEffHighest = std::numeric_limits<double>::max();
} // namespace detail

inline constexpr FieldSpec<EffectiveRateFigures> kEffectiveRateFields[] = {
    NumberField("nominal", nullptr, "--nominal", "the nominal yearly rate in percent",
        detail::kEffLowest, detail::kEffHighest, &detail::EffF::nominalRate,
        &detail::EffD::interest, "RATE"),
    IntField("periods", nullptr, "--periods", "compound periods a year, limited to 1..100",
        kMinCompoundPeriods, kMaxCompoundPeriods, &detail::EffF::periods, &detail::EffD::period),
    NumberField("rate", nullptr, nullptr, "the effective yearly rate in percent",
        detail::kEffLowest, detail::kEffHighest, &detail::EffF::effectiveRate, &detail::EffD::rate),
};

} // namespace tallymere
