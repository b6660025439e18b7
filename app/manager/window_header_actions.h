#pragma once

#include "app/plugins/window/window_caption_controller.h"

#include "lumiq_ui/icons/glyph.h"
#include "toolkit/foundation/value_notifier.h"
#include "toolkit/widgets/stateless_component.h"

#include <functional>

namespace manager {

struct WindowHeaderCallbacks {
    std::function<void()> onPin;
    std::function<void()> onMinimize;
    // Maximise, restore, or leave full screen.
    std::function<void()> onMaximize;
    std::function<void()> onClose;
};

// The caption buttons at the right end of the window's header bar: pin, minimise, maximise or
// restore, and close. They mirror the caption state and only call back into the bar, which owns
// the window operations; the bar's button theme sizes and colours them. The caption state must
// outlive the row.
class WindowHeaderActions final : public toolkit::StatelessComponent {
public:
    WindowHeaderActions(toolkit::ValueNotifier<plugins::WindowCaptionState>& caption,
                        WindowHeaderCallbacks callbacks)
        : m_caption(caption), m_callbacks(std::move(callbacks))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

    static constexpr double kPinIconSize = 16;

private:
    toolkit::ValueNotifier<plugins::WindowCaptionState>& m_caption;
    WindowHeaderCallbacks m_callbacks;
};

// A pushpin whose needle points to the lower left; filled while the window is pinned.
[[nodiscard]] const lumiq::GlyphPtr& pinGlyph();

} // namespace manager
