#pragma once

#include "toolkit/widgets/stateful_component.h"

#include <QString>

#include <chrono>
#include <functional>

namespace lumiq {

struct SwitchOptions {
    bool value = false;
    // None disables the switch: it ignores taps, drags and keys.
    std::function<void(bool)> onChanged = {};
    QString semanticLabel = {};
};

// The kit's on/off control: a pill track with a round thumb that stretches as it travels,
// grows while pressed and, where glass is on, turns into a small glass lens. It only asks its
// owner for a new value; the thumb then slides to whatever value the owner sets.
class Switch final : public toolkit::StatefulComponent {
public:
    explicit Switch(SwitchOptions options, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_options(std::move(options))
    {}

    [[nodiscard]] const SwitchOptions& options() const { return m_options; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    SwitchOptions m_options;
};

inline constexpr std::chrono::milliseconds kSwitchTravel{300};
inline constexpr std::chrono::milliseconds kSwitchPress{150};
// How long a tapped thumb stays enlarged after the release.
inline constexpr std::chrono::milliseconds kSwitchPressHold{200};

} // namespace lumiq
