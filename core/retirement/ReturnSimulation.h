#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/support/FigureLimits.h"
#include "core/support/PatternText.h"

// Retirement under uncertain returns: the planner's figures walked through many drawn
// futures, each year's return lognormal with the plan's average return as its mean and
// the volatility as its standard deviation. Out come the chance that the plan lasts,
// bands of the balance year by year (nominal and in today's money), and the smallest
// yearly saving that reaches a chosen chance over the same drawn futures. At a
// volatility of 0 every path is the plan itself.
//
// Units: money in currency units, rates and the volatility in percent a year, years
// whole. Year t counts from 1 (the end of the first saving year) to Y + Z.
namespace tallymere {

class RetirementModel;

inline constexpr std::int32_t kMinSimulationPaths = 100;
inline constexpr std::int32_t kMaxSimulationPaths = 200000;
inline constexpr double kMaxVolatility = 100;
inline constexpr double kMinTargetChance = 1;
inline constexpr double kMaxTargetChance = 99;
inline constexpr std::int64_t kMaxSimulationSeed = 2147483647;
// A balance within a cent of a bound counts as reaching it.
inline constexpr double kSimulationCent = 0.01;

// The planner's figures after Calculate.
struct SimulationPlan
{
    double currentSaved = 0; // S, grown through all Y years
    double yearlySaving = 0; // C, added at the end of each saving year
    std::int32_t yearsToRetirement = 35; // Y
    std::int32_t retirementYears = 25; // Z
    double residual = 0; // the amount to be left at the end
    bool countsResidual = false; // else a path need only end at or above 0
    double incomeAtRetirement = 0; // W, taken at the end of each retirement year
    bool indexed = false; // W_j = W + (j - 1) W inflation / 100
    double inflation = 3; // percent
    double averageReturn = 8; // mu, percent
    int firstYear = 2000; // calendar year of t = 1, as the planner's first row
    std::int32_t age = 30; // age in year t = 1, as the planner's first row
};

// The planner's own figures (its replacements of a zero return or inflation included)
// and its "Amount to Save Annually".
SimulationPlan SimulationPlanOf(const RetirementModel& planner);

struct SimulationSettings
{
    double volatility = 10; // sigma, percent
    std::int32_t paths = 10000;
    std::uint64_t seed = 1;
    std::optional<double> target; // percent; the saving for it is searched when given
    // Threads working out the bands, 0 for the machine's cores (at most 8). The results
    // are the same for any count; one is the default, as the drawing, which no thread
    // can share, costs most.
    int threads = 1;
};

// What the form's progress bar and Cancel button hand the simulation: progress is called
// from the thread running it with the share done (0..1); cancel is read between steps.
struct SimulationControl
{
    std::function<void(double)> progress;
    const std::atomic<bool>* cancel = nullptr;
};

struct YearBand
{
    std::int32_t t = 0;
    int year = 0; // calendar year
    std::int32_t age = 0;
    double mean = 0;
    double sd = 0; // with K - 1
    double p10 = 0; // nearest rank
    double p50 = 0;
    double p90 = 0;
};

// When the money runs out, over all paths: the ages by which 10 %, half and 90 % of them
// have run out (nearest rank, a path that never runs out counting as later than every
// age; nullopt where fewer than that share ever run out).
struct RunOutAges
{
    double share = 0; // of all paths, 0..1
    std::optional<std::int32_t> p10;
    std::optional<std::int32_t> p50;
    std::optional<std::int32_t> p90;
};

struct SimulationResult
{
    bool cancelled = false;
    std::int32_t paths = 0;
    // A success never runs out (no year ends more than a cent below 0) and ends at or above
    // the residual, less a cent.
    std::int32_t successes = 0;
    double success = 0; // successes / paths
    double margin = 0; // the 95 % margin of success: 1.96 sqrt(p (1 - p) / K)
    std::int32_t neverRunOut = 0; // paths whose balance never ran out
    double neverRunsOut = 0; // neverRunOut / paths
    RunOutAges runOut;
    double yearlySaving = 0; // the saving simulated
    std::vector<YearBand> bands; // t = 1..Y+Z
    std::vector<YearBand> realBands; // divided by (1 + inflation/100)^t
    std::vector<double> planLine; // the plan at the average return, t = 1..Y+Z
    std::vector<double> realPlanLine;
    // The smallest saving to the cent whose chance is at least the target (0 when the
    // target is met with none); nullopt without a target.
    std::optional<double> savingForTarget;
    // Walks over all paths: the first, and those of the target search that looked
    // farther from its first guess than the paths near it reach.
    int walks = 0;
};

// The lognormal's parameters: s^2 = ln(1 + (sigma/100)^2 / (1 + mu/100)^2) and
// m = ln(1 + mu/100) - s^2 / 2, so that 1 + R = exp(m + s z) has mean 1 + mu/100.
struct LognormalReturn
{
    double m = 0;
    double s = 0;
};
LognormalReturn LognormalReturnOf(double averageReturn, double volatility);

// Standard normal numbers from a std::mt19937_64 by a ziggurat of 256 layers, written
// out here so that every standard library gives the same sequence. Each number takes one
// 64-bit draw (the layer from its low 8 bits, the sign from bit 8, a 53-bit uniform from
// its top bits) but for the 1.2 % that fall in a layer's wedge or the tail past 3.654.
class NormalSource
{
public:
    explicit NormalSource(std::uint64_t seed);
    double Next();

private:
    double Uniform();
    // A draw that fell outside its layer's inner rectangle: the number, or nullopt to
    // draw again.
    std::optional<double> Edge(std::size_t layer, double x);

