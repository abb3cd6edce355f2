#include "core/tools/CashFlow.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>

#include "core/support/IntegerText.h"
#include "core/support/NumberText.h"

namespace tallymere {

namespace {

// Sum over k = 0..count-1 of e^(-k w), w >= 0: (1 - e^(-count w)) / (1 - e^(-w)).
double GeometricSum(std::int64_t count, double w)
{
    if (count == 1)
        return 1;
    if (w == 0)
        return static_cast<double>(count);
    return std::expm1(-static_cast<double>(count) * w) / std::expm1(-w);
}

// Sum over k = 0..count-1 of k e^(-k w), w >= 0. It only steers Newton steps, so a
// short series is good enough where the closed form would lose its digits.
double WeightedGeometricSum(std::int64_t count, double w)
{
    if (count == 1)
        return 0;
    const double n = static_cast<double>(count);
    if (n * w < 1e-3)
        return n * (n - 1) / 2 - w * (n - 1) * n * (2 * n - 1) / 6;
    const double q = std::exp(-w);
    const double oneLess = -std::expm1(-w);
    return q * (1 - n * std::exp(-(n - 1) * w) + (n - 1) * std::exp(-n * w)) / (oneLess * oneLess);
}

struct Evaluation
{
    double value = 0; // the NPV, times e^(-shift y)
    double slope = 0; // its derivative in y
    double size = 0; // the sum of the sizes of its terms, scaled alike
};

// The NPV at y = ln(1 / (1 + rate)) times e^(-shift y): every term a_k e^((t - shift) y)
// with each term's run summed in closed form, the largest of its exponentials factored
// out, so that nothing overflows when every exponent t - shift has the sign that keeps
// e^((t - shift) y) at most 1.
Evaluation Evaluate(const FlowSeries& s, double y, double shift)
{
    Evaluation e;
    const double w = std::fabs(y);
    for (const FlowTerm& term : s.terms) {
        const double p = term.start - shift;
        const double q = p + static_cast<double>(term.count - 1);
        const double m = y > 0 ? q : p; // the largest e^(u y) of the run
        const double direction = y > 0 ? -1.0 : 1.0;
        const double head = std::exp(m * y);
        const double g = GeometricSum(term.count, w);
        const double sum = head * g;
        e.value += term.amount * sum;
        e.size += std::fabs(term.amount) * sum;
        e.slope += term.amount * head * (m * g + direction * WeightedGeometricSum(term.count, w));
    }
    return e;
}

double TopExponent(const FlowSeries& s)
{
    if (s.terms.empty())
        return 0;
    const FlowTerm& t = s.terms.back();
    return t.start + static_cast<double>(t.count - 1);
}

double YOfRate(double ratePercent)
{
    return -std::log1p(ratePercent / 100);
}

double RateOfY(double y)
{
    return 100 * std::expm1(-y);
}

int SignOf(double v)
{
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

int CountSignChanges(const std::vector<FlowTerm>& terms)
{
    int changes = 0;
    int last = 0;
    for (const FlowTerm& t : terms) {
        const int sign = SignOf(t.amount);
        if (sign != 0 && last != 0 && sign != last)
            ++changes;
        if (sign != 0)
            last = sign;
    }
    return changes;
}

// The rates searched first: every-day rates close together, then wider steps out to
// -99 % and to the highest rate.
constexpr std::array<double, 38> kRateGrid = { -99, -95, -90, -80, -70, -60, -50, -40, -30, -20,
    -15, -10, -5, -2.5, 0, 2.5, 5, 7.5, 10, 12.5, 15, 17.5, 20, 25, 30, 40, 50, 65, 80, 100, 150,
    250, 500, 1000, 3000, 1e4, 1e5, kHighestRateOfReturn };

struct Point
{
    double y = 0;
    Evaluation e;
    int sign = 0; // 0: within the residual of zero
};

class RootSearch
{
public:
    explicit RootSearch(const FlowSeries& series)
        : s(series)
        , shiftAbove(TopExponent(series))
    { }

    RatesOfReturn Run();

private:
    Point At(double y)
    {
        ++evaluations;
        Point p;
        p.y = y;
        p.e = Evaluate(s, y, y > 0 ? shiftAbove : 0);
        p.sign = std::fabs(p.e.value) <= kRateOfReturnResidualShare * p.e.size * 1e-3
            ? 0
            : SignOf(p.e.value);
        return p;
    }
    bool Small(const Evaluation& e) const
    {
        return std::fabs(e.value) <= kRateOfReturnResidualShare * e.size;
    }
    // A root between a and b, whose signs differ: Newton steps from the secant point,
    // each kept inside the bracket, bisection where one would leave it.
    double Refine(Point a, Point b);
    void TakeBracket(const Point& a, const Point& b) { brackets.push_back({ a, b }); }
    void LookBetween(const Point& a, const Point& b);

    const FlowSeries& s;
    double shiftAbove;
    int evaluations = 0;
    std::vector<std::pair<Point, Point>> brackets;
    std::vector<double> roots; // y of roots found exactly on a point
};

double RootSearch::Refine(Point a, Point b)
{
    if (a.y > b.y)
        std::swap(a, b);
    double t = a.y - a.e.value * (b.y - a.y) / (b.e.value - a.e.value);
    if (!(t > a.y && t < b.y))
        t = (a.y + b.y) / 2;
    bool polished = false;
    double best = t;
    for (int i = 0; i < 200; ++i) {
        const Point p = At(t);
        best = t;
        if (p.e.value == 0)
            return t;
        if (SignOf(p.e.value) == SignOf(a.e.value))
            a = p;
        else
            b = p;
        const bool small = Small(p.e);
        double next = p.e.slope != 0 ? t - p.e.value / p.e.slope : (a.y + b.y) / 2;
        if (!(next > a.y && next < b.y))
            next = (a.y + b.y) / 2;
        const double tiny = 1e-15 * std::max(1.0, std::fabs(t));
        if (small && (polished || std::fabs(next - t) <= tiny))
            return t;
        if (small)
            polished = true; // one more step: Newton doubles the digits
        if (b.y - a.y <= tiny)
            return t;
        t = next;
    }
    return best;
}

// A pair of roots no sign change shows: between two points of one sign where the NPV
// heads towards zero at the first and away from it at the second, the turning point
// between them is sought (on the slope's sign change); a point there of the other sign
// brackets both roots.
void RootSearch::LookBetween(const Point& left, const Point& right)
{
    const int sign = left.sign;
    if (sign == 0 || right.sign != sign)
        return;
    if (!(sign * left.e.slope < 0 && sign * right.e.slope > 0))
        return;
    Point a = left;
    Point b = right;
    // Illinois steps on the slope, whose signs at a and b differ.
    double sa = a.e.slope;
    double sb = b.e.slope;
    int side = 0;
    for (int i = 0; i < 12; ++i) {
        double t = a.y - sa * (b.y - a.y) / (sb - sa);
        if (!(t > a.y && t < b.y))
            t = (a.y + b.y) / 2;
        const Point p = At(t);
        if (p.sign != sign) {
            if (p.sign == 0) {
                roots.push_back(p.y); // touches zero: one root, counted once
                return;
            }
            TakeBracket(left, p);
            TakeBracket(p, right);
            return;
        }
        if (SignOf(p.e.slope) == SignOf(sa)) {
            a = p;
            sa = p.e.slope;
            if (side == 1)
                sb /= 2;
            side = 1;
        } else {
            b = p;
            sb = p.e.slope;
            if (side == -1)
                sa /= 2;
            side = -1;
        }
        if (b.y - a.y <= 1e-9 * std::max(1.0, std::fabs(a.y)))
            return;
    }
}

// Upper bounds on the rates of return above 0 % and below it, tighter than the flows'
// sign changes: for v = 1 / (1 + rate) in (0, 1) the NPV divided by (1 - v), and by
// (1 - v)^2, is a power series whose coefficients are the running sums of the flows (and
// the running sums of those), so by Descartes' rule it has no more roots there than
// they change sign; below 0 % the same on the flows taken from the last. Worked on the
// flows period by period, so only for series of at most kMaxBoundPeriods periods.
struct RootBounds
{
    int above = 0;
    int below = 0;
    int atZero = 0; // 1 when the flows add up to exactly 0
};

constexpr double kMaxBoundPeriods = 200000;

int RunningSumChanges(const std::vector<double>& flows)
{
    double first = 0;
    double second = 0;
    int lastFirst = 0;
    int lastSecond = 0;
    int changesFirst = 0;
    int changesSecond = 0;
    for (const double a : flows) {
        first += a;
        second += first;
        const int sf = SignOf(first);
        const int ss = SignOf(second);
        if (sf != 0 && lastFirst != 0 && sf != lastFirst)
            ++changesFirst;
        if (ss != 0 && lastSecond != 0 && ss != lastSecond)
            ++changesSecond;
        if (sf != 0)
            lastFirst = sf;
        if (ss != 0)
            lastSecond = ss;
    }
    // After the last flow the running sum stays, and the sum of sums moves by it each
    // period: one more change when the two have opposite signs.
    const int tail = SignOf(first);
    if (tail != 0 && lastSecond != 0 && tail != lastSecond)
        ++changesSecond;
    return std::min(changesFirst, changesSecond);
}

RootBounds BoundsOf(const FlowSeries& s)
{
    RootBounds b { s.signChanges, s.signChanges, 0 };
    if (s.byDate || s.last + 1 > kMaxBoundPeriods)
        return b;
    std::vector<double> flows(static_cast<std::size_t>(s.last) + 1, 0.0);
    for (const FlowTerm& t : s.terms)
        for (std::int64_t k = 0; k < t.count; ++k)
            flows[static_cast<std::size_t>(t.start) + static_cast<std::size_t>(k)] = t.amount;
    double total = 0;
    for (const double a : flows)
        total += a;
    b.atZero = total == 0 ? 1 : 0;
    b.above = std::min(b.above, RunningSumChanges(flows));
    std::reverse(flows.begin(), flows.end());
    b.below = std::min(b.below, RunningSumChanges(flows));
    return b;
}

// Sign changes between consecutive points (sorted by y) within [from, to], a point
// within the residual of zero skipped.
int ChangesWithin(const std::vector<Point>& pts, double from, double to)
{
    int changes = 0;
    int last = 0;
    for (const Point& p : pts) {
        if (p.y < from || p.y > to || p.sign == 0)
            continue;
        if (last != 0 && p.sign != last)
            ++changes;
        last = p.sign;
    }
    return changes;
}

RatesOfReturn RootSearch::Run()
{
    RatesOfReturn out;
    if (s.signChanges == 0)
        return out;
    const RootBounds bounds = BoundsOf(s);
    const int most = std::min(s.signChanges, bounds.above + bounds.below + bounds.atZero);

    // The grid by y ascending (rates descending); evaluated outward from 10 %, until as
    // many sign changes are bracketed as there can be rates.
    constexpr int kCount = static_cast<int>(kRateGrid.size());
    auto gridY = [](int i) { return YOfRate(kRateGrid[static_cast<std::size_t>(kCount - 1 - i)]); };
    int start = 0;
    while (start < kCount && kRateGrid[static_cast<std::size_t>(kCount - 1 - start)] > 10)
        ++start;
    std::vector<Point> pts;
    auto take = [&pts](const Point& p) {
        pts.insert(std::upper_bound(pts.begin(), pts.end(), p,
                       [](const Point& a, const Point& b) { return a.y < b.y; }),
            p);
    };
    constexpr double kAll = std::numeric_limits<double>::infinity();
    int lo = start;
    int hi = start;
    take(At(gridY(start)));
    bool up = true;
    while ((lo > 0 || hi < kCount - 1) && ChangesWithin(pts, -kAll, kAll) < most) {
        const bool goUp = (up && hi < kCount - 1) || lo == 0;
        up = !up;
        take(At(gridY(goUp ? ++hi : --lo)));
    }

    // Rates the grid stepped over near 0 %, where the roots of a long series crowd:
    // searched finely on the side where the bound leaves room for them.
    const bool whole = lo == 0 && hi == kCount - 1;
    if (whole && ChangesWithin(pts, -kAll, kAll) < most) {
        const double step = std::clamp(0.5 / std::max(1.0, s.last), 4e-4, 5e-3);
        const double band = YOfRate(-5); // y of -5 %; +5 % is about -band
        if (ChangesWithin(pts, -kAll, 0) < bounds.above)
            for (double y = -step; y > -band; y -= step)
                take(At(y));
        if (ChangesWithin(pts, 0, kAll) < bounds.below)
            for (double y = step; y < band; y += step)
                take(At(y));
    }

    // Brackets and roots over the points: the signs of consecutive points, a point
    // within the residual between two signs that differ being a root itself.
    int lastAt = -1;
    for (int i = 0; i < static_cast<int>(pts.size()); ++i) {
        const Point& p = pts[static_cast<std::size_t>(i)];
        if (p.sign == 0)
            continue;
        if (lastAt >= 0) {
            const Point& q = pts[static_cast<std::size_t>(lastAt)];
            if (q.sign != p.sign) {
                int zeroAt = -1;
                for (int k = lastAt + 1; k < i; ++k)
                    if (zeroAt < 0
                        || std::fabs(pts[static_cast<std::size_t>(k)].e.value)
                            < std::fabs(pts[static_cast<std::size_t>(zeroAt)].e.value))
                        zeroAt = k;
                if (zeroAt >= 0)
                    roots.push_back(pts[static_cast<std::size_t>(zeroAt)].y);
                else
                    TakeBracket(q, p);
            }
        }
        lastAt = i;
    }
    auto foundSoFar = [this] { return static_cast<int>(brackets.size() + roots.size()); };

    // Below -99 %: the NPV takes the last flow's sign as the rate nears -100 %.
    if (foundSoFar() < most && whole && lastAt >= 0) {
        const Point top = pts[static_cast<std::size_t>(lastAt)];
        int lastSign = 0;
        for (const FlowTerm& t : s.terms)
            if (t.amount != 0)
                lastSign = SignOf(t.amount);
        if (top.sign != lastSign) {
            double y = top.y;
            for (int i = 0; i < 40; ++i) {
                y *= 1.6;
                const Point p = At(y);
                if (p.sign == 0) {
                    roots.push_back(p.y);
                    break;
                }
                if (p.sign != top.sign) {
                    TakeBracket(top, p);
                    break;
                }
            }
        }
    }

    // Pairs the points stepped over, while the bound leaves room for them.
    for (std::size_t i = 0; i + 1 < pts.size() && foundSoFar() + 2 <= most; ++i)
        LookBetween(pts[i], pts[i + 1]);

    for (const auto& [a, b] : brackets)
        roots.push_back(Refine(a, b));
    for (const double y : roots)
        out.ratesPercent.push_back(RateOfY(y));
    std::sort(out.ratesPercent.begin(), out.ratesPercent.end());
    out.ratesPercent.erase(
        std::unique(out.ratesPercent.begin(), out.ratesPercent.end()), out.ratesPercent.end());
    out.evaluations = evaluations;
    return out;
}

// The cumulative flow, discounted at e^(y) a period (y = 0: as it is), and the first
// period at which it reaches 0 or more after being negative.
std::optional<double> PaybackAt(const FlowSeries& s, double y)
{
    double cumulative = 0;
    for (const FlowTerm& term : s.terms) {
        const double head = std::exp(term.start * y); // the discount of the run's first flow
        auto runSum = [&](std::int64_t k) {
            return k == 0 ? 0.0
                          : (y == 0 ? static_cast<double>(k)
                                    : std::expm1(static_cast<double>(k) * y) / std::expm1(y));
        };
        const double whole = cumulative + term.amount * head * runSum(term.count);
        if (cumulative < 0 && term.amount > 0 && whole >= 0) {
            // The first k of the run at which it is reached, by halving.
            std::int64_t low = 1;
            std::int64_t high = term.count;
            while (low < high) {
                const std::int64_t mid = low + (high - low) / 2;
                if (cumulative + term.amount * head * runSum(mid) >= 0)
                    high = mid;
                else
                    low = mid + 1;
            }
            const double before = cumulative + term.amount * head * runSum(low - 1);
            const double t = term.start + static_cast<double>(low - 1);
            const double flow = term.amount * std::exp(t * y);
            const double result = t - 1 + (-before) / flow;
            return std::isfinite(result) ? std::optional<double>(result) : std::nullopt;
        }
        cumulative = whole;
        if (!std::isfinite(cumulative))
            return std::nullopt;
    }
    return std::nullopt;
}

double SumOf(const FlowSeries& s, double y, int sign)
{
    double sum = 0;
    for (const FlowTerm& term : s.terms) {
        if (SignOf(term.amount) != sign)
            continue;
        const double w = std::fabs(y);
        const double p = term.start;
        const double m = y > 0 ? p + static_cast<double>(term.count - 1) : p;
        sum += term.amount * std::exp(m * y) * GeometricSum(term.count, w);
    }
    return sum;
}

std::string Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

std::string FullText(double value)
{
    char buf[40];
    const auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
    return std::string(buf, end);
}

std::string Quote(std::string_view word)
{
    return "'" + std::string(word.substr(0, 40)) + (word.size() > 40 ? "...'" : "'");
}

bool InDateRange(const CalendarDate& d)
{
    return d >= kFirstFlowDate && d <= kLastFlowDate;
}

} // namespace

FlowSeries PeriodSeries(const std::vector<CashFlow>& flows)
{
    FlowSeries s;
    double period = 0;
    for (std::size_t i = 0; i < flows.size(); ++i) {
        const std::int64_t count = i == 0 ? 1 : std::max<std::int32_t>(1, flows[i].repeat);
        if (flows[i].amount != 0)
            s.terms.push_back({ flows[i].amount, period, count });
        period += static_cast<double>(count);
    }
    s.last = flows.empty() ? 0 : period - 1;
    s.signChanges = CountSignChanges(s.terms);
    return s;
}

FlowSeries DatedSeries(const std::vector<CashFlow>& flows)
{
    FlowSeries s;
    s.byDate = true;
    std::map<std::int64_t, double> byDay;
    for (const CashFlow& f : flows)
        if (f.date)
            byDay[DayNumber(*f.date)] += f.amount;
    if (byDay.empty())
        return s;
    const std::int64_t first = byDay.begin()->first;
    s.firstDate = DateOfDayNumber(first);
    for (const auto& [day, amount] : byDay) {
        const double years = static_cast<double>(day - first) / 365;
        if (amount != 0)
            s.terms.push_back({ amount, years, 1 });
        s.last = years;
    }
    s.signChanges = CountSignChanges(s.terms);
    return s;
}

std::optional<double> NetPresentValue(const FlowSeries& s, double ratePercent)
{
    if (!(ratePercent > -100) || !std::isfinite(ratePercent))
        return std::nullopt;
    const double v = Evaluate(s, YOfRate(ratePercent), 0).value;
    return std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
}

RatesOfReturn FindRatesOfReturn(const FlowSeries& series)
{
    return RootSearch(series).Run();
}

std::optional<double> FlowRateOf(std::string_view text)
{
    const auto value = ParseNumberText(text);
    if (value && *value > -100)
        return value;
    return std::nullopt;
}

std::string RatePercentText(double ratePercent)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", ratePercent);
    std::string digits = buf;
    if (digits == "-0.00")
        digits = "0.00";
    const bool negative = digits.front() == '-';
    const std::size_t from = negative ? 1 : 0;
    const std::size_t point = digits.find('.');
    std::string grouped;
    for (std::size_t i = from; i < point; ++i) {
        grouped += digits[i];
        const std::size_t left = point - i - 1;
        if (left > 0 && left % 3 == 0)
            grouped += ',';
    }
    return (negative ? "-" : "") + grouped + digits.substr(point) + " %";
}

std::string RatesOfReturnMessage(const FlowSeries& series, const std::vector<double>& rates)
{
    if (series.signChanges == 0)
        return std::string(kNoSignChangeMessage);
    if (rates.empty())
        return std::string(kNoRateOfReturnMessage);
    if (rates.size() == 1)
        return {};
    std::string list;
    for (std::size_t i = 0; i < rates.size(); ++i) {
        if (i > 0)
            list += i + 1 == rates.size() ? " and " : ", ";
        list += RatePercentText(rates[i]);
    }
    return "These flows have " + std::to_string(rates.size()) + " rates of return: " + list + ".";
}

std::optional<double> ModifiedRateOfReturn(
    const FlowSeries& s, double financePercent, double reinvestPercent)
{
    if (!(financePercent > -100) || !(reinvestPercent > -100) || !std::isfinite(financePercent)
        || !std::isfinite(reinvestPercent) || s.last <= 0)
        return std::nullopt;
    const double negative = SumOf(s, YOfRate(financePercent), -1);
    const double positive = SumOf(s, YOfRate(reinvestPercent), 1);
    if (!(negative < 0) || !(positive > 0))
        return std::nullopt;
    // In logarithms: the future value of a long series overflows long before its root.
    const double logRatio
        = s.last * std::log1p(reinvestPercent / 100) + std::log(positive) - std::log(-negative);
    const double mirr = 100 * std::expm1(logRatio / s.last);
    return std::isfinite(mirr) ? std::optional<double>(mirr) : std::nullopt;
}

std::optional<double> Payback(const FlowSeries& series)
{
    return PaybackAt(series, 0);
}

std::optional<double> DiscountedPayback(const FlowSeries& series, double ratePercent)
{
    if (!(ratePercent > -100) || !std::isfinite(ratePercent))
        return std::nullopt;
    return PaybackAt(series, YOfRate(ratePercent));
}

CashFlowResults WorkOutCashFlows(const FlowSeries& s, const CashFlowRates& rates)
{
    CashFlowResults r;
    r.byDate = s.byDate;
    r.periods = s.last;
    if (rates.rate) {
        r.npv = NetPresentValue(s, *rates.rate);
        if (!s.byDate && r.npv) {
            const double nfv = *r.npv * std::exp(s.last * std::log1p(*rates.rate / 100));
            if (std::isfinite(nfv))
                r.nfv = nfv;
        }
    }
    const RatesOfReturn found = FindRatesOfReturn(s);
    r.rates = found.ratesPercent;
    r.evaluations = found.evaluations;
    if (r.rates.size() == 1 && s.signChanges > 0)
        r.irr = r.rates.front();
    else
        r.message = RatesOfReturnMessage(s, r.rates);
    if (!s.byDate) {
        if (rates.financeRate && rates.reinvestRate)
            r.mirr = ModifiedRateOfReturn(s, *rates.financeRate, *rates.reinvestRate);
        r.payback = Payback(s);
        if (rates.rate)
            r.discountedPayback = DiscountedPayback(s, *rates.rate);
    }
    return r;
}

FlowWord ParseFlowWord(std::string_view text)
{
    FlowWord w;
    const std::string word = Trimmed(text);
    std::string_view rest = word;
    if (const auto at = rest.find('@'); at != std::string_view::npos) {
        const auto date = ParseIsoDate(Trimmed(rest.substr(at + 1)));
        if (!date || !InDateRange(*date)) {
            w.error = "the date of " + Quote(word)
                + " must be a date from 1900-01-01 to 9999-12-31 (YYYY-MM-DD).";
            return w;
        }
        w.flow.date = date;
        rest = rest.substr(0, at);
    }
    if (const auto x = rest.find_last_of("xX"); x != std::string_view::npos) {
        const auto n = ParseIntegerText(rest.substr(x + 1), 1, kMaxFlowRepeat);
        if (!n) {
            w.error = "the repeat of " + Quote(word) + " must be a whole number from 1 to 9,999.";
            return w;
        }
        w.flow.repeat = static_cast<std::int32_t>(*n);
        w.hasRepeat = true;
        rest = rest.substr(0, x);
    }
    const auto amount = ParseNumberText(rest);
    if (!amount) {
        w.error = "the amount of " + Quote(word) + " must be a finite number.";
        return w;
    }
    w.flow.amount = *amount;
    return w;
}

FlowList ParseFlowWords(const std::vector<std::string>& words)
{
    FlowList list;
    if (words.empty()) {
        list.error = "no flow given.";
        return list;
    }
    if (words.size() > static_cast<std::size_t>(kMaxCashFlows)) {
        list.error = "at most 1,000 flows, not " + std::to_string(words.size()) + ".";
        return list;
    }
    for (std::size_t i = 0; i < words.size(); ++i) {
        const FlowWord w = ParseFlowWord(words[i]);
        if (!w.error.empty()) {
            list.error = w.error;
            return list;
        }
        const bool dated = w.flow.date.has_value();
        if (i == 0)
            list.byDate = dated;
        else if (dated != list.byDate) {
            list.error = "the flows must all have a date or none: " + Quote(words[i]) + ".";
            return list;
        }
        if (dated && w.hasRepeat) {
            list.error = "a dated flow has no repeat count: " + Quote(words[i]) + ".";
            return list;
        }
        if (i == 0 && !dated && w.hasRepeat) {
            list.error = "CF0, the first flow, has no repeat count: " + Quote(words[i]) + ".";
            return list;
        }
        list.flows.push_back(w.flow);
    }
    return list;
}

std::string FlowStoreText(const std::vector<CashFlow>& flows)
{
    std::string text;
    for (const CashFlow& f : flows) {
        if (!std::isfinite(f.amount) || f.repeat < 1 || f.repeat > kMaxFlowRepeat)
            continue;
        if (!text.empty())
            text += ' ';
        text += FullText(f.amount);
        if (f.repeat != 1)
            text += "x" + std::to_string(f.repeat);
        if (f.date)
            text += "@" + IsoDateText(*f.date);
    }
    return text;
}

std::vector<CashFlow> FlowsOfStoreText(std::string_view text)
{
    std::vector<CashFlow> flows;
    std::size_t from = 0;
    while (from < text.size() && flows.size() < static_cast<std::size_t>(kMaxCashFlows)) {
        const std::size_t end = std::min(text.find(' ', from), text.size());
        if (end > from) {
            const FlowWord w = ParseFlowWord(text.substr(from, end - from));
            if (w.error.empty())
                flows.push_back(w.flow);
        }
        from = end + 1;
    }
    return flows;
}

Bytes FlowsCsv(const std::vector<CashFlow>& flows, bool byDate)
{
    std::string text(byDate ? kDatedFlowsHeader : kPeriodFlowsHeader);
    text += '\n';
    for (std::size_t i = 0; i < flows.size(); ++i) {
        const CashFlow& f = flows[i];
        if (byDate) {
            if (!f.date)
                continue;
            text += IsoDateText(*f.date) + "," + FullText(f.amount) + "\n";
        } else {
            text += FullText(f.amount) + "," + std::to_string(i == 0 ? 1 : f.repeat) + "\n";
        }
    }
    return Bytes(text.begin(), text.end());
}

FlowFile ReadFlowsCsv(const Bytes& bytes)
{
    FlowFile file;
    auto fail = [&file](int line, const std::string& why) {
        file.flows.clear();
        file.errorLine = line;
        file.error = "Line " + std::to_string(line) + ": " + why;
        return file;
    };
    if (bytes.size() > kMaxFlowFileBytes)
        return fail(1, "the file is too large for a list of flows.");
    const std::string text(bytes.begin(), bytes.end());
    std::size_t from = 0;
    int line = 0;
    bool header = false;
    while (from <= text.size()) {
        std::size_t end = text.find('\n', from);
        if (end == std::string::npos)
            end = text.size();
        ++line;
        const std::string row = Trimmed(std::string_view(text).substr(from, end - from));
        from = end + 1;
        if (row.empty()) {
            if (!header)
                return fail(line, "the first line must be \"amount,repeat\" or \"date,amount\".");
            continue;
        }
        if (row.find('\0') != std::string::npos)
            return fail(line, "not a line of text.");
        if (!header) {
            std::string lower = row;
            for (char& c : lower)
                c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
            lower.erase(std::remove(lower.begin(), lower.end(), ' '), lower.end());
            if (lower == kPeriodFlowsHeader)
                file.byDate = false;
            else if (lower == kDatedFlowsHeader)
                file.byDate = true;
            else
                return fail(line, "the first line must be \"amount,repeat\" or \"date,amount\".");
            header = true;
            continue;
        }
        if (file.flows.size() >= static_cast<std::size_t>(kMaxCashFlows))
            return fail(line, "at most 1,000 flows.");
        const std::size_t comma = row.find(',');
        if (comma == std::string::npos || row.find(',', comma + 1) != std::string::npos)
            return fail(line, file.byDate ? "expected date,amount." : "expected amount,repeat.");
        const std::string first = Trimmed(std::string_view(row).substr(0, comma));
        const std::string second = Trimmed(std::string_view(row).substr(comma + 1));
        CashFlow flow;
        if (file.byDate) {
            const auto date = ParseIsoDate(first);
            if (!date || !InDateRange(*date))
                return fail(line, "the date must be from 1900-01-01 to 9999-12-31 (YYYY-MM-DD).");
            const auto amount = ParseDecimalText(second);
            if (!amount)
                return fail(line, "the amount must be a finite number.");
            flow.date = date;
            flow.amount = *amount;
        } else {
            const auto amount = ParseDecimalText(first);
            if (!amount)
                return fail(line, "the amount must be a finite number.");
            const auto repeat = ParseIntegerText(second, 1, kMaxFlowRepeat);
            if (!repeat)
                return fail(line, "the repeat must be a whole number from 1 to 9,999.");
            if (file.flows.empty() && *repeat != 1)
                return fail(line, "CF0, the first flow, has no repeat count (1).");
            flow.amount = *amount;
            flow.repeat = static_cast<std::int32_t>(*repeat);
        }
        file.flows.push_back(flow);
    }
    if (!header)
        return fail(1, "the first line must be \"amount,repeat\" or \"date,amount\".");
    if (file.flows.empty())
        return fail(2, "the file holds no flows.");
    return file;
}

} // namespace tallymere
