#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/mortgage/Scenarios.h"

// A set of scenarios as a .tsc file: UTF-8 JSON,
//   {"tallymereScenarios": 1, "scenarios": [{"name": "A", "principal": 100000.0, ...}]}
// with numbers in the C form (never the user's number format). Every member is checked;
// a member this version does not know is kept and written back after the known ones,
// so a file from a later version loses nothing when saved again. A file this writer
// made reads back and writes out byte for byte.
//
// A scenario's members are the lines of kScenarioFields (ScenarioFields.h), in its
// order: name (text), principal and rate (numbers), years (1..30), frequency ("weekly",
// "bi-weekly", "monthly"), country ("us", "canada"), loan and canadianExact (true or
// false), start ("YYYY-MM-DD"), and optionally plan {extra, extraFrom, yearly,
// yearlyPayment, once [{amount, payment | date}], rateChanges [{rate, payment | date}],
// recast, cents, accelerated} and costs {points, fees [...], financedFees [...]}.
namespace tallymere {

inline constexpr int kScenarioFileVersion = 1;
// The reader's cap: a set of 12 scenarios with long plans is a few kilobytes.
inline constexpr std::size_t kMaxScenarioFileBytes = 1024 * 1024;
// Arrays and objects nested deeper than this are refused before they are parsed.
inline constexpr int kMaxScenarioFileDepth = 16;

struct ScenarioSet
{
    std::vector<Scenario> scenarios;
    // The file's members this version does not know, as a JSON object's text ("{}" for
    // none), and each scenario's object as it was read (its unknown members, and those of
    // its plan and costs, are written back from it).
    std::string unknownMembers = "{}";
    std::vector<std::string> scenarioSources;
};

// The set, or the reason the bytes are not one, naming the member
// ("scenarios[1].principal: a number is expected").
struct ScenarioSetReading
{
    std::optional<ScenarioSet> set;
    std::string error;
};
ScenarioSetReading ReadScenarioSet(std::string_view bytes);

std::string WriteScenarioSet(const ScenarioSet& set);

} // namespace tallymere
