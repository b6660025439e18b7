/*
 * Puts the default flags ahead of the caller's and runs the benchmark library on the result.
 */
#include "bench/benchmark_defaults.h"

#include <benchmark/benchmark.h>

std::vector<char*> benchmarkArguments(int argc, char** argv)
{
    // Static, because the returned vector holds pointers to these arrays after the function has
    // returned.
    static char interleaving[] = "--benchmark_enable_random_interleaving=true";
    static char repetitions[] = "--benchmark_repetitions=5";
    static char warmUp[] = "--benchmark_min_warmup_time=0.2";
    static char aggregatesOnly[] = "--benchmark_report_aggregates_only=true";
    std::vector<char*> arguments{argv[0], interleaving, repetitions, warmUp, aggregatesOnly};
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    arguments.push_back(nullptr);
    return arguments;
}

int runBenchmarks(int argc, char** argv)
{
    // Takes out the flags it knows and lowers argc, so whatever remains is reported as
    // unrecognized.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
