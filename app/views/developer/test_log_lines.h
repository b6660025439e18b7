#pragma once

#include <random>
#include <string>

namespace views::developer {

// A test log line's filler: 20 to 200 characters, each at even odds a letter or digit or a
// CJK ideograph (U+4E00 to U+9FA5), in UTF-8.
[[nodiscard]] std::string randomLogText(std::mt19937& random);

} // namespace views::developer
