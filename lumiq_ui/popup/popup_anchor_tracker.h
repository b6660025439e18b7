#pragma once

#include "toolkit/foundation/listenable.h"
#include "toolkit/painting/edge_insets.h"
#include "toolkit/widgets/stateful_component.h"

#include <QRectF>

#include <functional>
#include <optional>

namespace lumiq {

// The rectangle of a popup's source in the overlay's coordinates, or none once the source is
// gone.
using SourceRect = std::function<std::optional<QRectF>()>;

// Keeps a popup next to its source: measures the source when first built, and again after the
// frame that follows any change of the window's size, insets or keyboard, or any notice from
// `moves` when there is one. It does not poll, so a source moved by anything else (an
// animation, a programmatic scroll) is not followed. A source that is gone leaves the popup
// where it was.
class PopupAnchorTracker final : public toolkit::StatefulComponent {
public:
    using Builder = std::function<toolkit::ComponentPtr(
        const QRectF& source, const toolkit::EdgeInsets& insets, toolkit::ComponentPtr child)>;

    PopupAnchorTracker(SourceRect sourceRect, Builder builder, toolkit::ComponentPtr child,
                       toolkit::Listenable* moves = nullptr)
        : m_sourceRect(std::move(sourceRect)), m_builder(std::move(builder)),
          m_child(std::move(child)), m_moves(moves)
    {}

    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    friend class PopupAnchorTrackerState;

    SourceRect m_sourceRect;
    Builder m_builder;
    toolkit::ComponentPtr m_child;
    toolkit::Listenable* m_moves;
};

} // namespace lumiq
