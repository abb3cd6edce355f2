#include "core/retirement/ReturnSimulation.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <thread>

#include "core/retirement/RetirementModel.h"
#include "core/support/AmountText.h"
#include "core/support/IntegerText.h"
#include "core/support/NumberText.h"

namespace tallymere {

namespace {

// The retirement year's withdrawal, j = 1..Z.
double Withdrawal(const SimulationPlan& plan, std::int32_t j)
{
    if (!plan.indexed)
        return plan.incomeAtRetirement;
    return plan.incomeAtRetirement + (j - 1) * plan.incomeAtRetirement * plan.inflation / 100;
}

double ResidualBound(const SimulationPlan& plan)
{
    return plan.countsResidual ? plan.residual : 0;
}

// 1-based nearest rank of the p-th percentile among count values.
std::size_t NearestRank(double p, std::size_t count)
{
    const double rank = std::ceil(p / 100 * static_cast<double>(count) - 1e-9);
    return static_cast<std::size_t>(std::clamp(rank, 1.0, static_cast<double>(count)));
}

// The paths a chance of target percent needs among count.
std::int64_t NeededSuccesses(double target, std::int32_t count)
{
    return static_cast<std::int64_t>(std::ceil(target * count / 100 - 1e-9));
}

// The values at three 0-based ranks (ascending) of values, exactly as a full sort would
// give them. A sorted sample of the values brackets each rank; one pass counts the values
// below each bracket and gathers those inside it, and only those few are searched. A
// bracket the sample misjudged falls back to a search of all values.
void SelectRanks(std::vector<double>& values, const std::size_t (&ranks)[3], double (&out)[3],
    std::vector<double> (&inside)[3])
{
    const std::size_t n = values.size();
    constexpr std::size_t kSample = 512;
    constexpr std::size_t kMargin = 32;
    if (n < 8 * kSample) {
        auto from = values.begin();
        for (int i = 0; i < 3; ++i) {
            const auto nth = values.begin() + static_cast<std::ptrdiff_t>(ranks[i]);
            std::nth_element(from, nth, values.end());
            out[i] = *nth;
            from = nth;
        }
        return;
    }
    double sample[kSample];
    for (std::size_t s = 0; s < kSample; ++s)
        sample[s] = values[s * n / kSample];
    std::sort(sample, sample + kSample);
    double lo[3];
    double hi[3];
    for (int i = 0; i < 3; ++i) {
        const std::size_t at = ranks[i] * kSample / n;
        lo[i] = at < kMargin ? -std::numeric_limits<double>::infinity() : sample[at - kMargin];
        hi[i] = at + kMargin >= kSample ? std::numeric_limits<double>::infinity()
                                        : sample[at + kMargin];
        inside[i].resize(n);
    }
    std::size_t below[3] = { 0, 0, 0 };
    std::size_t count[3] = { 0, 0, 0 };
    if (hi[0] < lo[1] && hi[1] < lo[2]) {
        // Seven regions: below the first bracket, in it, between, in the second ... The
        // region is a sum of comparisons; a value is written to its bracket's list, or to
        // a sink for the regions between.
        double sink[1];
        double* to[7]
            = { sink, inside[0].data(), sink, inside[1].data(), sink, inside[2].data(), sink };
        constexpr std::size_t kKeep[7]
            = { 0, ~std::size_t { 0 }, 0, ~std::size_t { 0 }, 0, ~std::size_t { 0 }, 0 };
        std::size_t regions[7] = { 0, 0, 0, 0, 0, 0, 0 };
        for (double v : values) {
            const int r = (v >= lo[0]) + (v > hi[0]) + (v >= lo[1]) + (v > hi[1]) + (v >= lo[2])
                + (v > hi[2]);
            to[r][regions[r] & kKeep[r]] = v;
            ++regions[r];
        }
        below[0] = regions[0];
        below[1] = below[0] + regions[1] + regions[2];
        below[2] = below[1] + regions[3] + regions[4];
        count[0] = regions[1];
        count[1] = regions[3];
        count[2] = regions[5];
    } else {
        for (double v : values) {
            for (int i = 0; i < 3; ++i) {
                below[i] += v < lo[i] ? 1 : 0;
                inside[i][count[i]] = v;
                count[i] += (v >= lo[i] && v <= hi[i]) ? 1 : 0;
            }
        }
    }
    for (int i = 0; i < 3; ++i) {
        if (ranks[i] >= below[i] && ranks[i] < below[i] + count[i]) {
            if (lo[i] == hi[i]) {
                out[i] = lo[i];
                continue;
            }
            const auto first = inside[i].begin();
            const auto nth = first + static_cast<std::ptrdiff_t>(ranks[i] - below[i]);
            std::nth_element(first, nth, first + static_cast<std::ptrdiff_t>(count[i]));
            out[i] = *nth;
        } else {
            const auto nth = values.begin() + static_cast<std::ptrdiff_t>(ranks[i]);
            std::nth_element(values.begin(), nth, values.end());
            out[i] = *nth;
        }
    }
}

// Mean, sd and the three percentiles of one year's balances; values may be reordered.
YearBand BandOf(std::vector<double>& values, std::vector<double> (&inside)[3])
{
    YearBand band;
    const std::size_t k = values.size();
    double sum = 0;
    for (double v : values)
        sum += v;
    band.mean = sum / static_cast<double>(k);
    double squares = 0;
    for (double v : values)
        squares += (v - band.mean) * (v - band.mean);
    band.sd = k > 1 ? std::sqrt(squares / static_cast<double>(k - 1)) : 0;
    const std::size_t ranks[3]
        = { NearestRank(10, k) - 1, NearestRank(50, k) - 1, NearestRank(90, k) - 1 };
    double at[3];
    SelectRanks(values, ranks, at, inside);
    band.p10 = at[0];
    band.p50 = at[1];
    band.p90 = at[2];
    return band;
}

// The bands of a few years at once, one year to a thread: each year's figures come from
// its own balances alone, so the thread count changes nothing in them.
void BandsOf(
    std::vector<std::vector<double>>& years, std::size_t count, YearBand* into, unsigned threads)
{
    if (threads <= 1 || count <= 1) {
        std::vector<double> inside[3];
        for (std::size_t y = 0; y < count; ++y)
            into[y] = BandOf(years[y], inside);
        return;
    }
    const unsigned used = std::min<unsigned>(threads, static_cast<unsigned>(count));
    std::vector<std::thread> workers;
    workers.reserve(used - 1);
    auto work = [&](unsigned w) {
        std::vector<double> inside[3];
        for (std::size_t y = w; y < count; y += used)
            into[y] = BandOf(years[y], inside);
    };
    for (unsigned w = 1; w < used; ++w)
        workers.emplace_back(work, w);
    work(0);
    for (std::thread& t : workers)
        t.join();
}

// The drawn growth factors 1 + R, year-major: factor(t, i) for year t of path i, so that
// a walk over all paths reads them in order.
class DrawnPaths
{
public:
    DrawnPaths(std::int32_t years, std::int32_t paths)
        : yearCount(years)
        , pathCount(paths)
        , factors(static_cast<std::size_t>(years) * static_cast<std::size_t>(paths))
    { }

