/*
 * Turns the version and build number set by the build into values, and gathers them with the fixed
 * names into one record.
 */
#include "app/common/build_identity.h"

namespace common {

std::string appVersion()
{
    return PELAXON_VERSION;
}

long long appBuildNumber()
{
    return PELAXON_BUILD_NUMBER;
}

models::PackageInfo packageInfoOfThisBuild()
{
    return {.appName = "Ombrel",
            .packageName = "pelaxon",
            .version = appVersion(),
            .buildNumber = std::to_string(appBuildNumber())};
}

} // namespace common
