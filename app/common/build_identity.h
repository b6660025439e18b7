#pragma once

#include "app/models/common/package_info.h"

#include <string>

namespace common {

// The release this program was built as: the project's version ("0.1.0") and the build number
// that update checks compare, both set by the build rather than written in the code.
[[nodiscard]] std::string appVersion();
[[nodiscard]] long long appBuildNumber();

// The running build as the user agent, the release check and crash reports name it.
[[nodiscard]] models::PackageInfo packageInfoOfThisBuild();

} // namespace common
