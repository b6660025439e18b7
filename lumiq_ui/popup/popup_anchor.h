#pragma once

#include "lumiq_ui/popup/popup_placement.h"

#include "toolkit/widgets/page_route.h"
#include "toolkit/widgets/stateful_component.h"

#include <functional>

namespace lumiq {

// Whether the control has a surface of its own; a bare one's popup starts transparent and from a
// slightly larger rectangle.
enum class PopupSource { Surfaced, Bare };

// Makes any control the source of a morphing popup. The first primary press on the enabled
// control opens the popup, and the same press goes on driving it: slide onto a menu row and
// release there to pick it. While the popup shows, the control is hidden behind a picture of it
// that the popup grows out of and folds back into. Inside a scrollable the press waits 100 ms,
// so that a drag scrolls instead.
class PopupAnchor final : public toolkit::StatefulComponent {
public:
    // Builds the control; it uses `open` as its own press action.
    using ControlBuilder = std::function<toolkit::ComponentPtr(std::function<void()> open)>;

    PopupAnchor(ControlBuilder builder, toolkit::PageBuilder popupBuilder, PopupPlacement placement,
                PopupSource source = PopupSource::Surfaced, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_builder(std::move(builder)),
          m_popupBuilder(std::move(popupBuilder)), m_placement(placement), m_source(source)
    {}

    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    friend class PopupAnchorState;

    ControlBuilder m_builder;
    toolkit::PageBuilder m_popupBuilder;
    PopupPlacement m_placement;
    PopupSource m_source;
};

} // namespace lumiq
