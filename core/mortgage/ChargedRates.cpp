/*
 * Divides the schedule's effective annual rate into a fraction per payment, then has it expressed
 * as stated rates or text.
 */
#include "core/mortgage/ChargedRates.h"

namespace tallymere {

StatedRates ScheduleRatesCharged(const LoanTerms& terms)
{
    const int p = PeriodsPerYear(terms.frequencyCode);
    return StatedRatesOf(EffectiveRatePercent(terms) * 0.01 / p, p);
}

std::string ScheduleRatesText(const LoanTerms& terms)
{
    return StatedRatesText(ScheduleRatesCharged(terms));
}

} // namespace tallymere
