#pragma once

#include "toolkit/widgets/stateful_component.h"

namespace lumiq {

// The glyph of a bar button. Inside a bar item that took over from another with a different
// glyph it shows the swap: the old glyph shrinking and fading out while its own grows and fades
// in. With the finest glass it also sharpens out of a blur as the item appears.
class BarItemGlyph final : public toolkit::StatefulComponent {
public:
    explicit BarItemGlyph(toolkit::ComponentPtr child, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_child(std::move(child))
    {}

    [[nodiscard]] const toolkit::ComponentPtr& child() const { return m_child; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    toolkit::ComponentPtr m_child;
};

} // namespace lumiq
