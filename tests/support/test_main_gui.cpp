#include "lumiq_ui/font_registration.h"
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
    // A headless view that ends tells the waiters of its routes from a microtask, and no event
    // loop turns after the last test: what it posted runs here, so the frames it resumes are
    // freed before the program ends.
    reactive::MicrotaskQueue::main().drain();
    return result;
}
