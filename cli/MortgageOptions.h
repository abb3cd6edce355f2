#pragma once

#include "cli/Commands.h"
#include "cli/FieldOptions.h"
#include "core/mortgage/ChargedRates.h"
#include "core/mortgage/MortgageModel.h"
#include "core/mortgage/PrepaymentPlan.h"

#include <string>
#include <string_view>

// The options that describe a mortgage or loan as the mortgage form holds it, read in one
// place for `mortgage` and for the commands built on the mortgage form (refinance,
// lump-sum, plan): --principal, --rate, --years, --frequency, --country, --solve,
// --payment, --start and --canadian-exact.
namespace tallymere::cli {

void DeclareMortgageForm(CommandOptions& options);

// Opens m as the Mortgage (isLoan false) or Loan command opens the form, on a new
// document's figures with the options' values, then (with --solve principal) chooses
// "Principal" with the typed payment. Amounts are typed as in the edits and used as the
// form shows them. Returns what the form then shows.
const MortgageModel::Display& OpenMortgageForm(const Args& args, bool isLoan, MortgageModel& m);

// The planner's options of `plan` (--extra, --extra-yearly, --extra-once, --rate-change,
// --recast, --accelerated and, with cents, --cents), each given only together with
// --needs when that is named; and the plan they give (PlanProblem not checked).
void DeclarePlanOptions(CommandOptions& options, bool cents, std::string_view needs);
PlanFigures PlanArguments(const Args& args);

// What `mortgage` gives: the form after Calculate, its schedule and the rates it charges.
struct MortgageResult
{
    const MortgageFigures& figures;
    const AmortizationSchedule& schedule;
    const MortgageModel::Display& shown;
    std::string totalText; // the last row's total to date, as the grid shows it
    bool withSchedule = false;
    StatedRates charged;
};

// The members of `mortgage --json`, in their order.
ResultTable<MortgageResult> MortgageResultTable();

} // namespace tallymere::cli
