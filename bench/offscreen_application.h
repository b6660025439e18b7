#pragma once

#include <QGuiApplication>

// The one GUI application of a toolkit benchmark, on the offscreen platform, made on first use.
inline QGuiApplication& offscreenApplication()
{
    static int argc = 1;
    static char name[] = "toolkit_bench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    return app;
}
