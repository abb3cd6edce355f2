#pragma once

#include "cli/Commands.h"

namespace tallymere {
class RetirementModel;
}

// `tallymere-calc retirement --simulate`: the planner's figures after Calculate walked
// through drawn returns, as the Uncertain Returns form does.
namespace tallymere::cli {

// --simulate and the options that go with it.
void DeclareSimulationOptions(CommandOptions& options);

// With --simulate, the simulation of the planner's figures added to the output: in JSON
// the member "simulation", in text the chance and the bands as CSV. Bad values are
// UsageError.
void AddSimulation(const Args& args, const RetirementModel& planner, Output& out);

} // namespace tallymere::cli
