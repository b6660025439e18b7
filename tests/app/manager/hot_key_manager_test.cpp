#include "app/manager/hot_key_manager.h"

#include "app/core/native/hot_key_registry.h"
#include "app/core/native/native_lib.h"
#include "app/manager/hot_key_commands.h"
#include "app/providers/build_switches.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"
#include "tests/app/manager/manager_fixture.h"

#include <map>
#include <vector>

namespace manager {
namespace {

using models::HotAction;
using models::KeyboardModifier;

constexpr std::int64_t kKeyK = 0x0007000e;
constexpr std::int64_t kKeyL = 0x0007000f;

class RecordingCommands final : public HotKeyCommands {
public:
    void run(HotAction action) override { ran.push_back(action); }
    void closeWindow() override { ++closes; }

    std::vector<HotAction> ran;
    int closes = 0;
};

models::HotKeyAction binding(HotAction action, std::optional<std::int64_t> key,
                             std::vector<KeyboardModifier> modifiers)
{
    models::HotKeyAction result{action, key, {}};
    for (const KeyboardModifier modifier : modifiers)
        result.modifiers.insert(modifier);
    return result;
}

class HotKeyManagerTest : public manager_test::ManagerFixture {
protected:
    explicit HotKeyManagerTest(bool safeMode = false)
        : ManagerFixture({providers::safeModeProvider.overrideWithValue(safeMode)})
    {
        setBindings(
            {binding(HotAction::Start, kKeyK, {KeyboardModifier::Control, KeyboardModifier::Alt}),
             binding(HotAction::Tun, kKeyK, {KeyboardModifier::Alt, KeyboardModifier::Control}),
             binding(HotAction::Exit, kKeyL, {})});
        mount(std::make_shared<HotKeyManager>(
            container,
            HotKeyPorts{[this]() -> core::HotKeyRegistry& {
                            if (!libraryReady)
                                throw core::NativeLibStateError("the library is not initialised");
                            return registry;
                        },
                        commands},
            testChild()));
        flushEvents();
    }
    ~HotKeyManagerTest() override { unmount(); }

    void setBindings(std::vector<models::HotKeyAction> bindings)
    {
        container.notifier(providers::hotKeyActionsProvider)->setState(std::move(bindings));
    }
    [[nodiscard]] std::map<HotAction, std::string> failures()
    {
        return container.read(providers::hotKeyFailuresProvider);
    }

    bool libraryReady = true;
    core::HotKeyRegistry registry;
    RecordingCommands commands;
};

TEST_F(HotKeyManagerTest, RegistersBoundKeysReportsTakenOnesAndRunsWhatFires)
{
    EXPECT_EQ(failures(), (std::map<HotAction, std::string>{
                              {HotAction::Tun, "the key combination is already registered"}}));
    EXPECT_EQ(logsContaining("hotkey tun not registered: "), 1);

    EXPECT_TRUE(view.keyDown(Qt::Key_K, Qt::ControlModifier | Qt::AltModifier));
    EXPECT_FALSE(view.keyDown(Qt::Key_L));
    ASSERT_EQ(commands.ran, std::vector<HotAction>{HotAction::Start});

    commands.ran.clear();
    for (std::uint32_t index = 0; index <= 12; ++index)
        emit registry.hotKeyPressed(index);
    ASSERT_EQ(commands.ran.size(), 12u);
    for (std::size_t index = 0; index < 12; ++index)
        EXPECT_EQ(int(commands.ran[index]), int(index));
}

TEST_F(HotKeyManagerTest, RecordingReleasesEveryHotKeyAndKeepsTheFailures)
{
    const auto before = failures();
    container.notifier(providers::hotKeyRecordingProvider)->setState(true);
    flushEvents();
    EXPECT_FALSE(registry.press({{common::HotKeyModifier::Control, common::HotKeyModifier::Alt},
                                 common::PhysicalKeyUsage(kKeyK)}));
    EXPECT_EQ(failures(), before);

    container.notifier(providers::hotKeyRecordingProvider)->setState(false);
    flushEvents();
    EXPECT_TRUE(registry.press({{common::HotKeyModifier::Control, common::HotKeyModifier::Alt},
                                common::PhysicalKeyUsage(kKeyK)}));
}

TEST_F(HotKeyManagerTest, AnUnavailableLibraryFailsEveryBindingWithItsError)
{
    libraryReady = false;
    setBindings({binding(HotAction::View, kKeyL, {KeyboardModifier::Shift})});
    flushEvents();
    EXPECT_EQ(failures(), (std::map<HotAction, std::string>{
                              {HotAction::View, "the library is not initialised"}}));
    EXPECT_EQ(logsContaining("update hotkeys failed: "), 1);
}

TEST_F(HotKeyManagerTest, CtrlWHidesTheWindow)
{
    view.pressKey(Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(commands.closes, 1);
    view.pressKey(Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(commands.closes, 1);
}

class HotKeysInSafeModeTest : public HotKeyManagerTest {
protected:
    HotKeysInSafeModeTest() : HotKeyManagerTest(true) {}
};

TEST_F(HotKeysInSafeModeTest, NothingIsRegisteredYetCtrlWStillHidesTheWindow)
{
    EXPECT_FALSE(view.keyDown(Qt::Key_K, Qt::ControlModifier | Qt::AltModifier));
    EXPECT_TRUE(failures().empty());
    view.pressKey(Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(commands.closes, 1);
}

} // namespace
} // namespace manager
