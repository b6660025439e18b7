#pragma once

#include "app/models/record/json_codec.h"

#include <string>

namespace models {

// Bytes transferred: a current rate or a running total. The core may send integers or
// floating-point numbers; both are held as they come.
struct Traffic {
    double up = 0;
    double down = 0;

    // "up" and "down", absent or null giving 0; a non-number throws.
    [[nodiscard]] static Traffic fromJson(const records::Json& json);
    // Whole numbers are written as integers.
    [[nodiscard]] records::Json toJson() const;
    [[nodiscard]] std::string toString() const;
    [[nodiscard]] std::size_t hash() const;
    friend bool operator==(const Traffic&, const Traffic&) = default;
};

} // namespace models
