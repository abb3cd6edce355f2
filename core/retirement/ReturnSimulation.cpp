#include "core/retirement/ReturnSimulation.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <numbers>
#include <thread>

#include "core/retirement/YearBands.h"

// Built with -ffp-contract=off (files.cmake): a multiply and add fused on one machine and
// not on another would give other figures for the same seed, and the walk of one path
// again must give the bits the walk of all paths gave.
namespace tallymere {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The ziggurat of 256 layers of equal area v under the standard normal density
// f(x) = exp(-x^2 / 2): layer 0 is the base strip [0, x0) by [0, f(r)) with the tail past
// r; layer i > 0 the rectangle [0, x_i) by [f(x_i), f(x_{i+1})), x_1 = r and x_256 = 0.
constexpr std::size_t kLayers = 256;
constexpr double kTailStart = 3.6541528853610088; // r, for 256 layers

struct Ziggurat
{
    double x[kLayers + 1];
    double f[kLayers + 1];
};

double Density(double x)
{
    return std::exp(-x * x / 2);
}

const Ziggurat& ZigguratTable()
{
    static const Ziggurat table = [] {
        Ziggurat z {};
        const double r = kTailStart;
        const double v
            = r * Density(r) + std::sqrt(std::numbers::pi / 2) * std::erfc(r / std::numbers::sqrt2);
        z.x[0] = v / Density(r);
        z.x[1] = r;
        for (std::size_t i = 1; i + 1 < kLayers; ++i)
            z.x[i + 1] = std::sqrt(-2 * std::log(v / z.x[i] + Density(z.x[i])));
        z.x[kLayers] = 0;
        for (std::size_t i = 0; i <= kLayers; ++i)
            z.f[i] = Density(z.x[i]);
        return z;
    }();
    return table;
}

// 53 random bits to a double in [0, 1) (through a signed integer, which the machine
// converts in one instruction).
double UnitOf(std::uint64_t bits)
{
    return static_cast<double>(static_cast<std::int64_t>(bits >> 11)) * 0x1p-53;
}

std::uint64_t SplitMix64(std::uint64_t x)
{
    x += 0x9e3779b97f4a7c15;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9;
    x = (x ^ (x >> 27)) * 0x94d049bb133111eb;
    return x ^ (x >> 31);
}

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

// The paths a chance of target percent needs among count.
std::int64_t NeededSuccesses(double target, std::int32_t count)
{
    return static_cast<std::int64_t>(std::ceil(target * count / 100 - 1e-9));
}

// One year of one path, written once for the walk of all paths and of one path alone.
double SavingStep(double balance, double growth, double saving)
{
    return balance * growth + saving;
}

double RetirementStep(double balance, double growth, double withdrawal)
{
    return balance * growth - withdrawal;
}

bool RunsOut(double x)
{
    return x < -kSimulationCent;
}

bool EndsWell(double balance, double bound)
{
    return balance >= bound - kSimulationCent;
}

// All streams of a run, drawn a year at a time.
class PathStreams
{
public:
    PathStreams(const LognormalReturn& lognormal, std::uint64_t seed, std::int32_t paths)
        : count(paths)
    {
        const std::int32_t n = (paths + kPathsPerStream - 1) / kPathsPerStream;
        streams.reserve(static_cast<std::size_t>(n));
        for (std::int32_t i = 0; i < n; ++i)
            streams.emplace_back(lognormal, StreamSeed(seed, static_cast<std::uint64_t>(i)));
    }

    // The next year's factors of every path, in path order.
    void DrawYear(double* into)
    {
        for (std::size_t i = 0; i < streams.size(); ++i) {
            const std::int32_t first = static_cast<std::int32_t>(i) * kPathsPerStream;
            streams[i].Fill(
                into + first, static_cast<std::size_t>(std::min(kPathsPerStream, count - first)));
        }
    }

private:
    std::int32_t count;
    std::vector<ReturnStream> streams;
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

// Each path's state in the walk at the plan's saving. Beside it, when the target is
// searched, what gives each path's smallest saving that makes it succeed: without running
// out the balance at the end of retirement year j is B_Y P_j - D_j (P_j the growth since
// retirement, D_j the withdrawals grown), and B_Y = S G + C H (G the growth of the saving
// years, H the savings grown), so the path needs B_Y at least (D_j - cent) / P_j every
// year and (D_Z + residual - cent) / P_Z at the end.
struct PathWalk
{
    PathWalk(std::size_t k, double start, bool search)
        : balance(k, start)
        , ranOut(k, 0)
    {
        if (!search)
            return;
        growth.assign(k, 1.0);
        saved.assign(k, 0.0);
        retiredGrowth.assign(k, 1.0);
        taken.assign(k, 0.0);
        needed.assign(k, -kInfinity);
    }

