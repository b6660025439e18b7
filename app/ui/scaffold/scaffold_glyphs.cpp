/*
 * Defines the page frame's glyphs as circles and polylines, each built on the first call and kept
 * in a function-local static, so later calls return the same glyph.
 */
#include "app/ui/scaffold/scaffold_glyphs.h"

#include "lumiq_ui/icons/glyph_shapes.h"

#include <vector>

namespace ui {
namespace {

using lumiq::GlyphCircle;
using lumiq::GlyphPolyline;
using lumiq::GlyphRole;
using lumiq::glyph_shapes::glyphOf;
using V = std::vector<lumiq::GlyphVertex>;

lumiq::GlyphShapePtr stroke(V points)
{
    return std::make_shared<GlyphPolyline>(GlyphRole::Line, std::move(points));
}

} // namespace

lumiq::GlyphPtr searchGlyph()
{
    // The handle starts on the ring itself: along the diagonal, 10.3 + 6.9 × 0.7071 is about
    // 15.18.
    static const lumiq::GlyphPtr kGlyph =
        glyphOf({std::make_shared<GlyphCircle>(GlyphRole::Line, 10.3, 10.3, 6.9),
                 stroke({{15.18, 15.18}, {20.6, 20.6}})},
                false);
    return kGlyph;
}

lumiq::GlyphPtr closeGlyph()
{
    static const lumiq::GlyphPtr kGlyph =
        glyphOf({stroke({{6, 6}, {18, 18}}), stroke({{18, 6}, {6, 18}})}, false);
    return kGlyph;
}

lumiq::GlyphPtr sortGlyph()
{
    // The three bars share their left end at 4 and shorten downwards, with lengths of 16, 11 and
    // 6.
    static const lumiq::GlyphPtr kGlyph = glyphOf(
        {stroke({{4, 7}, {20, 7}}), stroke({{4, 12}, {15, 12}}), stroke({{4, 17}, {10, 17}})},
        true);
    return kGlyph;
}

lumiq::GlyphPtr backGlyph(lumiq::TargetPlatform platform)
{
    // Both shapes are built on the first call whatever the platform, so the choice below is made
    // afresh on each call.
    static const lumiq::GlyphPtr kChevron =
        glyphOf({stroke({{15.25, 5.5}, {8.75, 12, 0.4}, {15.25, 18.5}})}, true);
    static const lumiq::GlyphPtr kArrow = glyphOf(
        {stroke({{5, 12}, {19, 12}}), stroke({{11.5, 5.5}, {5, 12, 0.4}, {11.5, 18.5}})}, true);
    const bool apple =
        platform == lumiq::TargetPlatform::IOS || platform == lumiq::TargetPlatform::MacOS;
    return apple ? kChevron : kArrow;
}

lumiq::GlyphPtr titleMenuChevronGlyph()
{
    static const lumiq::GlyphPtr kGlyph =
        glyphOf({stroke({{5.5, 8.75}, {12, 15.25, 0.4}, {18.5, 8.75}})}, true);
    return kGlyph;
}

lumiq::GlyphPtr moreGlyph()
{
    const auto dot = [](double y) {
        return std::make_shared<GlyphCircle>(GlyphRole::Line, 12, y, 1.65, lumiq::GlyphFill::Solid);
    };
    // The dots are 7.8 apart around the centre at 12, and with their radius they reach from 2.55
    // to 21.45.
    static const lumiq::GlyphPtr kGlyph = glyphOf({dot(4.2), dot(12), dot(19.8)}, false);
    return kGlyph;
}

} // namespace ui
