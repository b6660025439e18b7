#include "app/models/common/traffic_show.h"

#include <array>
#include <cstdio>

namespace models {

TrafficShow TrafficShow::fromBytes(double bytes)
{
    static constexpr std::array<const char*, 5> kUnitNames{"B", "KB", "MB", "GB", "TB"};
    double value = bytes;
    std::size_t unit = 0;
    while (value >= 1024 && unit + 1 < kUnitNames.size()) {
        value /= 1024;
        ++unit;
    }
    char buffer[64];
    const int length = std::snprintf(buffer, sizeof buffer, "%.1f", value);
    std::string text(buffer, static_cast<std::size_t>(length));
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
    }
    return {std::move(text), kUnitNames[unit]};
}

} // namespace models
