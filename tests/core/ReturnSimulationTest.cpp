#include "core/retirement/ReturnSimulation.h"

#include "core/document/CorvaleDoc.h"
#include "core/retirement/RetirementModel.h"
#include "core/retirement/SimulationFields.h"
#include "core/retirement/YearBands.h"
#include "core/tools/TimeValue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace tallymere;

namespace {

// 15 January 2026, noon UTC.
constexpr std::int64_t kPlanDate = 1768478400;

// The planner after Calculate on a new document's figures with 20,000 saved now.
struct Planned
{
    RetirementModel planner;
    SimulationPlan plan;
    explicit Planned(bool indexed = false, double residual = 500000)
    {
        RetirementFigures f;
        f.currentSaved = 20000;
        f.residual = residual;
        RetirementDisplay d = planner.Open(f, kPlanDate, 30);
        // Toggling recalculates from the inputs handed in, so they are the texts just shown. The
        // plan is taken only afterwards; taken before, it would carry the non-indexed saving.
        if (indexed) {
            const RetirementInputs in { d.planName, d.currentIncomeText, d.requiredPercentText,
                d.currentSavedText, d.inflationText, d.returnText, d.residualText,
                d.yearsToRetirement, d.residualYears };
            planner.ToggleIndexed(in);
        }
        plan = SimulationPlanOf(planner);
    }
};

// The fixed default seed makes a failure repeatable. The target is left at its default, so a test
// that wants the saving search sets it itself.
SimulationSettings Settings(double volatility, std::int32_t paths = 2000, std::uint64_t seed = 1)
{
    SimulationSettings s;
    s.volatility = volatility;
    s.paths = paths;
    s.seed = seed;
    return s;
}

} // namespace

// At a volatility of 0 every path is the plan: the planner's rows with what is saved now
// grown through all Y years, then the income taken down to the residual.
TEST(ReturnSimulation, ZeroVolatilityIsThePlanYearByYear)
{
    for (bool indexed : { false, true }) {
        Planned p(indexed);
        // With no yearly saving the contributions would drop out of the comparison and the test
        // would prove much less.
        ASSERT_GT(p.plan.yearlySaving, 0);
        const SimulationResult r = SimulateReturns(p.plan, Settings(0, 200));
        // The success is a share of the paths, so 1 means that all 200 succeeded, even though the
        // non-indexed plan ends within a cent of its residual.
        EXPECT_EQ(r.success, 1) << indexed;
        const RetirementDisplay shown = p.planner.Show();
        const std::int32_t y = p.plan.yearsToRetirement;
        ASSERT_EQ(r.bands.size(), static_cast<std::size_t>(y + p.plan.retirementYears));
        for (std::int32_t t = 1; t <= y; ++t) {
            const ProjectionRow& row = shown.rows[static_cast<std::size_t>(t - 1)];
            const double saved = p.plan.currentSaved;
            const double mu = p.plan.averageReturn;
            // The planner's row t has grown the starting savings for t - 1 years, the simulation
            // for t. The sum takes the first amount out and puts the second in: in year 1 at 8 %,
            // 20,000 is replaced by 21,600, and the contribution stays as it is.
            const double expected = row.totalValue - FutureValueFactor(saved, mu, t - 1)
                + FutureValueFactor(saved, mu, t);
            const YearBand& b = r.bands[static_cast<std::size_t>(t - 1)];
            // Without spread the mean and the three percentiles must be the same number, so one
            // expected value serves for the four.
            for (double v : { b.mean, b.p10, b.p50, b.p90 })
                EXPECT_NEAR(v, expected, 1e-9 * expected) << "year " << t;
            EXPECT_EQ(b.year, std::stoi(row.year));
            EXPECT_EQ(b.age, static_cast<std::int32_t>(row.age));
            EXPECT_NEAR(b.sd, 0, 1e-6 * expected);
        }
        EXPECT_NEAR(r.bands[static_cast<std::size_t>(y - 1)].mean,
            p.planner.results().savingsAtRetirement
                + FutureValueAnnuityFactor(p.plan.yearlySaving, p.plan.averageReturn, y),
            1e-6);
        // Non-indexed, the plan ends on its residual; indexed it keeps more (its capital
        // pays the rising income).
        const YearBand& last = r.bands.back();
        if (!indexed) {
            EXPECT_NEAR(last.p50, p.plan.residual, 0.01);
        }
        // This covers the retirement years as well, which the planner's rows do not reach. The
        // floor of 1 keeps the tolerance from shrinking to nothing where the plan's balance is
        // near 0.
        for (std::size_t t = 0; t < r.bands.size(); ++t)
            EXPECT_NEAR(r.bands[t].p50, r.planLine[t], 1e-9 * std::max(1.0, r.planLine[t]));
    }
}