    void Restart(double start)
    {
        std::fill(balance.begin(), balance.end(), start);
        std::fill(ranOut.begin(), ranOut.end(), 0);
    }

    // A saving year over all paths; the sum of the new balances in path order.
    template <bool kSearch> double SavingYear(const double* g, double c)
    {
        double* b = balance.data();
        double* grown = growth.data();
        double* h = saved.data();
        double sum = 0;
        for (std::size_t i = 0, k = balance.size(); i < k; ++i) {
            b[i] = SavingStep(b[i], g[i], c);
            sum += b[i];
            if constexpr (kSearch) {
                grown[i] *= g[i];
                h[i] = h[i] * g[i] + 1;
            }
        }
        return sum;
    }

    // Retirement year t (from 1 for the first year of the walk) with withdrawal w; the sum
    // of the new balances in path order.
    template <bool kSearch> double RetirementYear(const double* g, double w, std::int32_t t)
    {
        double* b = balance.data();
        std::int32_t* out = ranOut.data();
        double* p = retiredGrowth.data();
        double* d = taken.data();
        double* least = needed.data();
        double sum = 0;
        for (std::size_t i = 0, k = balance.size(); i < k; ++i) {
            const double x = RetirementStep(b[i], g[i], w);
            out[i] = out[i] == 0 && RunsOut(x) ? t : out[i];
            b[i] = std::max(0.0, x);
            sum += b[i];
            if constexpr (kSearch) {
                p[i] *= g[i];
                d[i] = d[i] * g[i] + w;
                least[i] = std::max(least[i], (d[i] - kSimulationCent) / p[i]);
            }
        }
        return sum;
    }

    std::int32_t Successes(const SimulationPlan& plan) const
    {
        const double bound = ResidualBound(plan);
        std::int32_t successes = 0;
        for (std::size_t i = 0; i < balance.size(); ++i)
            successes += ranOut[i] == 0 && EndsWell(balance[i], bound) ? 1 : 0;
        return successes;
    }

