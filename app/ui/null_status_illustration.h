#pragma once

#include "lumiq_ui/indicators/empty_illustration.h"

#include <QString>

#include <memory>

namespace ui {

// The artwork of each page's empty state.
enum class NullStatusIllustration {
    Data,
    Logs,
    Proxies,
    Profile,
    Scripts,
    Rules,
    Connections,
    Requests,
    Dns,
    Ntp,
    Sniffer,
    Tun,
    Wifi,
    Icons,
    Fonts,
    Error,
};

// The kit's artwork for the value: its glyph, and the error colour for Error alone. One shared
// object per value, so that repaints compare cheaply.
[[nodiscard]] std::shared_ptr<const lumiq::Illustration>
nullStatusIllustration(NullStatusIllustration value);

// "NullStatusIllustration.dns".
[[nodiscard]] QString nullStatusIllustrationName(NullStatusIllustration value);

} // namespace ui
