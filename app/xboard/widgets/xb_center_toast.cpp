/*
 * Shows one short message at a time as a card in the root overlay and takes it down again. Showing
 * a toast dismisses the earlier one, captures the caller's scopes, records a dismiss callback in a
 * static slot and inserts an overlay entry. The card's state then plays the entrance, waits on a
 * timer, runs the animation backwards and reports when it has ended. Both this timed exit and a
 * direct call finish in the same dismiss callback, which clears the slot and removes the entry.
 */
#include "app/xboard/widgets/xb_center_toast.h"

#include "app/xboard/widgets/xb_feedback_glyphs.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/theme/theme.h"

#include "reactive/timer_service.h"
#include "toolkit/animation/curves.h"
#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/scheduler/animation_controller.h"
#include "toolkit/scheduler/curved_animation.h"
#include "toolkit/scheduler/frame_scheduler.h"
#include "toolkit/widgets/captured_scopes.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/overlay.h"
#include "toolkit/widgets/overlay_entry.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/pointer_components.h"
#include "toolkit/widgets/safe_area.h"
#include "toolkit/widgets/state.h"
#include "toolkit/widgets/stateful_component.h"
#include "toolkit/widgets/text_components.h"
#include "toolkit/widgets/ticker_mode.h"

namespace xbpanel {
namespace {

constexpr toolkit::Color kXbInfoAccent{0xFF2563EB};
constexpr toolkit::Color kXbSuccessAccent{0xFF16A34A};
constexpr double kXbToastTextMix = 0.35;
constexpr double kXbToastMaxWidth = 420;
constexpr double kXbToastMargin = 36;
constexpr double kXbToastRise = -0.15;
constexpr double kXbToastStartScale = 0.82;

// Returned by reference so that callers can replace or clear it. This is the owner that keeps a
// toast's dismiss callback alive when the caller of show() drops the result; without it the timed
// exit would find nothing to call.
std::shared_ptr<XbToastDismiss>& currentToastSlot()
{
    static std::shared_ptr<XbToastDismiss> current;
    return current;
}

toolkit::TextStyle toastText(toolkit::Color color, double size, std::optional<int> weight,
                             double height)
{
    toolkit::TextStyle style;
    style.color = color;
    style.fontSize = size;
    style.fontWeight = weight;
    style.height = height;
    return style;
}

// What one toast needs for its whole life. The overlay entry's builder keeps a copy, and onDismiss
// may be empty, which the state checks before calling it.
struct XbToastContent {
    QString message;
    XbToastOptions options;
    std::function<void()> onDismiss;
};

class XbToastCard final : public toolkit::StatefulComponent {
public:
    explicit XbToastCard(XbToastContent content) : m_content(std::move(content)) {}
    [[nodiscard]] const XbToastContent& content() const { return m_content; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    XbToastContent m_content;
};

// Runs one toast's life: entrance, timed wait, exit, then the report through onDismiss. The
// controller's value drives the opacity directly and the scale through a curve.
class XbToastCardState final : public toolkit::StateOf<XbToastCard> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext&) override
    {
        const XbToastContent& content = component().content();
        const toolkit::ComponentPtr card =
            std::make_shared<XbToastView>(content.message, content.options);
        toolkit::BoxConstraints limit;
        limit.maxWidth = kXbToastMaxWidth;
        toolkit::Animation<double>& fade = *m_controller;
        toolkit::Animation<double>& scale = *m_scale;
        // Built outside the animation callback, so each frame wraps the same card again instead of
        // making a new one.
        const toolkit::ComponentPtr sized = std::make_shared<toolkit::ConstrainedBox>(limit, card);
        // Listening to the controller is enough for both effects, because the scale is computed
        // from that same controller.
        const toolkit::ComponentPtr moving = std::make_shared<toolkit::ListenableBuilder>(
            fade, [&fade, &scale, sized](toolkit::BuildContext&) -> toolkit::ComponentPtr {
                // Maps the curve onto the range from 0.82 to 1: a value of 0 gives 0.82, and 0.5
                // gives 0.91. The entrance curve overshoots, so a value of 1.1 gives about 1.02
                // and the card briefly grows past its final size.
                const double factor = kXbToastStartScale + (1 - kXbToastStartScale) * scale.value();
                return std::make_shared<toolkit::Opacity>(
                    std::clamp(fade.value(), 0.0, 1.0),
                    std::make_shared<toolkit::Transform>(QTransform::fromScale(factor, factor),
                                                         sized));
            });
        // The side margin and the width limit work together: in a 400 wide window without insets
        // the card gets at most 400 − 72 = 328, while in a 600 wide one the limit of 420 applies.
        return std::make_shared<toolkit::PointerBarrier>(
            toolkit::PointerPolicy::Ignore,
            std::make_shared<toolkit::SafeArea>(std::make_shared<toolkit::Align>(
                std::make_shared<toolkit::Padding>(
                    toolkit::EdgeInsets::symmetric(kXbToastMargin, 0), moving),
                toolkit::Alignment{0, kXbToastRise})));
    }

protected:
    void initState() override
    {
        toolkit::AnimationControllerOptions motion;
        motion.duration = XbCenterToast::kMotion;
        m_controller = toolkit::TickerMode::createAnimationController(context(), motion);
        // The overshooting curve is for the entrance and the plain ease-out for the way back, so
        // the card doesn't swell again as it leaves.
        m_scale = std::make_unique<toolkit::CurvedAnimation>(
            *m_controller, toolkit::curves::easeOutBack(), &toolkit::curves::easeOut());
        // Dismissed is also the state a controller rests in before it has run, so the leaving flag
        // limits the report to the end of a real exit.
        m_statusListener = m_controller->addStatusListener([this] {
            if (m_leaving && m_controller->status() == toolkit::AnimationStatus::Dismissed &&
                component().content().onDismiss)
                component().content().onDismiss();
        });
        m_controller->forward();
        // The visible time counts from the start of the entrance.
        m_timer =
            context().scheduler().timers().schedule(component().content().options.duration, [this] {
                // The flag is set before the reversal starts, so the status listener already sees
                // it. With a duration of 2000 ms the entrance ends at 220 ms, the exit starts at
                // 2000 ms and the entry goes at about 2220 ms.
                m_leaving = true;
                m_controller->reverse();
            });
    }
    void dispose() override
    {
        // A toast can be removed before its time is up. Cancelling the timer and the listener
        // first keeps their callbacks, which hold this state's pointer, from running after it is
        // gone.
        m_timer.cancel();
        m_controller->removeStatusListener(m_statusListener);
        // The curved animation refers to the controller, so it has to be released before it.
        m_scale.reset();
        m_controller.reset();
    }

private:
    std::unique_ptr<toolkit::AnimationController> m_controller;
    std::unique_ptr<toolkit::CurvedAnimation> m_scale;
    toolkit::ListenerId m_statusListener = 0;
    reactive::TimerHandle m_timer;
    bool m_leaving = false;
};

std::unique_ptr<toolkit::State> XbToastCard::createState() const
{
    return std::make_unique<XbToastCardState>();
}

} // namespace

