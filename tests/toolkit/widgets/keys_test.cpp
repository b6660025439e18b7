/*
 * Drives a headless view with synthetic key presses and checks what reaches the keyboard handlers,
 * the shortcut lookup and the actions around the focused control. The first two tests listen with
 * a raw handler on the view's root and record what it is given. The last one adds no handler and
 * goes through focus instead, so its key presses must find their way to callbacks in nested action
 * maps. The recorded lists are compared whole, so an extra, missing or reordered entry fails the
 * test.
 */
#include "toolkit/foundation/hardware_keyboard.h"
#include "toolkit/widgets/actions.h"
#include "toolkit/widgets/focus_components.h"
#include "toolkit/widgets/focus_manager.h"
#include "toolkit/widgets/shortcuts.h"

#include "tests/support/toolkit/input_scene.h"

#include <gtest/gtest.h>

namespace toolkit {
namespace {

using testing::filled;
using testing::layers;
using testing::placed;
using testing::viewOf;

TEST(Keys, HeldKeyIsOneDownThenRepeatsThenUp)
{
    auto view = viewOf(filled());
    std::vector<KeyEvent> seen;
    // Events are copied into the list, so they can still be inspected after the dispatch that
    // delivered them has ended.
    view->root().keyboard().addHandler([&seen](const KeyEvent& event) {
        seen.push_back(event);
        return false;
    });
    view->keyDown(Qt::Key_F, Qt::ControlModifier, "\x06");
    view->keyRepeat(Qt::Key_F, Qt::ControlModifier, "\x06");
    // Some platforms repeat with a plain press while the key is still down.
    view->keyDown(Qt::Key_F, Qt::ControlModifier, "\x06");
    view->keyUp(Qt::Key_F, Qt::ControlModifier);
    std::vector<KeyEventType> types;
    for (const KeyEvent& event : seen) {
        types.push_back(event.type);
        EXPECT_EQ(event.logicalKey, Qt::Key_F);
        EXPECT_EQ(event.modifiers, Qt::ControlModifier);
    }
    // Four calls give four events: the second plain press arrives as a Repeat, because the key has
    // not been released since the first.
    EXPECT_EQ(types, (std::vector<KeyEventType>{KeyEventType::Down, KeyEventType::Repeat,
                                                KeyEventType::Repeat, KeyEventType::Up}));
    EXPECT_FALSE(view->root().keyboard().isPressed(Qt::Key_F));
}

// Two empty types are enough: the handler tells by dynamic_cast which shortcut entry matched.
class ContextMenuIntent final : public Intent {};
class MenuKeyIntent final : public Intent {};

TEST(Keys, ShiftF10AndTheContextMenuKeyAreToldApart)
{
    ShortcutMap map;
    map.entries = {{{Qt::Key_F10, Qt::ShiftModifier}, std::make_shared<ContextMenuIntent>()},
                   {{Qt::Key_Menu, {}}, std::make_shared<MenuKeyIntent>()}};
    auto view = viewOf(filled());
    std::vector<std::string> raised;
    view->root().keyboard().addHandler([&](const KeyEvent& event) {
        const Intent* intent = map.intentFor(event);
        raised.push_back(!intent                                          ? "none"
                         : dynamic_cast<const ContextMenuIntent*>(intent) ? "shift+f10"
                                                                          : "menu");
        return true;
    });
    view->pressKey(Qt::Key_F10, Qt::ShiftModifier);
    view->pressKey(Qt::Key_Menu);
    view->pressKey(Qt::Key_F10);
    // Each press reports a down and an up, so three presses give six entries. The ups match
    // nothing, and neither does F10 without Shift, as the entry's modifiers have to match too.
    EXPECT_EQ(raised,
              (std::vector<std::string>{"shift+f10", "none", "menu", "none", "none", "none"}));
}

TEST(Keys, EnterActivatesTheFocusedControlAndEscapeDismissesTheNearest)
{
    std::vector<std::string> log;
    // The name is captured by value because the parameter is gone once this lambda returns, while
    // the action runs much later.
    const auto control = [&log](const std::string& name, QRectF rect) {
        FocusOptions options;
        options.debugLabel = name;
        ActionMap actions{
            actionFor<ActivateIntent>([&log, name] { log.push_back("activate " + name); })};
        ComponentPtr focus = std::make_shared<Focus>(options, filled());
        return placed(rect, std::make_shared<Actions>(std::move(actions), std::move(focus)));
    };
    auto view = viewOf(std::make_shared<Actions>(
        ActionMap{actionFor<DismissIntent>([&log] { log.push_back("dismiss"); })},
        layers({control("a", QRectF(10, 10, 50, 50)), control("b", QRectF(70, 10, 50, 50))})));
    // The first Tab focuses "a" and the second "b", so both activations below must name "b".
    view->pressKey(Qt::Key_Tab);
    view->pressKey(Qt::Key_Tab);
    EXPECT_TRUE(view->pressKey(Qt::Key_Return));
    view->pressKey(Qt::Key_Space, {}, " ");
    EXPECT_TRUE(view->pressKey(Qt::Key_Escape));
    // The controls map only activation, so Escape is answered by the outer action map that wraps
    // them both.
    EXPECT_EQ(log, (std::vector<std::string>{"activate b", "activate b", "dismiss"}));
}

} // namespace
} // namespace toolkit
