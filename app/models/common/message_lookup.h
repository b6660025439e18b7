#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace models {

// The localized text of a message key in the current language ("cache" → "Cache"). The
// catalogs live above the models, so records that show localized words are handed one.
using MessageLookup = std::function<std::string(std::string_view key)>;

} // namespace models
