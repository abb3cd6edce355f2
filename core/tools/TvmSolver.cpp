#include "core/tools/TvmSolver.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace tallymere {

namespace {

// The growth of the payments: (1+j)^N as A, ((1+j)^N - 1)/j as K and dK/dj, with the
// limits at j = 0. Near 0 the derivative is taken from its series, where the quotient
// would lose its digits to cancellation.
struct Growth
{
    double a = 1; // (1+j)^N
    double v = 1; // (1+j)^-N
    double k = 0; // ((1+j)^N - 1)/j
    double dk = 0; // dK/dj
    double kv = 0; // K (1+j)^-N, the present value of the annuity
    double dkv = 0; // d(K v)/dj
};

// Needs j above -1. Below 0 only a, k and dk are worked out, above 0 only v, kv and dkv; the rest
// keep their defaults, so a caller reads the set that fits the sign. At exactly 0 both sets hold.
// Each side uses the power that stays at or below 1 for a positive N.
Growth GrowthAt(double n, double j)
{
    Growth g;
    // The first two terms of dK/dj, 66 for N = 12 at j = 0. While |j N| is below 1e-4, the terms
    // left out are of the order of (j N)^2 of the first.
    const double series = n * (n - 1) / 2 + n * (n - 1) * (n - 2) / 3 * j;
    if (j == 0) {
        g.k = n;
        g.dk = n * (n - 1) / 2;
        g.kv = n;
        g.dkv = -n * (n + 1) / 2;
        return g;
    }
    const double log = std::log1p(j);
    const bool small = std::fabs(j * n) < 1e-4;
    if (j < 0) {
        g.a = std::exp(n * log);
        g.k = std::expm1(n * log) / j;
        g.dk = small ? series : (n * g.a / (1 + j) - g.k) / j;
        return g;
    }
    g.v = std::exp(-n * log);
    // This is (1 - (1+j)^-N)/j; expm1 avoids subtracting two nearly equal numbers.
    g.kv = -std::expm1(-n * log) / j;
    // K' v = (N / (1+j) - K v) / j; (Kv)' = K' v - N K v / (1+j).
    const double dkTimesV = small ? series * g.v : (n / (1 + j) - g.kv) / j;
    g.dkv = dkTimesV - n * g.kv / (1 + j);
    return g;
}

// The equation divided by the size of its terms, and its derivative: a smooth function
// of j between -1 and 1 with the equation's roots. For j < 0 it is worked from the
// equation itself, for j >= 0 from the equation over (1+j)^N, so that neither overflows.
struct Ratio
{
    double j = 0;
    double r = 0;
    double dr = 0;
};

Ratio ToRatio(double j, const RateQuotient& q)
{
    return { j, q.value, q.slope };
}

// The quotient of the time-value equation.
RateQuotient TvmQuotient(const TvmEquation& eq, double j)
{
    const Growth g = GrowthAt(eq.n, j);
    const double b = eq.begin ? 1 : 0;
    const double pay = eq.pmt * (1 + j * b);
    const double payDerivative = eq.pmt * b;
    double f = 0;
    double df = 0;
    double t = 0;
    double dt = 0;
    if (j < 0) {
        const double da = eq.n * g.a / (1 + j);
        f = eq.pv * g.a + pay * g.k + eq.fv;
        df = eq.pv * da + payDerivative * g.k + pay * g.dk;
        t = std::fabs(eq.pv) * g.a + std::fabs(pay) * g.k + std::fabs(eq.fv);
        dt = std::fabs(eq.pv) * da + std::fabs(payDerivative) * g.k + std::fabs(pay) * g.dk;
    } else {
        const double dv = -eq.n * g.v / (1 + j);
        f = eq.pv + pay * g.kv + eq.fv * g.v;
        df = payDerivative * g.kv + pay * g.dkv + eq.fv * dv;
        t = std::fabs(eq.pv) + std::fabs(pay) * g.kv + std::fabs(eq.fv) * g.v;
        dt = std::fabs(payDerivative) * g.kv + std::fabs(pay) * g.dkv + std::fabs(eq.fv) * dv;
    }
    return RateQuotientOf(f, df, t, dt);
}

// The quotient being searched, with the count of its evaluations.
class RateFunction
{
public:
    explicit RateFunction(const RateQuotientFunction& q)
        : quotient(q)
    { }

    Ratio operator()(double j)
    {
        ++count;
        return ToRatio(j, quotient(j));
    }

