#include "core/retirement/ReturnSimulation.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <memory>
#include <thread>

#include "core/retirement/YearBands.h"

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

// The paths a chance of target percent needs among count.
std::int64_t NeededSuccesses(double target, std::int32_t count)
{
    return static_cast<std::int64_t>(std::ceil(target * count / 100 - 1e-9));
}

// The drawn growth factors 1 + R, year-major: factor(t, i) for year t of path i, so that
// a walk over all paths reads them in order. Every factor is drawn before it is read, so
// the storage starts unset.
class DrawnPaths
{
public:
    DrawnPaths(std::int32_t years, std::int32_t paths)
        : yearCount(years)
        , pathCount(paths)
        , factors(std::make_unique_for_overwrite<double[]>(
              static_cast<std::size_t>(years) * static_cast<std::size_t>(paths)))
    { }

    double* year(std::int32_t t)
    {
        return factors.get() + static_cast<std::size_t>(t) * static_cast<std::size_t>(pathCount);
    }
    const double* year(std::int32_t t) const
    {
        return factors.get() + static_cast<std::size_t>(t) * static_cast<std::size_t>(pathCount);
    }
    std::int32_t years() const { return yearCount; }
    std::int32_t paths() const { return pathCount; }

private:
    std::int32_t yearCount;
    std::int32_t pathCount;
    std::unique_ptr<double[]> factors;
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

// Drawing: path after path, each path's years in order, from one generator. A block of
// paths is drawn path by path, then laid year by year, so that the stores stay in order.
// False when cancelled.
bool DrawPaths(const SimulationPlan& plan, const SimulationSettings& settings,
    const SimulationControl& control, DrawnPaths& drawn)
{
    const std::int32_t k = drawn.paths();
    const std::int32_t total = drawn.years();
    const LognormalReturn lognormal = LognormalReturnOf(plan.averageReturn, settings.volatility);
    NormalSource normal(settings.seed);
    constexpr std::int32_t kBlock = 64;
    const std::size_t stride = static_cast<std::size_t>(total);
    std::vector<double> block(static_cast<std::size_t>(kBlock) * stride);
    for (std::int32_t first = 0; first < k; first += kBlock) {
        const std::int32_t count = std::min(kBlock, k - first);
        for (std::int32_t b = 0; b < count; ++b) {
            double* row = block.data() + static_cast<std::size_t>(b) * stride;
            for (std::int32_t t = 0; t < total; ++t)
                row[t] = std::exp(lognormal.m + lognormal.s * normal.Next());
        }
        for (std::int32_t t = 0; t < total; ++t) {
            double* to = drawn.year(t) + first;
            const double* from = block.data() + static_cast<std::size_t>(t);
            for (std::int32_t b = 0; b < count; ++b)
                to[b] = from[static_cast<std::size_t>(b) * stride];
        }
        if ((first / kBlock) % 16 == 15) {
            if (Cancelled(control))
                return false;
            Report(control, 0.8 * (first + count) / k);
        }
    }
    return true;
}

// Each path's state in the walk at the plan's saving. Beside it, when the target is
// searched, what gives each path's smallest saving that makes it succeed: without a
// shortfall the balance at the end of retirement year j is B_Y P_j - D_j (P_j the growth
// since retirement, D_j the withdrawals grown), and B_Y = S G + C H (G the growth of the
// saving years, H the savings grown), so the path needs B_Y at least (D_j - cent) / P_j
// every year and (D_Z + residual - cent) / P_Z at the end.
struct PathWalk
{
    PathWalk(std::size_t k, double start, bool search)
        : balance(k, start)
        , failed(k, 0)
    {
        if (!search)
            return;
        growth.assign(k, 1.0);
        saved.assign(k, 0.0);
        retiredGrowth.assign(k, 1.0);
        taken.assign(k, 0.0);
        needed.assign(k, -std::numeric_limits<double>::infinity());
    }

    // A saving year over all paths; the sum of the new balances in path order.
    template <bool kSearch> double SavingYear(const double* g, double c)
    {
        double* b = balance.data();
        double* grown = growth.data();
        double* h = saved.data();
        double sum = 0;
        for (std::size_t i = 0, k = balance.size(); i < k; ++i) {
            b[i] = b[i] * g[i] + c;
            sum += b[i];
            if constexpr (kSearch) {
                grown[i] *= g[i];
                h[i] = h[i] * g[i] + 1;
            }
        }
        return sum;
    }

