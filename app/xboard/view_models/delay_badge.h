#pragma once

#include <optional>
#include <string>

namespace xbpanel {

// What a node row shows for the node's delay.
struct XbDelayBadge {
    enum class Kind {
        // Being measured.
        Measuring,
        // Never measured: a button that starts a test.
        TestButton,
        Figure,
    };
    enum class Tone { Timeout, Slow, Fast };

    Kind kind = Kind::TestButton;
    // "超时" or the figure with " ms"; empty unless `kind` is `Figure`.
    std::string text;
    Tone tone = Tone::Fast;

    bool operator==(const XbDelayBadge&) const = default;
};

// The tone follows the measured delay, not the quartered figure: 640 ms reads "160 ms" yet is slow.
[[nodiscard]] XbDelayBadge delayBadgeOf(std::optional<long long> delayMs, bool measuring);

// The colours of the tones (ARGB).
[[nodiscard]] unsigned int delayToneColor(XbDelayBadge::Tone tone);

} // namespace xbpanel
