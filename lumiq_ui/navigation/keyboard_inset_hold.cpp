/*
 * Shows a page either the live bottom insets or an earlier pair, by wrapping it in a MediaScope
 * with adjusted facts. On each build decideHold() chooses from the live values, the focus, the
 * route and what the last build left in m_held and m_applied. A focus listener rebuilds a holding
 * page when the focus moves into it.
 */
#include "lumiq_ui/navigation/keyboard_inset_hold.h"

#include "lumiq_ui/kit/inherited.h"

#include "toolkit/widgets/focus_components.h"
#include "toolkit/widgets/focus_manager.h"
#include "toolkit/widgets/focus_node.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/modal_route.h"
#include "toolkit/widgets/view_scope.h"

#include <optional>

namespace lumiq {

namespace {

struct BottomInsets {
    double padding = 0.0;
    double viewInset = 0.0;
};

class KeyboardInsetHoldState final : public toolkit::StateOf<KeyboardInsetHold> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        m_node = toolkit::Focus::nodeOf(context);
        const toolkit::MediaFacts* facts = toolkit::MediaScope::maybeOf(context);
        if (!facts)
            return component().child();
        const BottomInsets live{facts->padding.bottom, facts->viewInsets.bottom};
        // Has to run before m_held and m_applied are overwritten, since it decides from the
        // previous build's values.
        const std::optional<BottomInsets> hold = decideHold(context, live);
        m_held = hold;
        m_applied = hold ? *hold : live;
        // Always under a scope of its own, so that holding an inset never rebuilds the page
        // from scratch.
        toolkit::MediaFacts shown = *facts;
        if (hold) {
            shown.viewInsets.bottom = hold->viewInset;
            shown.padding.bottom = hold->padding;
        }
        return std::make_shared<toolkit::MediaScope>(shown, component().child());
    }

protected:
    void initState() override
    {
        m_focus = toolkit::ViewScope::of(context()).focus;
        if (m_focus)
            m_focusListener = m_focus->addPrimaryFocusListener([this] {
                // Without a hold the live insets are already shown, so a focus change needs no
                // rebuild.
                if (m_held && focusIsInside())
                    setState();
            });
    }
    void dispose() override
    {
        if (m_focus)
            m_focus->removePrimaryFocusListener(m_focusListener);
    }

private:
    [[nodiscard]] bool focusIsInside() const
    {
        toolkit::FocusNode* primary = m_focus ? m_focus->primaryFocus() : nullptr;
        if (!primary || primary->isScope() || !m_node)
            return false;
        // Starts above the focused node, so m_node holding the focus itself does not count as
        // inside.
        for (toolkit::FocusNode* node = primary->parent(); node; node = node->parent()) {
            if (node == m_node)
                return true;
        }
        return false;
    }

    std::optional<BottomInsets> decideHold(toolkit::BuildContext& context,
                                           const BottomInsets& live) const
    {
        if (focusIsInside())
            return std::nullopt;
        toolkit::ModalRoute* route = toolkit::ModalRoute::of(context);
        const bool front = (!route || route->isCurrent()) && PageActivityScope::isActiveOf(context);
        // An existing hold outlasts the return to the front; a page just covered starts from what
        // it last showed.
        std::optional<BottomInsets> candidate = m_held;
        if (!candidate && !front)
            candidate = m_applied;
        // Only a rise is held back: with 0 held and 300 live the page stays at 0. The padding goes
        // along without being compared.
        if (candidate && candidate->viewInset < live.viewInset)
            return candidate;
        // Behind the front a fall is followed and becomes the new hold: after 300 drops to 0, a
        // rise to 200 still shows 0.
        if (!front)
            return live;
        return std::nullopt;
    }

    toolkit::FocusManager* m_focus = nullptr;
    toolkit::ListenerId m_focusListener = 0;
    toolkit::FocusNode* m_node = nullptr;
    std::optional<BottomInsets> m_held;
    std::optional<BottomInsets> m_applied;
};

} // namespace

std::unique_ptr<toolkit::State> KeyboardInsetHold::createState() const
{
    return std::make_unique<KeyboardInsetHoldState>();
}

} // namespace lumiq