    // A retirement year with withdrawal w; the sum of the new balances in path order.
    template <bool kSearch> double RetirementYear(const double* g, double w)
    {
        double* b = balance.data();
        unsigned char* short_ = failed.data();
        double* p = retiredGrowth.data();
        double* d = taken.data();
        double* least = needed.data();
        double sum = 0;
        for (std::size_t i = 0, k = balance.size(); i < k; ++i) {
            const double x = b[i] * g[i] - w;
            short_[i] |= x < -kSimulationCent ? 1 : 0;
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
        const double bound = ResidualBound(plan) - kSimulationCent;
        std::int32_t successes = 0;
        for (std::size_t i = 0; i < balance.size(); ++i)
            successes += !failed[i] && balance[i] >= bound ? 1 : 0;
        return successes;
    }

    std::vector<double> balance;
    std::vector<unsigned char> failed;
    std::vector<double> growth;
    std::vector<double> saved;
    std::vector<double> retiredGrowth;
    std::vector<double> taken;
    std::vector<double> needed;
};

// One year of the walk over all paths: the sum of the new balances. Kept out of line:
// inlined into the year loop, the sum went through memory on every path.
[[gnu::noinline]] double WalkYear(const SimulationPlan& plan, const DrawnPaths& drawn,
    std::int32_t t, double saving, bool search, PathWalk& walk)
{
    const double* g = drawn.year(t);
    const std::int32_t y = plan.yearsToRetirement;
    if (t < y)
        return search ? walk.SavingYear<true>(g, saving) : walk.SavingYear<false>(g, saving);
    const double w = Withdrawal(plan, t - y + 1);
    return search ? walk.RetirementYear<true>(g, w) : walk.RetirementYear<false>(g, w);
}

// The walk at the plan's saving, year by year over all paths, with the bands of each
// year. False when cancelled.
bool WalkWithBands(const SimulationPlan& plan, const DrawnPaths& drawn,
    const SimulationSettings& settings, const SimulationControl& control, PathWalk& walk,
    SimulationResult& out)
{
    const std::int32_t total = drawn.years();
    const std::size_t k = static_cast<std::size_t>(drawn.paths());
    const bool search = settings.target.has_value();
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
        const double sum = WalkYear(plan, drawn, t, plan.yearlySaving, search, walk);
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
        Report(control, 0.8 + 0.15 * (t + 1) / std::max(total, 1));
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

// One walk of every path with a yearly saving: the successes only.
std::int32_t CountSuccesses(
    const SimulationPlan& plan, const DrawnPaths& drawn, double saving, PathWalk& walk)
{
    std::fill(walk.balance.begin(), walk.balance.end(), plan.currentSaved);
    std::fill(walk.failed.begin(), walk.failed.end(), 0);
    for (std::int32_t t = 0; t < drawn.years(); ++t)
        WalkYear(plan, drawn, t, saving, false, walk);
    return walk.Successes(plan);
}

// The smallest saving to the cent whose chance reaches the target: each path's smallest
// saving from the first walk, the target's order statistic among them, then checked by
// walks and moved a cent at a time where rounding in the walk disagrees at the boundary.
void SearchTarget(const SimulationPlan& plan, const DrawnPaths& drawn, double target,
    PathWalk& walk, SimulationResult& out)
{
    const std::int32_t k = drawn.paths();
    const std::int64_t wanted = NeededSuccesses(target, k);
    if (plan.yearsToRetirement <= 0) {
        // No saving years: no saving changes anything.
        out.savingForTarget = out.successes >= wanted ? std::optional<double>(0) : std::nullopt;
        return;
    }
    std::vector<double> least(static_cast<std::size_t>(k));
    for (std::size_t i = 0; i < least.size(); ++i) {
        double need = walk.needed[i];
        need = std::max(
            need, (walk.taken[i] + ResidualBound(plan) - kSimulationCent) / walk.retiredGrowth[i]);
        least[i] = (need - plan.currentSaved * walk.growth[i]) / walk.saved[i];
    }
    const auto nth
        = least.begin() + static_cast<std::ptrdiff_t>(std::clamp<std::int64_t>(wanted, 1, k) - 1);
    std::nth_element(least.begin(), nth, least.end());
    double cents = std::max(0.0, std::ceil(*nth * 100 - 1e-7));
    constexpr int kMaxWalks = 40;
    auto reaches = [&](double atCents) {
        ++out.walks;
        return CountSuccesses(plan, drawn, atCents / 100, walk) >= wanted;
    };
    while (out.walks < kMaxWalks && !reaches(cents))
        cents += 1;
    while (cents > 0 && out.walks < kMaxWalks && reaches(cents - 1))
        cents -= 1;
    out.savingForTarget = cents / 100;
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
    SimulationPlan walked = plan;
    walked.yearsToRetirement = std::max<std::int32_t>(plan.yearsToRetirement, 0);
    walked.retirementYears = std::max<std::int32_t>(plan.retirementYears, 0);
    out.paths = k;
    out.yearlySaving = plan.yearlySaving;

    DrawnPaths drawn(walked.yearsToRetirement + walked.retirementYears, k);
    PathWalk walk(static_cast<std::size_t>(k), plan.currentSaved, settings.target.has_value());
    if (!DrawPaths(walked, settings, control, drawn)
        || !WalkWithBands(walked, drawn, settings, control, walk, out)) {
        out.cancelled = true;
        return out;
    }
    out.walks = 1;
    out.successes = walk.Successes(walked);
    out.success = static_cast<double>(out.successes) / k;
    AddRealViews(walked, out);
    if (settings.target)
        SearchTarget(walked, drawn, *settings.target, walk, out);
    Report(control, 1);
    return out;
}

} // namespace tallymere