    int evaluations() const { return count; }

private:
    const RateQuotientFunction& quotient;
    int count = 0;
};

// No search is allowed to spend more than this on one equation.
constexpr int kEvaluationBudget = 100;
// Refinement goes on until the residual is this small, well inside the acceptance.
constexpr double kTightResidual = 1e-13;

// Judges the residual as a share of the terms, so small and large sums meet the same standard; a
// NaN fails the comparison and is no solution.
bool Solves(const Ratio& p)
{
    return std::fabs(p.r) < kRateResidualShare;
}

// Tight enough that the search stops at this sample.
bool SolvesTightly(const Ratio& p)
{
    return Solves(p) && std::fabs(p.r) < kTightResidual;
}

// A ratio of exactly 0 or NaN is opposite to nothing, so callers test a direct hit on their own.
bool Opposite(const Ratio& a, const Ratio& b)
{
    return (a.r < 0 && b.r > 0) || (a.r > 0 && b.r < 0);
}

// A root between a and b, whose ratios have opposite signs: Newton steps from the better
// end, a bisection whenever a step would leave the bracket or not halve it.
std::optional<double> Refine(RateFunction& fn, Ratio a, Ratio b)
{
    if (a.j > b.j)
        std::swap(a, b);
    Ratio x = std::fabs(a.r) < std::fabs(b.r) ? a : b;
    Ratio best = x;
    double width = b.j - a.j;
    while (fn.evaluations() < kEvaluationBudget) {
        if (std::fabs(x.r) < kTightResidual)
            break;
        // Without a slope the step is NaN, which fails the bracket test below and becomes a
        // bisection.
        double next = x.dr != 0 ? x.j - x.r / x.dr : std::numeric_limits<double>::quiet_NaN();
        const double mid = a.j + (b.j - a.j) / 2;
        // width is that of the bracket before the last step, so a Newton step may cover at most
        // half of it.
        if (!(next > a.j && next < b.j) || std::fabs(next - x.j) > width / 2)
            next = mid;
        if (next <= a.j || next >= b.j)
            break; // the bracket is down to neighbouring doubles
        width = b.j - a.j;
        x = fn(next);
        if (!std::isfinite(x.r))
            break;
        if (std::fabs(x.r) < std::fabs(best.r))
            best = x;
        if (x.r == 0)
            break;
        // x replaces the end of its own sign, which keeps the sign change between a and b.
        if (Opposite(x, a))
            b = x;
        else
            a = x;
    }
    // However the loop ended, the best point still counts if it meets the wider acceptance.
    if (Solves(best))
        return best.j;
    return std::nullopt;
}

// Between neighbouring samples whose ratios have one sign but whose slopes turn, the
// ratio has a turning point that may dip to zero or past it: two roots, or a double
// root, no sign change shows. The turning point is found on the slope; a sample of the
// other sign on the way brackets the root nearer 0.
std::optional<double> SearchTurn(RateFunction& fn, Ratio a, Ratio b)
{
    const int budget = std::min(kEvaluationBudget, fn.evaluations() + 30);
    Ratio lo = a.j < b.j ? a : b;
    Ratio hi = a.j < b.j ? b : a;
    while (fn.evaluations() < budget && hi.j - lo.j > 1e-15 * std::max(1.0, std::fabs(lo.j))) {
        // The secant of the slope, kept within the middle half.
        double next = lo.j + (hi.j - lo.j) / 2;
        if (lo.dr != hi.dr) {
            const double secant = lo.j - lo.dr * (hi.j - lo.j) / (hi.dr - lo.dr);
            const double quarter = (hi.j - lo.j) / 4;
            next = std::clamp(secant, lo.j + quarter, hi.j - quarter);
        }
        const Ratio x = fn(next);
        if (!std::isfinite(x.r))
            return std::nullopt;
        if (SolvesTightly(x))
            return x.j;
        if (Opposite(x, a)) {
            // Roots on both sides of x; the one nearer 0 is wanted.
            const Ratio nearEnd = std::fabs(a.j) < std::fabs(b.j) ? a : b;
            return Refine(fn, nearEnd, x);
        }
        if ((x.dr < 0) == (lo.dr < 0))
            lo = x;
        else
            hi = x;
        if (Solves(x) && std::fabs(hi.j - lo.j) < 1e-12)
            return x.j;
    }
    const Ratio& closest = std::fabs(lo.r) < std::fabs(hi.r) ? lo : hi;
    if (Solves(closest))
        return closest.j;
    return std::nullopt;
}

// All terms of one sign (zeros aside) leave the equation no root at any rate.
bool OneSigned(const TvmEquation& e)
{
    // Above -1 the factors of PV, PMT and FV are positive, so PV 1000 with PMT 50 and FV 0 cannot
    // sum to zero. Three zeros give false here; the rate search handles them before calling.
    const bool anyPositive = e.pv > 0 || e.pmt > 0 || e.fv > 0;
    const bool anyNegative = e.pv < 0 || e.pmt < 0 || e.fv < 0;
    return anyPositive != anyNegative;
}

// An empty side loses to a filled one, and at equal distance a stays.
std::optional<double> Nearest(std::optional<double> a, std::optional<double> b)
{
    if (!a)
        return b;
    if (!b)
        return a;
    return std::fabs(*b) < std::fabs(*a) ? b : a;
}

// Between neighbouring samples a (the inner one) and b the slope changes sign, and at a
// it heads towards zero: only then can the ratio turn back short of zero between them.
bool TurnsTowardZero(const Ratio& a, const Ratio& b)
{
    const bool turns = (a.dr < 0) != (b.dr < 0) && a.dr != 0 && b.dr != 0;
    const bool towardZero = (a.r > 0) == ((b.j > a.j) ? a.dr < 0 : a.dr > 0);
    return turns && towardZero;
}

// The probes of the scan outward from 0 by side (0 above it, 1 below), 0 itself first, and
// the root a side's sign change or tight sample gave.
struct Scan
{
    std::vector<Ratio> samples[2];
    std::optional<double> found[2];
};

int SideIndex(int side)
{
    return side > 0 ? 0 : 1;
}

double SideLimit(int side)
{
    return side > 0 ? kHighestRatePerPayment : -kLowestRatePerPayment;
}

// The first probe goes a little past Newton's step from 0, on its side.
struct FirstProbe
{
    double distance;
    int side;
};

FirstProbe FirstProbeFrom(const Ratio& zero)
{
    double guess = zero.dr != 0 ? -zero.r / zero.dr : 0.01;
    if (!std::isfinite(guess) || guess == 0)
        guess = 0.01;
    return { std::clamp(1.25 * std::fabs(guess), 1e-9, kHighestRatePerPayment),
        guess > 0 ? 1 : -1 };
}

// One probe on a side, distance out from 0 or less; true when that side is done.
bool ProbeSide(RateFunction& fn, Scan& scan, int side, double distance)
{
    const int s = SideIndex(side);
    // A root found on one side bounds how far the other need be searched.
    const std::optional<double>& other = scan.found[SideIndex(-side)];
    double d = std::min(distance, SideLimit(side));
    if (other)
        d = std::min(d, std::fabs(*other));
    const Ratio p = fn(side * d);
    const Ratio previous = scan.samples[s].back();
    scan.samples[s].push_back(p);
    bool done = false;
    if (std::isfinite(p.r) && Opposite(previous, p)) {
        scan.found[s] = Refine(fn, previous, p);
        done = true;
    } else if (d >= SideLimit(side) || (other && d >= std::fabs(*other))) {
        done = true;
    }
    if (SolvesTightly(p)) {
        scan.found[s] = Nearest(scan.found[s], p.j);
        done = true;
    }
    return done;
}

// The probes widen fourfold, both sides in turn, until a sign change brackets a root,
// the search limits are reached or the budget is spent.
Scan ScanOutward(RateFunction& fn, const Ratio& zero)
{
    const FirstProbe first = FirstProbeFrom(zero);
    Scan scan;
    scan.samples[0] = { zero };
    scan.samples[1] = { zero };
    bool done[2] = { false, false };
    for (double distance = first.distance; !(done[0] && done[1]); distance *= 4) {
        for (int side : { first.side, -first.side }) {
            const int s = SideIndex(side);
            if (done[s])
                continue;
            if (ProbeSide(fn, scan, side, distance))
                done[s] = true;
            if (fn.evaluations() >= kEvaluationBudget)
                done[0] = done[1] = true;
        }
    }
    return scan;
}

// The first turning point that reaches zero, the rates above 0 first, each side from 0
// outward.
std::optional<double> FirstTurnRoot(RateFunction& fn, const Scan& scan)
{
    for (const std::vector<Ratio>& side : scan.samples) {
        for (std::size_t i = 1; i < side.size(); ++i) {
            const Ratio& a = side[i - 1];
            const Ratio& b = side[i];
            if (!std::isfinite(a.r) || !std::isfinite(b.r))
                break;
            if (!TurnsTowardZero(a, b))
                continue;
            if (const std::optional<double> root = SearchTurn(fn, a, b))
                return root;
        }
    }
    return std::nullopt;
}

// A turning point on the other side of best may still lie nearer 0.
double NearerTurnRoot(RateFunction& fn, const Scan& scan, double best)
{
    std::optional<double> nearest = best;
    const std::vector<Ratio>& side = scan.samples[best > 0 ? 1 : 0];
    for (std::size_t i = 1; i < side.size(); ++i) {
        const Ratio& a = side[i - 1];
        const Ratio& b = side[i];
        if (std::fabs(a.j) >= std::fabs(*nearest) || !std::isfinite(b.r))
            break;
        if (TurnsTowardZero(a, b))
            nearest = Nearest(nearest, SearchTurn(fn, a, b));
    }
    return *nearest;
}

// The root nearest 0: of the sign changes found, else of the turning points that reach
// zero with no sign change showing, else 0 itself when its residual passes.
std::optional<double> SearchRate(RateFunction& fn, const Ratio& zero)
{
    const Scan scan = ScanOutward(fn, zero);
    if (const std::optional<double> best = Nearest(scan.found[0], scan.found[1]))
        return best;
    if (const std::optional<double> turn = FirstTurnRoot(fn, scan))
        return NearerTurnRoot(fn, scan, *turn);
    if (Solves(zero))
        return 0.0;
    return std::nullopt;
}

// The ladder of OtherRatesPerPayment: 0, then rungs 1.5 times apart from 1e-6 out to
// each search limit.
std::vector<double> RateLadder()
{
    std::vector<double> ladder { 0 };
    for (const int side : { 1, -1 }) {
        const double limit = SideLimit(side);
        for (double d = 1e-6;; d *= 1.5) {
            ladder.push_back(side * std::min(d, limit));
            if (d >= limit)
                break;
        }
    }
    std::sort(ladder.begin(), ladder.end());
    return ladder;
}

} // namespace