TEST(ReturnSimulation, SameSeedSameFiguresOnAnyThreadsAnotherSeedOthers)
{
    const Planned p;
    const SimulationResult a = SimulateReturns(p.plan, Settings(12, 1000, 7));
    const SimulationResult b = SimulateReturns(p.plan, Settings(12, 1000, 7));
    SimulationSettings fourThreads = Settings(12, 1000, 7);
    // Floating-point sums depend on the order of adding, so the exact comparisons below hold only
    // if the number of threads leaves that order alone.
    fourThreads.threads = 4;
    const SimulationResult b1 = SimulateReturns(p.plan, fourThreads);
    const SimulationResult c = SimulateReturns(p.plan, Settings(12, 1000, 8));
    EXPECT_EQ(a.successes, b.successes);
    ASSERT_EQ(a.bands.size(), b.bands.size());
    // Two seeds can give the same number of successes by chance, so the yearly means are looked at
    // as well before the runs count as different.
    bool differs = a.successes != c.successes;
    for (std::size_t t = 0; t < a.bands.size(); ++t) {
        EXPECT_EQ(a.bands[t].mean, b.bands[t].mean);
        EXPECT_EQ(a.bands[t].p10, b.bands[t].p10);
        EXPECT_EQ(a.bands[t].p90, b.bands[t].p90);
        EXPECT_EQ(a.bands[t].sd, b1.bands[t].sd);
        EXPECT_EQ(a.bands[t].p50, b1.bands[t].p50);
        EXPECT_EQ(a.realBands[t].p50, b.realBands[t].p50);
        differs = differs || a.bands[t].mean != c.bands[t].mean;
    }
    EXPECT_TRUE(differs);
}

// The lognormal has the plan's mean return, so the mean at retirement is the plan's
// value, within four standard errors; the bands are ordered and the real ones deflated.
TEST(ReturnSimulation, MeanAtRetirementAndOrderedBands)
{
    const Planned p;
    const std::int32_t k = 20000;
    const SimulationResult r = SimulateReturns(p.plan, Settings(15, k, 3));
    const std::vector<double> plan = PlanBalances(p.plan);
    const std::size_t y = static_cast<std::size_t>(p.plan.yearsToRetirement);
    const YearBand& atRetirement = r.bands[y - 1];
    // With 20,000 paths the standard error is sd / 141.4, so the mean may be off by about 2.8 % of
    // one sd. The check stops at retirement because later a path that has run out stays at 0,
    // which pulls the mean away from the plan.
    EXPECT_NEAR(atRetirement.mean, plan[y - 1], 4 * atRetirement.sd / std::sqrt(k));
    EXPECT_GT(atRetirement.sd, 0);
    double deflator = 1;
    for (std::size_t t = 0; t < r.bands.size(); ++t) {
        const YearBand& b = r.bands[t];
        EXPECT_LE(b.p10, b.p50) << t;
        EXPECT_LE(b.p50, b.p90) << t;
        // Strictly below, unlike the two checks above: paths that all received the same growth
        // would pass those but fail here.
        EXPECT_LT(b.p10, b.p90) << t;
        // The deflator is raised before it is used, so the first band is already divided by one
        // full year: at 3 % by 1.03, the second by 1.0609.
        deflator *= 1 + p.plan.inflation / 100;
        EXPECT_NEAR(r.realBands[t].p90, b.p90 / deflator, 1e-9 * b.p90) << t;
    }
    EXPECT_GT(r.success, 0);
    EXPECT_LT(r.success, 1);
}

