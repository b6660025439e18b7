/*
 * Checks the helpers that work on a list of bindings with plain values, then drives a
 * HotKeyRecorder with hand-made key events on a real reactive::Container. An event always comes
 * with the set of keys that are down once it has happened, and press() builds both for a whole
 * combination. Bindings and the recording flag live in providers, so the tests write and read them
 * through the container. Work put off until after a frame is caught by the fixture and runs only
 * when a test calls drawFrame().
 */
#include "app/views/hotkey/hot_key_bindings.h"
#include "app/views/hotkey/hot_key_recorder.h"

#include "app/l10n/app_localizations.h"
#include "app/l10n/locale.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"
#include "tests/support/loaded_messages.h"

#include "reactive/container.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace views::hotkey {
namespace {

using models::HotAction;
using models::HotKeyAction;
using enum models::KeyboardModifier;
using Keys = std::set<common::PhysicalKeyUsage>;

constexpr common::PhysicalKeyUsage kLeftCtrl = 0x700e0;
constexpr common::PhysicalKeyUsage kLeftShift = 0x700e1;
constexpr common::PhysicalKeyUsage kLeftAlt = 0x700e2;
constexpr common::PhysicalKeyUsage kCapsLock = 0x70039;
constexpr common::PhysicalKeyUsage kFn = 0x12;
constexpr common::PhysicalKeyUsage kEsc = 0x70029;
constexpr common::PhysicalKeyUsage kK = 0x7000e;
constexpr common::PhysicalKeyUsage kS = 0x70016;

// The merged list is compared by position, so the order of the entries counts as well. In the
// first case Start takes Ctrl+Alt+S from View: View's entry goes, Exit moves up to the front and
// Start is added at the end.
TEST(HotKeyBindings, MergeKeepsOneEntryPerActionAndPerCombination)
{
    const HotKeyAction viewCtrlAltS{HotAction::View, kS, {Control, Alt}};
    const HotKeyAction exitCtrlK{HotAction::Exit, kK, {Control}};
    const std::vector<HotKeyAction> stored{viewCtrlAltS, exitCtrlK};
    const struct Case {
        const char* name;
        HotKeyAction binding;
        std::vector<HotKeyAction> expected;
    } cases[] = {
        {"a taken combination moves to the new action",
         {HotAction::Start, kS, {Alt, Control}},
         {exitCtrlK, {HotAction::Start, kS, {Alt, Control}}}},
        {"a changed binding keeps its place",
         {HotAction::View, kK, {Shift}},
         {{HotAction::View, kK, {Shift}}, exitCtrlK}},
        {"an unbound action is dropped", {HotAction::View, std::nullopt, {}}, {exitCtrlK}},
        {"unbinding an unbound action changes nothing", {HotAction::Tun, std::nullopt, {}}, stored},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mergeHotKeyAction(stored, c.binding), c.expected);
    }
    // The modifiers are given as Alt, Control while the stored entry has Control, Alt: it is still
    // the same combination, and the answer is the entry that holds it.
    EXPECT_EQ(findHotKeyConflict(stored, {HotAction::Start, kS, {Alt, Control}}), viewCtrlAltS);
    // An action does not clash with itself, so recording the combination it already has gives no
    // conflict.
    EXPECT_EQ(findHotKeyConflict(stored, viewCtrlAltS), std::nullopt) << "its own entry";
}

TEST(HotKeyBindings, PartsListModifiersInFixedOrderAndUnknownKeysInHex)
{
    // The modifiers go in out of order and come out as Fn, Caps Lock, Ctrl, Alt, Shift, Win, with
    // the key last.
    EXPECT_EQ(hotKeyParts({HotAction::Start, kS, {Meta, Shift, Alt, Control, CapsLock, Fn}}),
              (std::vector<std::string>{"Fn", "Caps Lock", "Ctrl", "Alt", "Shift", "Win", "S"}));
    // A key without a name falls back to its number in lower-case hex, so 0x700AB reads "0x700ab".
    EXPECT_EQ(hotKeyParts({HotAction::Start, 0x700AB, {Control}}),
              (std::vector<std::string>{"Ctrl", "0x700ab"}));
}

class HotKeyRecorderTest : public ::testing::Test {
protected:
    HotKeyRecorderTest()
    {
        // Keeps the callbacks instead of running them, which lets a test look at the state both
        // before and after the frame.
        container.setAfterFrameHook(
            [this](std::function<void()> callback) { frame.push_back(std::move(callback)); });
    }

    void drawFrame()
    {
        // The list is emptied before the first callback runs. A callback that asks for another
        // frame then adds to the fresh list and waits for the next drawFrame(), and the loop's own
        // list does not change under it.
        for (auto& callback : std::exchange(frame, {}))
            callback();
    }

    // A key pressed while `held` stay down, then everything let go.
    RecorderStep press(HotKeyRecorder& recorder, Keys held, common::PhysicalKeyUsage key)
    {
        // The set must already hold a key when its Down is sent and must have lost it when its Up
        // is sent.
        Keys down;
        for (const auto modifier : held) {
            down.insert(modifier);
            (void)recorder.handleKey({KeyEventKind::Down, modifier}, down);
        }
        down.insert(key);
        // Only the answer to the main key is returned; those to the modifiers and to the releases
        // are dropped.
        const RecorderStep step = recorder.handleKey({KeyEventKind::Down, key}, down);
        // The loop erases from `down`, so it walks a copy. The set is ordered, so keys go up by
        // rising number: for Ctrl+Esc, 0x70029 before 0x700e0.
        const Keys released = down;
        for (const auto up : released) {
            down.erase(up);
            (void)recorder.handleKey({KeyEventKind::Up, up}, down);
        }
        return step;
    }

