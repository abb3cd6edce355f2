#pragma once

#include "core/mortgage/Amortization.h"
#include "core/tools/StatedRates.h"

// The rate a mortgage or loan schedule actually charges: BuildSchedule's rate per
// payment, the effective rate over the payment periods of the year (e / p with e the
// rate EffectiveRatePercent gives and p the payments a year), and the effective annual
// rate that compounds to. For a Canadian monthly mortgage at 10 % that is 0.8165 % and
// 10.25 %; Canadian weekly and bi-weekly payments are charged the monthly-equivalent
// rate divided by 52 or 26, which compounds to slightly less than 10.25 %, and that is
// what is stated.
namespace tallymere {

StatedRates ScheduleRatesCharged(const LoanTerms& terms);

// StatedRatesText of ScheduleRatesCharged.
std::string ScheduleRatesText(const LoanTerms& terms);

// How the quoted rate is compounded: "twice a year" for a Canadian mortgage, else the
// payment frequency's word ("monthly", "bi-weekly", "weekly").
std::string CompoundingWords(const LoanTerms& terms);

// The mortgage form's rate statement: ScheduleRatesText, then "   Compounded twice a
// year" (or "monthly" ...), and for a Canadian weekly or bi-weekly mortgage under the
// long-standing rule what a lender's semi-annual compounding charges instead, on a line of
// its own: "(lenders' semi-annual compounding: 10.25 %; see Preferences)".
std::string MortgageRateStatement(const LoanTerms& terms);
// The same as its patterns and figures.
PatternText MortgageRateStatementParts(const LoanTerms& terms);

} // namespace tallymere
