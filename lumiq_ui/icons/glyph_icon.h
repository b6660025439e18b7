#pragma once

#include "lumiq_ui/icons/glyph.h"

#include "toolkit/painting/color.h"
#include "toolkit/widgets/stateless_component.h"

#include <optional>

namespace lumiq {

// What a glyph icon sets itself; the rest comes from the icon theme.
struct GlyphIconOptions {
    std::optional<double> fill = {};
    std::optional<double> size = {};
    std::optional<toolkit::Color> color = {};

    bool operator==(const GlyphIconOptions&) const = default;
};

// A glyph placed in a square box. What it does not set comes from the ambient icon theme: the
// colour (at the theme's opacity), the size (else 24) and the fill (else 0). Directional glyphs
// are mirrored in right-to-left text.
class GlyphIcon final : public toolkit::StatelessComponent {
public:
    explicit GlyphIcon(GlyphPtr glyph, GlyphIconOptions options = {}, toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_glyph(std::move(glyph)), m_options(options)
    {}

    [[nodiscard]] const GlyphPtr& glyph() const { return m_glyph; }
    [[nodiscard]] const GlyphIconOptions& options() const { return m_options; }
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    GlyphPtr m_glyph;
    GlyphIconOptions m_options;
};

// The check mark trailing a selected entry: filled, 24 units, in the scheme's primary colour.
class SelectionCheck final : public toolkit::StatelessComponent {
public:
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;
};

} // namespace lumiq
