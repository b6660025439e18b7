#pragma once

#include "lumiq_ui/icons/glyph.h"

#include "toolkit/widgets/stateless_component.h"

namespace lumiq {

// The round mark on a selected item: a primary disc with the glyph in its centre, 6 smaller
// than the disc; tonal, a pale disc under a primary glyph.
class SelectionBadge final : public toolkit::StatelessComponent {
public:
    SelectionBadge(double size, GlyphPtr glyph, bool tonal = false, toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_size(size), m_glyph(std::move(glyph)),
          m_tonal(tonal)
    {}

    [[nodiscard]] const GlyphPtr& glyph() const { return m_glyph; }
    [[nodiscard]] bool tonal() const { return m_tonal; }
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    double m_size;
    GlyphPtr m_glyph;
    bool m_tonal;
};

} // namespace lumiq
