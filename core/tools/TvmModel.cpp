/*
 * Keeps the state of the time-value form: held has the figures as numbers, shown has what the
 * screen displays, and outcome has the last solve. Each user action first passes its texts through
 * TakeInputs, then drops the old answer with Unsolve or ClearSolved, and Solve puts a new one in
 * place. held.solved, shown.solved and outcome must change together, since Amortize and
 * SummaryParts rely on outcome to tell whether held is a solved set.
 */
#include "core/tools/TvmModel.h"

#include <utility>

#include "core/support/IntegerText.h"
#include "core/support/NumberText.h"

namespace tallymere {

void TvmModel::TakeInputs(const Inputs& in)
{
    for (int i = 0; i < kTvmFigureCount; ++i) {
        const auto figure = static_cast<TvmFigure>(i);
        const std::string& text = in.figureTexts[static_cast<std::size_t>(i)];
        shown.figureTexts[static_cast<std::size_t>(i)] = text;
        // Text that is no number is still shown, but held keeps its earlier number. Solve
        // therefore has to test the texts itself before it relies on held.
        if (auto value = ParseNumberText(text))
            held.Set(figure, *value);
    }
    shown.perYearText = in.perYearText;
    shown.compoundingsText = in.compoundingsText;
    shown.begin = in.begin;
    held.begin = in.begin;
    if (auto py = ParseIntegerText(in.perYearText, kMinTvmPerYear, kMaxTvmPerYear))
        held.paymentsPerYear = static_cast<std::int32_t>(*py);
    // Read after P/YR because an empty box follows it: P/YR 12 with C/YR empty holds 12 for both.
    if (in.compoundingsText.empty())
        held.compoundingsPerYear = held.paymentsPerYear;
    else if (auto cy = ParseIntegerText(in.compoundingsText, kMinTvmPerYear, kMaxTvmPerYear))
        held.compoundingsPerYear = static_cast<std::int32_t>(*cy);
}

// Drops the answer and everything derived from it, but leaves the figure texts and the held
// numbers alone.
void TvmModel::Unsolve()
{
    outcome.reset();
    shown.solved.reset();
    shown.ratesText.clear();
    shown.otherRatesText.clear();
    shown.ratesPart = {};
    shown.otherRatesPart = {};
    shown.message.clear();
    shown.amortizeEnabled = false;
    held.solved = -1;
}

void TvmModel::ClearSolved()
{
    // Must come before Unsolve, which forgets which figure was solved.
    if (shown.solved)
        shown.figureTexts[static_cast<std::size_t>(*shown.solved)].clear();
    Unsolve();
}

TvmModel::Display TvmModel::Open(const TvmFigures& figures)
{
    held = figures;
    for (int i = 0; i < kTvmFigureCount; ++i)
        shown.figureTexts[static_cast<std::size_t>(i)]
            = TvmFigureText(figures.Get(static_cast<TvmFigure>(i)));
    shown.perYearText = std::to_string(figures.paymentsPerYear);
    shown.compoundingsText = std::to_string(figures.compoundingsPerYear);
    shown.begin = figures.begin;
    Unsolve();
    // Taken from the argument, as Unsolve has just set held.solved to -1. The range test keeps a
    // stored index outside 0 to 4 from being cast to a figure.
    if (figures.solved >= 0 && figures.solved < kTvmFigureCount) {
        Inputs in;
        in.figureTexts = shown.figureTexts;
        in.perYearText = shown.perYearText;
        in.compoundingsText = shown.compoundingsText;
        in.begin = shown.begin;
        return Solve(static_cast<TvmFigure>(figures.solved), in);
    }
    return shown;
}

TvmModel::Display TvmModel::Solve(TvmFigure figure, const Inputs& in)
{
    TakeInputs(in);
    Unsolve();
    // The four given figures must each be a number as typed.
    for (int i = 0; i < kTvmFigureCount; ++i) {
        const auto given = static_cast<TvmFigure>(i);
        if (given == figure)
            continue;
        // Without this test a mistyped figure would be solved silently with the number held from
        // before. The figure being solved is skipped, so its edit may contain anything.
        if (!ParseNumberText(in.figureTexts[static_cast<std::size_t>(i)])) {
            shown.message = std::string("Enter a number for ") + TvmFigureLabel(given) + ".";
            return shown;
        }
    }
    if (!ParseIntegerText(in.perYearText, kMinTvmPerYear, kMaxTvmPerYear)) {
        shown.message = "P/YR must be a whole number from 1 to 365.";
        return shown;
    }
    if (!in.compoundingsText.empty()
        && !ParseIntegerText(in.compoundingsText, kMinTvmPerYear, kMaxTvmPerYear)) {
        shown.message = "C/YR must be a whole number from 1 to 365.";
        return shown;
    }
    TvmOutcome result = SolveTvm(held, figure);
    if (!result.solved) {
        shown.message = result.message;
        // The failed outcome is kept too, with its solved flag false, so its presence alone does
        // not mean there is an answer.
        outcome = std::move(result);
        return shown;
    }
    held = result.figures;
    const auto at = static_cast<std::size_t>(figure);
    shown.figureTexts[at] = TvmFigureText(held.Get(figure));
    // What the edit shows is the figure from now on.
    held.Set(figure, *ParseNumberText(shown.figureTexts[at]));
    shown.solved = figure;
    shown.ratesText = StatedRatesText(result.rates);
    shown.otherRatesText = OtherRatesText(result.otherRates);
    shown.ratesPart = StatedRatesPart(result.rates);
    shown.otherRatesPart = OtherRatesPart(result.otherRates);
    shown.amortizeEnabled = true;
    outcome = std::move(result);
    return shown;
}

TvmModel::Display TvmModel::FigureEdited(TvmFigure figure, const Inputs& in)
{
    const std::optional<TvmFigure> solved = shown.solved;
    // Comes before the clearing, since it copies every edit's text into shown; the other way
    // round, the outdated answer would reappear.
    TakeInputs(in);
    // Typing over the answer makes it a given figure, so its text stays; a change to another
    // figure makes the answer stale and its text is erased.
    if (solved && *solved == figure)
        Unsolve();
    else
        ClearSolved();
    return shown;
}

TvmModel::Display TvmModel::SettingsChanged(const Inputs& in)
{
    TakeInputs(in);
    ClearSolved();
    return shown;
}

TvmSchedule TvmModel::Amortize() const
{
    if (!outcome || !outcome->solved) {
        TvmSchedule none;
        none.message = kNothingToAmortizeMessage;
        return none;
    }
    // Works from held and not from outcome->figures, which still has the solved figure unrounded.
    return AmortizeTvm(held);
}

PatternText TvmModel::SummaryParts() const
{
    // Each label with its figure a text of its own, the period's sentence whole.
    PatternText text { { "Tallymere  -  Time Value Solver.", {} }, { "\n\n", {} } };
    for (int i = 0; i < kTvmFigureCount; ++i) {
        const auto figure = static_cast<TvmFigure>(i);
        if (i > 0)
            text.push_back({ "   ", {} });
        text.push_back(
            { std::string(TvmFigureLabel(figure)) + ": %1", { TvmFigureText(held.Get(figure)) } });
    }
    text.insert(text.end(),
        { { "\n", {} },
            { held.begin ? "%1 payments a year, interest compounded %2 times a year, payments at "
                           "the beginning of each period (BEGIN)."
                         : "%1 payments a year, interest compounded %2 times a year, payments at "
                           "the end of each period (END).",
                { std::to_string(held.paymentsPerYear),
                    std::to_string(held.compoundingsPerYear) } },
            { "\n", {} } });
    if (outcome && outcome->solved) {
        text.insert(text.end(), { StatedRatesPart(outcome->rates), { "\n", {} } });
        // OtherRatesPart is empty when there are no other rates, so the test avoids a line with
        // only a full stop.
        if (!outcome->otherRates.empty())
            text.insert(text.end(), { OtherRatesPart(outcome->otherRates), { ".\n", {} } });
    }
    text.push_back({ "\n\n", {} });
    return text;
}

std::string TvmModel::SummaryText() const
{
    return FilledText(SummaryParts());
}

// Does not unsolve: the index of the solved figure stays in the result, which lets Open solve it
// again from the stored figures.
TvmFigures TvmModel::Finish(const Inputs& in)
{
    const std::int32_t solved = held.solved;
    TakeInputs(in);
    held.solved = solved;
    return held;
}

} // namespace tallymere
