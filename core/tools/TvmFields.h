#pragma once

#include <limits>

#include "core/document/FieldTable.h"
#include "core/tools/TvmSolver.h"

// The time-value solver's figures, one line each: kept by the document, stored in the
// section "tvm" in this order, and the options of `tallymere-calc tvm` (whose values
// ParseTvmRequest checks, so its messages name the options). The five figures' names
// are their words (TvmFigureWord), the JSON keys of the command.
namespace tallymere {

inline constexpr const char* kTvmSection = "tvm";

namespace detail {
using TvmF = TvmFigures;
using TvmD = CCorvaleDoc;
inline constexpr double kTvmLowest = std::numeric_limits<double>::lowest();
inline constexpr double kTvmHighest = std::numeric_limits<double>::max();
} // namespace detail

inline constexpr FieldSpec<TvmFigures> kTvmFields[] = {
    // Above 0: the smallest number above it is the lowest taken.
    NumberField("n", "N", "--n", "the number of payments, above 0",
        std::numeric_limits<double>::denorm_min(), detail::kTvmHighest, &detail::TvmF::n,
        &detail::TvmD::tvmN, "N"),
    NumberField("rate", "rate", "--rate", "the nominal yearly rate in percent (I/YR)",
        detail::kTvmLowest, detail::kTvmHighest, &detail::TvmF::rate, &detail::TvmD::tvmRate, "I"),
    NumberField("pv", "PV", "--pv", "the present value; money received positive, paid out negative",
        detail::kTvmLowest, detail::kTvmHighest, &detail::TvmF::pv, &detail::TvmD::tvmPV, "PV"),
    NumberField("pmt", "PMT", "--pmt", "the payment, signed as PV", detail::kTvmLowest,
        detail::kTvmHighest, &detail::TvmF::pmt, &detail::TvmD::tvmPMT, "PMT"),
    NumberField("fv", "FV", "--fv", "the future value, signed as PV", detail::kTvmLowest,
        detail::kTvmHighest, &detail::TvmF::fv, &detail::TvmD::tvmFV, "FV"),
    IntField("py", "perYear", "--py", "payments a year, 1..365 (default 12)", kMinTvmPerYear,
        kMaxTvmPerYear, &detail::TvmF::paymentsPerYear, &detail::TvmD::tvmPerYear, "P"),
    IntField("cy", "compoundings", "--cy", "compoundings a year, 1..365 (default P)",
        kMinTvmPerYear, kMaxTvmPerYear, &detail::TvmF::compoundingsPerYear,
        &detail::TvmD::tvmCompoundings, "C"),
    FlagField<TvmFigures>("begin", "begin", "--begin",
        "payments at the beginning of each period (default: at the end)", &detail::TvmF::begin,
        &detail::TvmD::tvmBegin),
    // The figure last solved, 0 (N) to 4 (FV), -1 for none: the form's, not an option.
    IntField("lastSolved", "solved", nullptr, "the figure last solved", -1, kTvmFigureCount - 1,
        &detail::TvmF::solved, &detail::TvmD::tvmSolved),
};

// The solver's figures of a record that keeps them as the document does, and back.
template <typename Record> TvmFigures TvmFiguresOf(const Record& r)
{
    TvmFigures f;
    FiguresFromRecord<TvmFigures>(r, kTvmFields, f);
    return f;
}

template <typename Record> void StoreTvmFigures(const TvmFigures& f, Record& r)
{
    FiguresToRecord<TvmFigures>(f, kTvmFields, r);
}

} // namespace tallymere
