/*
 * Mounts the hot-key page in a headless view, taps its rows and buttons by their text, sends Qt
 * key events and checks the shown texts and the stored bindings. The view, the container and the
 * page tester are shared by the helpers of the fixture, and each helper that changes something
 * lets the page settle before it returns, so a test can check right after it. The container is
 * both the way in for prepared bindings and failures and the place where results are read.
 */
#include "app/views/hotkey/hotkey_view.h"

#include "app/common/app_state.h"
#include "app/models/settings/config.h"
#include "app/providers/app_state_overrides.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"
#include "tests/support/app/in_english.h"
#include "tests/support/app/shown_texts.h"
#include "tests/support/loaded_messages.h"

#include "reactive/container.h"
#include "toolkit/host/headless_view.h"

#include <gtest/gtest.h>

namespace views::hotkey {
namespace {

using namespace std::chrono_literals;
using models::HotAction;
using models::KeyboardModifier;

// The page draws this key as "S". It serves the tests that store a binding directly instead of
// pressing the keys.
constexpr std::int64_t kUsageS = 0x70016;

// The hot-key page of an English run, tall enough for every row, with the window's keyboard.
class HotKeyViewTest : public ::testing::Test {
protected:
    void SetUp() override { page.mount(std::make_shared<HotKeyView>(container)); }

    // The key caps the recorder shows under its title, left to right.
    [[nodiscard]] std::vector<std::string> recorderCaps(const QString& title)
    {
        // Only these texts count as caps, which keeps hints and button labels out of the result. A
        // test that records another key has to add its text here, or the cap is silently left out.
        static const QStringList kCapTexts{"Ctrl", "Alt", "Shift", "Win", "Esc", "K", "S", "…"};
        const auto heading = test_support::findShownText(view, title, QRectF(QPointF(), size));
        // Without the title the list stays empty, so the caller's comparison fails instead of
        // reading a missing heading.
        std::vector<std::string> caps;
        if (!heading)
            return caps;
        // A strip 140 high over the full width, starting at the title's lower edge. A text belongs
        // to it when its centre lies inside.
        const QRectF box(0, heading->bounds.bottom(), size.width(), 140);
        std::vector<test_support::ShownText> shown = test_support::shownTexts(view);
        // Sorting by the left edge gives the reading order whatever order the texts are collected
        // in.
        std::ranges::stable_sort(shown, {}, [](const auto& text) { return text.bounds.left(); });
        for (const test_support::ShownText& text : shown)
            if (box.contains(text.bounds.center()) && kCapTexts.contains(text.text))
                caps.push_back(text.text.toStdString());
        return caps;
    }
    // `modifiers` are those held after the event: pressing Ctrl already passes ControlModifier,
    // and release() of Shift while Ctrl stays down passes only ControlModifier.
    void press(int key, Qt::KeyboardModifiers modifiers = {})
    {
        view.keyDown(key, modifiers);
        page.pumpAndSettle();
    }
    void release(int key, Qt::KeyboardModifiers modifiers = {})
    {
        view.keyUp(key, modifiers);
        page.pumpAndSettle();
    }
    void store(std::vector<models::HotKeyAction> bindings)
    {
        // Replaces the whole list and goes past the recorder, so nothing is merged.
        container.notifier(providers::hotKeyActionsProvider)->setState(std::move(bindings));
        page.pumpAndSettle();
    }
    [[nodiscard]] std::vector<models::HotKeyAction> stored()
    {
        return container.read(providers::hotKeyActionsProvider);
    }