    double& at(std::int32_t t, std::int32_t i)
    {
        return factors[static_cast<std::size_t>(t) * static_cast<std::size_t>(pathCount)
            + static_cast<std::size_t>(i)];
    }
    const double* year(std::int32_t t) const
    {
        return factors.data() + static_cast<std::size_t>(t) * static_cast<std::size_t>(pathCount);
    }
    std::int32_t years() const { return yearCount; }
    std::int32_t paths() const { return pathCount; }

private:
    std::int32_t yearCount;
    std::int32_t pathCount;
    std::vector<double> factors;
};

bool Cancelled(const SimulationControl& control)
{
    return control.cancel && control.cancel->load(std::memory_order_relaxed);
}

void Report(const SimulationControl& control, double share)
{
    if (control.progress)
        control.progress(share);
}

// One walk of every path with a yearly saving: the successes only.
std::int32_t CountSuccesses(const SimulationPlan& plan, const DrawnPaths& drawn, double saving,
    std::vector<double>& balance, std::vector<unsigned char>& failed)
{
    const std::int32_t k = drawn.paths();
    std::fill(balance.begin(), balance.end(), plan.currentSaved);
    std::fill(failed.begin(), failed.end(), 0);
    for (std::int32_t t = 0; t < drawn.years(); ++t) {
        const double* g = drawn.year(t);
        if (t < plan.yearsToRetirement) {
            for (std::int32_t i = 0; i < k; ++i)
                balance[i] = balance[i] * g[i] + saving;
        } else {
            const double w = Withdrawal(plan, t - plan.yearsToRetirement + 1);
            for (std::int32_t i = 0; i < k; ++i) {
                const double x = balance[i] * g[i] - w;
                failed[i] |= x < -kSimulationCent ? 1 : 0;
                balance[i] = std::max(0.0, x);
            }
        }
    }
    const double bound = ResidualBound(plan) - kSimulationCent;
    std::int32_t successes = 0;
    for (std::int32_t i = 0; i < k; ++i)
        successes += !failed[i] && balance[i] >= bound ? 1 : 0;
    return successes;
}

std::string PercentText(double share)
{
    char buffer[32];
    const auto r
        = std::to_chars(buffer, buffer + sizeof buffer, share * 100, std::chars_format::fixed, 1);
    return std::string(buffer, r.ptr) + " %";
}

} // namespace

SimulationPlan SimulationPlanOf(const RetirementModel& planner)
{
    SimulationPlan plan;
    plan.currentSaved = planner.currentSavings();
    plan.yearlySaving = planner.results().annualContribution;
    plan.yearsToRetirement = planner.years();
    plan.retirementYears = planner.retirementYears();
    plan.residual = planner.residualAmount();
    plan.countsResidual = PlannerCountsResidual(plan.residual);
    plan.incomeAtRetirement = planner.results().incomeAtRetirement;
    plan.indexed = planner.isIndexed();
    plan.inflation = planner.inflationRate();
    plan.averageReturn = planner.returnRate();
    plan.firstYear = planner.firstYear();
    plan.age = planner.documentAge();
    return plan;
}

LognormalReturn LognormalReturnOf(double averageReturn, double volatility)
{
    const double mean = 1 + averageReturn / 100;
    const double sd = volatility / 100;
    LognormalReturn r;
    const double s2 = std::log1p(sd * sd / (mean * mean));
    r.s = std::sqrt(s2);
    r.m = std::log(mean) - s2 / 2;
    return r;
}

double NormalSource::Next()
{
    if (hasSpare) {
        hasSpare = false;
        return spare;
    }
    // 53 random bits to a double in [-1, 1); points outside the unit circle and the
    // centre are drawn again.
    auto uniform = [this] { return static_cast<double>(engine() >> 11) * 0x1p-52 - 1; };
    double u = 0;
    double v = 0;
    double q = 0;
    do {
        u = uniform();
        v = uniform();
        q = u * u + v * v;
    } while (q >= 1 || q == 0);
    const double factor = std::sqrt(-2 * std::log(q) / q);
    spare = v * factor;
    hasSpare = true;
    return u * factor;
}

std::vector<double> PlanBalances(const SimulationPlan& plan)
{
    const std::int32_t y = plan.yearsToRetirement;
    const std::int32_t total = y + plan.retirementYears;
    const double g = std::exp(LognormalReturnOf(plan.averageReturn, 0).m);
    std::vector<double> line;
    line.reserve(static_cast<std::size_t>(std::max(0, total)));
    double balance = plan.currentSaved;
    for (std::int32_t t = 0; t < total; ++t) {
        if (t < y)
            balance = balance * g + plan.yearlySaving;
        else
            balance = std::max(0.0, balance * g - Withdrawal(plan, t - y + 1));
        line.push_back(balance);
    }
    return line;
}

SimulationResult SimulateReturns(const SimulationPlan& plan, const SimulationSettings& settings,
    const SimulationControl& control)
{
    SimulationResult out;
    const std::int32_t k = std::max<std::int32_t>(settings.paths, 1);
    const std::int32_t y = std::max<std::int32_t>(plan.yearsToRetirement, 0);
    const std::int32_t z = std::max<std::int32_t>(plan.retirementYears, 0);
    const std::int32_t total = y + z;
    out.paths = k;
    out.yearlySaving = plan.yearlySaving;

    // Drawing: path after path, each path's years in order, from one generator.
    const LognormalReturn lognormal = LognormalReturnOf(plan.averageReturn, settings.volatility);
    DrawnPaths drawn(total, k);
    NormalSource normal(settings.seed);
    // A block of paths is drawn path by path, then laid year by year, so that the
    // stores stay in order.
    constexpr std::int32_t kBlock = 64;
    std::vector<double> block(static_cast<std::size_t>(kBlock) * static_cast<std::size_t>(total));
    for (std::int32_t first = 0; first < k; first += kBlock) {
        const std::int32_t count = std::min(kBlock, k - first);
        for (std::int32_t b = 0; b < count; ++b) {
            double* row
                = block.data() + static_cast<std::size_t>(b) * static_cast<std::size_t>(total);
            for (std::int32_t t = 0; t < total; ++t)
                row[t] = std::exp(lognormal.m + lognormal.s * normal.Next());
        }
        for (std::int32_t t = 0; t < total; ++t) {
            for (std::int32_t b = 0; b < count; ++b)
                drawn.at(t, first + b)
                    = block[static_cast<std::size_t>(b) * static_cast<std::size_t>(total)
                        + static_cast<std::size_t>(t)];
        }
        if ((first / kBlock) % 16 == 15) {
            if (Cancelled(control)) {
                out.cancelled = true;
                return out;
            }
            Report(control, 0.8 * (first + count) / k);
        }
    }

    // The walk at the saving, year by year over all paths, with the bands of each year.
    // Beside it, each path's smallest saving that makes it succeed: without a shortfall
    // the balance at the end of retirement year j is B_Y P_j - D_j (P_j the growth since
    // retirement, D_j the withdrawals grown), and B_Y = S G + C H (G the growth of the
    // saving years, H the savings grown), so the path needs B_Y at least
    // (D_j - cent) / P_j every year and (D_Z + residual - cent) / P_Z at the end.
    std::vector<double> balance(static_cast<std::size_t>(k), plan.currentSaved);
    std::vector<unsigned char> failed(static_cast<std::size_t>(k), 0);
    std::vector<double> growth(static_cast<std::size_t>(k), 1.0);
    std::vector<double> saved(static_cast<std::size_t>(k), 0.0);
    std::vector<double> retiredGrowth(static_cast<std::size_t>(k), 1.0);
    std::vector<double> taken(static_cast<std::size_t>(k), 0.0);
    std::vector<double> needed(
        static_cast<std::size_t>(k), -std::numeric_limits<double>::infinity());
    std::vector<double> scratch(static_cast<std::size_t>(k));
    const bool search = settings.target.has_value();
    const double c = plan.yearlySaving;
    out.bands.resize(static_cast<std::size_t>(total));
    const unsigned threads = settings.threads > 0
        ? static_cast<unsigned>(settings.threads)
        : std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    // The balances of the years whose bands are still to be worked out.
    std::vector<std::vector<double>> pending(
        threads, std::vector<double>(static_cast<std::size_t>(k)));
    std::size_t pendingCount = 0;
    for (std::int32_t t = 0; t < total; ++t) {
        const double* g = drawn.year(t);
        if (t < y) {
            for (std::int32_t i = 0; i < k; ++i) {
                balance[i] = balance[i] * g[i] + c;
                growth[i] *= g[i];
                saved[i] = saved[i] * g[i] + 1;
            }
        } else {
            const double w = Withdrawal(plan, t - y + 1);
            for (std::int32_t i = 0; i < k; ++i) {
                const double x = balance[i] * g[i] - w;
                failed[i] |= x < -kSimulationCent ? 1 : 0;
                balance[i] = std::max(0.0, x);
                retiredGrowth[i] *= g[i];
                taken[i] = taken[i] * g[i] + w;
                needed[i] = std::max(needed[i], (taken[i] - kSimulationCent) / retiredGrowth[i]);
            }
        }
        std::copy(balance.begin(), balance.end(), pending[pendingCount].begin());
        ++pendingCount;
        if (pendingCount == pending.size() || t + 1 == total) {
            const std::size_t firstYear = static_cast<std::size_t>(t + 1) - pendingCount;
            BandsOf(pending, pendingCount, out.bands.data() + firstYear, threads);
            pendingCount = 0;
        }
        if (Cancelled(control)) {
            out.cancelled = true;
            return out;
        }
        Report(control, 0.8 + 0.15 * (t + 1) / std::max(total, 1));
    }
    for (std::int32_t t = 0; t < total; ++t) {
        YearBand& band = out.bands[static_cast<std::size_t>(t)];
        band.t = t + 1;
        band.year = plan.firstYear + t;
        band.age = plan.age + t;
    }
    pending.clear();
    out.walks = 1;
    const double bound = ResidualBound(plan) - kSimulationCent;
    std::int32_t successes = 0;
    for (std::int32_t i = 0; i < k; ++i)
        successes += !failed[i] && balance[i] >= bound ? 1 : 0;
    out.successes = successes;
    out.success = static_cast<double>(successes) / k;

    const double inflation = 1 + plan.inflation / 100;
    double deflator = 1;
    out.planLine = PlanBalances(plan);
    for (std::int32_t t = 0; t < total; ++t) {
        deflator *= inflation;
        YearBand real = out.bands[static_cast<std::size_t>(t)];
        real.mean /= deflator;
        real.sd /= deflator;
        real.p10 /= deflator;
        real.p50 /= deflator;
        real.p90 /= deflator;
        out.realBands.push_back(real);
        out.realPlanLine.push_back(out.planLine[static_cast<std::size_t>(t)] / deflator);
    }

    if (search && y > 0) {
        // Each path's smallest saving; the target's order statistic, to the cent, then
        // checked by walks and moved a cent at a time where rounding in the walk
        // disagrees at the boundary.
        for (std::int32_t i = 0; i < k; ++i) {
            double need = needed[i];
            need = std::max(
                need, (taken[i] + ResidualBound(plan) - kSimulationCent) / retiredGrowth[i]);
            scratch[i] = (need - plan.currentSaved * growth[i]) / saved[i];
        }
        const std::int64_t wanted = NeededSuccesses(*settings.target, k);
        const auto nth = scratch.begin()
            + static_cast<std::ptrdiff_t>(std::clamp<std::int64_t>(wanted, 1, k) - 1);
        std::nth_element(scratch.begin(), nth, scratch.end());
        double cents = std::max(0.0, std::ceil(*nth * 100 - 1e-7));
        constexpr int kMaxWalks = 40;
        auto reaches = [&](double atCents) {
            ++out.walks;
            return CountSuccesses(plan, drawn, atCents / 100, balance, failed) >= wanted;
        };
        while (out.walks < kMaxWalks && !reaches(cents))
            cents += 1;
        while (cents > 0 && out.walks < kMaxWalks && reaches(cents - 1))
            cents -= 1;
        out.savingForTarget = cents / 100;
    } else if (search) {
        // No saving years: no saving changes anything.
        out.savingForTarget = out.successes >= NeededSuccesses(*settings.target, k)
            ? std::optional<double>(0)
            : std::nullopt;
    }
    Report(control, 1);
    return out;
}

std::optional<std::string> SimulationSettingsFault(double volatility, std::int64_t paths,
    std::optional<double> target, std::optional<double> saving)
{
    if (paths < kMinSimulationPaths || paths > kMaxSimulationPaths)
        return std::string("The paths must be a whole number from 100 to 200,000.");
    if (!std::isfinite(volatility) || volatility < 0 || volatility > kMaxVolatility)
        return std::string("The volatility must be from 0 to 100 %.");
    if (target
        && (!std::isfinite(*target) || *target < kMinTargetChance || *target > kMaxTargetChance))
        return std::string("The target chance must be from 1 to 99 %.");
    if (saving && (!std::isfinite(*saving) || *saving < 0))
        return std::string("The yearly saving must be a number not below 0.");
    return std::nullopt;
}

SimulationRequest ParseSimulationRequest(const SimulationRequestTexts& texts)
{
    SimulationRequest out;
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
    const SimulationFigures& figures, const SimulationPlan& planFigures)
{
    held = figures;
    plan = planFigures;
    result.reset();
    shown = Display {};
    shown.volatilityText = FormatAmount(figures.volatility);
    shown.pathsText = std::to_string(figures.paths);
    shown.seedText = std::to_string(figures.seed);
    shown.targetText = FormatAmount(figures.target);
    shown.ownSaving = figures.ownSaving;
    shown.savingEnabled = figures.ownSaving;
    shown.savingText = FormatAmount(figures.ownSaving ? figures.saving : plan.yearlySaving);
    shown.real = figures.real;
    return shown;
}

std::optional<SimulationModel::Request> SimulationModel::Prepare(const Inputs& in)
{
    TakeInputs(in);
    shown.message.clear();
    SimulationRequestTexts texts;
    texts.volatility = in.volatilityText;
    texts.paths = in.pathsText;
    texts.seed = in.seedText;
    texts.target = in.targetText;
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
                if (message.compare(0, space, option) == 0)
                    message = name + message.substr(space);
            }
        }
        shown.message = message;
        return std::nullopt;
    }
    Request request { plan, parsed.settings };
    if (parsed.contribution)
        request.plan.yearlySaving = *parsed.contribution;
    return request;
}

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
    result = r;
    shown.message.clear();
    shown.chanceText.clear();
    shown.savingForTargetText.clear();
    shown.savingUsedText.clear();
    if (r.cancelled) {
        shown.message = "Cancelled.";
    } else {
        shown.chanceText = PercentText(r.success);
        shown.savingUsedText = FormatAmountFine(r.yearlySaving);
        if (r.savingForTarget)
            shown.savingForTargetText = FormatAmountFine(*r.savingForTarget);
        else
            shown.savingForTargetText = "No saving reaches the target chance.";
    }
    ShowView();
    return shown;
}

SimulationModel::Display SimulationModel::Run(const Inputs& in, const SimulationControl& control)
{
    const std::optional<Request> request = Prepare(in);
    if (!request)
        return shown;
    return Finished(SimulateReturns(request->plan, request->settings, control));
}

SimulationModel::Display SimulationModel::ChooseView(bool real)
{
    shown.real = real;
    ShowView();
    return shown;
}

SimulationModel::Display SimulationModel::ChooseOwnSaving(bool own, const Inputs& in)
{
    TakeInputs(in);
    shown.ownSaving = own;
    shown.savingEnabled = own;
    held.ownSaving = own;
    if (!own)
        shown.savingText = FormatAmount(plan.yearlySaving);
    return shown;
}

SimulationFigures SimulationModel::Finish(const Inputs& in)
{
    TakeInputs(in);
    return held;
}

} // namespace tallymere