    std::shared_ptr<const l10n::AppLocalizations> messages =
        test_support::loadMessages(l10n::Locale{"en", std::nullopt, std::nullopt});
    // Declared ahead of the container, so it is destroyed after it and the hook has a list to push
    // into for as long as the container lives.
    std::vector<std::function<void()>> frame;
    reactive::Container container;
};

TEST_F(HotKeyRecorderTest, EscapeAloneClosesAndWithAModifierIsRecorded)
{
    HotKeyRecorder recorder(container, {HotAction::Start, std::nullopt, {}});
    // Close is only an answer to the caller: the same recorder goes on taking keys in the next
    // step.
    EXPECT_EQ(press(recorder, {}, kEsc), RecorderStep::Close);
    EXPECT_EQ(press(recorder, {kLeftCtrl}, kEsc), RecorderStep::Stay);
    // press() has let every key go by now, so these caps come from the finished combination and
    // not from keys held down.
    EXPECT_EQ(recorder.keyCaps(), (std::vector<std::string>{"Ctrl", "Esc"})) << "after release";
    EXPECT_TRUE(recorder.canSave());
}

TEST_F(HotKeyRecorderTest, HeldModifiersShowAGhostCap)
{
    HotKeyRecorder recorder(container, {HotAction::Start, std::nullopt, {}});
    (void)recorder.handleKey({KeyEventKind::Down, kLeftShift}, {kLeftShift});
    (void)recorder.handleKey({KeyEventKind::Down, kLeftCtrl}, {kLeftShift, kLeftCtrl});
    // Shift went down first, yet Ctrl leads. The "…" cap stands for the key still to come.
    EXPECT_EQ(recorder.keyCaps(), (std::vector<std::string>{"Ctrl", "Shift", "…"}));
    (void)recorder.handleKey({KeyEventKind::Up, kLeftShift}, {kLeftCtrl});
    // Before a key completes the combination, the caps follow the held keys, so letting Shift go
    // takes its cap away.
    EXPECT_EQ(recorder.keyCaps(), (std::vector<std::string>{"Ctrl", "…"}));
}

TEST_F(HotKeyRecorderTest, AKeyWithoutARealModifierCannotBeSaved)
{
    const struct Case {
        const char* name;
        Keys held;
        std::vector<std::string> caps;
    } cases[] = {
        {"alone", {}, {"K"}},
        {"with Fn", {kFn}, {"Fn", "K"}},
        {"with Caps Lock", {kCapsLock}, {"Caps Lock", "K"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HotKeyRecorder recorder(container, {HotAction::Start, std::nullopt, {}});
        (void)press(recorder, c.held, kK);
        EXPECT_EQ(recorder.keyCaps(), c.caps);
        // Fn and Caps Lock are drawn as caps but do not count as modifiers here, so all three
        // cases are refused alike.
        EXPECT_TRUE(recorder.lacksModifier());
        EXPECT_FALSE(recorder.canSave());
        EXPECT_EQ(recorder.message(*messages), "Include at least one of Ctrl, Alt, Shift, Win");
    }
}

TEST_F(HotKeyRecorderTest, SavingATakenCombinationMovesIt)
{
    container.notifier(providers::hotKeyActionsProvider)
        ->setState({{HotAction::View, kS, {Control, Alt}}});
    HotKeyRecorder recorder(container, {HotAction::Start, std::nullopt, {}});
    // Start has no binding yet, so there is nothing to remove.
    EXPECT_FALSE(recorder.offersRemove());
    (void)press(recorder, {kLeftAlt, kLeftCtrl}, kS);
    EXPECT_EQ(recorder.message(*messages), "Already used by “Show/Hide”. Saving moves it here.");

    recorder.save();
    // Exactly one entry is left: View loses the combination in the same save that gives it to
    // Start.
    EXPECT_EQ(container.read(providers::hotKeyActionsProvider),
              (std::vector<HotKeyAction>{{HotAction::Start, kS, {Control, Alt}}}));

    // Starts from what was stored, as opening the recorder on a bound action does, and so offers
    // to remove it.
    HotKeyRecorder again(
        container, bindingOf(container.read(providers::hotKeyActionsProvider), HotAction::Start));
    EXPECT_TRUE(again.offersRemove());
    again.remove();
    EXPECT_TRUE(container.read(providers::hotKeyActionsProvider).empty());
}

TEST_F(HotKeyRecorderTest, RecordingFlagFollowsTheDialogAfterAFrame)
{
    auto recording = [&] { return container.read(providers::hotKeyRecordingProvider); };
    auto recorder = std::make_unique<HotKeyRecorder>(
        container, HotKeyAction{HotAction::Start, std::nullopt, {}});
    recorder->shown();
    // shown() leaves the flag alone until the frame is over.
    EXPECT_FALSE(recording());
    drawFrame();
    EXPECT_TRUE(recording());
    recorder.reset();
    // Destroying the recorder also puts the change off, so what clears the flag runs when the
    // recorder is already gone and must not depend on it.
    EXPECT_TRUE(recording());
    drawFrame();
    EXPECT_FALSE(recording());

    recorder = std::make_unique<HotKeyRecorder>(container,
                                                HotKeyAction{HotAction::Start, std::nullopt, {}});
    recorder->shown();
    // Opening and closing fall in the same frame here. Whatever was queued runs in one go, and the
    // flag must end up false rather than stay set with no recorder left to clear it.
    recorder.reset();
    drawFrame();
    EXPECT_FALSE(recording()) << "closed before its first frame";
}

} // namespace
} // namespace views::hotkey