    std::mt19937_64 engine;
    const double* widths; // the layers' right edges, 257 of them
    const double* heights; // the density at each edge
};

// The growth factors 1 + R = exp(m + s z) of one stream of paths, in the order drawn.
class ReturnStream
{
public:
    ReturnStream(const LognormalReturn& lognormal, std::uint64_t seed);
    void Fill(double* into, std::size_t count);

private:
    LognormalReturn lognormal;
    NormalSource normal;
};

// The paths are drawn in streams of this many, each from its own generator; a stream
// draws its paths' first year, then their second ... so that a run needs only one year
// of returns at a time, and a path's returns can be drawn again from its stream alone.
inline constexpr std::int32_t kPathsPerStream = 1024;

// The seed of stream n of a run seeded with seed (splitmix64 of both).
std::uint64_t StreamSeed(std::uint64_t seed, std::uint64_t n);

// Every path's growth factors 1 + R as a run of paths paths draws them, path by path:
// path i's year t (from 0) at i * years + t.
std::vector<double> DrawnGrowth(
    const LognormalReturn& lognormal, std::uint64_t seed, std::int32_t paths, std::int32_t years);

// The whole simulation, streamed: each year's returns of all paths are drawn, walked and
// summed into that year's band, then dropped. The target search takes each path's
// smallest saving from the same walk and walks again only the paths near the saving it
// finds, drawn again from their streams. Memory: about ten numbers a path.
SimulationResult SimulateReturns(const SimulationPlan& plan, const SimulationSettings& settings,
    const SimulationControl& control = {});

// The smallest whole number of cents at which reaches holds, searched a cent at a time up
// from start until it holds, then down while a cent less still holds, in at most maxTries
// calls: the smallest found, or nullopt when none held.
std::optional<double> SmallestCentsReaching(
    double start, int maxTries, const std::function<bool(double)>& reaches);

// The plan at the average return, year by year: what SimulateReturns gives every path
// at a volatility of 0.
std::vector<double> PlanBalances(const SimulationPlan& plan);

// "37.9 % ± 1.0": a share 0..1 in percent to one decimal with its margin in points.
std::string ChanceText(double share, double margin);
// "Runs out: 10 % of futures by age 78, half by 86, 90 % never": the first share that
// never runs out ends the line.
std::string RunOutText(const RunOutAges& ages);
// The form's text in place of the saving for the target chance when none reaches it.
inline constexpr char kNoSavingForTarget[] = "No saving reaches the target chance.";

// Why a plan that works at the average return fails in many futures, in one sentence.
inline constexpr const char* kVaryingReturnsNote
    = "Returns that vary grow the typical balance less than their average does, so a plan "
      "that works at the average return runs short in many futures.";
// What the chance of success counts.
inline constexpr const char* kChanceDefinition
    = "The chance of success is the share of the drawn futures that never run out and end "
      "with the residual; the margin is its 95 % margin for the number of futures drawn.";
// What the model leaves out.
inline constexpr const char* kModelOmissions
    = "The model draws each year's return on its own, lognormal, with the average return "
      "as its mean; it leaves out inflation that varies, taxes, fees, returns that follow "
      "one another and the length of a life.";

// The settings' faults, in one line: paths outside 100..200,000, a volatility below 0
// or above 100, a target outside 1..99, a saving below 0, a figure not finite; each
// message begins with the option (the form words it as its own figure).
std::optional<std::string> SimulationSettingsFault(double volatility, std::int64_t paths,
    std::optional<double> target, std::optional<double> saving);

// `tallymere-calc retirement --simulate`'s option texts (nullopt when absent).
struct SimulationRequestTexts
{
    std::optional<std::string> volatility; // default 10
    std::optional<std::string> paths; // default 10000
    std::optional<std::string> seed; // default 1
    std::optional<std::string> target;
    std::optional<std::string> contribution;
};

// The yearly saving simulated instead of the plan's: the planner's amounts' range.
inline constexpr FigureLimit kSimulatedSavingLimit { "The yearly saving", "--contribution", 0,
    1e9 };

struct SimulationRequest
{
    SimulationSettings settings;
    std::optional<double> contribution;
    std::string error; // one line; empty when usable
};

// The texts checked: numbers that are finite, paths and seed whole (seed 0..2^31 - 1),
// then SimulationSettingsFault. Option names in the messages are the command's.
SimulationRequest ParseSimulationRequest(const SimulationRequestTexts& texts);

// The form's figures, kept in the settings store (section "simulate"): one line each in
// kSimulationFields (SimulationFields.h).
struct SimulationFigures
{
    double volatility = 10;
    std::int32_t paths = 10000;
    std::int32_t seed = 1;
    double target = 90;
    bool ownSaving = false;
    double saving = 0;
    bool real = false; // the bands in today's money
    bool operator==(const SimulationFigures&) const = default;
};

// The form without its widgets. The form reads Inputs, calls Prepare; runs
// SimulateReturns with the request on a worker thread with its progress bar and Cancel
// button; and shows what Finished gives back. Run does all three at once.
class SimulationModel
{
public:
    struct Inputs
    {
        std::string volatilityText;
        std::string pathsText;
        std::string seedText;
        std::string targetText;
        bool ownSaving = false;
        std::string savingText; // read when ownSaving
        bool real = false; // the Nominal/Real switch
    };

