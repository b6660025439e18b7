/*
 * Listens for focus changes and scrolls a keyboard-focused item out from under the bar. The state
 * publishes itself to its subtree through FocusClearMark; when focus moves, it looks up the mark
 * from the focused item to learn whether the item is its own. The measuring and the jump wait
 * until the next frame is done, so that they work on settled positions.
 */
#include "lumiq_ui/chrome/focus_clear_of_bar.h"

#include "toolkit/rendering/render_object.h"
#include "toolkit/scheduler/frame_scheduler.h"
#include "toolkit/widgets/enclosing_scrollable.h"
#include "toolkit/widgets/focus_manager.h"
#include "toolkit/widgets/inherited_component.h"
#include "toolkit/widgets/scroll_position.h"
#include "toolkit/widgets/view_scope.h"

#include <algorithm>

namespace lumiq {
namespace {

class FocusClearOfBarState;

// Tells a focused item which bar clearance it lies under.
class FocusClearMark final : public toolkit::InheritedComponent {
public:
    FocusClearMark(const FocusClearOfBarState* owner, toolkit::ComponentPtr child)
        : InheritedComponent(std::move(child)), m_owner(owner)
    {}

    [[nodiscard]] const FocusClearOfBarState* owner() const { return m_owner; }
    [[nodiscard]] bool updateShouldNotify(const InheritedComponent& old) const override
    {
        return static_cast<const FocusClearMark&>(old).m_owner != m_owner;
    }

private:
    const FocusClearOfBarState* m_owner;
};

// Maps the node's origin up to the root, so that the tops of unrelated nodes can be compared.
double globalTop(const toolkit::RenderObject& node)
{
    return node.transformTo(nullptr).map(QPointF()).y();
}

class FocusClearOfBarState final : public toolkit::StateOf<FocusClearOfBar> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext&) override
    {
        return std::make_shared<FocusClearMark>(this, component().child());
    }

protected:
    void initState() override
    {
        m_focus = toolkit::ViewScope::of(context()).focus;
        if (m_focus)
            m_listener = m_focus->addPrimaryFocusListener([this] { focusMoved(); });
    }

    void dispose() override
    {
        // The listener captures `this`, so it must not outlast the state.
        if (m_focus)
            m_focus->removePrimaryFocusListener(m_listener);
    }

private:
    void focusMoved()
    {
        if (m_focus->highlightMode() != toolkit::FocusHighlightMode::Keyboard)
            return;
        toolkit::FocusNode* focused = m_focus->primaryFocus();
        toolkit::BuildContext* at = focused ? focused->context() : nullptr;
        if (!at)
            return;
        // Each instance hears every focus change, so the item's nearest mark decides who acts: of
        // two nested ones only the inner scrolls, and an item outside this subtree is left alone.
        const auto* mark = at->findInherited<FocusClearMark>();
        if (!mark || mark->owner() != this)
            return;
        // Either the state or the item may be gone by the time the frame ends, so both lifetimes
        // are held weakly and checked before `this` or `at` is used.
        std::weak_ptr<const void> self = context().lifetime();
        std::weak_ptr<const void> item = at->lifetime();
        toolkit::FrameScheduler& frames = scheduler();
        frames.addPostFrameCallback([this, self, item, at](auto) {
            if (self.expired() || item.expired())
                return;
            clear(*at);
        });
        // The callback runs only after a frame, and a focus change alone may not cause one.
        frames.scheduleFrame();
    }

    // Scrolls the item's nearest vertical scrollable so that the item starts below the bar.
    void clear(toolkit::BuildContext& item)
    {
        toolkit::EnclosingScrollable* vertical = nullptr;
        toolkit::EnclosingScrollable::visitEnclosing(
            item, [&vertical](toolkit::EnclosingScrollable& scrollable) {
                // Returning true goes on to the next scrollable outwards, so a horizontal row
                // inside a vertical list is passed over.
                toolkit::ScrollPosition* position = scrollable.scrollPosition();
                if (!position ||
                    toolkit::axisOf(position->axisDirection()) != toolkit::Axis::Vertical)
                    return true;
                vertical = &scrollable;
                return false;
            });
        toolkit::RenderObject* own = context().findRenderObject();
        toolkit::RenderObject* target = item.findRenderObject();
        toolkit::RenderObject* viewport = vertical ? vertical->scrollableRenderObject() : nullptr;
        if (!own || !target || !viewport)
            return;
        // With the subtree's top at 0, a bar of 72 and an item at 50, the overlap is 22, and a
        // downward list at 300 jumps to 278.
        const double barBottom = globalTop(*own) + component().barExtent();
        double overlap = barBottom - globalTop(*target);
        // An item at or below the bar's bottom needs no move, and a viewport that starts there
        // cannot have its items covered by the bar.
        if (overlap <= 0 || globalTop(*viewport) >= barBottom)
            return;
        toolkit::ScrollPosition& position = *vertical->scrollPosition();
        // Content below the bar on a list that grows downwards comes into view by scrolling back.
        const toolkit::AxisDirection direction = position.axisDirection();
        if (direction == toolkit::AxisDirection::Down || direction == toolkit::AxisDirection::Right)
            overlap = -overlap;
        // Near the start of the list the clamp cuts the jump short: from 10, with a minimum of 0,
        // an overlap of 22 ends at 0.
        position.jumpTo(std::clamp(position.pixels() + overlap, position.minScrollExtent(),
                                   position.maxScrollExtent()));
    }

    toolkit::FocusManager* m_focus = nullptr;
    toolkit::ListenerId m_listener = 0;
};

} // namespace

std::unique_ptr<toolkit::State> FocusClearOfBar::createState() const
{
    return std::make_unique<FocusClearOfBarState>();
}

} // namespace lumiq
