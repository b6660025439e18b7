/*
 * Shows the recorder in an alert and feeds it the window's keys. initState creates the recorder
 * and didChangeDependencies hooks the keyboard; from then on a key event is translated to physical
 * usages, handed to the recorder and followed by a rebuild that reads the caps, the message and
 * the allowed buttons back from it. Closing goes through close(), whether by button or by Escape,
 * and dispose unhooks the keyboard before it destroys the recorder. The outcome reaches the rest
 * of the program through the stored list, not through a return value.
 */
#include "app/views/hotkey/hot_key_recorder_dialog.h"

#include "app/common/qt_key_usage.h"
#include "app/l10n/app_localizations.h"
#include "app/providers/settings_holders.h"
#include "app/ui/screen_state.h"
#include "app/views/hotkey/hot_key_bindings.h"
#include "app/views/hotkey/hot_key_recorder.h"
#include "app/views/hotkey/key_caps.h"

#include "lumiq_ui/controls/alert_dialog.h"
#include "lumiq_ui/controls/alert_route.h"
#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/theme/destructive_color.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "reactive/container.h"
#include "toolkit/animation/curves.h"
#include "toolkit/foundation/hardware_keyboard.h"
#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/widgets/animated_size.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/text_components.h"
#include "toolkit/widgets/view_scope.h"

#include <optional>

namespace views::hotkey {
namespace {

using toolkit::ComponentPtr;

// A minimum, not a fixed height: the box keeps its size when the hint gives way to caps, yet can
// grow for taller content.
constexpr double kRecorderBoxHeight = 96;

// The physical key of a key the window reports, modifiers included, which a hot key names by
// their left-hand keys.
std::optional<common::PhysicalKeyUsage> recordedKeyOf(int qtKey)
{
    // Qt gives both sides of a modifier the same key code, so one usage stands for either. That is
    // enough for the recorder, whose table accepts both sides. Other keys go to the general
    // lookup, which may find no usage.
    switch (qtKey) {
    case Qt::Key_Control:
        return 0x700e0;
    case Qt::Key_Shift:
        return 0x700e1;
    case Qt::Key_Alt:
        return 0x700e2;
    case Qt::Key_Meta:
        return 0x700e3;
    case Qt::Key_CapsLock:
        return 0x70039;
    default:
        return common::physicalKeyOfQtKey(qtKey);
    }
}

KeyEventKind recordedKindOf(toolkit::KeyEventType type)
{
    switch (type) {
    case toolkit::KeyEventType::Down:
        return KeyEventKind::Down;
    case toolkit::KeyEventType::Repeat:
        return KeyEventKind::Repeat;
    case toolkit::KeyEventType::Up:
        break;
    }
    return KeyEventKind::Up;
}

// The recorder exists from initState until dispose, and build and the key handler use it without a
// null check in between.
class HotKeyRecorderDialogState final : public ui::ScreenState<HotKeyRecorderDialog> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
        const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
        // The recorder works out the conflict line on the list as it is now.
        (void)watch(providers::hotKeyActionsProvider);
        // Taken once per build, so the border, the caps and the message line agree on whether to
        // show an error.
        const bool lacking = m_recorder->lacksModifier();
        const std::vector<std::string> caps = m_recorder->keyCaps();

        ComponentPtr shown;
        if (caps.empty()) {
            toolkit::TextStyle hint =
                lumiq::resolveTextStyle(lumiq::AppTextStyle::Subheadline, context);
            hint.color = toolkit::Color(scheme.onSurfaceVariant);
            shown = std::make_shared<toolkit::Text>(QString::fromStdString(words.pressKeyboard()),
                                                    hint);
        } else {
            shown = std::make_shared<KeyCaps>(caps, KeyCapSize::Large, lacking);
        }
        ComponentPtr box = std::make_shared<toolkit::DecoratedBox>(
            toolkit::ShapeDecoration{
                std::nullopt,
                {},
                std::make_shared<toolkit::RoundedSuperellipseBorder>(
                    toolkit::BorderRadius::circular(16),
                    toolkit::BorderSide{toolkit::Color(lacking ? scheme.error : scheme.primary),
                                        2.0}),
                {}},
            std::make_shared<toolkit::ConstrainedBox>(
                toolkit::BoxConstraints{0, toolkit::kInfinity, kRecorderBoxHeight,
                                        toolkit::kInfinity},
                std::make_shared<toolkit::Align>(std::make_shared<toolkit::Padding>(
                    toolkit::EdgeInsets::all(12), std::move(shown)))));

        // A line of zero height stands in when there is no message, so AnimatedSize has a child in
        // both cases and can animate between the two heights over 300 ms.
        ComponentPtr line = toolkit::ConstrainedBox::sized(std::nullopt, 0);
        if (const std::optional<std::string> message = m_recorder->message(words)) {
            toolkit::TextStyle style =
                lumiq::resolveTextStyle(lumiq::AppTextStyle::Footnote, context);
            // While a modifier is lacking the message is an error. Otherwise it is the conflict
            // notice, which gets a milder colour because saving is still possible.
            style.color = toolkit::Color(lacking ? scheme.error : scheme.tertiary);
            line = std::make_shared<toolkit::Padding>(
                toolkit::EdgeInsets{0, 10, 0, 0},
                std::make_shared<toolkit::Text>(QString::fromStdString(*message), style));
        }
        toolkit::FlexOptions column;
        column.direction = toolkit::Axis::Vertical;
        column.mainAxisSize = toolkit::MainAxisSize::Min;
        column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
        ComponentPtr content = std::make_shared<toolkit::Flex>(
            column,
            std::vector<ComponentPtr>{
                std::move(box), std::make_shared<toolkit::AnimatedSize>(
                                    std::move(line), std::chrono::milliseconds(300),
                                    toolkit::curves::easeInOut(), toolkit::Alignment::topCenter)});

