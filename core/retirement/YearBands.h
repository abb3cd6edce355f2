#pragma once

#include <cstddef>
#include <vector>

#include "core/retirement/ReturnSimulation.h"

// The statistics of one year's balances over all paths: mean, standard deviation (with
// K - 1) and the 10th, 50th and 90th percentiles by nearest rank, exactly as a full sort
// of the balances would give them, for any order of the balances.
namespace tallymere {

// The buffers of the yearly statistics, kept from year to year.
struct BandBuffers
{
    std::vector<double> inside[3]; // the values inside each rank's bracket
    std::vector<double> copy; // the values, for a search that reorders them
};

// The value at 0-based rank of v[first, last), the range reordered: afterwards no value
// before the rank is above it and none after it below.
double SelectRank(double* v, std::size_t first, std::size_t last, std::size_t rank);

// One year's band (t, year and age left unset), given the sum of the k values in their
// order, so that the mean is the same whatever worked it out.
YearBand BandOf(const double* values, std::size_t k, double sum, BandBuffers& buffers);

// The bands of count years at once, one year to a thread (threads at least 2); each
// year's figures come from its own balances alone, so the thread count changes nothing.
void BandsOf(const std::vector<std::vector<double>>& years, const std::vector<double>& sums,
    std::size_t count, YearBand* into, unsigned threads);

} // namespace tallymere
