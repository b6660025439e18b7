/*
 * Builds a hover region, a focus node, optional shortcuts and actions around a child, from the
 * inside out, and turns raw hover and focus into two looks for the owner. Hover, focus,
 * highlight-mode and component changes all end in report(), which derives both looks afresh and
 * calls back only for one that differs from what was last reported. The state registers with the
 * focus manager at the start and must deregister on dispose.
 */
#include "toolkit/widgets/focusable_action_detector.h"

#include "toolkit/widgets/focus_components.h"
#include "toolkit/widgets/focus_manager.h"
#include "toolkit/widgets/pointer_components.h"
#include "toolkit/widgets/view_scope.h"

namespace toolkit {

namespace {

class FocusableActionDetectorState final : public StateOf<FocusableActionDetector> {
public:
    ComponentPtr build(BuildContext&) override
    {
        const FocusableActionOptions& options = component().options();
        MouseRegionCallbacks hover;
        hover.onEnter = [this](const PointerEvent&) { setHovering(true); };
        hover.onExit = [this](const PointerEvent&) { setHovering(false); };
        ComponentPtr child = std::make_shared<MouseRegion>(
            std::move(hover), options.enabled ? options.cursor : MouseCursor::Defer,
            component().child(), HitTestBehavior::DeferToChild);
        FocusOptions focus;
        focus.node = options.focusNode;
        focus.autofocus = options.autofocus;
        focus.canRequestFocus = options.enabled;
        focus.debugLabel = "focusable action detector";
        focus.onFocusChange = [this](bool focused) { setFocused(focused); };
        child = std::make_shared<Focus>(std::move(focus), std::move(child));
        if (options.shortcuts)
            child = std::make_shared<Shortcuts>(*options.shortcuts, std::move(child));
        // Disabling empties the map but keeps the Actions level, so the nesting stays the same
        // when enabled flips.
        return std::make_shared<Actions>(options.enabled ? options.actions : ActionMap{},
                                         std::move(child));
    }

protected:
    void initState() override
    {
        m_focus = ViewScope::of(context()).focus;
        // The listener captures this, so dispose() has to remove it; m_focus is kept from here so
        // that no look-up is needed then.
        m_highlightListener = m_focus->addHighlightModeListener([this] { report(); });
    }

    // A new component may flip enabled, which can change either look with no pointer or focus
    // event.
    void didUpdateComponent(const Component&) override { report(); }

    void dispose() override { m_focus->removeHighlightModeListener(m_highlightListener); }

private:
    void setHovering(bool hovering)
    {
        // Kept even while disabled: if the mouse enters then, m_hovering is true but the look
        // stays false, and enabling later reports true without a new enter event.
        m_hovering = hovering;
        report();
    }

    void setFocused(bool focused)
    {
        m_focused = focused;
        // Runs on each focus change whatever enabled or the highlight mode say, and before the
        // focus look is reported.
        if (component().options().onFocusChange)
            component().options().onFocusChange(focused);
        report();
    }

    // Tells the owner only when a look should change.
    void report()
    {
        const FocusableActionOptions& options = component().options();
        const bool focusLook = options.enabled && m_focused &&
                               m_focus->highlightMode() == FocusHighlightMode::Keyboard;
        const bool hoverLook = options.enabled && m_hovering;
        if (focusLook != m_showingFocus) {
            // Stored before the callback, so that a callback leading back into report() finds no
            // difference and isn't called twice.
            m_showingFocus = focusLook;
            if (options.onShowFocusHighlight)
                options.onShowFocusHighlight(focusLook);
        }
        if (hoverLook != m_showingHover) {
            m_showingHover = hoverLook;
            if (options.onShowHoverHighlight)
                options.onShowHoverHighlight(hoverLook);
        }
    }

    FocusManager* m_focus = nullptr;
    ListenerId m_highlightListener = 0;
    bool m_hovering = false;
    bool m_focused = false;
    bool m_showingFocus = false;
    bool m_showingHover = false;
};

} // namespace

FocusableActionDetector::FocusableActionDetector(FocusableActionOptions options, ComponentPtr child,
                                                 Key key)
    : StatefulComponent(std::move(key)), m_options(std::move(options)), m_child(std::move(child))
{}

std::unique_ptr<State> FocusableActionDetector::createState() const
{
    return std::make_unique<FocusableActionDetectorState>();
}

} // namespace toolkit
