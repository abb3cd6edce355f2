/*
 * Solves PV (1+j)^N + PMT (1 + j b) ((1+j)^N - 1)/j + FV = 0 for one unknown, j being the rate per
 * payment and b 1 for payments at the beginning. PV, PMT, FV and N come from closed formulas; the
 * rate needs a search outward from 0. A solve checks the figures, converts the yearly rate to j,
 * calls the routine for the unknown and states the rates. The form model feeds this path from its
 * held numbers, and the schedule is built from completed figures.
 */
#include "core/tools/TvmSolver.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "core/support/IntegerText.h"
#include "core/support/NumberText.h"

namespace tallymere {

namespace {

// Indexed by the enum's number, so both tables must keep the order N, rate, PV, PMT, FV.
constexpr const char* kWords[kTvmFigureCount] = { "n", "rate", "pv", "pmt", "fv" };
constexpr const char* kLabels[kTvmFigureCount] = { "N", "I/YR", "PV", "PMT", "FV" };

std::size_t Index(TvmFigure figure)
{
    return static_cast<std::size_t>(figure);
}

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

// Counts its evaluations. The searches share one instance by reference, so the budget covers the
// whole solve and not a single stage.
class RateFunction
{
public:
    explicit RateFunction(const TvmEquation& e)
        : eq(e)
    { }

    Ratio operator()(double j)
    {
        ++count;
        const Growth g = GrowthAt(eq.n, j);
        const double b = eq.begin ? 1 : 0;
        const double pay = eq.pmt * (1 + j * b);
        const double payDerivative = eq.pmt * b;
        double f = 0;
        double df = 0;
        double t = 0;
        double dt = 0;
        // The two branches differ by the factor (1+j)^N in both f and t, which cancels in f / t,
        // so the ratio runs on unbroken across 0.
        if (j < 0) {
            const double da = eq.n * g.a / (1 + j);
            f = eq.pv * g.a + pay * g.k + eq.fv;
            df = eq.pv * da + payDerivative * g.k + pay * g.dk;
            // Summing absolute values makes t at least |f|, which bounds the ratio by 1. Since 1 +
            // j b is positive above -1, the slope of |pay| is |PMT| b.
            t = std::fabs(eq.pv) * g.a + std::fabs(pay) * g.k + std::fabs(eq.fv);
            dt = std::fabs(eq.pv) * da + std::fabs(payDerivative) * g.k + std::fabs(pay) * g.dk;
        } else {
            const double dv = -eq.n * g.v / (1 + j);
            f = eq.pv + pay * g.kv + eq.fv * g.v;
            df = payDerivative * g.kv + pay * g.dkv + eq.fv * dv;
            t = std::fabs(eq.pv) + std::fabs(pay) * g.kv + std::fabs(eq.fv) * g.v;
            dt = std::fabs(payDerivative) * g.kv + std::fabs(pay) * g.dkv + std::fabs(eq.fv) * dv;
        }
        Ratio out;
        out.j = j;
        // Terms that are all zero or too large give no usable scale; the NaN marks the point as
        // unusable, and dr stays 0.
        if (!(t > 0) || !std::isfinite(t)) {
            out.r = std::numeric_limits<double>::quiet_NaN();
            return out;
        }
        out.r = f / t;
        out.dr = (df * t - f * dt) / (t * t);
        return out;
    }

