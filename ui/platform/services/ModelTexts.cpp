// The core's English texts that reach the screen whole, listed for lupdate under the
// names the forms look them up by (their ModelText): the core never translates, the forms
// pass its text through QCoreApplication::translate. A text put together from parts
// (a number inside it) is translated by its parts where the form has them.

#include <QtGlobal>

namespace tallymere {

extern const char* const kModelTextsForTranslation[];
const char* const kModelTextsForTranslation[] = {
    // The placeholder of a figure too large for any amount text (core/support/AmountText.h).
    QT_TRANSLATE_NOOP("Model", "Out of Range"),
    // The amortization schedule's column headings (core/mortgage/Amortization.cpp), looked
    // up under the mortgage form's name.
    QT_TRANSLATE_NOOP("CMortgageDlg", "Interest Paid"),
    QT_TRANSLATE_NOOP("CMortgageDlg", "Principal"),
    QT_TRANSLATE_NOOP("CMortgageDlg", "Balance"),
    QT_TRANSLATE_NOOP("CMortgageDlg", "Interest to Date"),
    QT_TRANSLATE_NOOP("CMortgageDlg", "Total to Date"),
    // The savings forms' captions and labels (core/tools/SavingsModel.cpp).
    QT_TRANSLATE_NOOP("SavingsModel", "Annual Investment Return"),
    QT_TRANSLATE_NOOP("SavingsModel", "Annual Investment:"),
    QT_TRANSLATE_NOOP("SavingsModel", "Return:"),
    QT_TRANSLATE_NOOP("SavingsModel", "Savings and Annual Payment"),
    QT_TRANSLATE_NOOP("SavingsModel", "Savings Goal:"),
    QT_TRANSLATE_NOOP("SavingsModel", "One Time Investment Return"),
    QT_TRANSLATE_NOOP("SavingsModel", "Investment:"),
    // The time-value solver's messages (core/tools/TvmModel.cpp, TvmFigures.cpp).
    QT_TRANSLATE_NOOP("TvmModel", "P/YR must be a whole number from 1 to 365."),
    QT_TRANSLATE_NOOP("TvmModel", "C/YR must be a whole number from 1 to 365."),
    QT_TRANSLATE_NOOP("TvmModel", "N must be above 0."),
    QT_TRANSLATE_NOOP("TvmModel", "I/YR must be at most 1,000."),
    QT_TRANSLATE_NOOP("TvmModel", "Enter a number for N."),
    QT_TRANSLATE_NOOP("TvmModel", "Enter a number for I/YR."),
    QT_TRANSLATE_NOOP("TvmModel", "Enter a number for PV."),
    QT_TRANSLATE_NOOP("TvmModel", "Enter a number for PMT."),
    QT_TRANSLATE_NOOP("TvmModel", "Enter a number for FV."),
    QT_TRANSLATE_NOOP("TvmModel", "No N gives these figures."),
    QT_TRANSLATE_NOOP("TvmModel", "No I/YR gives these figures."),
    QT_TRANSLATE_NOOP("TvmModel", "No PV gives these figures."),
    QT_TRANSLATE_NOOP("TvmModel", "No PMT gives these figures."),
    QT_TRANSLATE_NOOP("TvmModel", "No FV gives these figures."),
    // The notes of the simulation of returns (core/retirement/ReturnSimulation.h).
    QT_TRANSLATE_NOOP("Model",
        "Returns that vary grow the typical balance less than their average does, so a plan "
        "that works at the average return runs short in many futures."),
    QT_TRANSLATE_NOOP("Model",
        "The chance of success is the share of the drawn futures that never run out and end "
        "with the residual; the margin is its 95 % margin for the number of futures drawn."),
    QT_TRANSLATE_NOOP("Model",
        "The model draws each year's return on its own, lognormal, with the average return "
        "as its mean; it leaves out inflation that varies, taxes, fees, returns that follow "
        "one another and the length of a life."),
    // The extra payments planner's fixed messages (core/mortgage/PrepaymentPlanFigures.cpp).
    QT_TRANSLATE_NOOP("Model", "an extra must be a finite amount, not negative"),
    QT_TRANSLATE_NOOP("Model", "an amount or rate must be finite, not negative"),
    QT_TRANSLATE_NOOP("Model", "accelerated payments need weekly or bi-weekly payments"),
    QT_TRANSLATE_NOOP("Model", "accelerated payments cannot be combined with recast"),
    QT_TRANSLATE_NOOP("Model", "1 entry falls outside this mortgage"),
    // The texts made of patterns and figures (core/support/PatternText.h): the rate
    // statement (core/tools/StatedRates.cpp, core/mortgage/ChargedRates.cpp).
    QT_TRANSLATE_NOOP("Model", "Rate per payment: %1 %   Effective annual rate: %2 %"),
    QT_TRANSLATE_NOOP("Model", "Compounded twice a year"),
    QT_TRANSLATE_NOOP("Model", "Compounded monthly"),
    QT_TRANSLATE_NOOP("Model", "Compounded bi-weekly"),
    QT_TRANSLATE_NOOP("Model", "Compounded weekly"),
    QT_TRANSLATE_NOOP("Model", "(lenders' semi-annual compounding: %1 %; see Preferences)"),
    // The time-value solver's other rates (core/tools/TvmFigures.cpp).
    QT_TRANSLATE_NOOP("Model", "%1 also solves these figures"),
    QT_TRANSLATE_NOOP("Model", "%1 and %2 also solve these figures"),
    // The mortgage and loan summary and print header (core/mortgage/MortgageModel.cpp),
    // its first line also the printed chart's heading.
    QT_TRANSLATE_NOOP("Model", "Tallymere  -  Mortgage Calculations."),
    QT_TRANSLATE_NOOP("Model", "Tallymere  -  Loan Calculations."),
    QT_TRANSLATE_NOOP("Model", "Based on a mortgage of %1."),
    QT_TRANSLATE_NOOP("Model", "Based on a loan of %1."),
    QT_TRANSLATE_NOOP("Model", "At an interest rate of %1%, ammortized over %2 year(s)."),
    QT_TRANSLATE_NOOP("Model", "At an interest rate of %1%, over a term of %2 year(s)."),
    QT_TRANSLATE_NOOP("Model", "With payments of %1, made weekly."),
    QT_TRANSLATE_NOOP("Model", "With payments of %1, made bi-weekly."),
    QT_TRANSLATE_NOOP("Model", "With payments of %1, made monthly."),
    QT_TRANSLATE_NOOP("Model", "With payments of %1, made Monthly."),
    QT_TRANSLATE_NOOP("Model", "Total cost of the mortgage: %1"),
    QT_TRANSLATE_NOOP("Model", "Total cost of the loan: %1"),
    // The retirement planner's figures in its range messages (core/retirement/RetirementModel.cpp).
    QT_TRANSLATE_NOOP("Model", "The current income"),
    QT_TRANSLATE_NOOP("Model", "The part of it needed"),
    QT_TRANSLATE_NOOP("Model", "What is saved today"),
    QT_TRANSLATE_NOOP("Model", "The inflation"),
    QT_TRANSLATE_NOOP("Model", "The yearly return"),
    QT_TRANSLATE_NOOP("Model", "The residual"),
    // The retirement planner's print header (core/retirement/RetirementModel.cpp).
    QT_TRANSLATE_NOOP("Model", "Tallymere  -  Retirement Calculations."),
    QT_TRANSLATE_NOOP("Model", "An indexed annual retirement income of %1."),
    QT_TRANSLATE_NOOP("Model", "A non-indexed annual retirement income of %1."),
    QT_TRANSLATE_NOOP("Model", "Based on an inflation rate of %1%."),
    QT_TRANSLATE_NOOP("Model", "Requiring an annual investment of %1."),
    QT_TRANSLATE_NOOP("Model", "Invested at %1%, for %2 years."),
    // The lines of the retirement savings projection (core/retirement/RetirementReport.cpp),
    // in a fixed-pitch font: each language pads its labels so the figures line up.
    QT_TRANSLATE_NOOP("RetirementReport", "                       RETIREMENT SAVINGS PROJECTION"),
    QT_TRANSLATE_NOOP("RetirementReport", "Name:           %1"),
    QT_TRANSLATE_NOOP("RetirementReport", "Current Age:    %1"),
    QT_TRANSLATE_NOOP("RetirementReport", "Inflation:      %1%"),
    QT_TRANSLATE_NOOP("RetirementReport", "Average Return: %1%"),
    QT_TRANSLATE_NOOP("RetirementReport", "Year   Age   Annual Contribution"),
    QT_TRANSLATE_NOOP("RetirementReport", "____   ___   ___________________"),
};

} // namespace tallymere
