#!/usr/bin/python3
"""The largest simulation run written as a vectorised numpy user would write it, streamed a
year at a time: 200,000 paths over 115 years (57 saving, 58 retired) of the planner's
first-run figures, lognormal yearly returns of mean 8 % and standard deviation 10 %, the
balance's mean, standard deviation and 10th, 50th and 90th percentiles each year, the
chance of success, and the smallest yearly saving to the cent for a 90 % chance from each
path's own smallest saving (no walk again to check it, which the program does).

    numpy_simulation.py [--runs N] [--against BENCH]

prints the run's time (median of N runs) and the process's peak memory. With --against
(bench_core_ReturnSimulation), that benchmark's largest run goes in turn with each numpy
run and the ratio of the medians is printed too.
"""

import argparse
import json
import resource
import statistics
import subprocess
import sys
import time

import numpy as np

PATHS = 200_000
SAVING_YEARS = 57
RETIRED_YEARS = 58
SAVED_NOW = 0.0
SAVING = 5300.0
INCOME = 98650.0
RESIDUAL = 500000.0
INFLATION = 3.0
MEAN = 8.0
VOLATILITY = 10.0
TARGET = 90.0
CENT = 0.01


def nearest_rank(p, k):
    return max(1, int(np.ceil(p / 100 * k - 1e-9))) - 1


def simulate(seed=1):
    k = PATHS
    s2 = np.log1p((VOLATILITY / 100) ** 2 / (1 + MEAN / 100) ** 2)
    s = np.sqrt(s2)
    m = np.log1p(MEAN / 100) - s2 / 2
    rng = np.random.default_rng(seed)
    balance = np.full(k, SAVED_NOW)
    ran_out = np.zeros(k, dtype=bool)
    growth = np.ones(k)
    saved = np.zeros(k)
    retired = np.ones(k)
    taken = np.zeros(k)
    needed = np.full(k, -np.inf)
    ranks = [nearest_rank(p, k) for p in (10, 50, 90)]
    bands = []
    deflator = 1.0
    g = np.empty(k)
    x = np.empty(k)
    for t in range(SAVING_YEARS + RETIRED_YEARS):
        rng.standard_normal(out=g)
        g *= s
        g += m
        np.exp(g, out=g)
        if t < SAVING_YEARS:
            balance *= g
            balance += SAVING
            growth *= g
            saved *= g
            saved += 1
        else:
            np.multiply(balance, g, out=x)
            x -= INCOME
            ran_out |= x < -CENT
            np.maximum(x, 0, out=balance)
            retired *= g
            taken *= g
            taken += INCOME
            np.maximum(needed, (taken - CENT) / retired, out=needed)
        mean = balance.mean()
        sd = balance.std(ddof=1)
        p10, p50, p90 = np.partition(balance, ranks)[ranks]
        deflator *= 1 + INFLATION / 100
        bands.append((mean, sd, p10, p50, p90, mean / deflator, p10 / deflator))
    success = np.count_nonzero(~ran_out & (balance >= RESIDUAL - CENT)) / k
    need = np.maximum(needed, (taken + RESIDUAL - CENT) / retired)
    least = (need - SAVED_NOW * growth) / saved
    wanted = int(np.ceil(TARGET * k / 100 - 1e-9))
    nth = np.partition(least, wanted - 1)[wanted - 1]
    saving = max(0.0, np.ceil(nth * 100 - 1e-7)) / 100
    return success, saving, bands


def timed():
    start = time.perf_counter()
    success, saving, _ = simulate()
    return 1000 * (time.perf_counter() - start), success, saving


def program_ms(bench):
    out = subprocess.run(
        [bench, "--benchmark_filter=BM_LargestRunMemory", "--benchmark_format=json"],
        check=True, capture_output=True, text=True).stdout
    run = json.loads(out)["benchmarks"][0]
    return run["real_time"], run.get("peak_MB")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--against")
    args = parser.parse_args()
    numpy_ms = []
    ours = []
    for _ in range(max(1, args.runs)):
        ms, success, saving = timed()
        numpy_ms.append(ms)
        if args.against:
            ours.append(program_ms(args.against))
    peak = resource.getrusage(resource.RUSAGE_SELF).ru_maxrss / 1024  # Python and numpy with the runs
    print(f"numpy, 200,000 paths x 115 years with a 90 % target: "
          f"{statistics.median(numpy_ms):.0f} ms (runs {', '.join(f'{v:.0f}' for v in numpy_ms)}), "
          f"peak {peak:.0f} MB; success {success:.4f}, saving for the target {saving:.2f}")
    if ours:
        mine = statistics.median(v[0] for v in ours)
        print(f"bench_core_ReturnSimulation's largest run: {mine:.0f} ms "
              f"(runs {', '.join(f'{v[0]:.0f}' for v in ours)}), peak {ours[-1][1]:.0f} MB; "
              f"ratio to numpy {mine / statistics.median(numpy_ms):.2f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
