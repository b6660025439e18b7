/*
 * Formats transfer rates and delays as short figures for display.
 */
#include "app/xboard/view_models/rate_text.h"

#include <cmath>
#include <cstdio>

namespace xbpanel {

XbRateText formatBitRate(double bytesPerSecond)
{
    // Decimal units: 125000 bytes per second are 1000 kilobits and read "1.0" Mbps.
    const double kilobits = bytesPerSecond * 8.0 / 1000.0;
    // Negated so that NaN reads "0" along with zero and negative rates.
    if (!(kilobits > 0.0))
        return {"0", "Kbps"};
    if (kilobits < 1000.0)
        return {std::to_string(std::llround(kilobits)), "Kbps"};
    const double megabits = kilobits / 1000.0;
    if (megabits >= 100.0)
        return {std::to_string(std::llround(megabits)), "Mbps"};
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", megabits);
    return {text, "Mbps"};
}

std::string formatLatency(long long milliseconds)
{
    return std::to_string(milliseconds / 4);
}

} // namespace xbpanel
