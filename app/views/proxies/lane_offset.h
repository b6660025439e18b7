#pragma once

#include "toolkit/foundation/listenable.h"
#include "toolkit/rendering/viewport_offset.h"

namespace views::proxies {

// The scroll offset of a lane beside the first one: it shows the first lane's offset and tells
// its viewport of every change, but leaves the scroll extents to the first lane, whose content
// the list pads to the longest lane, so that all lanes scroll as one.
class LaneOffset final : public toolkit::ViewportOffset {
public:
    explicit LaneOffset(toolkit::ViewportOffset& leader);

    void follow(toolkit::ViewportOffset& leader);

    [[nodiscard]] double pixels() const override { return m_leader->pixels(); }
    [[nodiscard]] bool hasPixels() const override { return m_leader->hasPixels(); }
    [[nodiscard]] toolkit::ScrollDirection userScrollDirection() const override
    {
        return m_leader->userScrollDirection();
    }
    bool applyViewportDimension(double) override { return true; }
    bool applyContentDimensions(double, double) override { return true; }
    // The lanes' slivers all know their extents, so none asks to correct the offset.
    void correctBy(double) override {}

private:
    toolkit::ViewportOffset* m_leader;
    toolkit::ListenerSubscription m_subscription;
};

} // namespace views::proxies