// One saving year: each balance is S g + C with g the path's one drawn growth, so the
// bands can be worked out here from the same draws, sorted in full; the mean and the
// standard deviation (with K - 1, which 101 paths tell from K) too.
TEST(ReturnSimulation, PercentilesByNearestRank)
{
    SimulationPlan plan;
    plan.currentSaved = 1000;
    plan.yearlySaving = 100;
    plan.yearsToRetirement = 1;
    plan.retirementYears = 0;
    for (std::int32_t k : { 101, 10000 }) {
        const SimulationResult r = SimulateReturns(plan, Settings(20, k, 5));
        const LognormalReturn lognormal = LognormalReturnOf(plan.averageReturn, 20);
        std::vector<double> balances = DrawnGrowth(lognormal, 5, k, 1);
        for (double& b : balances)
            b = 1000 * b + 100;
        double sum = 0;
        for (double b : balances)
            sum += b;
        const double mean = sum / k;
        double squares = 0;
        for (double b : balances)
            squares += (b - mean) * (b - mean);
        std::sort(balances.begin(), balances.end());
        auto rank = [&](double p) {
            return balances[static_cast<std::size_t>(std::ceil(p / 100 * k)) - 1];
        };
        ASSERT_EQ(r.bands.size(), 1u);
        EXPECT_EQ(r.bands[0].p10, rank(10)) << k;
        EXPECT_EQ(r.bands[0].p50, rank(50)) << k;
        EXPECT_EQ(r.bands[0].p90, rank(90)) << k;
        EXPECT_DOUBLE_EQ(r.bands[0].mean, mean) << k;
        EXPECT_NEAR(r.bands[0].sd, std::sqrt(squares / (k - 1)), 1e-12 * mean) << k;
    }
}

// The drawn returns have the plan's mean and volatility, within four standard errors of
// 400,000 draws (the sd's from the sample's fourth moment).
TEST(ReturnSimulation, DrawnReturnsHaveTheMeanAndVolatility)
{
    struct Case
    {
        double mean;
        double volatility;
    };
    for (const Case c : { Case { 8, 10 }, Case { 3, 25 }, Case { 12, 60 }, Case { -2, 5 } }) {
        constexpr std::size_t n = 400000;
        std::vector<double> r(n);
        ReturnStream(LognormalReturnOf(c.mean, c.volatility), 99).Fill(r.data(), n);
        double sum = 0;
        for (double& g : r) {
            g = (g - 1) * 100;
            sum += g;
        }
        const double mean = sum / n;
        double m2 = 0;
        double m4 = 0;
        for (double g : r) {
            const double d = (g - mean) * (g - mean);
            m2 += d;
            m4 += d * d;
        }
        const double sd = std::sqrt(m2 / (n - 1));
        m4 /= n;
        const double sdError = std::sqrt((m4 - sd * sd * sd * sd) / n) / (2 * sd);
        EXPECT_NEAR(mean, c.mean, 4 * c.volatility / std::sqrt(n)) << c.mean << " " << c.volatility;
        EXPECT_NEAR(sd, c.volatility, 4 * sdError) << c.mean << " " << c.volatility;
    }
}

// The ziggurat's normals against the normal distribution: the share below each point,
// within four standard errors of two million draws, the tails past 3.654 included.
TEST(ReturnSimulation, NormalsFollowTheNormalDistribution)
{
    constexpr std::int64_t n = 2000000;
    const double points[] = { -4.2, -3.7, -3, -2, -1, -0.3, 0, 0.5, 1.5, 2.5, 3.7, 4.2 };
    std::int64_t below[std::size(points)] = {};
    double sum = 0;
    double squares = 0;
    NormalSource normal(2027);
    for (std::int64_t i = 0; i < n; ++i) {
        const double z = normal.Next();
        sum += z;
        squares += z * z;
        for (std::size_t j = 0; j < std::size(points); ++j)
            below[j] += z < points[j] ? 1 : 0;
    }
    for (std::size_t j = 0; j < std::size(points); ++j) {
        const double p = 0.5 * std::erfc(-points[j] / std::sqrt(2.0));
        EXPECT_NEAR(static_cast<double>(below[j]) / n, p, 4 * std::sqrt(p * (1 - p) / n))
            << "below " << points[j];
    }
    EXPECT_NEAR(sum / n, 0, 4 / std::sqrt(n));
    EXPECT_NEAR(squares / n, 1, 4 * std::sqrt(2.0 / n));
}

