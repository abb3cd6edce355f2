/*
 * Adds a simulation under uncertain returns to the output of the retirement command. The options
 * are declared first; after the planner has been calculated, AddSimulation parses their texts into
 * one request, builds a plan from the planner's figures and runs it. The results join the output
 * the caller passes in, as one JSON member or as further text lines.
 */
#include "cli/SimulationOptions.h"

#include <string>

#include "cli/FieldOptions.h"
#include "core/retirement/SimulationFields.h"
#include "core/support/AmountText.h"

namespace tallymere::cli {

namespace {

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

// The header names the columns in the order the rows append them, so the two must change together.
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
    // The texts are not judged here, because ParseSimulationRequest does that later; Needs ties
    // the options to --simulate.
    DeclareFieldOptions<SimulationFigures>(
        o, kSimulationFields, AnyFieldText, [](OptionRef& option) { option.Needs("simulate"); });
}

void AddSimulation(const Args& args, const RetirementModel& planner, Output& out)
{
    // Returning before the output is touched lets a caller call this whether or not the flag was
    // given.
    if (!args.Flag("simulate"))
        return;
    using F = SimulationFigures;
    const FieldTable<F> table = kSimulationFields;
    SimulationRequestTexts texts;
    texts.volatility = FieldOptionText(args, table, &F::volatility);
    texts.paths = FieldOptionText(args, table, &F::paths);
    texts.seed = FieldOptionText(args, table, &F::seed);
    texts.target = FieldOptionText(args, table, &F::target);
    texts.contribution = FieldOptionText(args, table, &F::saving);
    const SimulationRequest request = ParseSimulationRequest(texts);
    // Raised before the plan is run, so a bad value leaves no half-written simulation.
    if (!request.error.empty())
        throw UsageError(request.error);
    SimulationPlan plan = SimulationPlanOf(planner);
    // The test is for a value being present, so a contribution of 0 replaces the planner's saving
    // too. The plan is a local object, and the planner stays as it was.
    if (request.contribution)
        plan.yearlySaving = *request.contribution;
    const SimulationResult r = SimulateReturns(plan, request.settings);

    if (out.json()) {
        JsonValue& s = out.root()["simulation"] = JsonValue::object();
        s["paths"] = r.paths;
        s["seed"] = request.settings.seed;
        s["volatility"] = request.settings.volatility;
        s["success"] = r.success;
        s["margin"] = r.margin;
        s["neverRunsOut"] = r.neverRunsOut;
        JsonValue& runOut = s["runOut"] = JsonValue::object();
        runOut["share"] = r.runOut.share;
        // An age that is missing is written as null, so the three keys are there in either case.
        for (const auto& [key, age] : { std::pair("p10Age", r.runOut.p10),
                 std::pair("p50Age", r.runOut.p50), std::pair("p90Age", r.runOut.p90) })
            runOut[key] = age ? JsonValue(*age) : JsonValue(nullptr);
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
    out.Field("margin", NumberText(r.margin));
    out.Field("neverRunsOut", NumberText(r.neverRunsOut));
    out.Field("runOut", RunOutText(r.runOut));
    // Without a target the line is left out; with a target for which no saving came back it says
    // none. The JSON member is written in both cases.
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
