#pragma once

#include <QCoreApplication>

// The one application object of a benchmark without a GUI, made on first use.
inline QCoreApplication& coreApplication()
{
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}
