/*
 * Works out where a scrollbar's thumb and track lie for the latest scroll metrics, tells which
 * points hit them, and paints the thumb. Painting and hit tests both take their rectangles from
 * rectsFor(), so they agree on one placement. The box size comes from the last paint(), so before
 * the first one there is no thumb and nothing is hit.
 */
#include "toolkit/widgets/scrollbar_painter.h"

#include "toolkit/painting/canvas.h"
#include "toolkit/painting/rounded_path.h"

#include <algorithm>

namespace toolkit {

namespace {

// A thumb smaller than this in either direction is grown to it for touch hits, but not for
// painting.
constexpr double kScrollbarTouchTarget = 48.0;

} // namespace

// With a box of 200, no insets, a range of 0 to 600, a viewport of 200 and pixels at 300, the
// fraction is 0.5 and 200 of 800 shows. The thumb is 0.25 * 200 = 50 long and starts at 0.5 * (200
// - 50) = 75.
ScrollbarThumbPlacement placeScrollbarThumb(const ScrollMetrics& metrics, double boxExtent,
                                            double leadingInset, double trailingInset,
                                            double minLength)
{
    const double insets = leadingInset + trailingInset;
    const double track = std::max(boxExtent - insets, 0.0);
    const double range = metrics.maxScrollExtent - metrics.minScrollExtent;
    // Overscrolled pixels are held at the ends, and content without a range gives 0 instead of a
    // division by zero.
    double fraction = range > 0.0
                          ? std::clamp((metrics.pixels - metrics.minScrollExtent) / range, 0.0, 1.0)
                          : 0.0;
    // The insets come off both the content and the part that shows: with insets of 20 in all, the
    // example above gives 180 / 780.
    const double total = range + metrics.viewportDimension - insets;
    const double shown =
        total > 0.0 ? std::clamp((metrics.extentInside() - insets) / total, 0.0, 1.0) : 1.0;
    // The track is the last bound and wins over `minLength`: on a track of 10 a least length of 18
    // gives 10, so `track - length` below cannot go negative.
    const double length = std::clamp(std::max(minLength, shown * track), 0.0, track);
    if (isReversed(metrics.axisDirection))
        fraction = 1.0 - fraction;
    return {leadingInset + fraction * (track - length), length};
}

void ScrollbarPainter::setColor(Color color)
{
    set(m_color, color);
}
void ScrollbarPainter::setThickness(double thickness)
{
    set(m_thickness, thickness);
}
void ScrollbarPainter::setFadeOpacity(double opacity)
{
    set(m_fadeOpacity, opacity);
}
void ScrollbarPainter::setPadding(EdgeInsets padding)
{
    set(m_padding, padding);
}
void ScrollbarPainter::setMainAxisMargin(double margin)
{
    set(m_mainAxisMargin, margin);
}
void ScrollbarPainter::setCrossAxisMargin(double margin)
{
    set(m_crossAxisMargin, margin);
}
void ScrollbarPainter::setMinThumbLength(double length)
{
    set(m_minThumbLength, length);
}
void ScrollbarPainter::setInteractive(bool interactive)
{
    set(m_interactive, interactive);
}
// Wrapped in an optional because the field is empty until the first call.
void ScrollbarPainter::update(const ScrollMetrics& metrics)
{
    set(m_metrics, std::optional<ScrollMetrics>(metrics));
}

// When this holds, m_metrics has a value, which rectsFor() and scrollPerThumbPixel() rely on when
// they dereference it.
bool ScrollbarPainter::hasThumb() const
{
    return m_metrics && m_metrics->maxScrollExtent > m_metrics->minScrollExtent &&
           !m_size.isEmpty();
}

bool ScrollbarPainter::isVertical() const
{
    return !m_metrics || m_metrics->axis() == Axis::Vertical;
}

std::optional<QRectF> ScrollbarPainter::rectsFor(bool thumb) const
{
    if (!hasThumb())
        return std::nullopt;
    const bool vertical = isVertical();
    const double extent = vertical ? m_size.height() : m_size.width();
    const double leading = (vertical ? m_padding.top : m_padding.left) + m_mainAxisMargin;
    const double trailing = (vertical ? m_padding.bottom : m_padding.right) + m_mainAxisMargin;
    const ScrollbarThumbPlacement placed =
        placeScrollbarThumb(*m_metrics, extent, leading, trailing, m_minThumbLength);
    const double start = thumb ? placed.offset : leading;
    const double length = thumb ? placed.length : std::max(extent - leading - trailing, 0.0);
    // The bar runs along the right edge (vertical) or the bottom edge (horizontal); the track
    // takes the cross-axis margin on both sides of the thumb.
    const double margin = thumb ? 0.0 : m_crossAxisMargin;
    // With a thickness of 6, a cross-axis margin of 2 and a box 100 wide without padding, the
    // thumb covers 92 to 98 and the track 90 to 100.
    const double across = m_thickness + 2.0 * margin;
    if (vertical) {
        const double right = m_size.width() - m_padding.right - m_crossAxisMargin + margin;
        return QRectF(right - across, start, across, length);
    }
    const double bottom = m_size.height() - m_padding.bottom - m_crossAxisMargin + margin;
    return QRectF(start, bottom - across, length, across);
}

std::optional<QRectF> ScrollbarPainter::thumbRect() const
{
    return rectsFor(true);
}

std::optional<QRectF> ScrollbarPainter::trackRect() const
{
    return rectsFor(false);
}

double ScrollbarPainter::scrollPerThumbPixel() const
{
    const auto thumb = thumbRect();
    const auto track = trackRect();
    if (!thumb || !track)
        return 0.0;
    const bool vertical = isVertical();
    // A track of 200 and a thumb of 50 leave 150 of travel, so a range of 600 gives 4 per pixel. A
    // thumb that fills its track gives 0.
    const double travel =
        vertical ? track->height() - thumb->height() : track->width() - thumb->width();
    return travel > 0.0 ? (m_metrics->maxScrollExtent - m_metrics->minScrollExtent) / travel : 0.0;
}

bool ScrollbarPainter::hitsTrack(QPointF point, PointerDeviceKind kind, bool forHover) const
{
    if (!m_interactive || (!forHover && m_fadeOpacity == 0.0))
        return false;
    const auto track = trackRect();
    if (!track)
        return false;
    // The enlarged touch area can reach beyond the track, so a touch that hits the thumb counts as
    // a hit on the track too.
    return track->contains(point) || (kind == PointerDeviceKind::Touch && hitsThumb(point, kind));
}

bool ScrollbarPainter::hitsThumb(QPointF point, PointerDeviceKind kind) const
{
    if (!m_interactive || m_fadeOpacity == 0.0)
        return false;
    const auto thumb = thumbRect();
    if (!thumb)
        return false;
    if (kind != PointerDeviceKind::Touch)
        return thumb->contains(point);
    // A thumb 6 wide and 50 high grows by 21 on each side and not at all in length, which makes 48
    // by 50.
    const double grow = std::max(0.0, (kScrollbarTouchTarget - thumb->width()) / 2.0);
    const double growLength = std::max(0.0, (kScrollbarTouchTarget - thumb->height()) / 2.0);
    return thumb->adjusted(-grow, -growLength, grow, growLength).contains(point);
}

void ScrollbarPainter::paint(Canvas& canvas, QSizeF size) const
{
    // Stored before the early returns, so that the hover test knows the box even while the bar is
    // faded out; being set in a const method, the field is mutable.
    m_size = size;
    const auto thumb = thumbRect();
    if (!thumb || m_fadeOpacity == 0.0)
        return;
    const Color color = m_color.scaleAlpha(m_fadeOpacity);
    if (color.isTransparent())
        return;
    canvas.fillPath(roundedPath(*thumb, BorderRadius::circular(1000.0), CornerStyle::Superellipse),
                    color);
}

} // namespace toolkit
