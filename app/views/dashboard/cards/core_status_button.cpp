/*
 * Draws the core's status as a button and restarts the core when a press is confirmed. The status
 * from the state layer passes through a timer that keeps "connecting" on screen for a minimum
 * time, and the build turns the result into colours, an icon and a form. A press runs as a
 * coroutine: it asks first, then restarts, and reports a failure in a dialog. It is ignored while
 * the timer runs or the core is connecting.
 */
#include "app/views/dashboard/cards/core_status_button.h"

#include "app/enum/app_state_enums.h"
#include "app/l10n/app_localizations.h"
#include "app/presentation/dialogs.h"
#include "app/presentation/guarded_run.h"
#include "app/providers/actions/core_action.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/screen_actions.h"
#include "app/ui/screen_state.h"
#include "app/views/dashboard/cards/status_button_style.h"
#include "app/views/dashboard/dashboard_glyphs.h"
#include "app/views/dashboard/dashboard_style.h"

#include "lumiq_ui/controls/button_style.h"
#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/controls/tooltip.h"
#include "lumiq_ui/icons/glyph.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/indicators/fade_box.h"
#include "lumiq_ui/indicators/loading.h"
#include "lumiq_ui/kit/measure.h"
#include "lumiq_ui/kit/view_scope.h"
#include "lumiq_ui/theme/theme.h"
#include "reactive/container.h"
#include "reactive/spawn.h"
#include "reactive/timer_service.h"
#include "toolkit/scheduler/frame_scheduler.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/text_components.h"

#include <QCoroTask>

namespace views::dashboard {
namespace {

using models::CoreStatus;
using toolkit::ComponentPtr;
using Words = l10n::AppLocalizations;

// Colours left unset mean that the status asks for none of its own; they are passed on unset to
// the button's style and icon.
struct CoreStatusLook {
    std::optional<toolkit::Color> background;
    std::optional<toolkit::Color> foreground;
    QString label;
};

CoreStatusLook lookOf(toolkit::BuildContext& context, CoreStatus status)
{
    const Words& words = Words::of(context);
    const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
    // Connecting leaves the switch and takes the return below, as would a value outside the
    // enumeration, so there is a look for whatever comes in.
    switch (status) {
    case CoreStatus::Disconnected:
        return {toolkit::Color(scheme.errorContainer), toolkit::Color(scheme.onErrorContainer),
                QString::fromStdString(words.disconnected())};
    case CoreStatus::Connected: {
        const DashboardColors colors = DashboardColors::of(context);
        return {colors.successContainer, colors.onSuccessContainer,
                QString::fromStdString(words.connected())};
    }
    case CoreStatus::Connecting:
        break;
    }
    return {std::nullopt, std::nullopt, QString::fromStdString(words.connecting())};
}

// The filled form draws the indicator on the primary fill; the icon form in its own colour.
ComponentPtr statusIcon(toolkit::BuildContext& context, CoreStatus status,
                        std::optional<toolkit::Color> color, bool filled)
{
    switch (status) {
    case CoreStatus::Disconnected:
        // Shows what a press offers, a restart, while the connected status shows a check mark.
        return std::make_shared<lumiq::GlyphIcon>(restartGlyph(),
                                                  lumiq::GlyphIconOptions{.color = color});
    case CoreStatus::Connected:
        return std::make_shared<lumiq::GlyphIcon>(lumiq::checkGlyph(),
                                                  lumiq::GlyphIconOptions{.color = color});
    case CoreStatus::Connecting:
        break;
    }
    if (!filled)
        return std::make_shared<lumiq::ActivityIndicator>();
    return std::make_shared<lumiq::ActivityIndicator>(lumiq::ActivityIndicatorOptions{
        .color = toolkit::Color(lumiq::colorSchemeOf(context).onPrimary)});
}

class CoreStatusButtonState final : public ui::ScreenState<CoreStatusButton> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        // Watching the status rebuilds the button on a change; the hold may still replace the new
        // status with connecting.
        const CoreStatus shown = displayedStatus(watch(providers::coreStatusProvider));
        const CoreStatusLook look = lookOf(context, shown);
        const std::shared_ptr<const lumiq::ButtonStyle> style =
            statusButtonStyle(context, look.background, look.foreground);
        // Disconnected and connecting can both be filled buttons, so the key from the shown status
        // is what makes them distinct when one follows the other.
        const toolkit::Key key = toolkit::Key::value((long long)(shown));
        ComponentPtr button;
        // Connected needs no label, and on mobile no status has one; otherwise the label tells
        // what is wrong or under way.
        if (shown == CoreStatus::Connected || lumiq::ViewScope::isMobileOf(context)) {
            button = std::make_shared<lumiq::IconButton>(
                lumiq::IconButtonOptions{.onPressed = m_press,
                                         .icon = statusIcon(context, shown, look.foreground, false),
                                         .style = style},
                key);
        } else {
            // One text line high and equally wide, so the glyph and the activity indicator take
            // the same space beside the label.
            const double side =
                lumiq::Measure::of(context).lineHeight(lumiq::AppTextStyle::Subheadline);
            button = std::make_shared<lumiq::FilledButton>(
                lumiq::LabelButtonOptions{.icon = toolkit::ConstrainedBox::sized(
                                              side, side,
                                              std::make_shared<toolkit::Align>(statusIcon(
                                                  context, shown, look.foreground, true))),
                                          .onPressed = m_press,
                                          .style = style},
                std::make_shared<toolkit::Text>(look.label), key);
        }
        return std::make_shared<lumiq::Tooltip>(
            QString::fromStdString(Words::of(context).coreStatus()),
            std::make_shared<lumiq::FadeScaleBox>(std::move(button)));
    }

protected:
    void initState() override
    {
        // The button may be created in the middle of an attempt, which the listener below would
        // not report as a change. Its hold then counts from now.
        if (component().container().read(providers::coreStatusProvider) == CoreStatus::Connecting)
            holdConnecting();
        listen(providers::coreStatusProvider,
               [this](const CoreStatus*, const CoreStatus& status) { receive(status); });
        // Made once and shared by the builds. The coroutine is spawned because a press handler
        // cannot wait for it.
        m_press = [this] { reactive::spawn(handleConnection(), "coreStatusPress"); };
    }
    // The timer's callback calls setState, so it must not outlive this state.
    void dispose() override { m_hold.cancel(); }

private:
    [[nodiscard]] CoreStatus displayedStatus(CoreStatus status) const
    {
        return m_hold.isPending() ? CoreStatus::Connecting : status;
    }

