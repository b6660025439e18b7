#pragma once

#include "toolkit/widgets/stateless_component.h"

namespace lumiq {

// The symbols of the window's own caption buttons.
enum class CaptionGlyph { Minimize, Maximize, Restore, Close };

// A caption symbol as one-pixel line art in a 10 × 10 box, its strokes on whole pixels; in the
// icon theme's colour, else the scheme's on-surface.
class CaptionIcon final : public toolkit::StatelessComponent {
public:
    explicit CaptionIcon(CaptionGlyph glyph, toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_glyph(glyph)
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    CaptionGlyph m_glyph;
};

} // namespace lumiq
