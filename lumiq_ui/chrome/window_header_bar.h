#pragma once

#include "lumiq_ui/controls/button_theme.h"

#include "toolkit/widgets/stateless_component.h"

#include <QSizeF>

#include <functional>
#include <memory>
#include <optional>

namespace lumiq {

class ThemeData;

struct WindowHeaderBarOptions {
    // Hands the window to the platform, which moves it with the pointer: called when a pan
    // starts on the bar's free area.
    std::function<void()> onStartDragging = {};
    std::function<void()> onDoubleTap = {};
    // None is an opaque bar on the surface colour; otherwise the control fill at this opacity
    // over a transparent surface, so that a backdrop drawn behind the window shows through.
    std::optional<double> backgroundOpacity = {};
    // The window's caption buttons, laid at the bar's right edge as tall as the bar. Icon buttons
    // in it are styled as caption buttons.
    toolkit::ComponentPtr actions = {};
};

// The strip that replaces the system's title bar: a drag area over the whole bar that moves
// the window, the caption buttons at the right, and a hairline along the bottom.
class WindowHeaderBar final : public toolkit::StatelessComponent {
public:
    explicit WindowHeaderBar(WindowHeaderBarOptions options, toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_options(std::move(options))
    {}

    [[nodiscard]] const WindowHeaderBarOptions& options() const { return m_options; }
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

    static constexpr double kHeight = 32.0;
    // Every caption button has exactly this size, whatever the text scale or density.
    static constexpr QSizeF kCaptionButtonSize{46.0, 32.0};

private:
    WindowHeaderBarOptions m_options;
};

// The button styles of the caption buttons under a theme: square, unpadded, 46 × 32, on-surface
// icons over a faint state overlay and no press animation. Made once per theme.
[[nodiscard]] std::shared_ptr<const ButtonThemeData> captionButtonThemeOf(const ThemeData& theme);

} // namespace lumiq
