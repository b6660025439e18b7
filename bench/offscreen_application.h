#pragma once

#include "bench/benchmark_defaults.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cassert>
#include <vector>

// The GUI application of a toolkit benchmark, made by its main (PELAXON_GUI_BENCHMARK_MAIN).
inline QGuiApplication& offscreenApplication()
{
    assert(qGuiApp && "the benchmark's main makes the application");
    return *static_cast<QGuiApplication*>(qGuiApp);
}

// Runs the benchmarks, with the house defaults (benchmark_defaults.h), with a GUI application on
// the offscreen platform. The application lives on this stack, as the program's does: made
// static, it would outlive Qt's device registry and crash the benchmark at exit.
inline int runGuiBenchmarks(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::vector<char*> arguments = benchmarkArguments(argc, argv);
    int count = int(arguments.size()) - 1;
    QGuiApplication application(count, arguments.data());
    return runBenchmarks(count, arguments.data());
}

#define PELAXON_GUI_BENCHMARK_MAIN()                                                               \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        return runGuiBenchmarks(argc, argv);                                                       \
    }
