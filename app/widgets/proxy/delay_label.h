#pragma once

#include "lumiq_ui/hct/argb.h"

#include <cstdint>
#include <string>

namespace l10n {
class AppLocalizations;
}

namespace lumiq {
struct ColorScheme;
}

namespace widgets {

// The latency shown on a proxy card: "Timeout" for -1, "Failed" for any other value below 1,
// else the milliseconds followed by " ms".
[[nodiscard]] std::string delayText(std::int64_t delay, const l10n::AppLocalizations& messages);

// Its colour: the scheme's error colour for a failed test (0 included: it reads "Failed"),
// success up to 599 ms and warning from 600 ms, so slow proxies stand out at a glance.
[[nodiscard]] lumiq::Argb delayColor(const lumiq::ColorScheme& scheme, std::int64_t delay);

} // namespace widgets
