/*
 * Turns the rate per payment that the schedule charges into statement text, built as patterns with
 * separate figures by MortgageRateStatementParts and filled in by MortgageRateStatement.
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

std::string CompoundingWords(const LoanTerms& terms)
{
    // The same condition under which EffectiveRatePercent asks for the Canadian conversion; the
    // two must agree or the words would misdescribe the rate.
    if (terms.isCanada && !terms.isLoan)
        return "twice a year";
    return FrequencyWord(terms.frequencyCode);
}

PatternText MortgageRateStatementParts(const LoanTerms& terms)
{
    // "Compounded" and its words as one text: a language may put them in another order.
    PatternText text { StatedRatesPart(ScheduleRatesCharged(terms)), { "   ", {} },
        { std::string("Compounded ") + CompoundingWords(terms), {} } };
    const int p = PeriodsPerYear(terms.frequencyCode);
    // The extra line is left out under canadianExact, where the exact rate is already the one
    // charged, and for a zero rate, which has nothing to compare.
    if (terms.isCanada && !terms.isLoan && !terms.canadianExact && p != 12
        && terms.annualRate != 0) {
        const double lenders
            = EffectiveAnnualPercent(CanadianExactRatePerPayment(terms.annualRate, p), p);
        text.push_back({ "\n", {} });
        text.push_back({ "(lenders' semi-annual compounding: %1 %; see Preferences)",
            { StatedPercentText(lenders, 2) } });
    }
    return text;
}

std::string MortgageRateStatement(const LoanTerms& terms)
{
    return FilledText(MortgageRateStatementParts(terms));
}

} // namespace tallymere
