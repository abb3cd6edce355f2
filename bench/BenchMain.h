#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>

// Payment dates and row labels are local dates: the benchmarks measure in a fixed zone
// unless one is given.
inline void UseFixedTimeZone()
{
    setenv("TZ", "UTC", 0);
    tzset();
}

// The benchmark programs' main, after any set-up of their own.
inline int RunBenchmarks(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
