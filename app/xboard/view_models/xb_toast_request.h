#pragma once

#include <chrono>
#include <string>

namespace xbpanel {

enum class XbToastTone { Warning, Info, Success, Error, Neutral };

// The glyphs the panel's logic asks its toasts for; the toast itself draws them.
enum class XbToastIcon { Info, Hourglass, Warning };

// A centred toast as the logic asks for it, with the toast's own defaults.
struct XbToastRequest {
    static constexpr std::chrono::milliseconds kDefaultDuration{3000};
    static constexpr std::chrono::milliseconds kShortDuration{2000};

    std::string message;
    XbToastIcon icon = XbToastIcon::Info;
    XbToastTone tone = XbToastTone::Warning;
    std::chrono::milliseconds duration = kDefaultDuration;

    friend bool operator==(const XbToastRequest&, const XbToastRequest&) = default;
};

// The short form most refusals and failures use.
[[nodiscard]] inline XbToastRequest shortToast(std::string message)
{
    return {std::move(message), XbToastIcon::Info, XbToastTone::Warning,
            XbToastRequest::kShortDuration};
}

} // namespace xbpanel