std::vector<double> OtherRatesPerPayment(const TvmEquation& e, double best)
{
    std::vector<double> others;
    if (OneSigned(e) || !(e.n > 0))
        return others;
    static const std::vector<double> ladder = RateLadder();
    const RateQuotientFunction quotient = [&e](double j) { return TvmQuotient(e, j); };
    RateFunction sampler(quotient);
    std::vector<Ratio> samples;
    samples.reserve(ladder.size());
    for (const double j : ladder)
        samples.push_back(sampler(j));
    const auto add = [&](double root) {
        if (std::fabs(root - best) <= 1e-7 * std::max(1.0, std::fabs(best)))
            return;
        if (!others.empty()
            && std::fabs(root - others.back()) <= 1e-7 * std::max(1.0, std::fabs(root)))
            return;
        others.push_back(root);
    };
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const Ratio& b = samples[i];
        if (!std::isfinite(b.r))
            continue;
        if (b.r == 0) {
            add(b.j);
            continue;
        }
        if (i == 0 || !std::isfinite(samples[i - 1].r) || !Opposite(samples[i - 1], b))
            continue;
        RateFunction fn(quotient); // each root its own budget
        if (const std::optional<double> root = Refine(fn, samples[i - 1], b))
            add(*root);
    }
    return others;
}

