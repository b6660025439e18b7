/*
 * Shows short messages over a child component, one at a time, and takes them down again. The
 * messenger's state holds at most one entry: show() fills it and starts a timer, hide() marks it
 * as leaving, and the build hands it to a slot stacked over the child. The slot owns the animation
 * and, once faded out, reports through removed(), which clears the entry. The report carries the
 * entry's id, so a late one from a replaced slot cannot clear its successor.
 */
#include "app/xboard/widgets/xb_messenger.h"

#include "app/xboard/widgets/xb_page_push.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "lumiq_ui/press/surface.h"
#include "lumiq_ui/shapes/superellipse_shape.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/animation/curves.h"
#include "toolkit/scheduler/animation_controller.h"
#include "toolkit/scheduler/frame_scheduler.h"
#include "toolkit/widgets/build_context.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/inherited_component.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/pointer_components.h"
#include "toolkit/widgets/stack_components.h"
#include "toolkit/widgets/text_components.h"
#include "toolkit/widgets/ticker_mode.h"
#include "toolkit/widgets/transitions.h"

namespace xbpanel {
namespace {

class XbMessengerScope final : public toolkit::InheritedComponent {
public:
    XbMessengerScope(XbMessengerState* messenger, toolkit::ComponentPtr child)
        : InheritedComponent(std::move(child)), m_messenger(messenger)
    {}

    [[nodiscard]] XbMessengerState* messenger() const { return m_messenger; }
    [[nodiscard]] bool updateShouldNotify(const InheritedComponent& old) const override
    {
        return static_cast<const XbMessengerScope&>(old).m_messenger != m_messenger;
    }

private:
    XbMessengerState* m_messenger;
};

// One shown snack bar: it rises and fades in when made, fades out once told it leaves, and then
// tells the messenger. Keyed by its entry, so a replacement is a new one.
class XbSnackBarSlot final : public toolkit::StatefulComponent {
public:
    XbSnackBarSlot(int id, QString message, bool leaving, XbMessengerState* messenger)
        : StatefulComponent(toolkit::Key::value(id)), m_id(id), m_message(std::move(message)),
          m_leaving(leaving), m_messenger(messenger)
    {}

    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

    int m_id;
    QString m_message;
    bool m_leaving;
    XbMessengerState* m_messenger;
};

class XbSnackBarSlotState final : public toolkit::StateOf<XbSnackBarSlot> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext&) override
    {
        // Made outside the animated builder, so ticks of the animation reuse one card and only
        // rebuild the opacity and offset around it.
        const auto card = std::make_shared<XbSnackBar>(component().m_message);
        return std::make_shared<toolkit::ListenableBuilder>(
            *m_shown, [this, card](toolkit::BuildContext&) -> toolkit::ComponentPtr {
                // At 0 the card is transparent and sits a quarter of its own height low; at 0.5 it
                // is half opaque and an eighth low; at 1 it is in place.
                const double shown = m_shown->value();
                toolkit::ComponentPtr faded = std::make_shared<toolkit::Opacity>(
                    shown, std::make_shared<toolkit::FractionalTranslation>(
                               QPointF(0, 0.25 * (1 - shown)), card));
                // A card on its way out no longer takes pointer input.
                if (component().m_leaving)
                    faded = std::make_shared<toolkit::PointerBarrier>(
                        toolkit::PointerPolicy::Ignore, std::move(faded));
                return faded;
            });
    }

protected:
    void initState() override
    {
        m_shown = toolkit::TickerMode::createAnimationController(context());
        m_status = m_shown->addStatusListener([this] { checkGone(); });
        m_shown->animateTo(1, motion(XbMessenger::kEnter), &toolkit::curves::easeOutCubic());
        // A slot first built with the flag already set sees no later change of it, so its exit has
        // to start here.
        if (component().m_leaving)
            leave();
    }
    void didUpdateComponent(const toolkit::Component& old) override
    {
        // Only the change from staying to leaving starts the exit; a rebuild during the fade would
        // otherwise start it again.
        if (!static_cast<const XbSnackBarSlot&>(old).m_leaving && component().m_leaving)
            leave();
    }
    void dispose() override
    {
        *m_alive = false;
        m_shown->removeStatusListener(m_status);
        m_shown.reset();
    }

private:
    void leave()
    {
        m_shown->animateTo(0, motion(XbMessenger::kExit), &toolkit::curves::easeIn());
        // Asked directly as well as from the status listener, for an exit that is already over at
        // this point, as can happen with the zero duration of reduced motion.
        checkGone();
    }
    void checkGone()
    {
        // The entrance changes the status too, hence the leaving test. A fade still running or
        // above 0 is not over, and m_reported keeps the listener and the direct call from
        // reporting twice.
        if (!component().m_leaving || m_shown->isRunning() || m_shown->value() > 0 || m_reported)
            return;
        // This check can run from initState() or didUpdateComponent(), in the middle of a build,
        // where removed() should not call setState(). The callback holds its own share of m_alive,
        // as the slot may be disposed before it runs; the flag then reads false and the messenger
        // pointer is not used.
        m_reported = true;
        // After the frame: the messenger rebuilds without this slot.
        scheduler().addPostFrameCallback([messenger = component().m_messenger,
                                          id = component().m_id,
                                          alive = m_alive](toolkit::FrameTime) {
            if (*alive)
                messenger->removed(id);
        });
    }
    [[nodiscard]] std::chrono::milliseconds motion(std::chrono::milliseconds duration)
    {
        return xbAnimationsDisabled(context()) ? std::chrono::milliseconds(0) : duration;
    }

