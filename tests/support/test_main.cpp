/*
 * Strips the sources argument before GoogleTest parses argv, then sets the filter before any test
 * runs.
 */
#include "tests/support/suite_selection.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    const std::vector<std::string> sources = testsupport::takeSuiteSources(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    if (!testsupport::selectSuiteTests(sources))
        return 1;
    return RUN_ALL_TESTS();
}
