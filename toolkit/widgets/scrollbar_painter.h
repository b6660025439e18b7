#pragma once

#include "toolkit/foundation/listenable.h"
#include "toolkit/gestures/pointer_event.h"
#include "toolkit/painting/color.h"
#include "toolkit/painting/edge_insets.h"
#include "toolkit/rendering/custom_painter.h"
#include "toolkit/widgets/scroll_metrics.h"

#include <QRectF>

#include <optional>

namespace toolkit {

// Where a scrollbar's thumb lies along its track, for a track `trackExtent` long between
// `leadingInset` and `trailingInset` along the main axis.
struct ScrollbarThumbPlacement {
    double offset = 0.0; // from the leading edge of the box
    double length = 0.0;
};

// The thumb for `metrics`: as long as the share of the content that shows (less any
// overscroll), never shorter than `minLength` nor longer than the track; at the far end of the
// track for a reversed axis at its start.
[[nodiscard]] ScrollbarThumbPlacement placeScrollbarThumb(const ScrollMetrics& metrics,
                                                          double boxExtent, double leadingInset,
                                                          double trailingInset, double minLength);

// Paints a scrollbar's thumb over a scroll view and tells which points hit its track or thumb.
// The scrollbar that owns it sets its look and feeds it the scroll metrics; it repaints itself
// (through its own listenable) whenever one of them changes. Nothing shows while the content
// fits its viewport or while the fade opacity is zero.
class ScrollbarPainter final : public ChangeNotifier, public CustomPainter {
public:
    ScrollbarPainter() : CustomPainter(this) {}

    void setColor(Color color);
    void setThickness(double thickness);
    void setFadeOpacity(double opacity);
    void setPadding(EdgeInsets padding);
    void setMainAxisMargin(double margin);
    void setCrossAxisMargin(double margin);
    void setMinThumbLength(double length);
    // Whether points over the bar are to be taken at all (presses and hovers).
    void setInteractive(bool interactive);
    void update(const ScrollMetrics& metrics);

    [[nodiscard]] Color color() const { return m_color; }
    [[nodiscard]] double thickness() const { return m_thickness; }
    [[nodiscard]] double fadeOpacity() const { return m_fadeOpacity; }
    [[nodiscard]] const std::optional<ScrollMetrics>& metrics() const { return m_metrics; }
    // Whether the content is longer than its viewport, so there is a thumb to show.
    [[nodiscard]] bool hasThumb() const;
    // In the box last painted; none without a thumb.
    [[nodiscard]] std::optional<QRectF> thumbRect() const;
    [[nodiscard]] std::optional<QRectF> trackRect() const;
    // How far the content moves for one pixel of thumb travel.
    [[nodiscard]] double scrollPerThumbPixel() const;

    // A touch press takes the thumb within a 48 px square around it, a mouse only on the bar.
    // The hover form also answers while the thumb has faded out, so that pointing at the bar
    // can bring it back.
    [[nodiscard]] bool hitsTrack(QPointF point, PointerDeviceKind kind, bool forHover) const;
    [[nodiscard]] bool hitsThumb(QPointF point, PointerDeviceKind kind) const;

    void paint(Canvas& canvas, QSizeF size) const override;
    [[nodiscard]] bool shouldRepaint(const CustomPainter& old) const override
    {
        return &old != this;
    }
    [[nodiscard]] bool hitTest(QPointF point) const override
    {
        return hitsTrack(point, PointerDeviceKind::Mouse, false);
    }

private:
    [[nodiscard]] bool isVertical() const;
    [[nodiscard]] std::optional<QRectF> rectsFor(bool thumb) const;
    template <typename T>
    void set(T& field, T value)
    {
        if (field == value)
            return;
        field = value;
        notifyListeners();
    }

    Color m_color;
    double m_thickness = 6.0;
    double m_fadeOpacity = 0.0;
    EdgeInsets m_padding;
    double m_mainAxisMargin = 0.0;
    double m_crossAxisMargin = 0.0;
    double m_minThumbLength = 18.0;
    bool m_interactive = true;
    std::optional<ScrollMetrics> m_metrics;
    mutable QSizeF m_size;
};

} // namespace toolkit