// A fixed seed's figures, to the last bit: they hold the order of the drawing, of the
// walk and of the sums, whatever makes the simulation faster. 1,000 paths take the
// bands' small-count search, 10,000 the sampled brackets; in year 50 a tenth of the paths
// have run out, so the 10th percentile sits among equal balances of 0. (These figures
// changed once, when the drawing went from one generator and the polar method to streams
// of 1,024 paths and a ziggurat.)
TEST(ReturnSimulation, FixedSeedFigures)
{
    SimulationPlan plan;
    plan.currentSaved = 20000;
    plan.yearlySaving = 6500;
    plan.residual = 500000;
    plan.countsResidual = true;
    plan.incomeAtRetirement = 98650;
    plan.indexed = true;
    struct Case
    {
        std::int32_t paths;
        std::int32_t successes;
        double savingForTarget;
        YearBand atRetirement; // t = 35
        YearBand year50;
    };
    const Case cases[] = {
        { 1000, 347, 18812.70,
            { 0, 0, 0, 0x1.5d19872d62bc5p+20, 0x1.8e8283ddb8239p+19, 0x1.44a96910681bp+19,
                0x1.30a9507053f5cp+20, 0x1.23fb90eae636p+21 },
            { 0, 0, 0, 0x1.989cada4f30c4p+20, 0x1.565a3d62592dep+21, 0, 0x1.097bbc0026334p+19,
                0x1.2c66695515002p+22 } },
        { 10000, 3589, 18968.89,
            { 0, 0, 0, 0x1.5843ad610dc85p+20, 0x1.75c6ed53c4a4dp+19, 0x1.3fcffbd1c0d8ap+19,
                0x1.2da1f245347e2p+20, 0x1.20842fb62fd72p+21 },
            { 0, 0, 0, 0x1.9b7958ca4d1d5p+20, 0x1.612d7075b0875p+21, 0, 0x1.0ac01bb665514p+19,
                0x1.28945e8df564bp+22 } },
    };
    for (const Case& c : cases) {
        SimulationSettings s = Settings(12, c.paths, 7);
        s.target = 90;
        const SimulationResult r = SimulateReturns(plan, s);
        EXPECT_EQ(r.successes, c.successes) << c.paths;
        EXPECT_EQ(r.savingForTarget, c.savingForTarget) << c.paths;
        for (const auto& [got, want] :
            { std::pair(r.bands[34], c.atRetirement), std::pair(r.bands[49], c.year50) }) {
            EXPECT_EQ(got.mean, want.mean) << c.paths << " t " << got.t;
            EXPECT_EQ(got.sd, want.sd) << c.paths << " t " << got.t;
            EXPECT_EQ(got.p10, want.p10) << c.paths << " t " << got.t;
            EXPECT_EQ(got.p50, want.p50) << c.paths << " t " << got.t;
            EXPECT_EQ(got.p90, want.p90) << c.paths << " t " << got.t;
        }
    }
}

