#pragma once

#include <vector>

#include "core/document/ConfigStore.h"
#include "core/mortgage/Scenarios.h"

// The last set of scenarios in the settings store, so it comes back at the next start:
// the section "scenarios" holds "count", and each scenario a section of its own,
// "scenario1" to "scenario12", with one key per figure (kScenarioStoreFields, then the
// texts "name", "start", "once", "rates", "fees" and "financedFees"; the lists as the
// planner stores its entries, HUNDREDTHS@N joined by ";", never a text holding commas).
// A missing or damaged key keeps the new scenario's value, as every stored figure.
namespace tallymere {

inline constexpr const char* kScenariosSection = "scenarios";

void SaveScenarioSet(ConfigStore& store, const std::vector<Scenario>& scenarios);
std::vector<Scenario> LoadScenarioSet(const ConfigStore& store);

} // namespace tallymere
