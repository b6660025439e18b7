#include "app/xboard/shell/chrome/xb_shell_glyphs.h"

#include "lumiq_ui/icons/glyph_shapes.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace xbpanel {

using lumiq::GlyphRole;
using lumiq::GlyphVertex;
namespace shapes = lumiq::glyph_shapes;

const lumiq::GlyphPtr& xbHomeGlyph()
{
    static const lumiq::GlyphPtr kGlyph = shapes::glyphOf({
        shapes::polyline(GlyphRole::Body,
                         {{4, 10.5, 1}, {12, 4, 1}, {20, 10.5, 1}, {20, 20, 1}, {4, 20, 1}},
                         lumiq::GlyphClosure::Closed),
        shapes::box(GlyphRole::Detail, 10, 14, 14, 20, 0.8),
    });
    return kGlyph;
}

const lumiq::GlyphPtr& xbPublicGlyph()
{
    static const lumiq::GlyphPtr kGlyph = shapes::glyphOf({
        shapes::circle(GlyphRole::Body, 12, 12, 8.5),
        std::make_shared<lumiq::GlyphOval>(GlyphRole::Detail, QRectF(8.6, 3.5, 6.8, 17)),
        shapes::line(GlyphRole::Detail, 4, 9.3, 20, 9.3),
        shapes::line(GlyphRole::Detail, 4, 14.7, 20, 14.7),
    });
    return kGlyph;
}

const lumiq::GlyphPtr& xbPersonGlyph()
{
    static const lumiq::GlyphPtr kGlyph = shapes::glyphOf({
        shapes::circle(GlyphRole::Body, 12, 8, 3.8),
        shapes::polyline(
            GlyphRole::Body,
            {{4.5, 19.5, 1}, {4.5, 17.5, 3.5}, {12, 14, 6}, {19.5, 17.5, 3.5}, {19.5, 19.5, 1}},
            lumiq::GlyphClosure::Closed),
    });
    return kGlyph;
}

const lumiq::GlyphPtr& xbSettingsGlyph()
{
    static const lumiq::GlyphPtr kGlyph = [] {
        // Six teeth: each tooth's two outer corners, then the valley between it and the next.
        std::vector<GlyphVertex> outline;
        constexpr int kTeeth = 6;
        for (int tooth = 0; tooth < kTeeth; ++tooth) {
            const double centre = tooth * 2 * std::numbers::pi / kTeeth;
            for (const auto& [offset, radius] : {std::pair{-0.2, 8.8}, std::pair{0.2, 8.8},
                                                 std::pair{0.32, 6.6}, std::pair{0.72, 6.6}}) {
                const double angle = centre + offset;
                outline.push_back(
                    {12 + radius * std::cos(angle), 12 + radius * std::sin(angle), 0.6});
            }
        }
        return shapes::glyphOf({
            shapes::polyline(GlyphRole::Body, std::move(outline), lumiq::GlyphClosure::Closed),
            shapes::circle(GlyphRole::Detail, 12, 12, 2.8),
        });
    }();
    return kGlyph;
}

} // namespace xbpanel