// Each path walked here from its own drawn returns: the chance, the share that never
// runs out and the ages by which 10 %, half and 90 % of all paths have run out, by
// nearest rank with a path that never runs out later than every age.
TEST(ReturnSimulation, ChancesAndRunOutAgesOverAllPaths)
{
    struct Case
    {
        double income;
        std::int32_t paths;
    };
    // Most paths run out; about a third; a few (fewer than 10 %: every age is "never").
    for (const Case c : { Case { 130000, 1500 }, Case { 95000, 1000 }, Case { 60000, 400 } }) {
        SimulationPlan plan;
        plan.currentSaved = 20000;
        plan.yearlySaving = 6500;
        plan.residual = 100000;
        plan.countsResidual = true;
        plan.incomeAtRetirement = c.income;
        plan.age = 30;
        const SimulationResult r = SimulateReturns(plan, Settings(15, c.paths, 4));
        const LognormalReturn lognormal = LognormalReturnOf(plan.averageReturn, 15);
        const std::int32_t years = plan.yearsToRetirement + plan.retirementYears;
        const std::vector<double> drawn = DrawnGrowth(lognormal, 4, c.paths, years);
        std::vector<std::int32_t> runOutAge; // 1000: never
        std::int32_t successes = 0;
        for (std::int32_t i = 0; i < c.paths; ++i) {
            const double* g = drawn.data() + static_cast<std::size_t>(i * years);
            double b = plan.currentSaved;
            std::int32_t age = 1000;
            for (std::int32_t t = 0; t < years; ++t) {
                if (t < plan.yearsToRetirement) {
                    b = b * g[t] + plan.yearlySaving;
                    continue;
                }
                b = b * g[t] - plan.incomeAtRetirement;
                if (b < -0.01 && age == 1000)
                    age = plan.age + t;
                b = std::max(b, 0.0);
            }
            runOutAge.push_back(age);
            successes += age == 1000 && b >= plan.residual - 0.01 ? 1 : 0;
        }
        std::sort(runOutAge.begin(), runOutAge.end());
        auto at = [&](double share) -> std::optional<std::int32_t> {
            const std::int32_t age
                = runOutAge[static_cast<std::size_t>(std::ceil(share * c.paths)) - 1];
            return age == 1000 ? std::nullopt : std::optional(age);
        };
        const auto never = std::count(runOutAge.begin(), runOutAge.end(), 1000);
        EXPECT_EQ(r.successes, successes) << c.income;
        EXPECT_EQ(r.neverRunOut, never) << c.income;
        EXPECT_DOUBLE_EQ(r.runOut.share, 1 - static_cast<double>(never) / c.paths) << c.income;
        EXPECT_EQ(r.runOut.p10, at(0.1)) << c.income;
        EXPECT_EQ(r.runOut.p50, at(0.5)) << c.income;
        EXPECT_EQ(r.runOut.p90, at(0.9)) << c.income;
        EXPECT_DOUBLE_EQ(r.margin, 1.96 * std::sqrt(r.success * (1 - r.success) / c.paths));
    }
}

// The rank search against a full sort, on the orders that trouble a quickselect: equal
// values, runs of zeros among others, sorted and reversed input, two values.
TEST(ReturnSimulation, SelectRankAsAFullSort)
{
    std::vector<std::vector<double>> inputs;
    inputs.push_back(std::vector<double>(300, 7.5));
    // Every third place gets a value and the others stay 0. As 1009 is prime and no later index is
    // a multiple of it, only index 0 yields another 0, so 667 zeros lie among 333 distinct values
    // and both the tenth and the middle rank fall inside the zeros.
    std::vector<double> zeros(1000, 0.0);
    for (std::size_t i = 0; i < zeros.size(); i += 3)
        zeros[i] = static_cast<double>((i * 7919) % 1009);
    inputs.push_back(zeros);
    std::vector<double> sorted(500);
    for (std::size_t i = 0; i < sorted.size(); ++i)
        sorted[i] = static_cast<double>(i / 4);
    inputs.push_back(sorted);
    inputs.push_back(std::vector<double>(sorted.rbegin(), sorted.rend()));
    inputs.push_back({ 2, 1 });
    for (std::size_t n = 0; n < inputs.size(); ++n) {
        std::vector<double> full = inputs[n];
        std::sort(full.begin(), full.end());
        // Ranks count from 0. For the input of two values they come to 0, 0, 1 and 1.
        for (std::size_t rank :
            { std::size_t { 0 }, full.size() / 10, full.size() / 2, full.size() - 1 }) {
            // SelectRank reorders the range it is given, so each rank starts from a fresh copy.
            std::vector<double> v = inputs[n];
            EXPECT_EQ(SelectRank(v.data(), 0, v.size(), rank), full[rank])
                << "input " << n << " rank " << rank;
            // Besides the value, the order left behind matters: whatever is smaller than the
            // result must stand before everything else.
            EXPECT_TRUE(
                std::is_partitioned(v.begin(), v.end(), [&](double x) { return x < full[rank]; }))
                << "input " << n << " rank " << rank;
        }
    }
}