    int evaluations() const { return count; }

private:
    TvmEquation eq;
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
    // This loop gets at most 30 evaluations, fewer when the total is nearly spent; a handover to
    // Refine draws on the total.
    const int budget = std::min(kEvaluationBudget, fn.evaluations() + 30);
    Ratio lo = a.j < b.j ? a : b;
    Ratio hi = a.j < b.j ? b : a;
    while (fn.evaluations() < budget && hi.j - lo.j > 1e-15 * std::max(1.0, std::fabs(lo.j))) {
        // The secant of the slope, kept within the middle half.
        double next = lo.j + (hi.j - lo.j) / 2;
        if (lo.dr != hi.dr) {
            // Where a straight line through the two slopes crosses zero. Holding it between the
            // quarter points takes at least a quarter off the interval: from 0 to 1, the next
            // point lies within 0.25 to 0.75.
            const double secant = lo.j - lo.dr * (hi.j - lo.j) / (hi.dr - lo.dr);
            const double quarter = (hi.j - lo.j) / 4;
            next = std::clamp(secant, lo.j + quarter, hi.j - quarter);
        }
        const Ratio x = fn(next);
        if (!std::isfinite(x.r))
            return std::nullopt;
        if (Solves(x) && std::fabs(x.r) < kTightResidual)
            return x.j;
        // a and b have the same sign, so comparing with one serves for both.
        if (Opposite(x, a)) {
            // Roots on both sides of x; the one nearer 0 is wanted.
            const Ratio nearEnd = std::fabs(a.j) < std::fabs(b.j) ? a : b;
            return Refine(fn, nearEnd, x);
        }
        // lo and hi keep slopes of different signs, so the turning point stays between them.
        if ((x.dr < 0) == (lo.dr < 0))
            lo = x;
        else
            hi = x;
        // A double root only touches zero and may miss the tight limit; once the interval is this
        // narrow, the wider acceptance decides.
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

} // namespace

std::optional<TvmFigure> TvmFigureFromWord(std::string_view word)
{
    for (int i = 0; i < kTvmFigureCount; ++i) {
        if (word == kWords[i])
            return static_cast<TvmFigure>(i);
    }
    return std::nullopt;
}

const char* TvmFigureWord(TvmFigure figure)
{
    return kWords[Index(figure)];
}

const char* TvmFigureLabel(TvmFigure figure)
{
    return kLabels[Index(figure)];
}

double TvmFigures::Get(TvmFigure figure) const
{
    switch (figure) {
    case TvmFigure::N:
        return n;
    case TvmFigure::Rate:
        return rate;
    case TvmFigure::PV:
        return pv;
    case TvmFigure::PMT:
        return pmt;
    case TvmFigure::FV:
        return fv;
    }
    return 0;
}

void TvmFigures::Set(TvmFigure figure, double value)
{
    switch (figure) {
    case TvmFigure::N:
        n = value;
        break;
    case TvmFigure::Rate:
        rate = value;
        break;
    case TvmFigure::PV:
        pv = value;
        break;
    case TvmFigure::PMT:
        pmt = value;
        break;
    case TvmFigure::FV:
        fv = value;
        break;
    }
}

// Works out (1 + I/(100 C))^(C/P) - 1. At 6 % with 2 compoundings and 12 payments a year, 0.03 per
// compounding becomes about 0.004939 per payment.
double RatePerPayment(double nominalPercent, std::int32_t perYear, std::int32_t compoundings)
{
    const double perCompounding = nominalPercent / (100.0 * compoundings);
    // At -1 or below there is no finite logarithm; written with !, the test catches a NaN rate as
    // well.
    if (!(perCompounding > -1))
        return std::numeric_limits<double>::quiet_NaN();
    return std::expm1(static_cast<double>(compoundings) / perYear * std::log1p(perCompounding));
}

// Inverse of RatePerPayment: 0.01 a payment with 12 payments and 12 compoundings a year is 12 %.
double NominalRateFromRatePerPayment(
    double ratePerPayment, std::int32_t perYear, std::int32_t compoundings)
{
    return 100.0 * compoundings
        * std::expm1(static_cast<double>(perYear) / compoundings * std::log1p(ratePerPayment));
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

// Returns the root nearest 0 that the search meets. It tests 0 itself, probes outward for a sign
// change and refines it; failing that, it looks for turning points that touch or cross zero
// between probes. An empty rate means that none was found within the limits and the budget.
RateSolution SolveRatePerPayment(const TvmEquation& e)
{
    RateSolution out;
    if (e.pv == 0 && e.pmt == 0 && e.fv == 0) {
        out.ratePerPayment = 0; // every rate solves it; 0 is the nearest
        return out;
    }
    if (OneSigned(e) || !(e.n > 0))
        return out;

    RateFunction fn(e);
    const Ratio zero = fn(0);
    // Zero has to pass the tight limit here. If it is merely acceptable, a better root may lie
    // close by, so that case waits until the search has failed.
    if (Solves(zero) && std::fabs(zero.r) < kTightResidual) {
        out.ratePerPayment = 0;
        out.evaluations = fn.evaluations();
        return out;
    }

    // The first probe goes a little past Newton's step from 0, on its side; the probes
    // then widen fourfold, both sides in turn, until a sign change brackets a root.
    double guess = zero.dr != 0 ? -zero.r / zero.dr : 0.01;
    // PV 1000, PMT -88.85, FV 0 and N 12 give a ratio of about -0.032 and a slope of about 3.25 at
    // 0, so the guess is about 0.0099. A NaN or zero guess points to no side and is replaced.
    if (!std::isfinite(guess) || guess == 0)
        guess = 0.01;
    // In that example 1.25 times the guess is about 0.0123, just past the root at 0.01, so the
    // first probe already brackets it.
    const double first = std::clamp(1.25 * std::fabs(guess), 1e-9, kHighestRatePerPayment);
    const int firstSide = guess > 0 ? 1 : -1;
    // samples[side] holds the probes of a side outward from 0, 0 itself first.
    std::vector<Ratio> samples[2] = { { zero }, { zero } };
    auto sideIndex = [](int side) { return side > 0 ? 0 : 1; };
    auto limit
        = [](int side) { return side > 0 ? kHighestRatePerPayment : -kLowestRatePerPayment; };
    bool done[2] = { false, false };
    std::optional<double> found[2];

    for (double distance = first; !(done[0] && done[1]); distance *= 4) {
        for (int side : { firstSide, -firstSide }) {
            const int s = sideIndex(side);
            if (done[s])
                continue;
            // A root found on one side bounds how far the other need be searched.
            const int other = sideIndex(-side);
            double d = std::min(distance, limit(side));
            // With a root at 0.02 on one side, the other is probed no farther than 0.02, since a
            // root beyond that would lose.
            if (found[other])
                d = std::min(d, std::fabs(*found[other]));
            const Ratio p = fn(side * d);
            const Ratio previous = samples[s].back();
            samples[s].push_back(p);
            // Neighbouring probes of opposite sign form the bracket. The side is finished even if
            // refining finds nothing acceptable.
            if (std::isfinite(p.r) && Opposite(previous, p)) {
                found[s] = Refine(fn, previous, p);
                done[s] = true;
            } else if (d >= limit(side) || (found[other] && d >= std::fabs(*found[other]))) {
                done[s] = true;
            }
            // A probe may land on a root, which Opposite cannot see when the ratio is exactly 0.
            if (Solves(p) && std::fabs(p.r) < kTightResidual) {
                found[s] = Nearest(found[s], p.j);
                done[s] = true;
            }
            // Running out of budget stops both sides, and a root found so far still counts.
            if (fn.evaluations() >= kEvaluationBudget)
                done[0] = done[1] = true;
        }
    }

    std::optional<double> best = Nearest(found[0], found[1]);
    if (!best) {
        // No sign change anywhere: look for a turning point that reaches zero between
        // two samples, nearest 0 first.
        for (int s = 0; s < 2 && !best; ++s) {
            const std::vector<Ratio>& side = samples[s];
            for (std::size_t i = 1; i < side.size() && !best; ++i) {
                const Ratio& a = side[i - 1];
                const Ratio& b = side[i];
                // Past a sample without a usable ratio no sign or slope can be compared, so this
                // side ends.
                if (!std::isfinite(a.r) || !std::isfinite(b.r))
                    break;
                const bool turns = (a.dr < 0) != (b.dr < 0) && a.dr != 0 && b.dr != 0;
                // Only a slope towards zero at the inner sample can turn back short of it.
                const bool towardZero = (a.r > 0) == ((b.j > a.j) ? a.dr < 0 : a.dr > 0);
                // towardZero allows for direction: a positive ratio must fall on the way outward,
                // and on the negative side outward means a smaller j, so the slope test flips.
                if (turns && towardZero)
                    best = SearchTurn(fn, a, b);
            }
        }
        // A turning point on the other side may still lie nearer 0.
        if (best) {
            const int s = *best > 0 ? 1 : 0;
            const std::vector<Ratio>& side = samples[s];
            for (std::size_t i = 1; i < side.size(); ++i) {
                const Ratio& a = side[i - 1];
                const Ratio& b = side[i];
                // An interval that starts at or beyond the root in hand cannot give a nearer one.
                if (std::fabs(a.j) >= std::fabs(*best) || !std::isfinite(b.r))
                    break;
                const bool turns = (a.dr < 0) != (b.dr < 0) && a.dr != 0 && b.dr != 0;
                const bool towardZero = (a.r > 0) == ((b.j > a.j) ? a.dr < 0 : a.dr > 0);
                if (turns && towardZero)
                    best = Nearest(best, SearchTurn(fn, a, b));
            }
        }
    }
    // Last resort: no other root was found, and 0 meets the wider acceptance although it missed
    // the tight limit.
    if (!best && Solves(zero))
        best = 0;
    out.ratePerPayment = best;
    out.evaluations = fn.evaluations();
    return out;
}

// P/YR and C/YR are checked first, because the rate's bound is worked out from C/YR. A leftover
// value in the figure being solved is not looked at.
std::optional<std::string> TvmFiguresFault(const TvmFigures& f, TvmFigure solve)
{
    if (f.paymentsPerYear < kMinTvmPerYear || f.paymentsPerYear > kMaxTvmPerYear)
        return std::string("P/YR must be a whole number from 1 to 365.");
    if (f.compoundingsPerYear < kMinTvmPerYear || f.compoundingsPerYear > kMaxTvmPerYear)
        return std::string("C/YR must be a whole number from 1 to 365.");
    for (int i = 0; i < kTvmFigureCount; ++i) {
        const auto figure = static_cast<TvmFigure>(i);
        if (figure != solve && !std::isfinite(f.Get(figure)))
            return std::string(TvmFigureLabel(figure)) + " must be a finite number.";
    }
    if (solve != TvmFigure::N && !(f.n > 0))
        return std::string("N must be above 0.");
    // Keeps the rate per compounding above -1, as RatePerPayment needs; with one compounding a
    // year the bound is -100 %.
    if (solve != TvmFigure::Rate && !(f.rate > -100.0 * f.compoundingsPerYear))
        return "I/YR must be above " + std::to_string(-100 * f.compoundingsPerYear) + ".";
    return std::nullopt;
}

TvmOutcome SolveTvm(const TvmFigures& figures, TvmFigure solve)
{
    TvmOutcome out;
    out.figures = figures;
    // The figures go back unchanged on a fault, with the message saying why.
    if (auto fault = TvmFiguresFault(figures, solve)) {
        out.message = *fault;
        return out;
    }
    const TvmEquation e { figures.n, figures.pv, figures.pmt, figures.fv, figures.begin };
    const std::int32_t py = figures.paymentsPerYear;
    const std::int32_t cy = figures.compoundingsPerYear;
    double j = solve == TvmFigure::Rate ? 0 : RatePerPayment(figures.rate, py, cy);
    std::optional<double> value;
    switch (solve) {
    case TvmFigure::N:
        value = SolvePaymentCount(e, j);
        if (!value)
            out.message = kNoTermMessage;
        break;
    case TvmFigure::Rate: {
        const RateSolution rate = SolveRatePerPayment(e);
        out.evaluations = rate.evaluations;
        if (rate.ratePerPayment) {
            j = *rate.ratePerPayment;
            // A rate per payment may be found and its yearly form still overflow, since the power
            // P/C is large with many payments and few compoundings; then no rate is reported.
            value = Finite(NominalRateFromRatePerPayment(j, py, cy));
        }
        if (!value)
            out.message = kNoRateMessage;
        break;
    }
    case TvmFigure::PV:
        value = SolvePresentValue(e, j);
        break;
    case TvmFigure::PMT:
        value = SolvePayment(e, j);
        break;
    case TvmFigure::FV:
        value = SolveFutureValue(e, j);
        break;
    }
    if (!value) {
        if (out.message.empty())
            out.message = std::string("No ") + TvmFigureLabel(solve) + " gives these figures.";
        return out;
    }
    out.solved = true;
    out.figures.Set(solve, *value);
    out.figures.solved = static_cast<std::int32_t>(solve);
    out.ratePerPayment = j;
    out.rates = StatedRatesOf(j, py);
    return out;
}

TvmSchedule AmortizeTvm(const TvmFigures& f)
{
    TvmSchedule out;
    // -1 names none of the figures, so every one must be valid before a row is made.
    if (TvmFiguresFault(f, TvmFigure(-1)) || !(f.n > 0)) {
        out.message = kNothingToAmortizeMessage;
        return out;
    }
    const double whole = std::round(f.n);
    // An N of 12.0000000001 makes 12 rows; 12.4 makes 13, with a last payment that settles what is
    // left.
    const double count = std::fabs(f.n - whole) < 1e-9 ? whole : std::ceil(f.n);
    if (count > kMaxTvmScheduleRows) {
        out.message = kScheduleTooLongMessage;
        return out;
    }
    const double j = RatePerPayment(f.rate, f.paymentsPerYear, f.compoundingsPerYear);
    const int rows = static_cast<int>(count);
    const double b = f.begin ? 1 : 0;
    out.rows.reserve(static_cast<std::size_t>(rows));
    double balance = f.pv;
    for (int k = 1; k <= rows; ++k) {
        TvmScheduleRow row;
        row.number = k;
        row.payment = f.pmt;
        // With 100 left, j 0.01, FV 0 and payment at the end, the last payment is -101, of which
        // -1 is interest.
        if (k == rows) {
            // The last payment leaves exactly -FV: (B + P b)(1 + j) + P (1 - b) = -FV.
            row.payment = (-f.fv - balance * (1 + j)) / (1 + j * b);
        }
        // A payment at the beginning lowers the balance before interest is charged: 1000 with -100
        // paid first at 0.01 bears -9, not -10.
        row.interest = -j * (balance + b * row.payment);
        row.principal = row.payment - row.interest;
        row.balance = k == rows ? -f.fv : balance + row.principal;
        balance = row.balance;
        out.rows.push_back(row);
    }
    return out;
}

std::string TvmFigureText(double value)
{
    if (!std::isfinite(value))
        return "";
    if (value == 0)
        return "0";
    char buffer[64];
    const double magnitude = std::fabs(value);
    std::to_chars_result result;
    if (magnitude >= 1e15 || magnitude < 1e-6) {
        result = std::to_chars(
            buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 9);
    } else {
        // For 0.05 digitsBefore is -1, so 11 decimals are written, ten of them significant. Zero
        // has left earlier, as its log10 is not finite.
        const int digitsBefore = static_cast<int>(std::floor(std::log10(magnitude))) + 1;
        const int decimals = std::clamp(10 - digitsBefore, 0, 16);
        result = std::to_chars(
            buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    }
    std::string text(buffer, result.ptr);
    const std::size_t exponent = text.find('e');
    // The exponent is set aside so that its own zeros survive the trimming, as in 1.5e+20.
    std::string tail = exponent == std::string::npos ? "" : text.substr(exponent);
    std::string body = exponent == std::string::npos ? text : text.substr(0, exponent);
    if (body.find('.') != std::string::npos) {
        while (body.back() == '0')
            body.pop_back();
        if (body.back() == '.')
            body.pop_back();
    }
    return body + tail;
}

// Stops at the first error, so the figures are complete only when error is empty.
TvmRequest ParseTvmRequest(const TvmRequestTexts& texts)
{
    TvmRequest out;
    const auto solve = TvmFigureFromWord(texts.solve);
    if (!solve) {
        out.error = "--solve must be one of n, rate, pv, pmt, fv.";
        return out;
    }
    out.solve = *solve;
    out.figures.solved = -1;
    for (int i = 0; i < kTvmFigureCount; ++i) {
        const auto figure = static_cast<TvmFigure>(i);
        const std::string option = std::string("--") + TvmFigureWord(figure);
        const auto& text = texts.figures[static_cast<std::size_t>(i)];
        if (figure == *solve) {
            if (text) {
                out.error = option + " is the figure solved; give only the other four.";
                return out;
            }
            out.figures.Set(figure, 0);
            continue;
        }
        if (!text) {
            out.error = option + " is missing; give the four figures other than the one solved.";
            return out;
        }
        const auto value = ParseNumberText(*text);
        if (!value) {
            out.error = option + " must be a finite number, not \"" + *text + "\".";
            return out;
        }
        out.figures.Set(figure, *value);
    }
    auto perYear = [&](const std::optional<std::string>& text, const char* option,
                       std::int32_t fallback) -> std::optional<std::int32_t> {
        if (!text)
            return fallback;
        const auto value = ParseIntegerText(*text, kMinTvmPerYear, kMaxTvmPerYear);
        if (!value) {
            out.error = std::string(option) + " must be a whole number from 1 to 365.";
            return std::nullopt;
        }
        return static_cast<std::int32_t>(*value);
    };
    const auto py = perYear(texts.perYear, "--py", 12);
    if (!py)
        return out;
    // An omitted C/YR equals P/YR, so --py 4 alone means four compoundings too.
    const auto cy = perYear(texts.compoundings, "--cy", *py);
    if (!cy)
        return out;
    out.figures.paymentsPerYear = *py;
    out.figures.compoundingsPerYear = *cy;
    out.figures.begin = texts.begin;
    if (auto fault = TvmFiguresFault(out.figures, *solve))
        out.error = *fault;
    return out;
}

// Text that fails to parse leaves the earlier number in held; Solve therefore tests the texts
// again.
void TvmModel::TakeInputs(const Inputs& in)
{
    for (int i = 0; i < kTvmFigureCount; ++i) {
        const auto figure = static_cast<TvmFigure>(i);
        const std::string& text = in.figureTexts[static_cast<std::size_t>(i)];
        shown.figureTexts[static_cast<std::size_t>(i)] = text;
        if (auto value = ParseNumberText(text))
            held.Set(figure, *value);
    }
    shown.perYearText = in.perYearText;
    shown.compoundingsText = in.compoundingsText;
    shown.begin = in.begin;
    held.begin = in.begin;
    if (auto py = ParseIntegerText(in.perYearText, kMinTvmPerYear, kMaxTvmPerYear))
        held.paymentsPerYear = static_cast<std::int32_t>(*py);
    if (in.compoundingsText.empty())
        held.compoundingsPerYear = held.paymentsPerYear;
    else if (auto cy = ParseIntegerText(in.compoundingsText, kMinTvmPerYear, kMaxTvmPerYear))
        held.compoundingsPerYear = static_cast<std::int32_t>(*cy);
}

// The message is cleared too, so a caller sets a new one after this call.
void TvmModel::Unsolve()
{
    outcome.reset();
    shown.solved.reset();
    shown.readOnly = {};
    shown.ratesText.clear();
    shown.message.clear();
    shown.amortizeEnabled = false;
    held.solved = -1;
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

// The solved figure's own text may be blank or wrong, since a success overwrites it.
TvmModel::Display TvmModel::Solve(TvmFigure figure, const Inputs& in)
{
    TakeInputs(in);
    Unsolve();
    // The four given figures must each be a number as typed.
    for (int i = 0; i < kTvmFigureCount; ++i) {
        const auto given = static_cast<TvmFigure>(i);
        if (given == figure)
            continue;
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
        outcome = std::move(result);
        return shown;
    }
    // Brings the solved index into held along with the value, which is how Finish can pass it on.
    held = result.figures;
    const std::size_t at = Index(figure);
    shown.figureTexts[at] = TvmFigureText(held.Get(figure));
    // What the edit shows is the figure from now on.
    held.Set(figure, *ParseNumberText(shown.figureTexts[at]));
    shown.solved = figure;
    shown.readOnly[at] = true;
    shown.ratesText = StatedRatesText(result.rates);
    shown.amortizeEnabled = true;
    outcome = std::move(result);
    return shown;
}

TvmModel::Display TvmModel::FigureEdited(TvmFigure figure, const Inputs& in)
{
    const std::optional<TvmFigure> solved = shown.solved;
    TakeInputs(in);
    if (!solved || *solved != figure)
        Unsolve();
    return shown;
}

TvmModel::Display TvmModel::SettingsChanged(const Inputs& in)
{
    TakeInputs(in);
    // P/YR, C/YR and the payment timing all enter the equation, so a solution does not outlive a
    // change to them.
    Unsolve();
    return shown;
}

TvmSchedule TvmModel::Amortize() const
{
    if (!outcome || !outcome->solved) {
        TvmSchedule none;
        none.message = kNothingToAmortizeMessage;
        return none;
    }
    // Works on the figure as shown, not on the full-precision result; the last row takes up the
    // small difference.
    return AmortizeTvm(held);
}

std::string TvmModel::SummaryText() const
{
    std::string s = "Tallymere  -  Time Value Solver.\n\n";
    for (int i = 0; i < kTvmFigureCount; ++i) {
        const auto figure = static_cast<TvmFigure>(i);
        if (i > 0)
            s += "   ";
        s += TvmFigureLabel(figure);
        s += ": ";
        s += TvmFigureText(held.Get(figure));
    }
    s += "\n" + std::to_string(held.paymentsPerYear) + " payments a year, interest compounded "
        + std::to_string(held.compoundingsPerYear) + " times a year, payments at the "
        + (held.begin ? "beginning" : "end") + " of each period (" + (held.begin ? "BEGIN" : "END")
        + ").\n";
    if (outcome && outcome->solved)
        s += StatedRatesText(outcome->rates) + "\n";
    s += "\n\n";
    return s;
}

// Takes the last edits without solving, so the value under the solved index may be out of step
// with them until Open solves again.
TvmFigures TvmModel::Finish(const Inputs& in)
{
    const std::int32_t solved = held.solved;
    TakeInputs(in);
    held.solved = solved;
    return held;
}

} // namespace tallymere
