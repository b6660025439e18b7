/*
 * Runs the benchmarks without an application object, leaving the closing null pointer out of the
 * count.
 */
#include "bench/benchmark_defaults.h"

int main(int argc, char** argv)
{
    std::vector<char*> arguments = benchmarkArguments(argc, argv);
    return runBenchmarks(int(arguments.size()) - 1, arguments.data());
}
