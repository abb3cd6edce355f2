#pragma once

#include <string>

#include "core/mortgage/PrepaymentPlanModel.h"
#include "core/support/PatternText.h"

// The planner's texts that are more than one field: the rate statement under its results
// and the summary heading its printout, both from what the form shows, so the printout
// says what the fields say. Each is kept as its patterns and figures (PatternText), so the
// screen says it in its own language; the Text forms are the English.
namespace tallymere {

// One line per rate in force: "From payment 1 (25 Dec 2026): 10.00 % a year compounded
// twice a year, 0.8165 % a payment, effective 10.2500 % a year".
PatternText PlanRateStatementParts(const PrepaymentPlanModel::Display& d);
std::string PlanRateStatementText(const PrepaymentPlanModel::Display& d);

// The printout's summary: title (as it is, already in the screen's language), the mortgage
// it is on (principal, rate, term, frequency, country, first payment), the plan's inputs
// (entries in amount text with their payment and date, those out of the plan marked
// "(not in plan)"), its results, the notes, then the rate statement.
PatternText PlanSummaryParts(const PrepaymentPlanModel::Display& d, const std::string& title);
std::string PlanSummaryText(const PrepaymentPlanModel::Display& d, const std::string& title);

} // namespace tallymere