toolkit::ComponentPtr XbToastView::build(toolkit::BuildContext& context) const
{
    const XbTokens& tokens = XbTokens::of(context);
    const XbToastColours colours = XbToastColours::of(
        m_options.tone, tokens, lumiq::Theme::of(context).colorScheme().isDark());
    toolkit::ComponentPtr text;
    // A title takes the 14-point semibold style and the message drops to 12. Without a title the
    // message itself gets the stronger style.
    if (m_options.title) {
        text =
            toolkit::Flex::column({std::make_shared<toolkit::Text>(
                                       *m_options.title, toastText(colours.text, 14, 600, 1.5)),
                                   toolkit::ConstrainedBox::sized(std::nullopt, 3),
                                   std::make_shared<toolkit::Text>(
                                       m_message, toastText(colours.text, 12, std::nullopt, 1.7))},
                                  {.direction = toolkit::Axis::Vertical,
                                   .mainAxisSize = toolkit::MainAxisSize::Min,
                                   .crossAxisAlignment = toolkit::CrossAxisAlignment::Start});
    } else {
        text = std::make_shared<toolkit::Text>(m_message, toastText(colours.text, 14, 600, 1.55));
    }
    // The accent is blended into the card colour rather than painted as a translucent layer, so an
    // opaque card colour stays opaque and the page doesn't show through. For a channel of 37 in
    // the accent and 255 in the card, the result is about 227.
    return std::make_shared<toolkit::DecoratedBox>(
        toolkit::ShapeDecoration{
            toolkit::Color::alphaBlend(colours.accent.withAlpha(0.13), tokens.card),
            {},
            std::make_shared<toolkit::RoundedRectangleBorder>(
                toolkit::BorderRadius::circular(16),
                toolkit::BorderSide{colours.accent.withAlpha(0.34), 1}),
            {toolkit::BoxShadow{toolkit::Color(0x29000000), QPointF(0, 12), 30, -8}}},
        std::make_shared<toolkit::Padding>(
            toolkit::EdgeInsets::symmetric(18, 15),
            toolkit::Flex::row({std::make_shared<lumiq::GlyphIcon>(
                                    m_options.icon ? m_options.icon : xbInfoGlyph(),
                                    lumiq::GlyphIconOptions{.size = 22, .color = colours.icon}),
                                toolkit::ConstrainedBox::sized(12, std::nullopt),
                                std::make_shared<toolkit::Flexible>(std::move(text))},
                               {.mainAxisSize = toolkit::MainAxisSize::Min})));
}

