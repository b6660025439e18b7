#pragma once

#include "toolkit/painting/edge_insets.h"
#include "toolkit/rendering/box_constraints.h"

#include <QRectF>

#include <memory>
#include <optional>

namespace lumiq {

// Where an anchored popup sits relative to its source.
enum class PopupPlacement {
    // Over the source, right edges together, 8 above the source's top.
    OverAnchorEnd,
    // Over the source, left edges together, 8 above the source's top.
    OverAnchorStart,
    // Below a point (a zero-size source), flipped above it when it does not fit below.
    BelowPoint,
};

// What places a popup: the source rectangle in the overlay's coordinates, the overlay's insets
// (system bars, on-screen keyboard), the placement, and a rectangle a `BelowPoint` popup keeps
// clear of.
struct PopupLayoutInput {
    QRectF anchor;
    toolkit::EdgeInsets insets;
    PopupPlacement placement = PopupPlacement::OverAnchorEnd;
    std::optional<QRectF> avoid;

    bool operator==(const PopupLayoutInput&) const = default;
};

// The last position a popup was given, kept by its route so that content that changes size
// while open keeps its top-right corner instead of being placed afresh.
struct PopupPin {
    std::optional<PopupLayoutInput> input;
    QSizeF size{0, 0};
    QPointF position;
};

// Places a popup in an overlay, 16 clear of the insets on every side.
class PopupPlacer final {
public:
    PopupPlacer(PopupLayoutInput input, std::shared_ptr<PopupPin> pin)
        : m_input(std::move(input)), m_pin(std::move(pin))
    {}

    [[nodiscard]] const PopupLayoutInput& input() const { return m_input; }
    [[nodiscard]] const std::shared_ptr<PopupPin>& pin() const { return m_pin; }

    // Loose, at most the overlay less the margins, never negative.
    [[nodiscard]] toolkit::BoxConstraints
    childConstraints(const toolkit::BoxConstraints& overlay) const;
    // The popup's top-left corner. Stores it in the pin unless it came from there.
    [[nodiscard]] QPointF place(QSizeF overlay, QSizeF child) const;
    // Whether a popup placed by `old` must be placed again.
    [[nodiscard]] bool differsFrom(const PopupPlacer& old) const
    {
        return m_input != old.m_input || m_pin != old.m_pin;
    }

private:
    PopupLayoutInput m_input;
    std::shared_ptr<PopupPin> m_pin;
};

} // namespace lumiq
