#pragma once

#include <vector>

#include "core/document/ConfigStore.h"
#include "core/mortgage/Scenarios.h"

// The last set of scenarios in the settings store, so it comes back at the next start:
// the section "scenarios" holds "count", and each scenario a section of its own,
// "scenario1" to "scenario12", with one key per line of kScenarioFields (ScenarioFields.h):
// the figures as every form's are stored, the name and the start as texts, the lists as
// the planner stores its entries, HUNDREDTHS@N joined by ";", never a text holding commas.
// A missing or damaged key keeps the new scenario's value, as every stored figure.
namespace tallymere {

inline constexpr const char* kScenariosSection = "scenarios";

void SaveScenarioSet(ConfigStore& store, const std::vector<Scenario>& scenarios);
std::vector<Scenario> LoadScenarioSet(const ConfigStore& store);

} // namespace tallymere