    // Starts or ends the connecting hold; the status shown is watched in build.
    void receive(CoreStatus status)
    {
        // Connected is left out on purpose of both branches: with connecting at 0 ms and connected
        // at 200 ms, the hold runs on and the button turns at 600 ms. A disconnection at 200 ms
        // cancels it and shows at once. A second connecting during the hold does not lengthen it.
        if (status == CoreStatus::Disconnected)
            m_hold.cancel();
        else if (status == CoreStatus::Connecting && !m_hold.isPending())
            holdConnecting();
    }

    void holdConnecting()
    {
        // The empty setState has a use: if the status changed during the hold, nothing else would
        // rebuild the button when it ends. If the core is still connecting by then, the button
        // simply stays as it is.
        m_hold = scheduler().timers().schedule(CoreStatusButton::kConnectingHold,
                                               [this] { setState(); });
    }

    QCoro::Task<void> handleConnection()
    {
        reactive::Container& container = component().container();
        // Checks the hold as well as the status, so that a button which shows connecting does not
        // react, even when the core has already connected.
        if (m_hold.isPending() ||
            container.read(providers::coreStatusProvider) == CoreStatus::Connecting)
            co_return;
        // Taken before the first await, because the card can be disposed while the question is
        // open.
        const auto alive = this->alive();
        presentation::Dialogs& dialogs = providers::dialogsOf(container);
        const Words& words = dialogs.words();
        presentation::Confirmation question;
        // A connected core gets the wording for a forced restart.
        question.message = container.read(providers::coreStatusProvider) == CoreStatus::Connected
                               ? words.forceRestartCoreTip()
                               : words.restartCoreTip();
        auto asking = dialogs.confirm(std::move(question));
        const std::optional<bool> answer = co_await std::move(asking);
        // An empty answer differs from true as well, so a question closed without a choice counts
        // as a no. Past this check the code works with locals and none of the card's members, as
        // the restart may outlast the card.
        if (answer != true || !alive.isAlive())
            co_return;
        // C++ does not allow co_await inside a catch block, so the exception is kept here and
        // shown after it.
        std::exception_ptr failure;
        try {
            auto restarting = providers::coreActionOf(container).restartCore();
            co_await std::move(restarting);
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) {
            auto showing = presentation::presentFailure(failure, {}, dialogs);
            co_await std::move(showing);
        }
    }

    // While it is pending, the button shows connecting whatever the real status is.
    reactive::TimerHandle m_hold;
    std::function<void()> m_press;
};

} // namespace

std::unique_ptr<toolkit::State> CoreStatusButton::createState() const
{
    return std::make_unique<CoreStatusButtonState>();
}

} // namespace views::dashboard
