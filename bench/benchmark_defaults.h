#pragma once

#include <vector>

// The command line every benchmark program runs with: the program's name, the house defaults,
// then the flags given, which win because the last of a flag counts. The defaults repeat each
// benchmark five times with the repetitions of all of them shuffled together, so that one run's
// ratios hold under a changing load; warm each one up first, so that no figure comes from a cold
// first pass; and report the aggregates. The first repetition settles the iteration count and
// the others reuse it, so every measured repetition runs the same number of iterations. The
// returned vector ends with a null pointer, as argv does.
std::vector<char*> benchmarkArguments(int argc, char** argv);

// Runs the benchmarks on a command line from benchmarkArguments (which an application object may
// have taken its own flags out of); returns the exit code.
int runBenchmarks(int argc, char** argv);
