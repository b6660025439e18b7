#include "app/common/build_identity.h"

#include <gtest/gtest.h>

namespace common {
namespace {

// The expectations come from the build files, as the program's own identity must.
TEST(BuildIdentity, NamesTheVersionAndBuildNumberTheProgramWasBuiltWith)
{
    EXPECT_EQ(appVersion(), PELAXON_EXPECTED_VERSION);
    EXPECT_EQ(appBuildNumber(), PELAXON_EXPECTED_BUILD_NUMBER);
    const models::PackageInfo info = packageInfoOfThisBuild();
    EXPECT_EQ(info.version, PELAXON_EXPECTED_VERSION);
    EXPECT_EQ(info.buildNumber, std::to_string(PELAXON_EXPECTED_BUILD_NUMBER));
    EXPECT_EQ(info.appName, "Ombrel");
}

} // namespace
} // namespace common
