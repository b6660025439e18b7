#pragma once

#include "app/models/common/stored_item.h"
#include "app/models/models_codes.h"
#include "app/models/record/coded_exception.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace models {

// A text that is not an icon set document; the message is one of the fixed reasons.
class IconSetFormatError final : public records::CodedException {
public:
    explicit IconSetFormatError(const std::string& message)
        : CodedException(message, models::codes::kIconSetFormat, message, std::nullopt)
    {}
};

struct IconSetDocument {
    std::string name;
    std::vector<IconSetIcon> icons;
    friend bool operator==(const IconSetDocument&, const IconSetDocument&) = default;
};

// Reads {"name", "icons": [{"name", "url"}, ...]}, keeping the icons with an http(s)
// address that has a host, each address once. Throws the JSON parser's error for text that
// is not JSON, and IconSetFormatError "Not an icon set" or "An icon set without icons".
[[nodiscard]] IconSetDocument parseIconSet(std::string_view text);

// The form in which a group or proxy name is compared with icon names: lower-cased, with
// everything but ASCII letters and digits removed.
[[nodiscard]] std::string iconMatchKey(std::string_view name);

} // namespace models
