/*
 * Wraps a text in a render box that finds out while painting whether the line limit cut it, and
 * builds a tooltip around it only while it did. The answer travels from the render box through a
 * callback to the state, which holds it until the frame is done and then rebuilds. The hover
 * variant works without painting: the first pointer enter replaces a mouse region and a semantics
 * label by a real tooltip.
 */
#include "lumiq_ui/inputs/tooltip_text.h"

#include "lumiq_ui/controls/tooltip.h"

#include "toolkit/rendering/render_paragraph.h"
#include "toolkit/rendering/render_proxy_box.h"
#include "toolkit/scheduler/frame_scheduler.h"
#include "toolkit/widgets/pointer_components.h"
#include "toolkit/widgets/render_component.h"
#include "toolkit/widgets/semantics.h"
#include "toolkit/widgets/state_lifetime.h"
#include "toolkit/widgets/text_components.h"

#include <functional>
#include <optional>

namespace lumiq {
namespace {

using CutCallback = std::function<void(bool)>;

// Tells, after each paint, whether the paragraph below it (through pass-through boxes) was cut
// by its line limit, whenever that changes.
class RenderCutReporter final : public toolkit::RenderProxyBox {
public:
    explicit RenderCutReporter(CutCallback onCut) : m_onCut(std::move(onCut)) {}

    void setOnCut(CutCallback onCut) { m_onCut = std::move(onCut); }

    void paint(toolkit::PaintingContext& context, QPointF offset) override
    {
        RenderProxyBox::paint(context, offset);
        toolkit::RenderBox* at = child();
        // Steps down through nested proxy boxes to the first box of another kind. A null child
        // ends the loop too, and then counts as not cut.
        while (auto* proxy = dynamic_cast<toolkit::RenderProxyBox*>(at))
            at = proxy->child();
        const auto* paragraph = dynamic_cast<toolkit::RenderParagraph*>(at);
        const bool cut = paragraph && paragraph->painter().didExceedMaxLines();
        // The flag starts as false, so a text that fits from the start reports nothing.
        if (cut == m_reported)
            return;
        m_reported = cut;
        if (m_onCut)
            m_onCut(cut);
    }

private:
    CutCallback m_onCut;
    bool m_reported = false;
};

class CutReporter final : public toolkit::RenderComponent {
public:
    CutReporter(CutCallback onCut, toolkit::ComponentPtr child)
        : RenderComponent(onlyChild(std::move(child))), m_onCut(std::move(onCut))
    {}

    [[nodiscard]] std::unique_ptr<toolkit::RenderBox>
    createRenderBox(toolkit::BuildContext&) const override
    {
        return std::make_unique<RenderCutReporter>(m_onCut);
    }
    void updateRenderBox(toolkit::BuildContext&, toolkit::RenderBox& box) const override
    {
        static_cast<RenderCutReporter&>(box).setOnCut(m_onCut);
    }

private:
    CutCallback m_onCut;
};

class TooltipTextState final : public toolkit::StateLifetime<TooltipText> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext&) override
    {
        // The reporter is part of both results, so cuts are still reported while the tooltip is
        // shown.
        toolkit::ComponentPtr reporter =
            std::make_shared<CutReporter>([this](bool cut) { handleCut(cut); }, component().text());
        if (!m_cut)
            return reporter;
        return std::make_shared<Tooltip>(component().text()->span().toPlainText(),
                                         std::move(reporter));
    }

private:
    // Reported while painting: the tree changes only once the frame is done.
    void handleCut(bool cut)
    {
        // A filled m_pending also means that a callback is already scheduled. If a frame reports
        // true and then false, the one callback finds false, the latest value.
        const bool scheduled = m_pending.has_value();
        m_pending = cut;
        if (scheduled)
            return;
        // The state may be gone by the time the frame ends, so the callback checks the alive token
        // before it touches any member.
        scheduler().addPostFrameCallback([this, alive = alive()](auto) {
            if (!alive.isAlive())
                return;
            const bool value = *m_pending;
            // Emptied before the rebuild, so that the next report schedules a new callback.
            m_pending.reset();
            if (isMounted() && value != m_cut)
                setState([&] { m_cut = value; });
        });
    }

    bool m_cut = false;
    std::optional<bool> m_pending;
};

class HoverTooltipState final : public toolkit::StateOf<HoverTooltip> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext&) override
    {
        if (m_hovered)
            return std::make_shared<Tooltip>(component().message(), component().child(), true);
        toolkit::SemanticsData semantics;
        semantics.tooltip = component().message();
        toolkit::MouseRegionCallbacks mouse;
        mouse.onEnter = [this](const toolkit::PointerEvent&) {
            setState([this] { m_hovered = true; });
        };
        return std::make_shared<toolkit::MouseRegion>(
            std::move(mouse), toolkit::MouseCursor::Defer,
            std::make_shared<toolkit::Semantics>(std::move(semantics), component().child()));
    }

private:
    // Never set back to false: once entered, the tooltip stays built for the rest of this state's
    // life.
    bool m_hovered = false;
};

} // namespace

std::unique_ptr<toolkit::State> TooltipText::createState() const
{
    return std::make_unique<TooltipTextState>();
}

std::unique_ptr<toolkit::State> HoverTooltip::createState() const
{
    return std::make_unique<HoverTooltipState>();
}

} // namespace lumiq