    std::vector<double> balance;
    std::vector<std::int32_t> ranOut; // the year t (from 1) the path ran out in, 0 never
    std::vector<double> growth;
    std::vector<double> saved;
    std::vector<double> retiredGrowth;
    std::vector<double> taken;
    std::vector<double> needed;
};

// One year of the walk over all paths: the sum of the new balances. Kept out of line:
// inlined into the year loop, the sum went through memory on every path.
[[gnu::noinline]] double WalkYear(const SimulationPlan& plan, const double* g, std::int32_t t,
    double saving, bool search, PathWalk& walk)
{
    const std::int32_t y = plan.yearsToRetirement;
    if (t < y)
        return search ? walk.SavingYear<true>(g, saving) : walk.SavingYear<false>(g, saving);
    const double w = Withdrawal(plan, t - y + 1);
    return search ? walk.RetirementYear<true>(g, w, t + 1)
                  : walk.RetirementYear<false>(g, w, t + 1);
}

// The walk at the plan's saving, drawn year by year over all paths, with the bands of
// each year. False when cancelled.
bool WalkWithBands(const SimulationPlan& plan, const SimulationSettings& settings,
    const SimulationControl& control, PathWalk& walk, SimulationResult& out)
{
    const std::int32_t total = plan.yearsToRetirement + plan.retirementYears;
    const std::size_t k = walk.balance.size();
    const bool search = settings.target.has_value();
    PathStreams streams(LognormalReturnOf(plan.averageReturn, settings.volatility), settings.seed,
        static_cast<std::int32_t>(k));
    std::vector<double> factors(k);
    out.bands.resize(static_cast<std::size_t>(total));
    const unsigned threads = settings.threads > 0
        ? static_cast<unsigned>(settings.threads)
        : std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    BandBuffers buffers;
    // With more than one thread, the balances of the years whose bands are still to be
    // worked out.
    std::vector<std::vector<double>> pending(threads > 1 ? threads : 0);
    std::vector<double> sums(pending.size());
    std::size_t pendingCount = 0;
    for (std::int32_t t = 0; t < total; ++t) {
        streams.DrawYear(factors.data());
        const double sum = WalkYear(plan, factors.data(), t, plan.yearlySaving, search, walk);
        if (pending.empty()) {
            out.bands[static_cast<std::size_t>(t)] = BandOf(walk.balance.data(), k, sum, buffers);
        } else {
            pending[pendingCount] = walk.balance;
            sums[pendingCount] = sum;
            ++pendingCount;
            if (pendingCount == pending.size() || t + 1 == total) {
                const std::size_t first = static_cast<std::size_t>(t + 1) - pendingCount;
                BandsOf(pending, sums, pendingCount, out.bands.data() + first, threads);
                pendingCount = 0;
            }
        }
        if (Cancelled(control))
            return false;
        Report(control, 0.95 * (t + 1) / std::max(total, 1));
    }
    for (std::int32_t t = 0; t < total; ++t) {
        YearBand& band = out.bands[static_cast<std::size_t>(t)];
        band.t = t + 1;
        band.year = plan.firstYear + t;
        band.age = plan.age + t;
    }
    return true;
}

// The bands and the plan's line in today's money: divided by (1 + inflation/100)^t.
void AddRealViews(const SimulationPlan& plan, SimulationResult& out)
{
    const double inflation = 1 + plan.inflation / 100;
    double deflator = 1;
    out.planLine = PlanBalances(plan);
    for (std::size_t t = 0; t < out.bands.size(); ++t) {
        deflator *= inflation;
        YearBand real = out.bands[t];
        real.mean /= deflator;
        real.sd /= deflator;
        real.p10 /= deflator;
        real.p50 /= deflator;
        real.p90 /= deflator;
        out.realBands.push_back(real);
        out.realPlanLine.push_back(out.planLine[t] / deflator);
    }
}

// The chance, its margin, the share that never runs out and the run-out ages.
void AddChances(const SimulationPlan& plan, const PathWalk& walk, SimulationResult& out)
{
    const std::int32_t k = out.paths;
    out.successes = walk.Successes(plan);
    out.success = static_cast<double>(out.successes) / k;
    out.margin = 1.96 * std::sqrt(out.success * (1 - out.success) / k);
    std::vector<std::int32_t> years;
    years.reserve(walk.ranOut.size());
    for (std::int32_t t : walk.ranOut) {
        if (t > 0)
            years.push_back(t);
    }
    out.neverRunOut = k - static_cast<std::int32_t>(years.size());
    out.neverRunsOut = static_cast<double>(out.neverRunOut) / k;
    out.runOut.share = static_cast<double>(years.size()) / k;
    std::sort(years.begin(), years.end());
    auto age = [&](double p) -> std::optional<std::int32_t> {
        const auto rank = static_cast<std::size_t>(std::max(1.0, std::ceil(p * k - 1e-9)));
        if (rank > years.size())
            return std::nullopt;
        return plan.age + years[rank - 1] - 1;
    };
    out.runOut.p10 = age(0.1);
    out.runOut.p50 = age(0.5);
    out.runOut.p90 = age(0.9);
}

// One path walked alone at a saving: whether it succeeds, exactly as the walk of all paths
// decides it.
bool PathSucceeds(const SimulationPlan& plan, const double* g, double saving)
{
    const std::int32_t y = plan.yearsToRetirement;
    const std::int32_t total = y + plan.retirementYears;
    double b = plan.currentSaved;
    for (std::int32_t t = 0; t < y; ++t)
        b = SavingStep(b, g[t], saving);
    for (std::int32_t t = y; t < total; ++t) {
        const double x = RetirementStep(b, g[t], Withdrawal(plan, t - y + 1));
        if (RunsOut(x))
            return false;
        b = std::max(0.0, x);
    }
    return EndsWell(b, ResidualBound(plan));
}

// The successes of every path at a saving, all paths drawn again.
std::int32_t CountAllSuccesses(
    const SimulationPlan& plan, const SimulationSettings& settings, double saving, PathWalk& walk)
{
    const std::size_t k = walk.balance.size();
    PathStreams streams(LognormalReturnOf(plan.averageReturn, settings.volatility), settings.seed,
        static_cast<std::int32_t>(k));
    std::vector<double> factors(k);
    walk.Restart(plan.currentSaved);
    for (std::int32_t t = 0; t < plan.yearsToRetirement + plan.retirementYears; ++t) {
        streams.DrawYear(factors.data());
        WalkYear(plan, factors.data(), t, saving, false, walk);
    }
    return walk.Successes(plan);
}

// The target's saving in cents is searched within this of the first guess by walking the
// paths near it alone; a guess farther off walks all paths.
constexpr double kWindowCents = 100;
// Paths near the guess past this many walk all paths each time instead.
constexpr std::size_t kMaxNearPaths = 8192;

// The smallest saving to the cent whose chance reaches the target: each path's smallest
// saving from the first walk, the target's order statistic among them, then checked by
// walking the paths whose own smallest saving lies within a dollar or so of it, a cent at
// a time where rounding in the walk disagrees at the boundary. The others are counted by
// their smallest saving, which the walk agrees with far beyond a cent.
void SearchTarget(const SimulationPlan& plan, const SimulationSettings& settings, PathWalk& walk,
    SimulationResult& out)
{
    const std::int32_t k = out.paths;
    const std::int64_t wanted = NeededSuccesses(*settings.target, k);
    if (plan.yearsToRetirement <= 0) {
        // No saving years: no saving changes anything.
        out.savingForTarget = out.successes >= wanted ? std::optional<double>(0) : std::nullopt;
        return;
    }
    std::vector<double> least(static_cast<std::size_t>(k));
    std::vector<double> slack(least.size());
    for (std::size_t i = 0; i < least.size(); ++i) {
        const double need = std::max(walk.needed[i],
            (walk.taken[i] + ResidualBound(plan) - kSimulationCent) / walk.retiredGrowth[i]);
        const double start = plan.currentSaved * walk.growth[i];
        least[i] = (need - start) / walk.saved[i];
        // The walk's rounding, far above what it can be, and a cent of saving.
        slack[i] = 0.01 + 1e-9 * (std::abs(need) + std::abs(start)) / walk.saved[i];
    }
    std::vector<double> order(least);
    for (double& v : order)
        v = std::isnan(v) ? kInfinity : v;
    const auto nth
        = order.begin() + static_cast<std::ptrdiff_t>(std::clamp<std::int64_t>(wanted, 1, k) - 1);
    std::nth_element(order.begin(), nth, order.end());
    if (!std::isfinite(*nth) || *nth > 1e15) {
        out.savingForTarget = std::nullopt;
        return;
    }
    const double guess = std::max(0.0, std::ceil(*nth * 100 - 1e-7));
    const double low = (guess - kWindowCents) / 100;
    const double high = (guess + kWindowCents) / 100;

    // The paths that succeed at every saving of the window, and those near it.
    std::int64_t sure = 0;
    std::vector<std::int32_t> near;
    for (std::size_t i = 0; i < least.size(); ++i) {
        if (least[i] + slack[i] < low)
            ++sure;
        else if (!(least[i] - slack[i] > high))
            near.push_back(static_cast<std::int32_t>(i));
    }
    // A withdrawal of a cent or less lets a balance at 0 go on; the smallest savings assume
    // none.
    bool tinyWithdrawal = false;
    for (std::int32_t j = 1; j <= plan.retirementYears; ++j) {
        const double w = Withdrawal(plan, j);
        tinyWithdrawal = tinyWithdrawal || (w > 0 && w <= 2 * kSimulationCent);
    }
    const bool walkNear = near.size() <= kMaxNearPaths && !tinyWithdrawal;

    // The near paths' factors drawn again, stream by stream.
    const std::int32_t total = plan.yearsToRetirement + plan.retirementYears;
    const std::size_t years = static_cast<std::size_t>(total);
    std::vector<double> nearFactors;
    if (walkNear && !near.empty()) {
        nearFactors.resize(near.size() * years);
        const LognormalReturn lognormal
            = LognormalReturnOf(plan.averageReturn, settings.volatility);
        std::vector<double> year(static_cast<std::size_t>(kPathsPerStream));
        for (std::size_t from = 0; from < near.size();) {
            const std::int32_t stream = near[from] / kPathsPerStream;
            std::size_t to = from;
            while (to < near.size() && near[to] / kPathsPerStream == stream)
                ++to;
            const std::int32_t first = stream * kPathsPerStream;
            const std::size_t count
                = static_cast<std::size_t>(std::min(kPathsPerStream, k - first));
            ReturnStream draws(
                lognormal, StreamSeed(settings.seed, static_cast<std::uint64_t>(stream)));
            for (std::size_t t = 0; t < years; ++t) {
                draws.Fill(year.data(), count);
                for (std::size_t n = from; n < to; ++n)
                    nearFactors[n * years + t] = year[static_cast<std::size_t>(near[n] - first)];
            }
            from = to;
        }
    }

    const bool fullWalks = !walkNear;
    auto reaches = [&](double cents) {
        const double saving = cents / 100;
        if (fullWalks || saving < low || saving > high) {
            ++out.walks;
            return CountAllSuccesses(plan, settings, saving, walk) >= wanted;
        }
        std::int64_t successes = sure;
        for (std::size_t n = 0; n < near.size(); ++n)
            successes += PathSucceeds(plan, nearFactors.data() + n * years, saving) ? 1 : 0;
        return successes >= wanted;
    };
    // Each cent of the window, or 40 walks of all paths.
    const int tries = fullWalks ? 40 : 2 * static_cast<int>(kWindowCents) + 2;
    out.savingForTarget = SmallestCentsReaching(guess, tries, reaches);
    if (out.savingForTarget)
        *out.savingForTarget /= 100;
}

} // namespace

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

NormalSource::NormalSource(std::uint64_t seed)
    : engine(seed)
    , widths(ZigguratTable().x)
    , heights(ZigguratTable().f)
{ }

double NormalSource::Uniform()
{
    return UnitOf(engine());
}

double NormalSource::Next()
{
    for (;;) {
        const std::uint64_t bits = engine();
        const std::size_t layer = bits & (kLayers - 1);
        const double x = UnitOf(bits) * widths[layer];
        // Bit 8 is the sign, set without a branch that would miss half the time.
        const std::uint64_t sign = (bits & kLayers) << 55;
        if (x < widths[layer + 1])
            return std::bit_cast<double>(std::bit_cast<std::uint64_t>(x) | sign);
        if (const std::optional<double> z = Edge(layer, x))
            return std::bit_cast<double>(std::bit_cast<std::uint64_t>(*z) | sign);
    }
}

// The base strip beyond r is the tail, drawn by Marsaglia's method; elsewhere the point
// lies in the wedge between the rectangle and the curve if a height drawn in the layer is
// under the curve.
[[gnu::noinline]] std::optional<double> NormalSource::Edge(std::size_t layer, double x)
{
    if (layer == 0) {
        double a = 0;
        double b = 0;
        do {
            // In (0, 1], so that the logarithms are finite.
            a = -std::log(1 - Uniform()) / kTailStart;
            b = -std::log(1 - Uniform());
        } while (b + b < a * a);
        return kTailStart + a;
    }
    const double y = heights[layer] + Uniform() * (heights[layer + 1] - heights[layer]);
    if (y < Density(x))
        return x;
    return std::nullopt;
}

ReturnStream::ReturnStream(const LognormalReturn& r, std::uint64_t seed)
    : lognormal(r)
    , normal(seed)
{ }

void ReturnStream::Fill(double* into, std::size_t count)
{
    const double m = lognormal.m;
    const double s = lognormal.s;
    for (std::size_t i = 0; i < count; ++i)
        into[i] = std::exp(m + s * normal.Next());
}

std::uint64_t StreamSeed(std::uint64_t seed, std::uint64_t n)
{
    return SplitMix64(SplitMix64(seed) + n);
}

std::vector<double> DrawnGrowth(
    const LognormalReturn& lognormal, std::uint64_t seed, std::int32_t paths, std::int32_t years)
{
    const std::size_t k = static_cast<std::size_t>(std::max(paths, 0));
    const std::size_t n = static_cast<std::size_t>(std::max(years, 0));
    PathStreams streams(lognormal, seed, paths);
    std::vector<double> year(k);
    std::vector<double> out(k * n);
    for (std::size_t t = 0; t < n; ++t) {
        streams.DrawYear(year.data());
        for (std::size_t i = 0; i < k; ++i)
            out[i * n + t] = year[i];
    }
    return out;
}

std::optional<double> SmallestCentsReaching(
    double start, int maxTries, const std::function<bool(double)>& reaches)
{
    double cents = std::max(0.0, start);
    int tries = 1;
    while (!reaches(cents)) {
        if (tries++ >= maxTries)
            return std::nullopt;
        cents += 1;
    }
    while (cents > 0 && tries++ < maxTries && reaches(cents - 1))
        cents -= 1;
    return cents;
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
    SimulationPlan walked = plan;
    walked.yearsToRetirement = std::max<std::int32_t>(plan.yearsToRetirement, 0);
    walked.retirementYears = std::max<std::int32_t>(plan.retirementYears, 0);
    out.paths = k;
    out.yearlySaving = plan.yearlySaving;

    PathWalk walk(static_cast<std::size_t>(k), plan.currentSaved, settings.target.has_value());
    if (!WalkWithBands(walked, settings, control, walk, out)) {
        out.cancelled = true;
        return out;
    }
    out.walks = 1;
    AddChances(walked, walk, out);
    AddRealViews(walked, out);
    if (settings.target)
        SearchTarget(walked, settings, walk, out);
    Report(control, 1);
    return out;
}

} // namespace tallymere
