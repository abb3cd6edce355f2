#include "core/retirement/YearBands.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <thread>

namespace tallymere {

namespace {

// 1-based nearest rank of the p-th percentile among count values.
std::size_t NearestRank(double p, std::size_t count)
{
    const double rank = std::ceil(p / 100 * static_cast<double>(count) - 1e-9);
    return static_cast<std::size_t>(std::clamp(rank, 1.0, static_cast<double>(count)));
}

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Values below pivot moved to the front of [first, last), the others after them, without
// a branch that depends on the values; the end of the front part.
template <typename Before>
std::size_t PartitionBy(double* v, std::size_t first, std::size_t last, Before before)
{
    std::size_t store = first;
    for (std::size_t i = first; i < last; ++i) {
        const double x = v[i];
        const bool moves = before(x);
        v[i] = v[store];
        v[store] = x;
        store += moves ? 1 : 0;
    }
    return store;
}

// The sum of the squared deviations from mean, in the values' order.
double SquaresAbout(const double* values, std::size_t n, double mean)
{
    double squares = 0;
    for (std::size_t i = 0; i < n; ++i)
        squares += (values[i] - mean) * (values[i] - mean);
    return squares;
}

// The value at a 0-based rank, searched among a copy of all values.
double SearchAll(const double* values, std::size_t n, std::size_t rank, BandBuffers& buffers)
{
    if (buffers.copy.size() != n)
        buffers.copy.assign(values, values + n);
    return SelectRank(buffers.copy.data(), 0, n, rank);
}

// Beside the sum of the squared deviations from mean, the values at three ascending
// 0-based ranks, exactly as a full sort would give them. A sample of the values brackets
// each rank between two of its order statistics; the same pass that sums the squares counts the
// values below each bracket and gathers those inside it, and only those few are searched. A bracket
// the sample misjudged falls back to a search of all values.
double SquaresAndRanks(const double* values, std::size_t n, double mean,
    const std::size_t (&ranks)[3], double (&out)[3], BandBuffers& buffers)
{
    constexpr std::size_t kSample = 512;
    constexpr std::size_t kMargin = 32;
    double sample[kSample];
    for (std::size_t s = 0; s < kSample; ++s)
        sample[s] = values[s * n / kSample];
    double lo[3];
    double hi[3];
    // The sample's order statistics in ascending order, each searched after the last.
    std::size_t from = 0;
    auto ordered = [&](std::size_t rank) {
        from = std::min(from, rank);
        const double value = SelectRank(sample, from, kSample, rank);
        from = rank;
        return value;
    };
    for (int i = 0; i < 3; ++i) {
        const std::size_t at = ranks[i] * kSample / n;
        lo[i] = at < kMargin ? -kInfinity : ordered(at - kMargin);
        hi[i] = at + kMargin >= kSample ? kInfinity : ordered(at + kMargin);
        if (buffers.inside[i].size() < n)
            buffers.inside[i].resize(n);
    }
    std::size_t below[3] = { 0, 0, 0 };
    std::size_t count[3] = { 0, 0, 0 };
    double squares = 0;
    if (hi[0] < lo[1] && hi[1] < lo[2]) {
        // Seven regions: below the first bracket, in it, between, in the second ... The
        // region is a sum of comparisons; a value is written to its bracket's list, or to
        // a sink for the regions between.
        double sink[1];
        double* to[7] = { sink, buffers.inside[0].data(), sink, buffers.inside[1].data(), sink,
            buffers.inside[2].data(), sink };
        constexpr std::size_t kKeep[7]
            = { 0, ~std::size_t { 0 }, 0, ~std::size_t { 0 }, 0, ~std::size_t { 0 }, 0 };
        std::size_t regions[7] = { 0, 0, 0, 0, 0, 0, 0 };
        for (std::size_t j = 0; j < n; ++j) {
            const double v = values[j];
            squares += (v - mean) * (v - mean);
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
        for (std::size_t j = 0; j < n; ++j) {
            const double v = values[j];
            squares += (v - mean) * (v - mean);
            for (int i = 0; i < 3; ++i) {
                below[i] += v < lo[i] ? 1 : 0;
                buffers.inside[i][count[i]] = v;
                count[i] += (v >= lo[i] && v <= hi[i]) ? 1 : 0;
            }
        }
    }
    buffers.copy.clear();
    for (int i = 0; i < 3; ++i) {
        if (ranks[i] < below[i] || ranks[i] >= below[i] + count[i]) {
            out[i] = SearchAll(values, n, ranks[i], buffers);
        } else if (lo[i] == hi[i]) {
            out[i] = lo[i];
        } else {
            out[i] = SelectRank(buffers.inside[i].data(), 0, count[i], ranks[i] - below[i]);
        }
    }
    return squares;
}

} // namespace

// By quickselect. Random balances make branchy comparisons miss half the time, so each round is two
// branch-free partitions: below the pivot, then equal to it (a rank among equal values ends the
// search). Rounds beyond those a fair pivot needs hand over to the library's search.
double SelectRank(double* v, std::size_t first, std::size_t last, std::size_t rank)
{
    int rounds = 2 * static_cast<int>(std::bit_width(last - first)) + 8;
    while (last - first > 1) {
        if (--rounds < 0) {
            std::nth_element(v + first, v + rank, v + last);
            return v[rank];
        }
        const double a = v[first];
        const double b = v[first + (last - first) / 2];
        const double c = v[last - 1];
        const double pivot = std::max(std::min(a, b), std::min(std::max(a, b), c));
        const std::size_t equal
            = PartitionBy(v, first, last, [pivot](double x) { return x < pivot; });
        if (rank < equal) {
            last = equal;
            continue;
        }
        const std::size_t above
            = PartitionBy(v, equal, last, [pivot](double x) { return x <= pivot; });
        if (rank < above)
            return v[rank];
        first = above;
    }
    return v[rank];
}

// Mean, sd and the three percentiles of one year's balances, given their sum in path
// order.
YearBand BandOf(const double* values, std::size_t k, double sum, BandBuffers& buffers)
{
    YearBand band;
    band.mean = sum / static_cast<double>(k);
    const std::size_t ranks[3]
        = { NearestRank(10, k) - 1, NearestRank(50, k) - 1, NearestRank(90, k) - 1 };
    double at[3];
    double squares = 0;
    if (k < 4096) {
        squares = SquaresAbout(values, k, band.mean);
        buffers.copy.assign(values, values + k);
        std::size_t from = 0;
        for (int i = 0; i < 3; ++i) {
            at[i] = SelectRank(buffers.copy.data(), from, k, ranks[i]);
            from = ranks[i];
        }
    } else {
        squares = SquaresAndRanks(values, k, band.mean, ranks, at, buffers);
    }
    band.sd = k > 1 ? std::sqrt(squares / static_cast<double>(k - 1)) : 0;
    band.p10 = at[0];
    band.p50 = at[1];
    band.p90 = at[2];
    return band;
}

// The bands of a few years at once, one year to a thread: each year's figures come from
// its own balances alone, so the thread count changes nothing in them.
void BandsOf(const std::vector<std::vector<double>>& years, const std::vector<double>& sums,
    std::size_t count, YearBand* into, unsigned threads)
{
    const unsigned used = std::min<unsigned>(threads, static_cast<unsigned>(count));
    std::vector<std::thread> workers;
    workers.reserve(used - 1);
    auto work = [&](unsigned w) {
        BandBuffers buffers;
        for (std::size_t y = w; y < count; y += used)
            into[y] = BandOf(years[y].data(), years[y].size(), sums[y], buffers);
    };
    for (unsigned w = 1; w < used; ++w)
        workers.emplace_back(work, w);
    work(0);
    for (std::thread& t : workers)
        t.join();
}

} // namespace tallymere
