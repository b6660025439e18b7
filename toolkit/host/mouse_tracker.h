#pragma once

#include "toolkit/gestures/pointer_target.h"
#include "toolkit/rendering/hit_test_result.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace toolkit {

// Keeps which mouse regions the mouse is in and tells them when it enters, moves within and
// leaves them; enters and exits always come in pairs, also when a region moves under a still
// mouse (the view re-checks after each frame) or the mouse leaves the window. The cursor is that
// of the deepest region that does not defer.
class MouseTracker final {
public:
    using CursorCallback = std::function<void(MouseCursor)>;

    void setCursorCallback(CursorCallback callback) { m_onCursor = std::move(callback); }

    // A mouse event with what lies under it now.
    void update(const PointerEvent& event, const HitTestResult& hits);
    // The regions under the still mouse may have changed.
    void recheck(const HitTestResult& hits);
    // The mouse left the view: every region is left.
    void mouseLeft();

    [[nodiscard]] bool hasMouse() const { return m_last.has_value(); }
    [[nodiscard]] QPointF position() const { return m_last ? m_last->position : QPointF(); }
    [[nodiscard]] MouseCursor cursor() const { return m_cursor; }
    [[nodiscard]] bool isHovering() const { return !m_regions.empty(); }

private:
    struct Region {
        std::shared_ptr<MouseRegionTarget> target;
        QTransform toLocal;
    };

    [[nodiscard]] static std::vector<Region> regionsIn(const HitTestResult& hits);
    void moveTo(std::vector<Region> regions, const PointerEvent& event);
    void updateCursor();

    std::vector<Region> m_regions;
    std::optional<PointerEvent> m_last;
    MouseCursor m_cursor = MouseCursor::Basic;
    CursorCallback m_onCursor;
};

} // namespace toolkit