    std::unique_ptr<toolkit::AnimationController> m_shown;
    toolkit::ListenerId m_status{};
    bool m_reported = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

std::unique_ptr<toolkit::State> XbSnackBarSlot::createState() const
{
    return std::make_unique<XbSnackBarSlotState>();
}

} // namespace

toolkit::ComponentPtr XbSnackBar::build(toolkit::BuildContext& context) const
{
    const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
    toolkit::TextStyle style = XbTypeRamp::of(context).bodyMedium;
    style.color = toolkit::Color(scheme.inverseOnSurface);
    toolkit::TextOptions options;
    options.maxLines = 2;
    options.overflow = toolkit::TextOverflow::Ellipsis;
    lumiq::SurfaceOptions surface;
    surface.color = toolkit::Color(scheme.inverseSurface);
    surface.shape = lumiq::superellipseShape(kRadius);
    surface.elevation = 6;
    return std::make_shared<lumiq::Surface>(
        surface, std::make_shared<toolkit::Padding>(
                     toolkit::EdgeInsets::symmetric(16, 14),
                     std::make_shared<toolkit::Align>(
                         std::make_shared<toolkit::Text>(m_message, style, options),
                         toolkit::Alignment::centerLeft, std::nullopt, 1.0)));
}

std::unique_ptr<toolkit::State> XbMessenger::createState() const
{
    return std::make_unique<XbMessengerState>();
}

XbMessengerState* XbMessenger::maybeOf(toolkit::BuildContext& context)
{
    const auto* scope = context.findInherited<XbMessengerScope>();
    return scope ? scope->messenger() : nullptr;
}

void XbMessenger::show(toolkit::BuildContext& context, QString message,
                       std::chrono::milliseconds duration)
{
    if (XbMessengerState* messenger = maybeOf(context))
        messenger->show(std::move(message), duration);
}

void XbMessengerState::show(QString message, std::chrono::milliseconds duration)
{
    if (message.isEmpty() || !isMounted())
        return;
    // A fresh id gives the slot a new key: when entry 1 replaces entry 0, the old slot goes
    // without its fade and the new one enters from the start.
    setState([&] { m_entry = Entry{m_nextId++, std::move(message), false}; });
    m_timer = scheduler().timers().schedule(duration, [this] { hide(); });
}

void XbMessengerState::hide()
{
    m_timer.cancel();
    if (!m_entry || m_entry->leaving)
        return;
    // The entry stays set so that the slot is still built and can fade; removed() clears it
    // afterwards.
    setState([this] { m_entry->leaving = true; });
}

std::optional<QString> XbMessengerState::shown() const
{
    if (!m_entry)
        return std::nullopt;
    return m_entry->message;
}

void XbMessengerState::removed(int id)
{
    if (!isMounted() || !m_entry || m_entry->id != id)
        return;
    setState([this] { m_entry.reset(); });
}

void XbMessengerState::dispose()
{
    // The timer's callback captures this, so it must not fire once the state has gone.
    m_timer.cancel();
}

toolkit::ComponentPtr XbMessengerState::build(toolkit::BuildContext& context)
{
    // The child is the first layer with or without an entry, so its place in the stack stays the
    // same when a snack bar comes or goes.
    std::vector<toolkit::ComponentPtr> layers{component().child()};
    if (m_entry) {
        toolkit::Positioned::Edges edges;
        edges.left = XbMessenger::kMargin;
        edges.right = XbMessenger::kMargin;
        // The margin is added to the bottom inset: with an inset of 34 the card sits 50 above the
        // edge.
        edges.bottom = XbMessenger::kMargin + toolkit::MediaScope::paddingOf(context).bottom;
        // The left and right edges fix a width, which Align loosens for the card: in an area 1000
        // wide the box is 968, and the card in it at most 560, centred. The height factor of 1
        // keeps the box as tall as the card.
        layers.push_back(std::make_shared<toolkit::Positioned>(
            edges,
            std::make_shared<toolkit::Align>(
                std::make_shared<toolkit::ConstrainedBox>(
                    toolkit::BoxConstraints{0, XbMessenger::kMaxWidth, 0, toolkit::kInfinity},
                    std::make_shared<XbSnackBarSlot>(m_entry->id, m_entry->message,
                                                     m_entry->leaving, this)),
                toolkit::Alignment::bottomCenter, std::nullopt, 1.0)));
    }
    return std::make_shared<XbMessengerScope>(
        this, std::make_shared<toolkit::Stack>(std::move(layers), toolkit::Alignment::topLeft,
                                               toolkit::StackFit::Passthrough));
}

} // namespace xbpanel
