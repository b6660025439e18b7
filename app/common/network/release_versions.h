#pragma once

#include <optional>
#include <string>

namespace network {

// -1, 0 or 1 comparing "major[.minor[.patch]][+build]"; throws a CodedFailure
// kReleaseVersionInvalid for a part that is not a decimal integer (a pre-release suffix such as
// "-beta" included).
[[nodiscard]] int compareVersions(const std::string& a, const std::string& b);

// The lower-case digest a SHA256SUMS text gives for the asset, in either sha256sum form
// ("digest  name" or "digest *./name"); the first matching line wins.
[[nodiscard]] std::optional<std::string> checksumForAsset(const std::string& sums,
                                                          const std::string& assetName);

// True when the name is a plain file name that stays inside the folder it is joined to.
[[nodiscard]] bool isPlainFileName(const std::string& name);

} // namespace network