// The saving found reaches the target over the same paths, and a cent less does not.
TEST(ReturnSimulation, SavingForTheTargetChance)
{
    struct Case
    {
        const char* name;
        bool indexed;
        double residual;
        double volatility;
        double target;
        std::int32_t paths;
    };
    // 3,000 paths walk only those near the saving found; without volatility all 9,000
    // are near it, and all are walked again.
    const Case cases[] = {
        { "12 %, 90 %", false, 500000, 12, 90, 3000 },
        { "indexed, 20 %, 75 %", true, 500000, 20, 75, 3000 },
        { "no residual, 8 %, 50 %", false, 0, 8, 50, 3000 },
        { "no volatility, 9,000 paths", false, 500000, 0, 90, 9000 },
    };
    for (const Case& c : cases) {
        Planned p(c.indexed, c.residual);
        SimulationSettings s = Settings(c.volatility, c.paths, 11);
        s.target = c.target;
        const SimulationResult r = SimulateReturns(p.plan, s);
        ASSERT_TRUE(r.savingForTarget) << c.name;
        EXPECT_LE(r.walks, 40) << c.name;
        const double needed = std::ceil(c.target / 100 * s.paths);
        SimulationPlan at = p.plan;
        at.yearlySaving = *r.savingForTarget;
        EXPECT_GE(SimulateReturns(at, Settings(c.volatility, c.paths, 11)).successes, needed)
            << c.name;
        at.yearlySaving = *r.savingForTarget - 0.01;
        EXPECT_LT(SimulateReturns(at, Settings(c.volatility, c.paths, 11)).successes, needed)
            << c.name;
    }
    // A plan that already holds enough needs no saving.
    Planned rich;
    rich.plan.currentSaved = 5e7;
    SimulationSettings s = Settings(10, 500);
    s.target = 90;
    EXPECT_EQ(SimulateReturns(rich.plan, s).savingForTarget, 0);
}

// A return of 0 and no volatility grow nothing, exactly: every path is the plan to the
// last bit, so the cent by which a balance may fall short is seen whole.
TEST(ReturnSimulation, ACentShortIsStillEnough)
{
    struct Case
    {
        const char* name;
        std::int32_t savingYears;
        double saved;
        double withdrawal;
        double residual; // 0: not counted
        bool succeeds;
        bool runsOut;
        std::optional<double> savingForTarget;
    };
    const Case cases[] = {
        { "runs 0.009 short", 0, 1000, 1000.009, 0, true, false, {} },
        { "runs 0.011 short", 0, 1000, 1000.011, 0, false, true, {} },
        { "ends 0.009 below the residual", 0, 1000, 500.009, 500, true, false, {} },
        { "ends 0.011 below the residual", 0, 1000, 500.011, 500, false, false, {} },
        // One saving year: the saving must be at least the withdrawal less a cent
        // (999.994), and to the cent that is 1,000.00, not 1,000.01.
        { "saving for the withdrawal", 1, 0, 1000.004, 0, false, true, 1000 },
        { "saving for the withdrawal and residual", 1, 0, 1000.004, 500, false, true, 1500 },
    };
    for (const Case& c : cases) {
        SimulationPlan plan;
        plan.currentSaved = c.saved;
        plan.yearlySaving = 0;
        plan.yearsToRetirement = c.savingYears;
        plan.retirementYears = 1;
        plan.incomeAtRetirement = c.withdrawal;
        plan.residual = c.residual;
        plan.countsResidual = c.residual > 0;
        plan.averageReturn = 0;
        SimulationSettings s = Settings(0, 100);
        s.target = 50;
        const SimulationResult r = SimulateReturns(plan, s);
        EXPECT_EQ(r.success, c.succeeds ? 1 : 0) << c.name;
        EXPECT_EQ(r.neverRunsOut, c.runsOut ? 0 : 1) << c.name;
        if (c.savingForTarget) {
            EXPECT_EQ(r.savingForTarget, c.savingForTarget) << c.name;
        }
    }
}

// The cent search from a first guess: up until the saving reaches the target, then down
// while a cent less still does, whichever side of the answer the guess falls.
TEST(ReturnSimulation, CentSearchFindsTheSmallestSaving)
{
    struct Case
    {
        double answer; // the smallest cents that reach
        double start;
        int tries;
        std::optional<double> found;
    };
    const Case cases[] = {
        { 500, 500, 10, 500 }, { 500, 497, 10, 500 }, { 500, 503, 10, 500 }, { 0, 3, 10, 0 },
        { 500, 0, 10, std::nullopt }, // the tries run out below
        { 500, 520, 10, 511 }, // above: the smallest found
    };
    for (const Case& c : cases) {
        int calls = 0;
        const std::optional<double> found
            = SmallestCentsReaching(c.start, c.tries, [&](double cents) {
                  ++calls;
                  return cents >= c.answer;
              });
        EXPECT_EQ(found, c.found) << c.answer << " from " << c.start;
        EXPECT_LE(calls, c.tries) << c.answer << " from " << c.start;
    }
}

