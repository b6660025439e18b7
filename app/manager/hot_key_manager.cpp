#include "app/manager/hot_key_manager.h"

#include "app/common/common_print.h"
#include "app/common/qt_key_usage.h"
#include "app/core/native/hot_key_registry.h"
#include "app/core/native/native_lib.h"
#include "app/manager/hot_key_commands.h"
#include "app/presentation/error_text.h"
#include "app/providers/build_switches.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"
#include "app/ui/screen_state.h"
#include "reactive/serial_task_scheduler.h"

#include "reactive/container.h"
#include "reactive/spawn.h"
#include "toolkit/foundation/hardware_keyboard.h"
#include "toolkit/widgets/actions.h"
#include "toolkit/widgets/focus_components.h"
#include "toolkit/widgets/focus_manager.h"
#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/shortcuts.h"
#include "toolkit/widgets/view_scope.h"

#include <QObject>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace manager {
namespace {

using Failures = std::map<models::HotAction, std::string>;

constexpr std::uint32_t kHotActionCount = 12;

// Ctrl+W: the window goes to the tray.
class CloseWindowIntent final : public toolkit::Intent {};

common::HotKeyModifier hotKeyModifierOf(models::KeyboardModifier modifier)
{
    switch (modifier) {
    case models::KeyboardModifier::Alt:
        return common::HotKeyModifier::Alt;
    case models::KeyboardModifier::CapsLock:
        return common::HotKeyModifier::CapsLock;
    case models::KeyboardModifier::Control:
        return common::HotKeyModifier::Control;
    case models::KeyboardModifier::Fn:
        return common::HotKeyModifier::Fn;
    case models::KeyboardModifier::Meta:
        return common::HotKeyModifier::Meta;
    case models::KeyboardModifier::Shift:
        return common::HotKeyModifier::Shift;
    }
    return common::HotKeyModifier::Control;
}

// Bindings without a key or without a modifier are left out, and are not failures either.
std::vector<core::HotKeySpec> specsOf(const std::vector<models::HotKeyAction>& bindings)
{
    std::vector<core::HotKeySpec> specs;
    for (const models::HotKeyAction& binding : bindings) {
        if (!binding.key || binding.modifiers.empty())
            continue;
        core::HotKeySpec spec;
        spec.action = std::uint32_t(binding.action);
        spec.key.key = common::PhysicalKeyUsage(*binding.key);
        for (const models::KeyboardModifier modifier : binding.modifiers)
            spec.key.modifiers.insert(hotKeyModifierOf(modifier));
        specs.push_back(spec);
    }
    return specs;
}

class HotKeyManagerState final : public ui::ScreenState<HotKeyManager> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        toolkit::FocusManager* focus = toolkit::ViewScope::of(context).focus;
        HotKeyCommands& commands = component().ports().commands;
        const toolkit::GlobalKey* navigator = component().ports().rootNavigator;
        toolkit::ShortcutMap map;
        map.entries = {
            {{Qt::Key_W, Qt::ControlModifier}, std::make_shared<CloseWindowIntent>()},
            {{Qt::Key_Escape, {}}, std::make_shared<toolkit::DismissIntent>()},
        };
        toolkit::FocusOptions options;
        // Holds the focus while nothing inside has it, so the shortcuts work from the start.
        options.autofocus = true;
        options.skipTraversal = true;
        options.debugLabel = "application shortcuts";
        options.onKeyEvent = [map = std::move(map), focus](toolkit::FocusNode&,
                                                           const toolkit::KeyEvent& event) {
            return toolkit::raiseShortcut(map, *focus, event);
        };
        return std::make_shared<toolkit::Actions>(
            toolkit::ActionMap{
                toolkit::actionFor<CloseWindowIntent>([&commands] { commands.closeWindow(); }),
                toolkit::actionFor<toolkit::DismissIntent>([navigator] {
                    if (!navigator)
                        return;
                    if (auto* state = navigator->currentState<toolkit::NavigatorState>())
                        state->maybePop();
                }),
            },
            std::make_shared<toolkit::Focus>(std::move(options), component().child()));
    }

