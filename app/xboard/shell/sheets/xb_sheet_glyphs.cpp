#include "app/xboard/shell/sheets/xb_sheet_glyphs.h"

#include "lumiq_ui/icons/glyph_shapes.h"

#include <vector>

namespace xbpanel {

const lumiq::GlyphPtr& xbErrorOutlineGlyph()
{
    static const lumiq::GlyphPtr kGlyph = lumiq::glyph_shapes::glyphOf({
        std::make_shared<lumiq::GlyphCircle>(lumiq::GlyphRole::Body, 12, 12, 9),
        std::make_shared<lumiq::GlyphPolyline>(lumiq::GlyphRole::Line,
                                               std::vector<lumiq::GlyphVertex>{{12, 7.5}, {12, 13}},
                                               lumiq::GlyphClosure::Open),
        std::make_shared<lumiq::GlyphCircle>(lumiq::GlyphRole::Detail, 12, 16.3, 1.1,
                                             lumiq::GlyphFill::Solid),
    });
    return kGlyph;
}

const lumiq::GlyphPtr& xbCheckCircleGlyph()
{
    static const lumiq::GlyphPtr kGlyph = lumiq::glyph_shapes::glyphOf({
        std::make_shared<lumiq::GlyphCircle>(lumiq::GlyphRole::Body, 12, 12, 9),
        std::make_shared<lumiq::GlyphPolyline>(
            lumiq::GlyphRole::Line,
            std::vector<lumiq::GlyphVertex>{{8, 12.3}, {10.8, 15}, {16, 9.5}},
            lumiq::GlyphClosure::Open),
    });
    return kGlyph;
}

} // namespace xbpanel