TEST(ReturnSimulation, CancelStopsTheRun)
{
    const Planned p;
    // Set before the run starts, so the outcome does not depend on timing. The control holds only
    // a pointer, so the flag has to outlive the call.
    std::atomic<bool> cancel { true };
    SimulationControl control;
    control.cancel = &cancel;
    EXPECT_TRUE(SimulateReturns(p.plan, Settings(10, 5000), control).cancelled);
}

TEST(ReturnSimulation, RequestsAndTheirRanges)
{
    auto parse = [](std::optional<std::string> volatility, std::optional<std::string> paths,
                     std::optional<std::string> target, std::optional<std::string> seed = {},
                     std::optional<std::string> contribution = {}) {
        // The lambda takes the target before the seed, while the request wants the seed first;
        // swapping them here would still compile, as both are optional texts.
        return ParseSimulationRequest({ volatility, paths, seed, target, contribution });
    };
    const SimulationRequest defaults = parse({}, {}, {});
    EXPECT_EQ(defaults.error, "");
    EXPECT_EQ(defaults.settings.volatility, 10);
    EXPECT_EQ(defaults.settings.paths, 10000);
    EXPECT_EQ(defaults.settings.seed, 1u);
    EXPECT_FALSE(defaults.settings.target);
    // The upper end of each range is accepted, as are a seed of 0 and a thousands separator in the
    // contribution.
    const SimulationRequest edges = parse("100", "200000", "99", "0", "1,200");
    EXPECT_EQ(edges.error, "");
    EXPECT_EQ(edges.contribution, 1200);
    EXPECT_EQ(parse("0", "100", "1").error, "");

    struct Bad
    {
        const char* name;
        SimulationRequest r;
    };
    // A NaN is neither below 0 nor above 100, so a check that only looks for values outside the
    // range would let it through. 1e4 is refused for its form, although 10,000 lies in the range.
    const Bad bad[] = {
        { "99 paths", parse({}, "99", {}) },
        { "200,001 paths", parse({}, "200001", {}) },
        { "paths not whole", parse({}, "1e4", {}) },
        { "volatility below 0", parse("-0.5", {}, {}) },
        { "volatility above 100", parse("100.01", {}, {}) },
        { "volatility nan", parse("nan", {}, {}) },
        { "target 0.5", parse({}, {}, "0.5") },
        { "target 99.5", parse({}, {}, "99.5") },
        { "target inf", parse({}, {}, "inf") },
        { "negative seed", parse({}, {}, {}, "-1") },
        { "negative saving", parse({}, {}, {}, {}, "-1") },
    };
    for (const Bad& b : bad)
        EXPECT_NE(b.r.error, "") << b.name;
}