protected:
    void initState() override
    {
        reactive::Container& container = component().container();
        if (container.read(providers::safeModeProvider))
            return;
        subscribeToEvents();
        listen(
            providers::hotKeyActionsProvider,
            [this](const std::vector<models::HotKeyAction>*,
                   const std::vector<models::HotKeyAction>&) { scheduleUpdate(); },
            reactive::Fire::Immediately);
        listen(providers::hotKeyRecordingProvider,
               [this](const bool*, const bool&) { scheduleUpdate(); });
    }
    void dispose() override
    {
        QObject::disconnect(m_events);
        if (m_keyboard)
            m_keyboard->removeHandler(m_keyboardHandler);
    }

private:
    core::HotKeyRegistry& registry() const { return component().ports().registry(); }

    // The registry hears the window's key presses; what it recognises goes no further.
    void subscribeToEvents()
    {
        core::HotKeyRegistry* events = nullptr;
        try {
            events = &registry();
        } catch (const core::NativeLibStateError& error) {
            common::commonPrint().log(std::string("hotkey events unavailable: ") + error.what(),
                                      models::LogLevel::Warning);
            return;
        }
        m_events = QObject::connect(events, &core::HotKeyRegistry::hotKeyPressed, events,
                                    [this](std::uint32_t index) { handleHotKeyEvent(index); });
        m_keyboard = toolkit::ViewScope::of(context()).keyboard;
        m_keyboardHandler = m_keyboard->addHandler([events](const toolkit::KeyEvent& event) {
            if (event.type != toolkit::KeyEventType::Down)
                return false;
            const std::optional<common::PhysicalKeyUsage> key =
                common::physicalKeyOfQtKey(event.logicalKey);
            return key && events->press({common::hotKeyModifiersOf(event.modifiers), *key});
        });
    }

    void scheduleUpdate()
    {
        auto update = m_updates.run<void>([this, alive = this->alive()]() -> QCoro::Task<void> {
            if (alive.isAlive())
                co_await updateHotKeys();
        });
        reactive::spawn(std::move(update), "updateHotKeys");
    }

    QCoro::Task<void> updateHotKeys()
    {
        if (!isMounted())
            co_return;
        reactive::Container& container = component().container();
        const bool recording = container.read(providers::hotKeyRecordingProvider);
        const std::vector<core::HotKeySpec> specs =
            recording ? std::vector<core::HotKeySpec>{}
                      : specsOf(container.read(providers::hotKeyActionsProvider));
        Failures failures = registerSpecs(specs);
        if (!recording && isMounted())
            container.notifier(providers::hotKeyFailuresProvider)->setState(std::move(failures));
        co_return;
    }

    Failures registerSpecs(const std::vector<core::HotKeySpec>& specs)
    {
        Failures failures;
        try {
            for (const core::HotKeyFailure& failure : registry().setHotKeys(specs)) {
                if (failure.action >= kHotActionCount)
                    continue;
                failures[models::HotAction(failure.action)] = failure.message;
            }
        } catch (...) {
            const std::string error = presentation::describeError(std::current_exception());
            common::commonPrint().log("update hotkeys failed: " + error, models::LogLevel::Warning);
            Failures all;
            for (const core::HotKeySpec& spec : specs)
                all[models::HotAction(spec.action)] = error;
            return all;
        }
        for (const auto& [action, message] : failures) {
            common::commonPrint().log("hotkey " + std::string(records::toWire(action)) +
                                          " not registered: " + message,
                                      models::LogLevel::Warning);
        }
        return failures;
    }

    void handleHotKeyEvent(std::uint32_t index)
    {
        if (index >= kHotActionCount)
            return;
        component().ports().commands.run(models::HotAction(index));
    }

    reactive::SerialTaskScheduler m_updates;
    QMetaObject::Connection m_events;
    toolkit::HardwareKeyboard* m_keyboard = nullptr;
    toolkit::HardwareKeyboard::HandlerId m_keyboardHandler = 0;
};

} // namespace

std::unique_ptr<toolkit::State> HotKeyManager::createState() const
{
    return std::make_unique<HotKeyManagerState>();
}

} // namespace manager
