#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace common {

// Response headers as received: names in any case, in order, a name possibly repeated.
using HeaderPairs = std::vector<std::pair<std::string, std::string>>;

// What a subscription download tells about itself besides its body.
struct SubscriptionHeaders {
    // The file name the download offers; none without a usable "content-disposition".
    std::optional<std::string> fileName;
    // Every "subscription-userinfo" value joined with ";", so that a later figure wins over an
    // earlier one as within one value; none without the header.
    std::optional<std::string> userInfo;
    // Headers that were ignored, for the caller to log.
    std::vector<std::string> warnings;
};

// Values the HTTP layer has already joined ("a=1; b=2, a=3") are split again at commas,
// which no figure contains. A repeated or malformed "content-disposition" is ignored with a
// warning when the profile has a label, since the label then does not depend on it; without
// a label it throws MalformedHeaderValue naming the header.
[[nodiscard]] SubscriptionHeaders readSubscriptionHeaders(const HeaderPairs& headers,
                                                          bool profileHasLabel);

} // namespace common
