#include "lumiq_ui/kit/font_registration.h"
#include "reactive/microtask_queue.h"
#include "tests/support/suite_selection.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    const std::vector<std::string> sources = testsupport::takeSuiteSources(argc, argv);
    // Screens are tested headless unless the caller chose a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    lumiq::registerFontSubstitutions();
    ::testing::InitGoogleTest(&argc, argv);
    if (!testsupport::selectSuiteTests(sources))
        return 1;
    const int result = RUN_ALL_TESTS();
    // A test that drives its screens without turning the event loop leaves what they posted to
    // the microtask queue (the answers to the routes a navigator ends, say) until a later test
    // turns it, and the last one until now: it runs here, so the callers it resumes end and are
    // freed before the program does.
    reactive::MicrotaskQueue::main().drain();
    return result;
}
