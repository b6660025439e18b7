#pragma once

#include "lumiq_ui/icons/glyph.h"

#include "toolkit/widgets/stateful_component.h"

namespace lumiq {

// A glyph that fills in over 350 ms with a short pop of scale when it becomes selected, and
// empties again without a pop when deselected. Size and colour come from the icon theme. Its
// animations follow the ticker mode above it.
class AnimatedGlyph final : public toolkit::StatefulComponent {
public:
    AnimatedGlyph(GlyphPtr glyph, bool selected, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_glyph(std::move(glyph)), m_selected(selected)
    {}

    [[nodiscard]] const GlyphPtr& glyph() const { return m_glyph; }
    [[nodiscard]] bool selected() const { return m_selected; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    GlyphPtr m_glyph;
    bool m_selected;
};

} // namespace lumiq
