/*
 * Turns a retirement planner's figures and the texts typed for a simulation into a checked
 * request, and turns the simulation's result back into display texts. SimulationModel keeps `held`
 * for the figures to store, `shown` for the display, `planFigures` for the plan and `result` for
 * the latest run. A run goes from Prepare, which parses and checks, through SimulateReturns to
 * Finished, which fills the display. Open comes first, since it sets the plan that later requests
 * copy. ParseSimulationRequest words its messages for command options, and Prepare rewrites them
 * for the form.
 */
#include "core/retirement/ReturnSimulation.h"

#include <cmath>

#include "core/retirement/RetirementModel.h"
#include "core/support/AmountText.h"
#include "core/support/IntegerText.h"
#include "core/support/NumberText.h"

// The simulation's figures from the planner, the checks of its settings, and the form
// without its widgets.
namespace tallymere {

namespace {

// The share is a fraction, so 0.5 is shown as 50 percent.
std::string PercentText(double share)
{
    return FixedDecimalText(share * 100, 1, "-") + " %";
}

// A fault of the form's inputs as patterns and figures: the kinds put together from what
// was typed or with a figure inside them as a pattern and its arguments, the others
// whole. FilledText of it is the message.
PatternText FaultParts(const std::string& message, const SimulationRequestTexts& texts)
{
    // Pointers to the optional texts, so that a text that was not given adds no kind to try.
    const std::pair<const char*, const std::optional<std::string>*> typed[] = {
        { "The volatility must be a finite number, not \"%1\".", &texts.volatility },
        { "The target chance must be a finite number, not \"%1\".", &texts.target },
        { "The yearly saving must be a finite number, not \"%1\".", &texts.contribution },
    };
    std::vector<TextPart> kinds;
    for (const auto& [pattern, text] : typed) {
        if (*text)
            kinds.push_back({ pattern, { **text } });
    }
    if (texts.contribution)
        kinds.push_back({ "The yearly saving %1 is outside %2 to %3",
            { *texts.contribution, LimitNumberText(kSimulatedSavingLimit.low),
                LimitNumberText(kSimulatedSavingLimit.high) } });
    // These two limits are the arguments because this message quotes no typed text.
    kinds.push_back({ "The paths must be a whole number from %1 to %2.",
        { LimitNumberText(kMinSimulationPaths), LimitNumberText(kMaxSimulationPaths) } });
    for (TextPart& kind : kinds) {
        // The kind is found by filling each pattern and comparing it with the finished message. A
        // pattern must therefore match, word for word, what ParseSimulationRequest writes once
        // Prepare has replaced the option's name; after a change on one side only, the message
        // falls through to the whole form below.
        if (FillPattern(kind.pattern, kind.args) == message)
            return { std::move(kind) };
    }
    return { { message, {} } };
}

} // namespace

// Both arguments are fractions: a share of 0.85 with a margin of 0.012 reads as 85 percent give or
// take 1.2. The percent sign follows the share only.
std::string ChanceText(double share, double margin)
{
    return PercentText(share) + " \u00b1 " + FixedDecimalText(margin * 100, 1, "-");
}

// The ages are listed from p10 to p90, and the first empty one ends the text with "never", so
// later ones are not read. With p10 at 84 and p50 empty the result is "Runs out: 10 % of futures
// by age 84, half never".
std::string RunOutText(const RunOutAges& ages)
{
    const std::pair<const char*, const std::optional<std::int32_t>*> parts[] = {
        { "10 % of futures", &ages.p10 },
        { "half", &ages.p50 },
        { "90 %", &ages.p90 },
    };
    std::string text = "Runs out: ";
    for (std::size_t i = 0; i < std::size(parts); ++i) {
        if (i > 0)
            text += ", ";
        text += parts[i].first;
        if (!*parts[i].second)
            return text + " never";
        text += (i == 0 ? " by age " : " by ") + std::to_string(**parts[i].second);
    }
    return text;
}

SimulationPlan SimulationPlanOf(const RetirementModel& planner)
{
    SimulationPlan plan;
    plan.currentSaved = planner.currentSavings();
    plan.yearlySaving = planner.results().annualContribution;
    plan.yearsToRetirement = planner.years();
    plan.retirementYears = planner.retirementYears();
    plan.residual = planner.residualAmount();
    // Derived from the residual just copied, so it has to follow that line.
    plan.countsResidual = PlannerCountsResidual(plan.residual);
    plan.incomeAtRetirement = planner.results().incomeAtRetirement;
    plan.indexed = planner.isIndexed();
    plan.inflation = planner.inflationRate();
    plan.averageReturn = planner.returnRate();
    plan.firstYear = planner.firstYear();
    plan.age = planner.documentAge();
    return plan;
}

// Returns the first fault found, or nothing when all settings hold; an absent target or saving is
// not checked. The isfinite tests are needed because NaN compares false with both limits and would
// pass the range tests alone. The saving has only a lower limit here; ParseSimulationRequest
// applies its upper one.
std::optional<std::string> SimulationSettingsFault(double volatility, std::int64_t paths,
    std::optional<double> target, std::optional<double> saving)
{
    if (paths < kMinSimulationPaths || paths > kMaxSimulationPaths)
        return std::string("--paths must be a whole number from 100 to 200,000.");
    if (!std::isfinite(volatility) || volatility < 0 || volatility > kMaxVolatility)
        return std::string("--volatility must be from 0 to 100 %.");
    if (target
        && (!std::isfinite(*target) || *target < kMinTargetChance || *target > kMaxTargetChance))
        return std::string("--target must be from 1 to 99 %.");
    if (saving && (!std::isfinite(*saving) || *saving < 0))
        return std::string("--contribution must be a number not below 0.");
    return std::nullopt;
}

// Stops at the first text that fails and returns with `error` set. The settings are written only
// after every check has passed, so with an error they keep their initial values.
SimulationRequest ParseSimulationRequest(const SimulationRequestTexts& texts)
{
    SimulationRequest out;
    // An absent text gives the fallback; an unreadable one sets the error and gives nothing, which
    // the callers take as the signal to return.
    auto number = [&](const std::optional<std::string>& text, const char* option,
                      double fallback) -> std::optional<double> {
        if (!text)
            return fallback;
        if (auto value = ParseNumberText(*text))
            return value;
        out.error = std::string(option) + " must be a finite number, not \"" + *text + "\".";
        return std::nullopt;
    };
    const auto volatility = number(texts.volatility, "--volatility", 10);
    if (!volatility)
        return out;
    // Kept in 64 bits until SimulationSettingsFault has checked the range, so a huge number is
    // refused rather than cut down to one that fits.
    std::int64_t paths = 10000;
    if (texts.paths) {
        const auto value = ParseIntegerText(*texts.paths);
        if (!value) {
            out.error = "--paths must be a whole number from 100 to 200,000.";
            return out;
        }
        paths = *value;
    }
    std::uint64_t seed = 1;
    if (texts.seed) {
        const auto value = ParseIntegerText(*texts.seed, 0, kMaxSimulationSeed);
        if (!value) {
            out.error = "--seed must be a whole number from 0 to 2147483647.";
            return out;
        }
        seed = static_cast<std::uint64_t>(*value);
    }
    // Stays empty without a text, unlike the volatility, paths and seed, which have defaults. The
    // fallback of 0 below is never used, because the call is made only when there is a text.
    std::optional<double> target;
    if (texts.target) {
        target = number(texts.target, "--target", 0);
        if (!target)
            return out;
    }
    if (texts.contribution) {
        out.contribution = number(texts.contribution, "--contribution", 0);
        if (!out.contribution)
            return out;
        if (!kSimulatedSavingLimit.Holds(*out.contribution)) {
            out.error = OptionLimitText(kSimulatedSavingLimit, *texts.contribution);
            return out;
        }
    }
    if (auto fault = SimulationSettingsFault(*volatility, paths, target, out.contribution)) {
        out.error = *fault;
        return out;
    }
    out.settings.volatility = *volatility;
    out.settings.paths = static_cast<std::int32_t>(paths);
    out.settings.seed = seed;
    out.settings.target = target;
    return out;
}

// The display takes every text as typed, while `held` takes only what can be read. An unreadable
// edit thus leaves the last good figure: with 10 held, a volatility of "abc" is shown but 10 is
// kept. Paths and seed must also lie in their ranges to be held.
void SimulationModel::TakeInputs(const Inputs& in)
{
    shown.volatilityText = in.volatilityText;
    shown.pathsText = in.pathsText;
    shown.seedText = in.seedText;
    shown.targetText = in.targetText;
    shown.ownSaving = in.ownSaving;
    shown.savingText = in.savingText;
    shown.savingEnabled = in.ownSaving;
    shown.real = in.real;
    if (auto v = ParseNumberText(in.volatilityText))
        held.volatility = *v;
    if (auto v = ParseIntegerText(in.pathsText, kMinSimulationPaths, kMaxSimulationPaths))
        held.paths = static_cast<std::int32_t>(*v);
    if (auto v = ParseIntegerText(in.seedText, 0, kMaxSimulationSeed))
        held.seed = static_cast<std::int32_t>(*v);
    if (auto v = ParseNumberText(in.targetText))
        held.target = *v;
    held.ownSaving = in.ownSaving;
    held.real = in.real;
    if (auto v = ParseNumberText(in.savingText))
        held.saving = *v;
}

SimulationModel::Display SimulationModel::Open(
    const SimulationFigures& figures, const SimulationPlan& opened)
{
    held = figures;
    planFigures = opened;
    // Drops the result of an earlier opening, so ShowView cannot bring back bands that belong to
    // another plan.
    result.reset();
    shown = Display {};
    shown.volatilityText = FormatAmount(figures.volatility);
    shown.pathsText = std::to_string(figures.paths);
    shown.seedText = std::to_string(figures.seed);
    shown.targetText = FormatAmount(figures.target);
    shown.ownSaving = figures.ownSaving;
    shown.savingEnabled = figures.ownSaving;
    // Without an own saving the edit shows the plan's, not the stored figure, which stays in
    // `held`.
    shown.savingText = FormatAmount(figures.ownSaving ? figures.saving : planFigures.yearlySaving);
    shown.real = figures.real;
    return shown;
}

// Inputs are taken before they are checked, so readable figures are held even when the request is
// refused. On a fault the message is left in `shown` and nothing is returned.
std::optional<SimulationModel::Request> SimulationModel::Prepare(const Inputs& in)
{
    TakeInputs(in);
    shown.message.clear();
    shown.messageParts.clear();
    SimulationRequestTexts texts;
    texts.volatility = in.volatilityText;
    texts.paths = in.pathsText;
    texts.seed = in.seedText;
    texts.target = in.targetText;
    // Passed on only when the own saving is chosen, so an unreadable text in the disabled edit
    // cannot refuse a run.
    if (in.ownSaving)
        texts.contribution = WithoutInnerCommas(in.savingText);
    SimulationRequest parsed = ParseSimulationRequest(texts);
    if (!parsed.error.empty()) {
        // The form's words: the edits, not the command's options.
        std::string message = parsed.error;
        if (message.rfind("--", 0) == 0) {
            const std::size_t space = message.find(' ');
            static constexpr std::pair<const char*, const char*> kNames[]
                = { { "--volatility", "The volatility" }, { "--paths", "The paths" },
                      { "--seed", "The seed" }, { "--target", "The target chance" },
                      { "--contribution", "The yearly saving" } };
            for (const auto& [option, name] : kNames) {
                // Compares the whole first word: "--seed must be" has its space at 6, so only
                // "--seed" matches and the text becomes "The seed must be". The new text starts
                // with "The", so no later entry matches it.
                if (message.compare(0, space, option) == 0)
                    message = name + message.substr(space);
            }
        }
        shown.message = message;
        shown.messageParts = FaultParts(message, texts);
        return std::nullopt;
    }
    // The request has its own copy of the plan, so an own saving replaces the yearly saving for
    // this run only and `planFigures` keeps the planner's.
    Request request { planFigures, parsed.settings };
    if (parsed.contribution)
        request.plan.yearlySaving = *parsed.contribution;
    return request;
}

// Picks the bands and plan line from the stored result for the chosen view. They are cleared
// first, so a missing or cancelled result leaves them empty.
void SimulationModel::ShowView()
{
    shown.bands.clear();
    shown.planLine.clear();
    if (!result || result->cancelled)
        return;
    shown.bands = shown.real ? result->realBands : result->bands;
    shown.planLine = shown.real ? result->realPlanLine : result->planLine;
}

SimulationModel::Display SimulationModel::Finished(const SimulationResult& r)
{
    // Stored even when cancelled, replacing the earlier result, so ShowView below then clears its
    // bands too.
    result = r;
    shown.message.clear();
    shown.messageParts.clear();
    shown.chanceText.clear();
    shown.neverRunsOutText.clear();
    shown.runOutText.clear();
    shown.savingForTargetText.clear();
    shown.savingUsedText.clear();
    shown.stale = false;
    if (r.cancelled) {
        shown.message = "Cancelled.";
        shown.messageParts = { { shown.message, {} } };
    } else {
        shown.chanceText = ChanceText(r.success, r.margin);
        shown.neverRunsOutText = PercentText(r.neverRunsOut);
        shown.runOutText = RunOutText(r.runOut);
        shown.savingUsedText = FormatAmountFine(r.yearlySaving);
        if (r.savingForTarget)
            shown.savingForTargetText = FormatAmountFine(*r.savingForTarget);
        else
            shown.savingForTargetText = kNoSavingForTarget;
    }
    ShowView();
    return shown;
}

// A refused request returns at once with its message, and the texts and bands of the previous run
// stay in the display.
SimulationModel::Display SimulationModel::Run(const Inputs& in, const SimulationControl& control)
{
    const std::optional<Request> request = Prepare(in);
    if (!request)
        return shown;
    return Finished(SimulateReturns(request->plan, request->settings, control));
}

// Both views are already in the result, so switching needs no new run. `held.real` is not changed
// here; it follows when inputs are next taken.
SimulationModel::Display SimulationModel::ChooseView(bool real)
{
    shown.real = real;
    ShowView();
    return shown;
}

SimulationModel::Display SimulationModel::InputsChanged()
{
    // Only a completed result can be out of date. Its figures stay visible and are just marked,
    // until Finished clears the mark.
    shown.stale = result && !result->cancelled;
    return shown;
}

// `own` is applied after TakeInputs because that call writes the inputs' own flag to the same
// fields. Switching off puts the plan's saving back in the edit; switching on leaves the text as
// it was.
SimulationModel::Display SimulationModel::ChooseOwnSaving(bool own, const Inputs& in)
{
    TakeInputs(in);
    shown.ownSaving = own;
    shown.savingEnabled = own;
    shown.stale = result && !result->cancelled;
    held.ownSaving = own;
    if (!own)
        shown.savingText = FormatAmount(planFigures.yearlySaving);
    return shown;
}

// Unreadable edits do not stop the form from closing: their last readable figures are returned.
SimulationFigures SimulationModel::Finish(const Inputs& in)
{
    TakeInputs(in);
    return held;
}

} // namespace tallymere
