#pragma once

#include "lumiq_ui/chrome/navigation_dock.h"
#include "lumiq_ui/chrome/navigation_dock_lens_tint.h"

#include "toolkit/painting/text_style.h"
#include "toolkit/widgets/stateful_component.h"

#include <functional>

namespace lumiq {

struct DockItemOptions {
    NavigationDockDestination destination;
    bool selected = false;
    int index = 0;
    LensPart part = LensPart::Both;
    LensTintMotion motion;
    double lensWidth = 0.0;
    toolkit::TextStyle labelStyle;
    double labelHeight = 0.0;
    // The label does not fit its slot: a long press shows it whole.
    bool truncated = false;
    std::function<void()> onTap;
};

// One destination of the dock: its glyph over its label, split at the lens. The copy that draws
// what lies under a lifted glass lens (part Inside) is decoration only; every other copy can be
// focused, activated from the keyboard and tapped by assistive technology.
class DockItem final : public toolkit::StatefulComponent {
public:
    explicit DockItem(DockItemOptions options) : m_options(std::move(options)) {}

    [[nodiscard]] const DockItemOptions& options() const { return m_options; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    DockItemOptions m_options;
};

} // namespace lumiq
