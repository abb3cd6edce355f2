/*
 * Turns the edit texts of two loan offers into numbers and the results back into texts. Calculate
 * is the centre: it reads both offers, limits their terms and writes two results for each into the
 * one `display` that later events build on. An empty text in either offer stops the calculation
 * for both, and the amounts and results from before stay. Open comes before the other events,
 * since it settles the modes and fills the labels and first texts.
 */
#include "core/tools/LoanAnalysis.h"

#include "core/support/AmountText.h"
#include "core/support/SpinPosition.h"
#include "core/tools/TimeValue.h"

#include <algorithm>
#include <cmath>

namespace tallymere {

namespace {

// The single-precision value of 1e-9 percent: a rate of 0 is computed as this so the
// annuity factor stays defined; the result is the principal over the term.
constexpr double kZeroRateStandIn = 9.999999717180685e-10;
// The single-precision value of 0.001: below this monthly rate (in percent) the total
// is shown as the plain sum, not through the annuity factor.
constexpr double kMonthlyRateThreshold = 0.0010000000474974513;

// A rebate of 0 gets the bare "0" instead of FormatAmount's form. The text is never left empty for
// it, which matters because AllFilled counts an empty rebate as missing.
std::string RebateText(double rebate)
{
    return rebate == 0 ? "0" : FormatAmount(rebate);
}

// Whether all eight texts a calculation reads are filled in.
bool AllFilled(const LoanAnalysisInputs& inputs)
{
    // The rebate text is required in principal mode too, where its edit is hidden, and so is the
    // first result's text, which is read back as an input. The term is already an integer and
    // needs no check.
    for (const LoanOptionInputs& in : inputs.options) {
        if (in.rateText.empty() || in.principalText.empty() || in.firstText.empty()
            || in.rebateText.empty())
            return false;
    }
    return true;
}

} // namespace

LoanAnalysisMode LoanAnalysisModeFromCode(std::int32_t code)
{
    return code == kCalculatePrincipal ? kCalculatePrincipal : kCalculatePayment;
}

LoanAnalysisFigures DefaultLoanAnalysisFigures()
{
    // The order is principal, rebate, term, rate, mode: the first offer is 16,500 with no rebate
    // over 20 months at 24 % a year.
    LoanAnalysisFigures f;
    f.options[0] = { 16500, 0, 20, 24, kCalculatePayment };
    f.options[1] = { 14400, 0, 24, 36, kCalculatePayment };
    return f;
}

LoanAnalysisModel::LoanAnalysisModel(const LoanAnalysisFigures& start)
    : figures(start)
{ }

void LoanAnalysisModel::ApplyLabels(int option)
{
    const auto i = static_cast<std::size_t>(option);
    LoanOptionDisplay& d = display.options[i];
    const bool principalMode = figures.options[i].mode == kCalculatePrincipal;
    // The principal edit serves both modes: in principal mode it holds the monthly payment, so its
    // label changes and the number stays. The rebate plays no part there, and its labels become a
    // blank.
    d.principalMode = principalMode;
    d.principalLabel = principalMode ? "Payment:" : "Principal:";
    d.rebateLabel = principalMode ? " " : "Rebate:";
    d.rebateDollarLabel = principalMode ? " " : "$";
    d.rebateVisible = !principalMode;
    d.firstLabel = principalMode ? "Total Cost:" : "Payment:";
    d.secondLabel = principalMode ? "Equivalent Loan:" : "Total Cost:";
}

// A term text is an order to rewrite the edit, good for one event. Left standing, a limit applied
// earlier would overwrite the term the user types next.
void LoanAnalysisModel::ClearRewrites()
{
    for (LoanOptionDisplay& d : display.options)
        d.termText.reset();
}

LoanAnalysisDisplay LoanAnalysisModel::Open()
{
    LoanAnalysisInputs inputs;
    for (std::size_t i = 0; i < 2; ++i) {
        LoanOptionFigures& f = figures.options[i];
        f.mode = LoanAnalysisModeFromCode(f.mode);
        ApplyLabels(static_cast<int>(i));
        payment[i] = 0;
        LoanOptionDisplay& d = display.options[i];
        d.principalText = FormatAmount(f.principal);
        // Shows the 0 just set in `payment`; Calculate replaces it, but the text goes through the
        // inputs because AllFilled asks for it.
        d.firstText = ResultAmount(payment[i]);
        d.rateText = FormatAmount(f.rate);
        d.rebateText = RebateText(f.rebate);
        d.rateSpinPosition = RateSpinPosition(f.rate, 0, 100, InfiniteRate::ShowsZero);
        inputs.options[i] = { d.principalText, d.rebateText, d.rateText, d.firstText, f.term };
    }
    complete = false;
    LoanAnalysisDisplay shown = Calculate(inputs);
    // Calculate gives a term text only for a term it limited, but an opening form needs both. They
    // are added to the returned copy alone, so `display` still holds only real rewrites.
    for (std::size_t i = 0; i < 2; ++i) {
        if (!shown.options[i].termText)
            shown.options[i].termText = std::to_string(figures.options[i].term);
    }
    return shown;
}

void LoanAnalysisModel::ReadInputs(const LoanAnalysisInputs& inputs)
{
    last = inputs;
    for (std::size_t i = 0; i < 2; ++i) {
        const LoanOptionInputs& in = inputs.options[i];
        // The term is taken even when a text is missing; the amounts and rates below are taken all
        // together or not at all, so numbers of two different readings never mix.
        figures.options[i].term = in.term;
        LoanOptionDisplay& d = display.options[i];
        d.principalText = in.principalText;
        d.rebateText = in.rebateText;
        d.rateText = in.rateText;
        d.firstText = in.firstText;
    }
    complete = AllFilled(inputs);
    if (!complete)
        return;
    for (std::size_t i = 0; i < 2; ++i) {
        const LoanOptionInputs& in = inputs.options[i];
        LoanOptionFigures& f = figures.options[i];
        f.rebate = ParseAmount(in.rebateText);
        f.principal = ParseAmount(in.principalText);
        payment[i] = ParseAmount(in.firstText);
        f.rate = ParseAmount(in.rateText);
    }
}

LoanAnalysisDisplay LoanAnalysisModel::Calculate(const LoanAnalysisInputs& inputs)
{
    ClearRewrites();
    ReadInputs(inputs);
    // The new texts are already in `display`, beside the results of the last calculation.
    if (!complete)
        return display;
    for (std::size_t i = 0; i < 2; ++i) {
        LoanOptionFigures& f = figures.options[i];
        LoanOptionDisplay& d = display.options[i];
        // A term of 150 becomes 120 and one of 0 becomes 1, so the division by the annuity factor
        // below has at least one month to work with.
        const std::int32_t limited = std::clamp(f.term, kMinLoanAnalysisTerm, kMaxLoanAnalysisTerm);
        if (limited != f.term) {
            f.term = limited;
            d.termText = std::to_string(limited);
        }
        if (f.rate == 0)
            f.rate = kZeroRateStandIn;
        // Still in percent: 24 a year gives 2 a month. The threshold of 0.001 therefore
        // corresponds to 0.012 % a year.
        const double monthly = f.rate / 12;
        const std::int32_t n = f.term;
        if (f.mode == kCalculatePrincipal) {
            // Here `principal` is the monthly payment: 500 over 24 months gives a total cost of
            // 12,000. The equivalent loan is the present value of those payments, or the same
            // 12,000 when the rate is below the threshold.
            payment[i] = n * f.principal;
            first[i] = payment[i];
            second[i] = monthly < kMonthlyRateThreshold
                ? payment[i]
                : PresentValueAnnuityFactor(f.principal, monthly, n);
        } else {
            const double net = f.principal - f.rebate;
            // The factor for a payment of 1 is what each unit of monthly payment can borrow, so
            // dividing the net loan by it gives the payment. 12,500 less a rebate of 500 over 24
            // months at a rate of 0 comes to 500 a month.
            const double monthlyPayment = net / PresentValueAnnuityFactor(1, monthly, n);
            first[i] = monthlyPayment;
            second[i] = monthly < kMonthlyRateThreshold ? net : n * monthlyPayment;
        }
        d.firstText = ResultAmount(first[i]);
        d.secondText = ResultAmount(second[i]);
    }
    return display;
}

LoanAnalysisDisplay LoanAnalysisModel::TextChanged(const LoanAnalysisInputs& inputs)
{
    // Once a text has been found empty, keystrokes calculate nothing until another event reads a
    // full set of inputs.
    if (!complete) {
        ClearRewrites();
        return display;
    }
    return Calculate(inputs);
}

// Leaving a field rewrites it as amount text. The calculation uses the number that text
// shows, so a figure the text cannot show (a rebate of -1,000 shows "0") is not used
// under it.
LoanAnalysisDisplay LoanAnalysisModel::LeavePrincipal(int option, const LoanAnalysisInputs& inputs)
{
    const auto i = static_cast<std::size_t>(option);
    LoanAnalysisInputs shown = inputs;
    // With a text missing the inputs pass unchanged; ReadInputs then keeps the old numbers, and
    // the edit gets its previous principal back below.
    if (AllFilled(inputs))
        shown.options[i].principalText = FormatAmount(ParseAmount(inputs.options[i].principalText));
    Calculate(shown);
    display.options[i].principalText = FormatAmount(figures.options[i].principal);
    return display;
}

LoanAnalysisDisplay LoanAnalysisModel::LeaveRebate(int option, const LoanAnalysisInputs& inputs)
{
    const auto i = static_cast<std::size_t>(option);
    LoanAnalysisInputs shown = inputs;
    if (AllFilled(inputs))
        shown.options[i].rebateText = RebateText(ParseAmount(inputs.options[i].rebateText));
    // Calculate copies the passed texts into `display`, so the rewritten rebate has to be set
    // after it.
    Calculate(shown);
    display.options[i].rebateText = RebateText(figures.options[i].rebate);
    return display;
}

LoanAnalysisDisplay LoanAnalysisModel::LeaveRate(int option, const LoanAnalysisInputs& inputs)
{
    const auto i = static_cast<std::size_t>(option);
    LoanAnalysisInputs shown = inputs;
    if (AllFilled(inputs))
        shown.options[i].rateText = FormatAmount(ParseAmount(inputs.options[i].rateText));
    Calculate(shown);
    display.options[i].rateText = FormatAmount(figures.options[i].rate);
    return display;
}

LoanAnalysisDisplay LoanAnalysisModel::ChooseMode(int option, LoanAnalysisMode mode)
{
    ClearRewrites();
    // The inputs are not read here, so the texts in the returned display are those of the last
    // reading.
    figures.options[static_cast<std::size_t>(option)].mode = mode;
    ApplyLabels(option);
    return display;
}

LoanAnalysisFigures LoanAnalysisModel::Finish(const LoanAnalysisInputs& inputs)
{
    ReadInputs(inputs);
    for (LoanOptionFigures& f : figures.options)
        f.term = std::clamp(f.term, kMinLoanAnalysisTerm, kMaxLoanAnalysisTerm);
    return figures;
}

} // namespace tallymere