double RatePerPayment(double nominalPercent, std::int32_t perYear, std::int32_t compoundings)
{
    return PeriodicRate(nominalPercent, compoundings, perYear);
}

double NominalRateFromRatePerPayment(
    double ratePerPayment, std::int32_t perYear, std::int32_t compoundings)
{
    return NominalPercent(ratePerPayment, perYear, compoundings);
}

// The left side of the equation in money, unscaled; TvmEquationSize at the same j gives the scale
// to judge it by.
double TvmEquationValue(const TvmEquation& e, double j)
{
    const Growth g = GrowthAt(e.n, j);
    const double pay = e.pmt * (1 + j * (e.begin ? 1 : 0));
    // GrowthAt fills a and k for rates up to 0, so a positive rate builds its own growth below.
    if (j <= 0)
        return e.pv * g.a + pay * g.k + e.fv;
    // (1+j)^N K = ((1+j)^N - 1)/j, worked from expm1 so small rates keep their digits.
    const double growth = std::expm1(e.n * std::log1p(j));
    return e.pv * (growth + 1) + pay * growth / j + e.fv;
}

double TvmEquationSize(const TvmEquation& e, double j)
{
    const double pay = e.pmt * (1 + j * (e.begin ? 1 : 0));
    if (j == 0)
        return std::fabs(e.pv) + std::fabs(pay * e.n) + std::fabs(e.fv);
    const double growth = std::expm1(e.n * std::log1p(j));
    return std::fabs(e.pv * (growth + 1)) + std::fabs(pay * growth / j) + std::fabs(e.fv);
}

