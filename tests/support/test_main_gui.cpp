#include "lumiq_ui/font_registration.h"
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
    return RUN_ALL_TESTS();
}
