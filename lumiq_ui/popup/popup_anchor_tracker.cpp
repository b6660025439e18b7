/*
 * Hands a builder the source's rectangle and the window's insets, and rebuilds when a later
 * measurement differs. Changed dependencies and notices from the optional listenable both lead to
 * one post-frame check, which measures again. The last known rectangle stays in the state, so a
 * source that vanishes never clears it.
 */
#include "lumiq_ui/popup/popup_anchor_tracker.h"

#include "toolkit/scheduler/frame_scheduler.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/state_lifetime.h"

#include <memory>

namespace lumiq {

class PopupAnchorTrackerState final : public toolkit::StateLifetime<PopupAnchorTracker> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        // The first build has to measure at once, since no check has run yet. A source that gives
        // nothing here leaves an empty rectangle until a check finds a real one.
        if (!m_rect)
            m_rect = component().m_sourceRect().value_or(QRectF());
        toolkit::EdgeInsets insets;
        if (const toolkit::MediaFacts* facts = toolkit::MediaScope::maybeOf(context)) {
            insets = {facts->padding.left + facts->viewInsets.left,
                      facts->padding.top + facts->viewInsets.top,
                      facts->padding.right + facts->viewInsets.right,
                      facts->padding.bottom + facts->viewInsets.bottom};
        }
        return component().m_builder(*m_rect, insets, component().m_child);
    }

protected:
    void initState() override { listenForMoves(); }
    void didUpdateComponent(const toolkit::Component& old) override
    {
        // Only another listenable needs a new subscription; a new rectangle function or builder is
        // read through component() at its next use.
        if (static_cast<const PopupAnchorTracker&>(old).m_moves != component().m_moves)
            listenForMoves();
    }
    void didChangeDependencies() override { scheduleCheck(); }
    void dispose() override { m_movesSubscription.reset(); }

private:
    void listenForMoves()
    {
        m_movesSubscription =
            component().m_moves
                ? toolkit::ListenerSubscription(*component().m_moves, [this] { scheduleCheck(); })
                : toolkit::ListenerSubscription();
    }

    // Measures after the frame, never during layout.
    void scheduleCheck()
    {
        if (m_checkScheduled)
            return;
        m_checkScheduled = true;
        scheduler().addPostFrameCallback([this, alive = alive()](toolkit::FrameTime) {
            // The callback can outlive this state, so the token is tested before any member is
            // touched.
            if (!alive.isAlive())
                return;
            m_checkScheduled = false;
            if (!isMounted())
                return;
            const std::optional<QRectF> rect = component().m_sourceRect();
            // An equal rectangle is dropped, so repeated notices cost no rebuild.
            if (rect && rect != m_rect)
                setState([this, rect] { m_rect = rect; });
        });
    }

    std::optional<QRectF> m_rect;
    bool m_checkScheduled = false;
    toolkit::ListenerSubscription m_movesSubscription;
};

std::unique_ptr<toolkit::State> PopupAnchorTracker::createState() const
{
    return std::make_unique<PopupAnchorTrackerState>();
}

} // namespace lumiq
