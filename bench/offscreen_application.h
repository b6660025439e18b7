#pragma once

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cassert>
#include <string>
#include <vector>

// The GUI application of a toolkit benchmark, made by its main (PELAXON_GUI_BENCHMARK_MAIN).
inline QGuiApplication& offscreenApplication()
{
    assert(qGuiApp && "the benchmark's main makes the application");
    return *static_cast<QGuiApplication*>(qGuiApp);
}

// Runs the benchmarks with a GUI application on the offscreen platform. The application lives
// on this stack, as the program's does: made static, it would outlive Qt's device registry and
// crash the benchmark at exit. Each benchmark is repeated, the repetitions of all of them
// shuffled together, so that one run's ratios between them hold under a changing load; flags
// given on the command line win over these.
inline int runGuiBenchmarks(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static char interleaving[] = "--benchmark_enable_random_interleaving=true";
    static char repetitions[] = "--benchmark_repetitions=5";
    static char aggregatesOnly[] = "--benchmark_report_aggregates_only=true";
    std::vector<char*> arguments{argv[0], interleaving, repetitions, aggregatesOnly};
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    arguments.push_back(nullptr);
    int count = int(arguments.size()) - 1;
    QGuiApplication application(count, arguments.data());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

#define PELAXON_GUI_BENCHMARK_MAIN()                                                               \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        return runGuiBenchmarks(argc, argv);                                                       \
    }