    struct Display
    {
        std::string volatilityText;
        std::string pathsText;
        std::string seedText;
        std::string targetText;
        bool ownSaving = false;
        std::string savingText;
        bool savingEnabled = false;
        bool real = false;
        std::string chanceText; // "37.9 % ± 1.0" (the 95 % margin), large type; empty before a run
        std::string neverRunsOutText; // the chance of never running out, "41.2 %"
        std::string runOutText; // "Runs out: 10 % of futures by age 78, half by 86, 90 % never"
        // The results are of other inputs: an input changed after the run.
        bool stale = false;
        std::string savingForTargetText; // the saving needed for the target chance
        std::string savingUsedText; // the yearly saving simulated
        std::string message; // a fault of the inputs, or "Cancelled."
        // The same as patterns and figures, for the screen: what was typed and the limits
        // as the arguments.
        PatternText messageParts;
        std::vector<YearBand> bands; // of the view chosen
        std::vector<double> planLine; // of the view chosen
    };

    struct Request
    {
        SimulationPlan plan;
        SimulationSettings settings;
    };

    // Opening: the figures' texts; nothing is run yet.
    Display Open(const SimulationFigures& figures, const SimulationPlan& plan);
    // The inputs read; the request to run, or nullopt with the message shown.
    std::optional<Request> Prepare(const Inputs& inputs);
    // The result of a run: the chance, the saving for the target and the bands.
    Display Finished(const SimulationResult& result);
    // Prepare, SimulateReturns, Finished.
    Display Run(const Inputs& inputs, const SimulationControl& control = {});
    // The Nominal/Real switch.
    Display ChooseView(bool real);
    // An input typed or switched after a run: the results shown no longer match them.
    Display InputsChanged();
    // "Own saving" switched on or off.
    Display ChooseOwnSaving(bool own, const Inputs& inputs);
    // Finished or closed: the figures read (a text that is not a number keeps the
    // figure held).
    SimulationFigures Finish(const Inputs& inputs);

    // The grid's and the printout's rows: "Year", "Age", "Mean", "10th", "Median", "90th".
    const Display& display() const { return shown; }
    const std::optional<SimulationResult>& lastResult() const { return result; }
    const SimulationFigures& figures() const { return held; }
    // The planner's figures the form opened with.
    const SimulationPlan& plan() const { return planFigures; }

private:
    void TakeInputs(const Inputs& inputs);
    void ShowView();

    SimulationFigures held;
    SimulationPlan planFigures;
    std::optional<SimulationResult> result;
    Display shown;
};

} // namespace tallymere
