#include "app/xboard/pages/orders/order_glyphs.h"

#include "app/xboard/widgets/xb_feedback_glyphs.h"

#include "lumiq_ui/icons/glyph_shapes.h"

namespace xbpanel {

namespace {

using lumiq::GlyphRole;
namespace shapes = lumiq::glyph_shapes;

lumiq::GlyphPtr orderClockGlyph()
{
    static const lumiq::GlyphPtr kGlyph = shapes::glyphOf({
        shapes::circle(GlyphRole::Body, 12, 12, 9),
        shapes::polyline(GlyphRole::Line, {{12, 7}, {12, 12, 0.5}, {15.5, 14}}),
    });
    return kGlyph;
}

lumiq::GlyphPtr orderHourglassGlyph()
{
    static const lumiq::GlyphPtr kGlyph = shapes::glyphOf({
        shapes::line(GlyphRole::Line, 6, 3.5, 18, 3.5),
        shapes::line(GlyphRole::Line, 6, 20.5, 18, 20.5),
        shapes::polyline(GlyphRole::Line,
                         {{7.5, 3.5}, {7.5, 7, 2}, {12, 12}, {16.5, 17, 2}, {16.5, 20.5}}),
        shapes::polyline(GlyphRole::Line,
                         {{16.5, 3.5}, {16.5, 7, 2}, {12, 12}, {7.5, 17, 2}, {7.5, 20.5}}),
    });
    return kGlyph;
}

lumiq::GlyphPtr orderCancelledGlyph()
{
    static const lumiq::GlyphPtr kGlyph = shapes::glyphOf({
        shapes::circle(GlyphRole::Body, 12, 12, 9),
        shapes::line(GlyphRole::Detail, 9, 9, 15, 15),
        shapes::line(GlyphRole::Detail, 15, 9, 9, 15),
    });
    return kGlyph;
}

lumiq::GlyphPtr orderCheckCircleGlyph()
{
    static const lumiq::GlyphPtr kGlyph = shapes::glyphOf({
        shapes::circle(GlyphRole::Body, 12, 12, 9),
        shapes::polyline(GlyphRole::Detail, {{8, 12.5}, {10.8, 15.2, 0.4}, {16, 9.5}}),
    });
    return kGlyph;
}

lumiq::GlyphPtr orderVerifiedGlyph()
{
    static const lumiq::GlyphPtr kGlyph = shapes::glyphOf({
        shapes::polyline(GlyphRole::Body,
                         {{12, 2.5, 1},    {14.6, 4.4, 1},  {17.8, 4.4, 1},  {18.8, 7.5, 1},
                          {21.4, 9.4, 1},  {20.4, 12.4, 1}, {21.4, 15.4, 1}, {18.8, 17.3, 1},
                          {17.8, 20.4, 1}, {14.6, 20.4, 1}, {12, 22.3, 1},   {9.4, 20.4, 1},
                          {6.2, 20.4, 1},  {5.2, 17.3, 1},  {2.6, 15.4, 1},  {3.6, 12.4, 1},
                          {2.6, 9.4, 1},   {5.2, 7.5, 1},   {6.2, 4.4, 1},   {9.4, 4.4, 1}},
                         lumiq::GlyphClosure::Closed),
        shapes::polyline(GlyphRole::Detail, {{8.2, 12.6}, {10.8, 15.1, 0.4}, {15.8, 9.8}}),
    });
    return kGlyph;
}

} // namespace

lumiq::GlyphPtr xbOrderGlyph(XbOrderGlyph glyph)
{
    switch (glyph) {
    case XbOrderGlyph::Clock:
        return orderClockGlyph();
    case XbOrderGlyph::Hourglass:
        return orderHourglassGlyph();
    case XbOrderGlyph::Cancelled:
        return orderCancelledGlyph();
    case XbOrderGlyph::CheckCircle:
        return orderCheckCircleGlyph();
    case XbOrderGlyph::Verified:
        return orderVerifiedGlyph();
    case XbOrderGlyph::CloudOff:
        return xbCloudOffGlyph();
    }
    return orderClockGlyph();
}

lumiq::GlyphPtr xbCopyGlyph()
{
    static const lumiq::GlyphPtr kGlyph = shapes::glyphOf({
        shapes::box(GlyphRole::Body, 8.5, 8, 19.5, 20.5, 2),
        shapes::polyline(GlyphRole::Line, {{15.5, 4.5}, {5.5, 4.5, 1.5}, {5.5, 16.5}}),
    });
    return kGlyph;
}

lumiq::GlyphPtr xbPaymentGlyph()
{
    static const lumiq::GlyphPtr kGlyph = shapes::glyphOf({
        shapes::box(GlyphRole::Body, 3, 5.5, 21, 18.5, 2),
        shapes::line(GlyphRole::Detail, 3, 9.5, 21, 9.5),
        shapes::line(GlyphRole::Detail, 6.5, 14.5, 10.5, 14.5),
    });
    return kGlyph;
}

lumiq::GlyphPtr xbCloseGlyph()
{
    static const lumiq::GlyphPtr kGlyph = shapes::glyphOf({
        shapes::line(GlyphRole::Line, 6.5, 6.5, 17.5, 17.5),
        shapes::line(GlyphRole::Line, 17.5, 6.5, 6.5, 17.5),
    });
    return kGlyph;
}

lumiq::GlyphPtr xbRadioGlyph()
{
    static const lumiq::GlyphPtr kGlyph = shapes::glyphOf({
        shapes::circle(GlyphRole::Line, 12, 12, 8.5),
    });
    return kGlyph;
}

} // namespace xbpanel