        // Leaving out the colour keeps the style's colour unset; only Remove passes one.
        auto button = [](const std::string& text, std::function<void()> onPressed,
                         std::optional<toolkit::Color> color = std::nullopt) {
            toolkit::TextStyle style;
            style.color = color;
            return std::make_shared<lumiq::TextButton>(
                lumiq::LabelButtonOptions{.onPressed = std::move(onPressed)},
                std::make_shared<toolkit::Text>(QString::fromStdString(text), style));
        };
        std::vector<ComponentPtr> actions{button(words.cancel(), [this] { close(); })};
        if (m_recorder->offersRemove())
            actions.push_back(button(
                words.remove(),
                [this] {
                    // The change is stored before closing, because closing leads to dispose, which
                    // destroys the recorder.
                    m_recorder->remove();
                    close();
                },
                lumiq::destructiveColor(scheme)));
        // Stays empty while the recording cannot be saved. The Save button then has no action to
        // run, which keeps save() from being called with an unbound recording and so removing the
        // entry.
        std::function<void()> save;
        if (m_recorder->canSave())
            save = [this] {
                m_recorder->save();
                close();
            };
        actions.push_back(button(words.save(), std::move(save)));
        return std::make_shared<lumiq::AlertDialog>(lumiq::AlertDialogOptions{
            .title = QString::fromStdString(hotActionLabel(component().current().action, words)),
            .content = std::move(content),
            .actions = std::move(actions),
            .compact = true});
    }

protected:
    void initState() override
    {
        // The recorder gets the binding as the dialog was opened with it. Later changes to the
        // stored list affect the conflict message but not whether Remove is offered.
        m_recorder =
            std::make_unique<HotKeyRecorder>(component().container(), component().current());
        m_recorder->shown();
    }
    void didChangeDependencies() override
    {
        // This can run more than once in the state's life. One handler is enough, and dispose
        // removes just the one id; if no keyboard was found, the next call tries again.
        if (m_keyboard)
            return;
        m_keyboard = toolkit::ViewScope::of(context()).keyboard;
        if (m_keyboard)
            m_handler = m_keyboard->addHandler(
                [this](const toolkit::KeyEvent& event) { return handleKey(event); });
    }
    void dispose() override
    {
        // The handler captures this and uses the recorder, so it has to go first. Resetting the
        // recorder then schedules the lowering of the recording flag.
        if (m_keyboard)
            m_keyboard->removeHandler(m_handler);
        m_recorder.reset();
    }

private:
    // Every key goes to the recording, so that no shortcut of the window fires meanwhile.
    bool handleKey(const toolkit::KeyEvent& event)
    {
        const std::optional<common::PhysicalKeyUsage> key = recordedKeyOf(event.logicalKey);
        // Returning true consumes the key even when it has no known usage. Once closing has begun,
        // keys are still consumed but no longer alter the recording.
        if (!key || m_closing)
            return true;
        // The held keys go through the same translation as the event's key, so both use the
        // numbers the recorder compares. With either Ctrl key held, the set contains 0x700e0; held
        // keys without a usage are left out.
        std::set<common::PhysicalKeyUsage> pressed;
        for (const int held : m_keyboard->pressedKeys())
            if (const auto usage = recordedKeyOf(held))
                pressed.insert(*usage);
        if (m_recorder->handleKey({recordedKindOf(event.type), *key}, pressed) ==
            RecorderStep::Close) {
            // Returns without setState, since the dialog is on its way out and the recording has
            // not changed.
            close();
            return true;
        }
        setState();
        return true;
    }

    // Works once: a button press and Escape in quick succession would otherwise pop twice and take
    // away the route beneath. The flag is set before the pop, so keys arriving during it are
    // already ignored, and it is not cleared again.
    void close()
    {
        if (m_closing)
            return;
        m_closing = true;
        if (toolkit::NavigatorState* navigator = toolkit::Navigator::of(context()))
            navigator->pop();
    }

    std::unique_ptr<HotKeyRecorder> m_recorder;
    // Not owned. Null until the view supplies a keyboard and then kept, so m_handler is the id
    // given out by this same keyboard and means nothing while this is null.
    toolkit::HardwareKeyboard* m_keyboard = nullptr;
    toolkit::HardwareKeyboard::HandlerId m_handler = 0;
    bool m_closing = false;
};

} // namespace

std::unique_ptr<toolkit::State> HotKeyRecorderDialog::createState() const
{
    return std::make_unique<HotKeyRecorderDialogState>();
}

// Finishes when the alert does and yields no value, as the dialog's buttons have already stored
// the change. The context and container are references, which a coroutine does not copy, so the
// caller has to keep them alive; the binding is taken by value and moved into the dialog.
QCoro::Task<void> recordHotKey(toolkit::BuildContext& context, reactive::Container& container,
                               models::HotKeyAction current)
{
    auto dialog = std::make_shared<HotKeyRecorderDialog>(container, std::move(current));
    auto showing = lumiq::showAlert(context, std::move(dialog), true);
    co_await std::move(showing);
}

} // namespace views::hotkey
