/*
 * Adds a simulation under uncertain returns to the output of a retirement calculation. The options
 * are declared in one function; the other does nothing without the flag, and otherwise turns the
 * option texts into a request, builds a plan from the planner, runs the simulation and appends the
 * results. The planner must already be calculated, since the plan is drawn from its figures.
 */
#include "cli/SimulationOptions.h"

#include <string>

#include "core/retirement/ReturnSimulation.h"
#include "core/support/AmountText.h"

namespace tallymere::cli {

namespace {

// Paired by index with the fields array in AddSimulation: entry 3, "target", fills texts.target.
// Both lists must keep the same order, and the names must match the declared options.
const char* const kSimulationOptions[]
    = { "volatility", "paths", "seed", "target", "contribution" };

// Leaves out the age, which BandLines does print.
JsonValue BandsJson(const std::vector<YearBand>& bands)
{
    JsonValue list = JsonValue::array();
    for (const YearBand& b : bands) {
        JsonValue item = JsonValue::object();
        item["t"] = b.t;
        item["year"] = b.year;
        item["mean"] = b.mean;
        item["sd"] = b.sd;
        item["p10"] = b.p10;
        item["p50"] = b.p50;
        item["p90"] = b.p90;
        list.push_back(std::move(item));
    }
    return list;
}

void BandLines(const std::vector<YearBand>& bands, Output& out)
{
    out.Line("t,Year,Age,Mean,SD,10th,Median,90th");
    for (const YearBand& b : bands) {
        out.Line(std::to_string(b.t) + "," + std::to_string(b.year) + "," + std::to_string(b.age)
            + "," + NumberText(b.mean) + "," + NumberText(b.sd) + "," + NumberText(b.p10) + ","
            + NumberText(b.p50) + "," + NumberText(b.p90));
    }
}

} // namespace

void DeclareSimulationOptions(CommandOptions& o)
{
    o.Flag("simulate", "also simulate the plan under uncertain returns");
    // The value options carry no check here; ParseSimulationRequest judges their texts when the
    // command runs.
    o.Value("volatility", "PCT", "the yearly return's standard deviation, default 10")
        .Needs("simulate");
    o.Value("paths", "K", "the futures drawn, 100 to 200,000, default 10000").Needs("simulate");
    o.Value("seed", "S", "the seed of the drawn returns, default 1").Needs("simulate");
    o.Value("target", "PCT", "the chance of success wanted, 1 to 99").Needs("simulate");
    o.Value("contribution", "AMOUNT", "the yearly saving simulated instead of the plan's")
        .Needs("simulate");
}

void AddSimulation(const Args& args, const RetirementModel& planner, Output& out)
{
    if (!args.Flag("simulate"))
        return;
    SimulationRequestTexts texts;
    std::optional<std::string>* fields[]
        = { &texts.volatility, &texts.paths, &texts.seed, &texts.target, &texts.contribution };
    // An option that was not given leaves its text empty, so the parser can tell it from one typed
    // by the user.
    for (std::size_t i = 0; i < std::size(fields); ++i)
        *fields[i] = args.Value(kSimulationOptions[i]);
    // The parser reports bad values as a text and does not throw, so the error has to be tested
    // before the settings are used.
    const SimulationRequest request = ParseSimulationRequest(texts);
    if (!request.error.empty())
        throw UsageError(request.error);
    SimulationPlan plan = SimulationPlanOf(planner);
    // Changes the plan alone; the planner is const and keeps its own yearly saving.
    if (request.contribution)
        plan.yearlySaving = *request.contribution;
    const SimulationResult r = SimulateReturns(plan, request.settings);

    if (out.json()) {
        JsonValue& s = out.root()["simulation"] = JsonValue::object();
        s["paths"] = r.paths;
        s["seed"] = request.settings.seed;
        s["volatility"] = request.settings.volatility;
        s["success"] = r.success;
        // Written even when no target was given, as null if the result holds no saving. The text
        // output drops the line without a target and prints "none" when there is a target but no
        // saving.
        s["contributionForTarget"]
            = r.savingForTarget ? JsonValue(*r.savingForTarget) : JsonValue(nullptr);
        s["bands"] = BandsJson(r.bands);
        s["realBands"] = BandsJson(r.realBands);
        return;
    }
    out.Line("");
    out.Field("simulation",
        std::to_string(r.paths) + " paths, volatility " + NumberText(request.settings.volatility)
            + " %, seed " + std::to_string(request.settings.seed));
    out.Field("yearlySaving", FormatAmountFine(r.yearlySaving));
    out.Field("success", NumberText(r.success));
    if (request.settings.target)
        out.Field("contributionForTarget",
            r.savingForTarget ? FormatAmountFine(*r.savingForTarget) : std::string("none"));
    out.Line("");
    out.Line("Nominal");
    BandLines(r.bands, out);
    out.Line("");
    out.Line("Real (today's money)");
    BandLines(r.realBands, out);
}

} // namespace tallymere::cli
