#pragma once

#include "toolkit/widgets/component.h"
#include "toolkit/widgets/overlay.h"

namespace toolkit {

enum class PortalPlacement { InPlace, Overlay };

// Shows its child where it is declared, or in the nearest or outermost overlay above it. Moving
// between the two keeps the child's element and state, and the child keeps reading the scopes
// of the place it is declared in: only its render box is shown elsewhere. In the overlay the
// child is laid out loosely at the overlay's top left, on top of every entry.
class OverlayPortal final : public Component {
public:
    OverlayPortal(ComponentPtr child, PortalPlacement placement,
                  OverlayLookup target = OverlayLookup::Nearest, Key key = {})
        : Component(std::move(key)), m_child(std::move(child)), m_placement(placement),
          m_target(target)
    {}

    [[nodiscard]] const ComponentPtr& child() const { return m_child; }
    [[nodiscard]] PortalPlacement placement() const { return m_placement; }
    [[nodiscard]] OverlayLookup target() const { return m_target; }
    [[nodiscard]] std::unique_ptr<Element> createElement() const override;

private:
    ComponentPtr m_child;
    PortalPlacement m_placement;
    OverlayLookup m_target;
};

} // namespace toolkit