    // The order of these members matters: the view is built from the size, the container takes the
    // view's timers, and the page tester needs the view and the words. They are destroyed in
    // reverse, so the timers outlive the container.
    QSizeF size{1280, 1500};
    std::shared_ptr<const l10n::AppLocalizations> words =
        test_support::loadMessages(l10n::Locale{"en", {}, {}});
    toolkit::HeadlessView view{size};
    reactive::Container container{
        providers::buildStartupOverrides(common::AppState{}, models::Config{}, false),
        view.timers()};
    test_support::PageTester page{view, {.around = test_support::inEnglish(words)}};
};

TEST_F(HotKeyViewTest, EscapeAloneClosesAndWithAModifierIsRecorded)
{
    page.tapText("Start/Stop");
    ASSERT_TRUE(page.shows("Press a key combination"));
    EXPECT_TRUE(container.read(providers::hotKeyRecordingProvider))
        << "the manager lets every hot key go while the recorder is open";
    press(Qt::Key_Escape);
    EXPECT_FALSE(page.shows("Press a key combination"));
    EXPECT_TRUE(stored().empty());
    // The flag changes only after a frame, which press() has drawn by letting the page settle.
    EXPECT_FALSE(container.read(providers::hotKeyRecordingProvider));

    page.tapText("Start/Stop");
    press(Qt::Key_Control, Qt::ControlModifier);
    // With Ctrl held, Escape is a key like others: the dialog stays open and shows it as a cap.
    press(Qt::Key_Escape, Qt::ControlModifier);
    EXPECT_EQ(recorderCaps("Start/Stop"), (std::vector<std::string>{"Ctrl", "Esc"}));
}

TEST_F(HotKeyViewTest, HeldModifiersShowAGhostUntilTheKeyCompletesTheCombination)
{
    page.tapText("Show/Hide");
    press(Qt::Key_Control, Qt::ControlModifier);
    press(Qt::Key_Shift, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(recorderCaps("Show/Hide"), (std::vector<std::string>{"Ctrl", "Shift", "…"}));
    press(Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    // The main key goes up first and the modifiers after it, each with the modifiers that remain.
    // None of these releases may take the caps back to the held keys.
    release(Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    release(Qt::Key_Shift, Qt::ControlModifier);
    release(Qt::Key_Control);
    EXPECT_EQ(recorderCaps("Show/Hide"), (std::vector<std::string>{"Ctrl", "Shift", "K"}))
        << "a finished combination stays while its keys are let go";
    page.tapText("Save");
    // Stops the test here if nothing was saved, because the next check reads the first entry.
    ASSERT_EQ(stored().size(), 1u);
    EXPECT_EQ(stored()[0].action, HotAction::View);
    EXPECT_TRUE(page.shows("K")) << "the row shows its caps";
}

TEST_F(HotKeyViewTest, AKeyWithoutAModifierCannotBeSaved)
{
    page.tapText("Exit");
    press(Qt::Key_K);
    EXPECT_TRUE(page.shows("Include at least one of Ctrl, Alt, Shift, Win"));
    EXPECT_TRUE(view.isIdle()) << "the message line has grown to its size and rests";
    // The tap must do nothing: the dialog is still open with its message, and no binding is
    // stored.
    page.tapText("Save");
    EXPECT_TRUE(page.shows("Include at least one of Ctrl, Alt, Shift, Win")) << "Save is off";
    EXPECT_TRUE(stored().empty());
}

TEST_F(HotKeyViewTest, SavingAHeldCombinationMovesItFromTheOtherAction)
{
    const std::vector<models::HotKeyAction> showHide{
        {HotAction::View, kUsageS, {KeyboardModifier::Control, KeyboardModifier::Alt}}};
    store(showHide);
    page.tapText("Start/Stop");
    press(Qt::Key_Control, Qt::ControlModifier);
    press(Qt::Key_Alt, Qt::ControlModifier | Qt::AltModifier);
    press(Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(page.shows("Already used by “Show/Hide”. Saving moves it here."));
    page.tapText("Save");
    ASSERT_EQ(stored().size(), 1u);
    EXPECT_EQ(stored()[0].action, HotAction::Start);
    // One row out of twelve holds a combination, so eleven read "Not set". The Show/Hide row must
    // have gone back to that text, otherwise the count would be ten.
    EXPECT_EQ(test_support::shownTextsIn(view, QRectF(QPointF(), size)).count("Not set"), 12 - 1);
}

TEST_F(HotKeyViewTest, ARefusedBindingSaysSoAndRemoveClearsIt)
{
    store({{HotAction::Tun, kUsageS, {KeyboardModifier::Control}}});
    // A stored binding alone is no failure; the notice depends on the separate failures state.
    EXPECT_FALSE(page.shows("Not registered, it may be taken by another app"));
    // The failure is set by hand for the bound action. Its own text differs from the notice the
    // page is checked for.
    container.notifier(providers::hotKeyFailuresProvider)
        ->setState({{HotAction::Tun, "the system holds Ctrl+S"}});
    page.pumpAndSettle();
    EXPECT_TRUE(page.shows("Not registered, it may be taken by another app"));

    // The cap only gives the height of the row to tap. The x comes from the right edge: 1280 - 48
    // = 1232.
    const auto cap = test_support::findShownText(view, "S", QRectF(QPointF(), size));
    ASSERT_TRUE(cap);
    // The row's Remove button ends the row, at the list's inset and the row's padding.
    view.tap(QPointF(size.width() - 16 - 16 - 16, cap->bounds.center().y()));
    page.pumpAndSettle();
    EXPECT_TRUE(stored().empty());
    EXPECT_FALSE(page.shows("Press a key combination")) << "removed at once, without a dialog";
}

} // namespace
} // namespace views::hotkey
