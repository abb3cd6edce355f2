#pragma once

#include <limits>

#include "core/document/FieldTable.h"
#include "core/retirement/ReturnSimulation.h"

// The simulation form's figures, one line each: kept by the document, stored in the
// section "simulate" in this order, and the options of `retirement --simulate` (whose
// values ParseSimulationRequest checks, so its messages name the options).
namespace tallymere {

inline constexpr const char* kSimulationSection = "simulate";

namespace detail {
using SimF = SimulationFigures;
using SimD = CCorvaleDoc;
} // namespace detail

inline constexpr FieldSpec<SimulationFigures> kSimulationFields[] = {
    AmountField("volatility", "volatility", "--volatility",
        "the yearly return's standard deviation, default 10", 0, kMaxVolatility,
        &detail::SimF::volatility, &detail::SimD::simVolatility, "PCT"),
    IntField("paths", "paths", "--paths", "the futures drawn, 100 to 200,000, default 10000",
        kMinSimulationPaths, kMaxSimulationPaths, &detail::SimF::paths, &detail::SimD::simPaths,
        "K"),
    IntField("seed", "seed", "--seed", "the seed of the drawn returns, default 1", 0,
        kMaxSimulationSeed, &detail::SimF::seed, &detail::SimD::simSeed, "S"),
    AmountField("target", "target", "--target", "the chance of success wanted, 1 to 99",
        kMinTargetChance, kMaxTargetChance, &detail::SimF::target, &detail::SimD::simTarget, "PCT"),
    FlagField<SimulationFigures>("ownSaving", "ownSaving", nullptr,
        "simulate the saving given instead of the plan's", &detail::SimF::ownSaving,
        &detail::SimD::simOwnSaving),
    AmountField("saving", "saving", "--contribution",
        "the yearly saving simulated instead of the plan's", kSimulatedSavingLimit.low,
        kSimulatedSavingLimit.high, &detail::SimF::saving, &detail::SimD::simSaving, "AMOUNT"),
    FlagField<SimulationFigures>("real", "real", nullptr,
        "the bands shown in today's money (else in the money of each year)", &detail::SimF::real,
        &detail::SimD::simReal),
};

// The simulation's figures of a record that keeps them as the document does (the
// document, the view's working copy), and back.
template <typename Record> SimulationFigures SimulationFiguresOf(const Record& r)
{
    SimulationFigures f;
    FiguresFromRecord<SimulationFigures>(r, kSimulationFields, f);
    return f;
}

template <typename Record> void StoreSimulationFigures(const SimulationFigures& f, Record& r)
{
    FiguresToRecord<SimulationFigures>(f, kSimulationFields, r);
}

} // namespace tallymere
