#pragma once

#include "toolkit/gestures/drag_details.h"

#include <functional>
#include <optional>

namespace toolkit {

class ScrollActivityDelegate;

// Turns a drag's updates into offsets and its release into a fling. Movement along the axis
// moves the content with the finger, so the offset changes by minus the primary delta (plus,
// on a reversed axis). A subclass may rewrite the details first (adjustUpdate, adjustEnd), to
// damp or redirect a drag.
class ScrollDragController {
public:
    ScrollDragController(ScrollActivityDelegate& delegate, DragStartDetails start,
                         std::function<void()> onDragCanceled);
    virtual ~ScrollDragController();
    ScrollDragController(const ScrollDragController&) = delete;
    ScrollDragController& operator=(const ScrollDragController&) = delete;

    void update(const DragUpdateDetails& details);
    void end(const DragEndDetails& details);
    void cancel();

    [[nodiscard]] const DragStartDetails& startDetails() const { return m_start; }
    // The details of the last update or end, as rewritten; what notifications carry.
    [[nodiscard]] const std::optional<DragUpdateDetails>& lastUpdate() const
    {
        return m_lastUpdate;
    }
    [[nodiscard]] const std::optional<DragEndDetails>& lastEnd() const { return m_lastEnd; }

protected:
    [[nodiscard]] virtual DragUpdateDetails adjustUpdate(const DragUpdateDetails& details) const
    {
        return details;
    }
    [[nodiscard]] virtual DragEndDetails adjustEnd(const DragEndDetails& details) const
    {
        return details;
    }
    [[nodiscard]] ScrollActivityDelegate& delegate() const { return *m_delegate; }

private:
    [[nodiscard]] double sign() const;

    ScrollActivityDelegate* m_delegate;
    DragStartDetails m_start;
    std::function<void()> m_onDragCanceled;
    std::optional<DragUpdateDetails> m_lastUpdate;
    std::optional<DragEndDetails> m_lastEnd;
};

} // namespace toolkit