namespace {

// (1+j)^N and the annuity ((1+j)^N - 1)/j times (1 + j b).
struct ClosedParts
{
    double growth; // (1+j)^N
    double annuity; // (1 + j b) ((1+j)^N - 1)/j, N at j = 0
};

// With N = 12 and j = 0.01 the growth is about 1.126825 and the annuity about 12.6825, or 1 % more
// when payments fall at the beginning.
ClosedParts Parts(const TvmEquation& e, double j)
{
    if (j == 0)
        return { 1, e.n };
    const double m1 = std::expm1(e.n * std::log1p(j));
    return { m1 + 1, (1 + j * (e.begin ? 1 : 0)) * m1 / j };
}

// Turns overflow, a division by zero or a NaN rate into no answer, so callers need a single test.
std::optional<double> Finite(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

// Payments and FV are valued at the end of the term, then discounted: twelve payments of -100 at
// 0.01 with FV 0 give about 1268.25 / 1.126825, or 1125.51.
std::optional<double> SolvePresentValue(const TvmEquation& e, double j)
{
    const ClosedParts p = Parts(e, j);
    return Finite(-(e.pmt * p.annuity + e.fv) / p.growth);
}

std::optional<double> SolvePayment(const TvmEquation& e, double j)
{
    const ClosedParts p = Parts(e, j);
    // With no annuity the payment has no effect on the equation and cannot be solved for.
    if (p.annuity == 0)
        return std::nullopt;
    return Finite(-(e.pv * p.growth + e.fv) / p.annuity);
}

std::optional<double> SolveFutureValue(const TvmEquation& e, double j)
{
    const ClosedParts p = Parts(e, j);
    return Finite(-(e.pv * p.growth + e.pmt * p.annuity));
}

// The count may be fractional; it is not rounded here, and AmortizeTvm decides the number of rows.
std::optional<double> SolvePaymentCount(const TvmEquation& e, double j)
{
    double n = 0;
    if (j == 0) {
        if (e.pmt == 0)
            return std::nullopt;
        // Without interest the sums just add: PV 1000, PMT -100 and FV 0 give 10 payments.
        n = -(e.pv + e.fv) / e.pmt;
    } else {
        const double pay = e.pmt * (1 + j * (e.begin ? 1 : 0));
        // Multiplying the equation by j gives (1+j)^N (PV j + pay) = pay - FV j. For PV 1000, PMT
        // -88.85, FV 0 and j 0.01 the quotient is 88.85 / 78.85, about 1.1268, and N is about 12.
        const double quotient = (pay - e.fv * j) / (pay + e.pv * j);
        // With the same PV and rate, a payment of -5 does not cover the interest of 10: the
        // quotient is -5 / 5, or -1, and no term exists.
        if (!(quotient > 0))
            return std::nullopt;
        n = std::log(quotient) / std::log1p(j);
    }
    if (!(n > 0) || !std::isfinite(n))
        return std::nullopt;
    return n;
}

RateQuotient RateQuotientOf(double f, double df, double t, double dt)
{
    RateQuotient q;
    if (!(t > 0) || !std::isfinite(t)) {
        q.value = std::numeric_limits<double>::quiet_NaN();
        return q;
    }
    q.value = f / t;
    q.slope = (df * t - f * dt) / (t * t);
    return q;
}

RateSolution SolveRateOf(const RateQuotientFunction& quotient)
{
    RateSolution out;
    RateFunction fn(quotient);
    const Ratio zero = fn(0);
    out.ratePerPayment = SolvesTightly(zero) ? std::optional<double>(0.0) : SearchRate(fn, zero);
    out.evaluations = fn.evaluations();
    return out;
}

RateSolution SolveRatePerPayment(const TvmEquation& e)
{
    RateSolution out;
    if (e.pv == 0 && e.pmt == 0 && e.fv == 0) {
        out.ratePerPayment = 0; // every rate solves it; 0 is the nearest
        return out;
    }
    if (OneSigned(e) || !(e.n > 0))
        return out;
    return SolveRateOf([&e](double j) { return TvmQuotient(e, j); });
}

} // namespace tallymere
