#include "core/retirement/RetirementFile.h"
#include "core/retirement/RetirementModel.h"

#include <cstdlib>

using namespace tallymere;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto plan = ReadRetirementPlan(data, size);
    if (!plan)
        return 0;
    // A plan read is written back to the same record and reads again the same.
    const Bytes bytes = WriteRetirementPlan(*plan);
    const auto again = ReadRetirementPlan(bytes);
    if (!again || !(*again == *plan) || WriteRetirementPlan(*again) != bytes)
        std::abort();
    // Opening it in the planner computes without trouble, whatever its numbers.
    RetirementModel model;
    model.Open({}, 0, 30);
    const RetirementDisplay shown = model.OpenPlan(*plan);
    if (shown.rows.size() > static_cast<std::size_t>(kMaxYearsToRetirement)
        || shown.residualYears < 0 || shown.residualYears > kMaxResidualYears)
        std::abort();
    model.SummaryText();
    return 0;
}