XbToastColours XbToastColours::of(XbToastTone tone, const XbTokens& tokens, bool dark)
{
    // In the dark set the text moves 35% of the way from the accent to the normal text colour: a
    // channel of 37 against 255 becomes about 113. In the light set the accent is used unchanged.
    const auto mixed = [&](toolkit::Color accent) {
        const toolkit::Color text =
            dark ? toolkit::Color::lerp(accent, tokens.text, kXbToastTextMix) : accent;
        return XbToastColours{accent, text, text};
    };
    switch (tone) {
    case XbToastTone::Warning:
        return {kXbWarningAccent, tokens.warningText, kXbWarningAccent};
    case XbToastTone::Info:
        return mixed(kXbInfoAccent);
    case XbToastTone::Success:
        return {kXbSuccessAccent, tokens.successText, tokens.successText};
    case XbToastTone::Error:
        return mixed(kXbUrgentAccent);
    // Neutral leaves the switch for the muted colours below, which also serve as the result for a
    // value outside the listed tones.
    case XbToastTone::Neutral:
        break;
    }
    return {tokens.textMuted, tokens.textMuted, tokens.textMuted};
}

void XbToastDismiss::operator()()
{
    if (m_dismissed)
        return;
    // Set before anything is removed, so a further call made during the removal returns at once.
    m_dismissed = true;
    // Keeps this callback alive while it clears the slot that may own it.
    const std::shared_ptr<XbToastDismiss> keep = currentToastSlot();
    // The slot is cleared only when it holds this very callback, so another toast's registration
    // is left in place.
    if (keep.get() == this)
        currentToastSlot().reset();
    // The overlay may have let go of the entry already, in which case there is nothing left to
    // remove.
    if (const std::shared_ptr<toolkit::OverlayEntry> entry = m_entry.lock())
        entry->remove();
}

std::shared_ptr<XbToastDismiss> XbCenterToast::show(toolkit::BuildContext& context, QString message,
                                                    XbToastOptions options)
{
    toolkit::NavigatorState* root = toolkit::Navigator::of(context, toolkit::NavigatorLookup::Root);
    toolkit::OverlayState* overlay = root ? root->overlay() : nullptr;
    // This return comes before the previous toast is dismissed, so a failed call leaves the one on
    // screen alone. Callers must expect a null result.
    if (!overlay)
        return nullptr;
    if (const std::shared_ptr<XbToastDismiss> previous = currentToastSlot())
        (*previous)();

    // The toast reads the theme and tokens of the place that showed it.
    const toolkit::CapturedScopes scopes = toolkit::CapturedScopes::capture(context);
    // The content needs a callback to the dismiss object, which can't exist until the entry built
    // from that content does. This shared holder is captured empty and filled in once the object
    // is made. It is weak, so the entry's content doesn't keep its own dismiss callback alive.
    auto holder = std::make_shared<std::weak_ptr<XbToastDismiss>>();
    XbToastContent content{std::move(message), std::move(options), [holder] {
                               if (const std::shared_ptr<XbToastDismiss> dismiss = holder->lock())
                                   (*dismiss)();
                           }};
    // Scopes and content are captured by value, because the builder runs after show() has returned
    // and may run more than once.
    auto entry = std::make_shared<toolkit::OverlayEntry>([scopes, content](toolkit::BuildContext&) {
        return scopes.wrap(std::make_shared<XbToastCard>(content));
    });
    auto dismiss = std::make_shared<XbToastDismiss>(entry);
    *holder = dismiss;
    currentToastSlot() = dismiss;
    // Moving the entry gives up the local reference. The dismiss object has only a weak one, so it
    // doesn't prolong the entry's life.
    overlay->insert(std::move(entry));
    return dismiss;
}

std::shared_ptr<XbToastDismiss> XbCenterToast::showShort(toolkit::BuildContext& context,
                                                         QString message)
{
    return show(context, std::move(message),
                XbToastOptions{.duration = XbToastRequest::kShortDuration});
}

std::shared_ptr<XbToastDismiss> XbCenterToast::show(toolkit::BuildContext& context,
                                                    const XbToastRequest& request)
{
    // Starts out null; a value outside the listed icons would stay so, and the view then falls
    // back to the information glyph.
    lumiq::GlyphPtr icon;
    switch (request.icon) {
    case XbToastIcon::Info:
        icon = xbInfoGlyph();
        break;
    case XbToastIcon::Hourglass:
        icon = xbHourglassGlyph();
        break;
    case XbToastIcon::Warning:
        icon = xbWarningGlyph();
        break;
    }
    // The request's text is read as UTF-8. No title is passed on, so the message is shown in the
    // single-text style.
    return show(context, QString::fromStdString(request.message),
                XbToastOptions{.duration = request.duration, .icon = icon, .tone = request.tone});
}

std::shared_ptr<XbToastDismiss> XbCenterToast::current()
{
    return currentToastSlot();
}

} // namespace xbpanel
