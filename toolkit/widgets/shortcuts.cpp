/*
 * Turns key events into intents and runs them where the focus is. A key event reaches the handler
 * that build installs, is looked up in the map, and the intent found goes first to the actions
 * around the focused node and then to the default handling. An event that matches nothing, or
 * whose intent nobody takes, is reported as ignored.
 */
#include "toolkit/widgets/shortcuts.h"

#include "toolkit/widgets/actions.h"
#include "toolkit/widgets/focus_components.h"
#include "toolkit/widgets/focus_manager.h"
#include "toolkit/widgets/view_scope.h"

namespace toolkit {

bool SingleActivator::accepts(const KeyEvent& event) const
{
    // A release never matches; a repeat matches only with includeRepeats. Modifiers must be equal
    // apart from the keypad flag, so Ctrl+Enter doesn't match a plain Enter entry, while Enter
    // with only the keypad flag does.
    if (event.type == KeyEventType::Up || (event.type == KeyEventType::Repeat && !includeRepeats))
        return false;
    // The keypad flag says where a key is, not what it means.
    return event.logicalKey == key && (event.modifiers & ~Qt::KeypadModifier) == modifiers;
}

const Intent* ShortcutMap::intentFor(const KeyEvent& event) const
{
    // The first matching entry wins, so order matters when two activators accept the same event.
    // The returned pointer is still owned by the map.
    for (const auto& [activator, intent] : entries) {
        if (activator.accepts(event))
            return intent.get();
    }
    return nullptr;
}

const ShortcutMap& ShortcutMap::defaults()
{
    // Built once, on the first call, and shared by all callers afterwards.
    static const ShortcutMap map = [] {
        const auto activate = std::make_shared<ActivateIntent>();
        const auto directional = [](TraversalDirection direction) {
            return std::make_shared<DirectionalFocusIntent>(direction);
        };
        ShortcutMap result;
        result.entries = {
            {{Qt::Key_Return, {}}, activate},
            {{Qt::Key_Enter, {}}, activate},
            {{Qt::Key_Space, {}}, activate},
            {{Qt::Key_Escape, {}}, std::make_shared<DismissIntent>()},
            {{Qt::Key_Tab, {}}, std::make_shared<NextFocusIntent>()},
            // Qt reports Shift+Tab as its own key.
            {{Qt::Key_Backtab, Qt::ShiftModifier}, std::make_shared<PreviousFocusIntent>()},
            {{Qt::Key_Tab, Qt::ShiftModifier}, std::make_shared<PreviousFocusIntent>()},
            {{Qt::Key_Up, {}}, directional(TraversalDirection::Up)},
            {{Qt::Key_Down, {}}, directional(TraversalDirection::Down)},
            {{Qt::Key_Left, {}}, directional(TraversalDirection::Left)},
            {{Qt::Key_Right, {}}, directional(TraversalDirection::Right)},
        };
        return result;
    }();
    return map;
}

KeyEventResult raiseShortcut(const ShortcutMap& map, FocusManager& focus, const KeyEvent& event)
{
    const Intent* intent = map.intentFor(event);
    if (!intent)
        return KeyEventResult::Ignored;
    // Without a focused node, or with one that has no context, only the default handling is tried.
    const FocusNode* primary = focus.primaryFocus();
    if (primary && primary->context() && Actions::maybeInvoke(*primary->context(), *intent))
        return KeyEventResult::Handled;
    return Actions::invokeDefault(focus, *intent) ? KeyEventResult::Handled
                                                  : KeyEventResult::Ignored;
}

ComponentPtr Shortcuts::build(BuildContext& context) const
{
    FocusManager* focus = ViewScope::of(context).focus;
    FocusOptions options;
    // This node only listens: it can't take the focus itself and Tab passes over it.
    options.canRequestFocus = false;
    options.skipTraversal = true;
    options.debugLabel = "shortcuts";
    // The map is copied into the handler, but the focus manager is held by plain pointer and must
    // outlive it.
    options.onKeyEvent = [map = m_map, focus](FocusNode&, const KeyEvent& event) {
        return raiseShortcut(map, *focus, event);
    };
    return std::make_shared<Focus>(std::move(options), m_child);
}

} // namespace toolkit
