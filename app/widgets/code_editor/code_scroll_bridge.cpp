#include "app/widgets/code_editor/code_scroll_bridge.h"

#include "toolkit/scheduler/frame_scheduler.h"
#include "toolkit/widgets/build_context.h"
#include "toolkit/widgets/scroll_context.h"
#include "toolkit/widgets/scroll_controller.h"
#include "toolkit/widgets/scroll_notification.h"
#include "toolkit/widgets/scroll_position.h"
#include "toolkit/widgets/standard_scroll_physics.h"
#include "toolkit/widgets/state.h"

#include <algorithm>

namespace widgets {

namespace {

class CodeScrollBridgeState final : public toolkit::StateOf<CodeScrollBridge>,
                                    private toolkit::ScrollContext {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext&) override { return component().child(); }

protected:
    void initState() override
    {
        attach();
        follow();
    }
    void didUpdateComponent(const toolkit::Component& old) override
    {
        const auto& was = static_cast<const CodeScrollBridge&>(old);
        if (&was.controller() != &component().controller()) {
            detach(was.controller());
            attach();
        }
        if (&was.editor() != &component().editor())
            follow();
    }
    void dispose() override
    {
        m_editorSubscription.reset();
        detach(component().controller());
    }

private:
    // ScrollContext.
    [[nodiscard]] toolkit::BuildContext* notificationContext() override
    {
        return isMounted() ? &context() : nullptr;
    }
    [[nodiscard]] toolkit::FrameScheduler& scheduler() const override
    {
        return toolkit::StateOf<CodeScrollBridge>::scheduler();
    }
    [[nodiscard]] toolkit::AxisDirection axisDirection() const override
    {
        return toolkit::AxisDirection::Down;
    }

    void attach()
    {
        // The code view has no overscroll to show, so the position stops at its edges on every
        // platform and the two never disagree about where the ends are.
        m_position = component().controller().createScrollPosition(
            *this, std::make_shared<toolkit::ClampingScrollPhysics>(), nullptr);
        m_positionSubscription =
            toolkit::ListenerSubscription(*m_position, [this] { positionMoved(); });
        component().controller().attach(*m_position);
        if (component().editor().viewHeight() > 0)
            editorReported();
    }
    void detach(toolkit::ScrollController& controller)
    {
        m_positionSubscription.reset();
        if (m_position)
            controller.detach(*m_position);
        m_position.reset();
    }
    void follow()
    {
        m_editorSubscription =
            toolkit::ListenerSubscription(component().editor(), [this] { editorReported(); });
        editorReported();
    }

    void positionMoved()
    {
        CodeScrollPosition& editor = component().editor();
        if (m_position->pixels() != editor.offset())
            editor.jumpTo(m_position->pixels());
    }

    void editorReported()
    {
        const CodeScrollPosition& editor = component().editor();
        if (!m_position || editor.viewHeight() <= 0)
            return;
        const double end = std::max(0.0, editor.extent() - editor.viewHeight());
        const bool resized = !m_position->hasContentDimensions() ||
                             m_position->viewportDimension() != editor.viewHeight() ||
                             m_position->maxScrollExtent() != end;
        m_position->applyViewportDimension(editor.viewHeight());
        // A corrected offset is taken at once: the extents are known, not measured again.
        if (!m_position->applyContentDimensions(0.0, end))
            (void)m_position->applyContentDimensions(0.0, end);
        // While the position is being moved it leads, and the editor's reports of the moves
        // it was asked for only trail it.
        if (!m_position->isScrolling() && m_position->pixels() != editor.offset())
            m_position->jumpTo(editor.offset());
        // Reports come after the frame's layout, too late for the scrollbar's own look at the
        // extents, so it hears of new ones at once.
        if (resized && isMounted())
            toolkit::ScrollMetricsNotification(m_position->metrics(), &context())
                .dispatch(context());
    }

    std::unique_ptr<toolkit::ScrollPosition> m_position;
    toolkit::ListenerSubscription m_positionSubscription;
    toolkit::ListenerSubscription m_editorSubscription;
};

} // namespace

std::unique_ptr<toolkit::State> CodeScrollBridge::createState() const
{
    return std::make_unique<CodeScrollBridgeState>();
}

} // namespace widgets
