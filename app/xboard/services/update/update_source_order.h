#pragma once

#include "xboard_sdk/api/models/content_models.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace xbpanel {

// Puts a group of mirrors in random order, so that users of one region spread over its mirrors.
using MirrorShuffle = std::function<void(std::vector<std::string>&)>;

[[nodiscard]] MirrorShuffle randomMirrorShuffle();

// The offered build's usable download addresses, each once, in the order to try them: with a
// known region (the user's country when it is one, else the build's own), that region's
// mirrors first, then the other region's, then those of no region, each group shuffled;
// otherwise in the build's order.
[[nodiscard]] std::vector<std::string>
orderDownloadSources(const xboard::AppUpdateModel& update, std::optional<std::string> countryCode,
                     const MirrorShuffle& shuffle = randomMirrorShuffle());

} // namespace xbpanel
