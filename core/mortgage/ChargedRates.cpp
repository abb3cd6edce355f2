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

std::string CompoundingWords(const LoanTerms& terms)
{
    if (terms.isCanada && !terms.isLoan)
        return "twice a year";
    return FrequencyWord(terms.frequencyCode);
}

std::string MortgageRateStatement(const LoanTerms& terms)
{
    std::string text = ScheduleRatesText(terms) + "   Compounded " + CompoundingWords(terms);
    const int p = PeriodsPerYear(terms.frequencyCode);
    if (terms.isCanada && !terms.isLoan && !terms.canadianExact && p != 12
        && terms.annualRate != 0) {
        const double lenders
            = EffectiveAnnualPercent(CanadianExactRatePerPayment(terms.annualRate, p), p);
        text += "\n(lenders' semi-annual compounding: " + StatedPercentText(lenders, 2)
            + " %; see Preferences)";
    }
    return text;
}

} // namespace tallymere
