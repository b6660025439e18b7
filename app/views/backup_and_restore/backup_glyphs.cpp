/*
 * Draws the backup page's icons from paths, lines and boxes. Each function builds its glyph on the
 * first call, keeps it in a local static and returns a reference to that same object afterwards,
 * so callers share one glyph and nothing is built again on a rebuild. Coordinates run from 2.5 to
 * 21.5, with y growing downwards.
 */
#include "app/views/backup_and_restore/backup_glyphs.h"

#include "lumiq_ui/icons/glyph_shapes.h"

namespace views::backup_and_restore {
namespace {

using namespace lumiq::glyph_shapes;

using lumiq::GlyphClosure;
using lumiq::GlyphFill;
using lumiq::GlyphPtr;
using lumiq::GlyphRole;

// The body role goes to the main outline of each glyph, the detail role to the marks added to it.
constexpr GlyphRole kBackupBody = GlyphRole::Body;
constexpr GlyphRole kBackupDetail = GlyphRole::Detail;

// The outline of a cloud, shared by the server glyphs.
const char* const kBackupCloud = "M7 18.5 C4.2 18.5 2.5 16.6 2.5 14.3 C2.5 12 4.2 10.4 6.3 10.2 "
                                 "C6.9 7.2 9.2 5.5 12 5.5 C15.2 5.5 17.3 7.7 17.7 10.4 "
                                 "C19.9 10.6 21.5 12.3 21.5 14.5 C21.5 16.7 19.8 18.5 17.4 18.5 Z";

} // namespace

const GlyphPtr& unboundServerGlyph()
{
    // A cloud struck through.
    static const GlyphPtr glyph =
        glyphOf({path(kBackupBody, kBackupCloud), line(kBackupDetail, 4, 3.5, 20, 21.5)});
    return glyph;
}

// The check spans x 9 to 15.2 and y 10.8 to 15, which keeps it inside the cloud's outline.
const GlyphPtr& serverGlyph()
{
    // A cloud with a check inside.
    static const GlyphPtr glyph =
        glyphOf({path(kBackupBody, kBackupCloud),
                 polyline(kBackupDetail, {{9, 12.8, 0.4}, {11.2, 15, 0.4}, {15.2, 10.8, 0.4}})});
    return glyph;
}

// The fold repeats the sheet's points (14.5, 2.5) and (19, 7), so moving the cut corner means
// changing both polylines. The track's two dashes and its box are centred on x 10.
const GlyphPtr& archiveFileGlyph()
{
    // A sheet with a folded corner and a zip track.
    static const GlyphPtr glyph =
        glyphOf({polyline(kBackupBody,
                          {{5, 2.5, 2}, {14.5, 2.5, 0}, {19, 7, 0}, {19, 21.5, 2}, {5, 21.5, 2}},
                          GlyphClosure::Closed),
                 polyline(kBackupDetail, {{14.5, 2.5, 0}, {14.5, 7, 0}, {19, 7, 0}}),
                 line(kBackupDetail, 10, 6, 10, 8), line(kBackupDetail, 10, 10, 10, 12),
                 box(kBackupDetail, 8.5, 14, 11.5, 18, 1)});
    return glyph;
}

// An arrow rising out of a tray: the tip is at y 3.5 and the wings end 5 lower, at 8.5.
const GlyphPtr& uploadGlyph()
{
    static const GlyphPtr glyph = glyphOf(
        {polyline(kBackupBody, {{3.5, 15, 0}, {3.5, 20.5, 1.5}, {20.5, 20.5, 1.5}, {20.5, 15, 0}}),
         line(kBackupDetail, 12, 16, 12, 3.5),
         polyline(kBackupDetail, {{7, 8.5, 0.4}, {12, 3.5, 0.4}, {17, 8.5, 0.4}})});
    return glyph;
}

// The same tray as in uploadGlyph, so change both together. Here the tip is at y 16 and the wings
// end 5 higher, at 11.
const GlyphPtr& downloadGlyph()
{
    static const GlyphPtr glyph = glyphOf(
        {polyline(kBackupBody, {{3.5, 15, 0}, {3.5, 20.5, 1.5}, {20.5, 20.5, 1.5}, {20.5, 15, 0}}),
         line(kBackupDetail, 12, 3.5, 12, 16),
         polyline(kBackupDetail, {{7, 11, 0.4}, {12, 16, 0.4}, {17, 11, 0.4}})});
    return glyph;
}

// The second open line is the first one moved down by 4, and the dot sits at the centre of the
// closed shape, (12, 8).
const GlyphPtr& restoreStrategyGlyph()
{
    // Two layers, the upper one laid over the lower.
    static const GlyphPtr glyph =
        glyphOf({polyline(kBackupBody, {{12, 3, 0.6}, {21, 8, 0.6}, {12, 13, 0.6}, {3, 8, 0.6}},
                          GlyphClosure::Closed),
                 polyline(kBackupDetail, {{3, 12.5, 0.6}, {12, 17.5, 0.6}, {21, 12.5, 0.6}}),
                 polyline(kBackupDetail, {{3, 16.5, 0.6}, {12, 21.5, 0.6}, {21, 16.5, 0.6}}),
                 circle(kBackupDetail, 12, 8, 1, GlyphFill::Solid)});
    return glyph;
}

} // namespace views::backup_and_restore