TEST(SimulationModel, ChanceWithItsMarginAndRunOutLine)
{
    EXPECT_EQ(ChanceText(0.379, 0.0098), "37.9 % \u00b1 1.0");
    EXPECT_EQ(ChanceText(1, 0), "100.0 % \u00b1 0.0");
    struct Case
    {
        RunOutAges ages;
        const char* text;
    };
    const Case cases[] = {
        { { 0.95, 78, 86, 95 }, "Runs out: 10 % of futures by age 78, half by 86, 90 % by 95" },
        { { 0.6, 78, 86, {} }, "Runs out: 10 % of futures by age 78, half by 86, 90 % never" },
        { { 0.3, 81, {}, {} }, "Runs out: 10 % of futures by age 81, half never" },
        { { 0.05, {}, {}, {} }, "Runs out: 10 % of futures never" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(RunOutText(c.ages), c.text);
}

TEST(SimulationModel, RunsAndKeepsItsFigures)
{
    const Planned p;
    SimulationModel m;
    SimulationFigures f;
    f.paths = 500;
    SimulationModel::Display d = m.Open(f, p.plan);
    EXPECT_EQ(d.volatilityText, "10.00");
    EXPECT_EQ(d.pathsText, "500");
    SimulationModel::Inputs in { d.volatilityText, d.pathsText, d.seedText, d.targetText, false,
        d.savingText, false };
    d = m.Run(in);
    EXPECT_EQ(d.message, "");
    EXPECT_NE(d.chanceText, "");
    EXPECT_NE(d.savingForTargetText, "");
    ASSERT_EQ(d.bands.size(), static_cast<std::size_t>(35 + 25));
    const double nominal = d.bands.back().p90;
    d = m.ChooseView(true);
    EXPECT_LT(d.bands.back().p90, nominal);

    // The real view puts the plan's line in today's money too.
    ASSERT_EQ(d.planLine.size(), d.bands.size());
    const SimulationResult& r = *m.lastResult();
    double deflator = 1;
    for (std::size_t t = 0; t < d.planLine.size(); ++t) {
        deflator *= 1 + p.plan.inflation / 100;
        EXPECT_NEAR(d.planLine[t], r.planLine[t] / deflator, 1e-9 * r.planLine[t]) << t;
    }
    EXPECT_LT(d.planLine.back(), r.planLine.back());
    d = m.ChooseView(false);
    EXPECT_EQ(d.planLine, r.planLine);

    // An input changed after the run: the results are marked until the next run.
    EXPECT_FALSE(d.stale);
    EXPECT_TRUE(m.InputsChanged().stale);
    EXPECT_TRUE(m.ChooseOwnSaving(true, in).stale);
    EXPECT_FALSE(m.Run(in).stale);

    in.pathsText = "50";
    d = m.Run(in);
    EXPECT_EQ(d.message, "The paths must be a whole number from 100 to 200,000.");

    in.pathsText = "700";
    in.ownSaving = true;
    in.savingText = "12,345.67";
    in.real = true;
    const SimulationFigures back = m.Finish(in);
    EXPECT_TRUE(back.real);
    EXPECT_TRUE(m.Open(back, p.plan).real); // the next run opens on the view left
    EXPECT_EQ(back.paths, 700);
    EXPECT_TRUE(back.ownSaving);
    EXPECT_EQ(back.saving, 12345.67);

    // Through the settings store and back (money to the cent).
    CCorvaleDoc doc;
    StoreSimulationFigures(back, doc);
    MemoryConfigStore store;
    SaveSettings(doc, store);
    CCorvaleDoc loaded;
    LoadSettings(loaded, store, 0);
    EXPECT_EQ(SimulationFiguresOf(loaded), back);
}

// Each fault of the form's inputs as its pattern and figures, so the screen translates
// it whole: filled in English it is the message itself.
TEST(SimulationModel, FaultsArePatternsWithTheirFigures)
{
    const Planned p;
    struct Case
    {
        const char* volatility;
        const char* paths;
        const char* saving; // the own saving, or nullptr for the plan's
        const char* pattern;
        std::vector<std::string> args;
    };
    const Case cases[] = {
        { "10", "50", nullptr, "The paths must be a whole number from %1 to %2.",
            { "100", "200,000" } },
        { "abc", "500", nullptr, "The volatility must be a finite number, not \"%1\".", { "abc" } },
        { "10", "500", "x1", "The yearly saving must be a finite number, not \"%1\".", { "x1" } },
        { "10", "500", "2000000000", "The yearly saving %1 is outside %2 to %3",
            { "2000000000", "0", "1,000,000,000" } },
        { "150", "500", nullptr, "The volatility must be from 0 to 100 %.", {} },
    };
    for (const Case& c : cases) {
        SimulationModel m;
        m.Open({}, p.plan);
        const SimulationModel::Inputs in { c.volatility, c.paths, "1", "90", c.saving != nullptr,
            c.saving ? c.saving : "", false };
        const SimulationModel::Display d = m.Run(in);
        ASSERT_EQ(d.messageParts.size(), 1u) << c.pattern;
        EXPECT_EQ(d.messageParts[0].pattern, c.pattern);
        EXPECT_EQ(d.messageParts[0].args, c.args) << c.pattern;
        EXPECT_EQ(FilledText(d.messageParts), d.message);
    }
}
