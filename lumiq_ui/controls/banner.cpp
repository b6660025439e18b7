/*
 * Shows short messages as banners that drop in over a host's child, one at a time or, when
 * stacked, up to three in a column. BannerHostState::show queues a message, pump moves it into
 * m_entries when there is room, and build turns the entries into BannerViews. Leaving takes two
 * steps: dismiss marks the entry as not visible, the view plays its exit, and its onRemoved
 * callback has the host erase the entry and pump again. Timers end a banner's stay or let a
 * waiting one displace it; dragging a banner pauses them all.
 */
#include "lumiq_ui/controls/banner.h"

#include "lumiq_ui/glass/glass_presets.h"
#include "lumiq_ui/glass/liquid_glass.h"
#include "lumiq_ui/glass/liquid_glass_fade.h"
#include "lumiq_ui/glass/liquid_glass_scope.h"
#include "lumiq_ui/press/surface.h"
#include "lumiq_ui/press/surface_scope.h"
#include "lumiq_ui/shapes/superellipse_shape.h"
#include "lumiq_ui/theme/surface_level.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "toolkit/animation/curves.h"
#include "toolkit/foundation/merged_listenable.h"
#include "toolkit/physics/spring_simulation.h"
#include "toolkit/scheduler/animation_controller.h"
#include "toolkit/scheduler/frame_scheduler.h"
#include "toolkit/widgets/build_context.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/gesture_detector.h"
#include "toolkit/widgets/inherited_component.h"
#include "toolkit/widgets/layout_builder.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/pointer_components.h"
#include "toolkit/widgets/stack_components.h"
#include "toolkit/widgets/state_lifetime.h"
#include "toolkit/widgets/text_components.h"
#include "toolkit/widgets/ticker_mode.h"
#include "toolkit/widgets/transitions.h"

#include <algorithm>

namespace lumiq {
namespace {

using std::chrono::milliseconds;

// Wide enough never to clip: the drop's spring runs a little past 1 and an upward drag goes below
// 0.
constexpr double kUnbounded = 1e9;
constexpr milliseconds kExit{170};
// The height a banner is taken to have before it has laid out.
constexpr double kMinHeight = 52;

const toolkit::SpringDescription& bannerSpring()
{
    // Damping ratio 0.85: it drops in with a slight give.
    static const toolkit::SpringDescription spring{1, 256, 27.2};
    return spring;
}

// Puts the host's state within reach of the components below it, for BannerHost::maybeOf. The
// pointer is not owned.
class BannerHostScope final : public toolkit::InheritedComponent {
public:
    BannerHostScope(BannerHostState* host, toolkit::ComponentPtr child)
        : InheritedComponent(std::move(child)), m_host(host)
    {}

    [[nodiscard]] BannerHostState* host() const { return m_host; }
    [[nodiscard]] bool updateShouldNotify(const InheritedComponent& old) const override
    {
        return static_cast<const BannerHostScope&>(old).m_host != m_host;
    }

private:
    BannerHostState* m_host;
};

// What a view reports back to its host. onTap stays empty for a message without an action and is
// checked before use; the others are called unchecked, so they must be set.
struct BannerCallbacks {
    std::function<void()> onRemoved;
    std::function<void()> onDismiss;
    std::function<void()> onTap;
    std::function<void(bool)> onHold;
};

} // namespace

toolkit::ComponentPtr BannerSurface::build(toolkit::BuildContext& context) const
{
    const ColorScheme& scheme = colorSchemeOf(context);
    std::optional<toolkit::Color> tint;
    toolkit::Color text(scheme.onSurface);
    switch (m_level) {
    case BannerLevel::Info:
        break;
    case BannerLevel::Success:
        tint = toolkit::Color(scheme.successContainer());
        text = toolkit::Color(scheme.onSuccessContainer());
        break;
    case BannerLevel::Warning:
        tint = toolkit::Color(scheme.warningContainer());
        text = toolkit::Color(scheme.onWarningContainer());
        break;
    case BannerLevel::Error:
        tint = toolkit::Color(scheme.errorContainer);
        text = toolkit::Color(scheme.onErrorContainer);
        break;
    }
    toolkit::TextStyle style = resolveTextStyle(AppTextStyle::Subheadline, context, true);
    style.color = text;
    toolkit::TextOptions options;
    options.maxLines = 6;
    options.overflow = toolkit::TextOverflow::Ellipsis;
    const SurfaceLevel level = scheme.isDark() ? SurfaceLevel::Block : SurfaceLevel::Card;
    // The minimum of 52 includes the 12 above and below the text. The height factor of 1 keeps the
    // Align as tall as its text instead of filling the space on offer.
    toolkit::ComponentPtr content = std::make_shared<SurfaceScope>(
        level, std::make_shared<toolkit::ConstrainedBox>(
                   toolkit::BoxConstraints{0, toolkit::kInfinity, kMinHeight, toolkit::kInfinity},
                   std::make_shared<toolkit::Padding>(
                       toolkit::EdgeInsets::symmetric(18, 12),
                       std::make_shared<toolkit::Align>(
                           std::make_shared<toolkit::Text>(m_message, style, options),
                           toolkit::Alignment::centerLeft, std::nullopt, 1.0))));
    const toolkit::Color shadow(scheme.shadow);
    if (LiquidGlassScope::isEnabledOf(context)) {
        LiquidGlassOptions glass;
        glass.style = bannerGlassStyle(scheme, tint);
        glass.borderRadius = toolkit::BorderRadius::circular(24);
        glass.shadows = {toolkit::BoxShadow{shadow.withAlpha(0.04), QPointF(0, 2), 10, 0}};
        return std::make_shared<LiquidGlass>(glass, std::move(content));
    }
    SurfaceOptions surface;
    surface.color = tint.value_or(toolkit::Color(colorIn(level, scheme)));
    surface.shape = superellipseShape(24);
    surface.elevation = 3;
    surface.shadowColor = shadow.withAlpha(0.6);
    return std::make_shared<Surface>(surface, std::move(content));
}

namespace {

// Keyed by the message id, so a view keeps its state and running animations when a newer entry is
// inserted ahead of it.
class BannerView final : public toolkit::StatefulComponent {
public:
    BannerView(BannerHostState::Entry entry, bool stacked, double top, double width,
               double available, BannerCallbacks callbacks)
        : StatefulComponent(toolkit::Key::value(entry.message.id)), m_entry(std::move(entry)),
          m_stacked(stacked), m_top(top), m_width(width), m_available(available),
          m_callbacks(std::move(callbacks))
    {}

    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

    BannerHostState::Entry m_entry;
    bool m_stacked;
    double m_top;
    double m_width;
    double m_available;
    BannerCallbacks m_callbacks;
};

// Animates one banner: m_drop is how far it has come in (0 out, 1 in place), m_drag the finger's
// offset, and m_fade serves the stacked exit. The host decides when it leaves by clearing
// `visible`; the state reacts and reports back.
class BannerViewState final : public toolkit::StateLifetime<BannerView> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext&) override
    {
        const BannerView& banner = component();
        toolkit::GestureCallbacks gestures;
        if (banner.m_callbacks.onTap)
            gestures.onTap = banner.m_callbacks.onTap;
        gestures.onVerticalDragStart = [this](const toolkit::DragStartDetails&) { dragStart(); };
        gestures.onVerticalDragUpdate = [this](const toolkit::DragUpdateDetails& details) {
            dragUpdate(details.primaryDelta.value_or(details.delta.y()));
        };
        gestures.onVerticalDragEnd = [this](const toolkit::DragEndDetails& details) {
            dragEnd(details.primaryVelocity.value_or(details.velocity.pixelsPerSecond.y()));
        };
        toolkit::ComponentPtr surface = std::make_shared<toolkit::GestureDetector>(
            std::move(gestures),
            std::make_shared<BannerSurface>(banner.m_entry.message.text,
                                            banner.m_entry.message.level),
            toolkit::HitTestBehavior::Opaque);
        if (!banner.m_entry.visible)
            surface = std::make_shared<toolkit::PointerBarrier>(toolkit::PointerPolicy::Ignore,
                                                                std::move(surface));

        // In a column the height factor opens the banner's space gradually, so those below slide
        // rather than jump. A box of 60 with the drop at 0.5 takes 30: coming in, it is aligned to
        // the bottom and sticks out 30 above; leaving, it is aligned to the top and stays put
        // while the space closes. The gap of 8 is inside the box, so it closes too.
        if (banner.m_stacked) {
            auto faded = std::make_shared<LiquidGlassFade>(
                *m_fade, std::make_shared<toolkit::Padding>(toolkit::EdgeInsets{0, 0, 0, 8},
                                                            std::move(surface)));
            return std::make_shared<toolkit::ListenableBuilder>(
                *m_motion, [this, faded](toolkit::BuildContext&) -> toolkit::ComponentPtr {
                    const bool visible = component().m_entry.visible;
                    QTransform shift;
                    shift.translate(0, m_drag->value());
                    return std::make_shared<toolkit::Transform>(
                        shift, std::make_shared<toolkit::Align>(
                                   faded,
                                   visible ? toolkit::Alignment::bottomCenter
                                           : toolkit::Alignment::topCenter,
                                   std::nullopt, std::max(m_drop->value(), 0.0)));
                });
        }
        // On its own the banner starts fully above the top edge, whatever its height. With a top
        // of 20 and a height of 60, a drop of 0 puts it at -60, 0.5 at 10 - 30 = -20, and 1 at 20.
        // The surface is built outside the builder, so a tick rebuilds just this wrapper.
        return std::make_shared<toolkit::ListenableBuilder>(
            *m_motion, [this, surface](toolkit::BuildContext&) -> toolkit::ComponentPtr {
                const BannerView& now = component();
                toolkit::Positioned::Edges edges;
                edges.left = (now.m_available - now.m_width) / 2;
                edges.top = now.m_top * m_drop->value() + m_drag->value();
                edges.width = now.m_width;
                return std::make_shared<toolkit::Positioned>(
                    edges, std::make_shared<toolkit::FractionalTranslation>(
                               QPointF(0, -(1 - m_drop->value())), surface));
            });
    }

protected:
    void initState() override
    {
        toolkit::AnimationControllerOptions unbounded;
        unbounded.lowerBound = -kUnbounded;
        unbounded.upperBound = kUnbounded;
        m_drop = toolkit::TickerMode::createAnimationController(context(), unbounded);
        m_drag = toolkit::TickerMode::createAnimationController(context(), unbounded);
        toolkit::AnimationControllerOptions fade;
        fade.duration = kExit;
        fade.value = 1;
        m_fade = toolkit::TickerMode::createAnimationController(context(), fade);
        m_motion = std::make_unique<toolkit::MergedListenable>(
            std::vector<toolkit::Listenable*>{m_drop.get(), m_drag.get()});
        m_dropListener = m_drop->addListener([this] { checkRemoved(); });
        if (component().m_entry.visible) {
            spring(*m_drop, 1, 0);
        } else {
            // Created already leaving: it goes after its first frame unless shown again.
            scheduler().addPostFrameCallback([this, alive = alive()](toolkit::FrameTime) {
                if (alive.isAlive() && !component().m_entry.visible)
                    component().m_callbacks.onRemoved();
            });
        }
    }
    void didUpdateComponent(const toolkit::Component& old) override
    {
        if (static_cast<const BannerView&>(old).m_entry.visible && !component().m_entry.visible)
            exit();
    }
    void dispose() override
    {
        m_drop->removeListener(m_dropListener);
        m_motion.reset();
        m_drop.reset();
        m_drag.reset();
        m_fade.reset();
    }

private:
    void spring(toolkit::AnimationController& controller, double target, double velocity)
    {
        controller.animateWith(std::make_shared<toolkit::SpringSimulation>(
            bannerSpring(), controller.value(), target, velocity, toolkit::Tolerance{},
            toolkit::SnapToEnd::Yes));
    }

    // The drag offset is frozen where it stands. m_exiting is set before the drop starts towards
    // 0, since checkRemoved ignores notifications until then.
    void exit()
    {
        m_drag->stop();
        if (component().m_stacked)
            m_fade->animateBack(0, kExit, &toolkit::curves::easeIn());
        m_exiting = true;
        m_drop->animateTo(0, kExit, &toolkit::curves::easeIn());
    }

    // Runs on changes of the drop, on the way in too, but acts once, when the exit has come to
    // rest. The report waits for the end of the frame because removal rebuilds the host; the alive
    // token covers a state disposed in between.
    void checkRemoved()
    {
        if (!m_exiting || m_drop->isRunning())
            return;
        m_exiting = false;
        scheduler().addPostFrameCallback([this, alive = alive()](toolkit::FrameTime) {
            if (alive.isAlive())
                component().m_callbacks.onRemoved();
        });
    }

    // Stops a spring-back under way and takes over at its present offset. The hold keeps the host
    // from timing the banner out under the finger.
    void dragStart()
    {
        if (!component().m_entry.visible)
            return;
        m_dragging = true;
        m_rawDrag = m_drag->value();
        m_drag->stop();
        component().m_callbacks.onHold(true);
    }
    void dragUpdate(double delta)
    {
        if (!m_dragging)
            return;
        m_rawDrag += delta;
        // Upwards it follows the finger; downwards it resists and never passes 40.
        const double d = m_rawDrag;
        // Downwards, a raw 40 gives 40 * (1 - 1 / 1.55), about 14, and a raw 400 about 34.
        m_drag->setValue(d <= 0 ? d : 40 * (1 - 1 / (1 + 0.55 * d / 40)));
    }
    void dragEnd(double velocity)
    {
        if (!m_dragging)
            return;
        m_dragging = false;
        const auto* box = dynamic_cast<toolkit::RenderBox*>(context().findRenderObject());
        const double height = box && box->hasSize() ? box->size().height() : kMinHeight;
        // It returns unless flung up at kFlingVelocity or faster, or pulled at least half the way
        // out. With a top of 20 and a height of 60 the mark is -40: an offset of -30 springs back,
        // -45 dismisses.
        if (velocity > -BannerHost::kFlingVelocity &&
            m_drag->value() > -(component().m_top + height) / 2) {
            component().m_callbacks.onHold(false);
            spring(*m_drag, 0, velocity);
            return;
        }
        // No onHold(false) on this path: the host's userDismiss releases the hold itself.
        component().m_callbacks.onDismiss();
    }

    std::unique_ptr<toolkit::AnimationController> m_drop;
    std::unique_ptr<toolkit::AnimationController> m_drag;
    std::unique_ptr<toolkit::AnimationController> m_fade;
    std::unique_ptr<toolkit::MergedListenable> m_motion;
    toolkit::ListenerId m_dropListener{};
    double m_rawDrag = 0;
    bool m_dragging = false;
    bool m_exiting = false;
};

std::unique_ptr<toolkit::State> BannerView::createState() const
{
    return std::make_unique<BannerViewState>();
}

} // namespace

std::unique_ptr<toolkit::State> BannerHost::createState() const
{
    return std::make_unique<BannerHostState>();
}

BannerHostState* BannerHost::maybeOf(toolkit::BuildContext& context)
{
    const auto* scope = context.findInherited<BannerHostScope>();
    return scope ? scope->host() : nullptr;
}

// A tappable banner stays at least 6 seconds: Info goes from 3000 to 6000 ms, while Error is at
// 6000 already.
milliseconds BannerHost::durationOf(BannerLevel level, bool tappable)
{
    milliseconds duration{3000};
    if (level == BannerLevel::Warning)
        duration = milliseconds(5000);
    else if (level == BannerLevel::Error)
        duration = milliseconds(6000);
    return tappable ? std::max(duration, milliseconds(6000)) : duration;
}

// Leaves 8 on either side up to a width of 556: 390 gives 374, 1000 gives 556, and 10 gives 0
// rather than a negative width.
double BannerHost::bannerWidth(double available)
{
    return std::clamp(available - 16, 0.0, 556.0);
}

// A repeat, meaning the same text and level, adds no second banner. If the first is on show, it
// takes over the new tap action and its time starts afresh; if it is still waiting, the new
// message is dropped. A banner already leaving does not count.
void BannerHostState::show(const QString& text, BannerLevel level, std::function<void()> onTap)
{
    if (text.isEmpty())
        return;
    Message message{m_nextId++, text, level, std::move(onTap)};
    for (Entry& entry : m_entries) {
        if (entry.visible && entry.message.text == text && entry.message.level == level) {
            entry.message.onTap = std::move(message.onTap);
            // Copied out because publish replaces m_entries, which leaves `entry` dangling.
            const int id = entry.message.id;
            publish(m_entries);
            startTimers(id);
            return;
        }
    }
    for (const Message& waiting : m_queue) {
        if (waiting.text == text && waiting.level == level)
            return;
    }
    m_queue.push_back(std::move(message));
    // At most eight wait. The oldest that is not an error gives way, and the oldest error only
    // when all nine are errors; an Info arriving behind eight errors is therefore dropped itself.
    while (m_queue.size() > 8) {
        auto oldest = std::find_if(m_queue.begin(), m_queue.end(), [](const Message& waiting) {
            return waiting.level != BannerLevel::Error;
        });
        m_queue.erase(oldest == m_queue.end() ? m_queue.begin() : oldest);
    }
    pump();
}

// Puts waiting messages on show until the queue is empty or there is no room. Whatever may make
// room has to call it: a dismissal, a removal, a banner settling, the end of a hold.
void BannerHostState::pump()
{
    if (m_heldId || !isMounted())
        return;
    const std::size_t limit = component().stacked() ? 3 : 1;
    while (!m_queue.empty()) {
        const auto visible = std::count_if(m_entries.begin(), m_entries.end(),
                                           [](const Entry& entry) { return entry.visible; });
        if (std::size_t(visible) >= limit) {
            // Entries are newest first, so the search from the back finds the oldest on show. It
            // gives way early only if it has settled and has no tap action. dismiss pumps in turn,
            // so the loop then counts afresh.
            auto oldest = std::find_if(m_entries.rbegin(), m_entries.rend(),
                                       [](const Entry& entry) { return entry.visible; });
            if (m_displaceable.contains(oldest->message.id) && !oldest->message.onTap) {
                dismiss(oldest->message.id);
                continue;
            }
            return;
        }
        // A single banner waits until the leaving one is erased, whereas a column lets the next in
        // while another is still leaving.
        if (!component().stacked() && !m_entries.empty())
            return;
        auto next = std::find_if(m_queue.begin(), m_queue.end(), [](const Message& waiting) {
            return waiting.level == BannerLevel::Error;
        });
        if (next == m_queue.end())
            next = m_queue.begin();
        Message message = std::move(*next);
        m_queue.erase(next);
        const int id = message.id;
        std::vector<Entry> entries{Entry{std::move(message), true}};
        entries.insert(entries.end(), m_entries.begin(), m_entries.end());
        // Published before its timers start, because startTimers looks the id up in m_entries.
        publish(std::move(entries));
        startTimers(id);
    }
}

// A timer is stopped by erasing its handle. The displaceable mark goes as well, so a restarted
// banner has to settle again.
void BannerHostState::cancelTimers(int id)
{
    m_dismissTimers.erase(id);
    m_settleTimers.erase(id);
    m_displaceable.erase(id);
}

// Two timers run from the same moment: after kSettle a waiting message may displace the banner,
// and after its full duration it goes anyway. During a hold the old timers are just cancelled; the
// release starts new ones.
void BannerHostState::startTimers(int id)
{
    cancelTimers(id);
    if (m_heldId)
        return;
    const auto entry = std::find_if(m_entries.begin(), m_entries.end(),
                                    [id](const Entry& e) { return e.message.id == id; });
    if (entry == m_entries.end())
        return;
    reactive::TimerService& timers = scheduler().timers();
    m_settleTimers[id] = timers.schedule(BannerHost::kSettle, [this, id] {
        m_settleTimers.erase(id);
        m_displaceable.insert(id);
        pump();
    });
    m_dismissTimers[id] =
        timers.schedule(BannerHost::durationOf(entry->message.level, bool(entry->message.onTap)),
                        [this, id] { dismiss(id); });
}

// Starts the exit but keeps the entry, which the view needs until it has animated out; removed
// erases it later. A second call for the same id does nothing.
void BannerHostState::dismiss(int id)
{
    auto entry = std::find_if(m_entries.begin(), m_entries.end(),
                              [id](const Entry& e) { return e.message.id == id; });
    if (entry == m_entries.end() || !entry->visible)
        return;
    cancelTimers(id);
    entry->visible = false;
    publish(m_entries);
    pump();
}

void BannerHostState::removed(int id)
{
    if (!isMounted())
        return;
    auto entry = std::find_if(m_entries.begin(), m_entries.end(),
                              [id](const Entry& e) { return e.message.id == id; });
    if (entry == m_entries.end())
        return;
    m_entries.erase(entry);
    publish(m_entries);
    pump();
}

// Gives each visible banner its full time again, not what was left of it.
void BannerHostState::restartAll()
{
    for (const Entry& entry : std::vector<Entry>(m_entries)) {
        if (entry.visible)
            startTimers(entry.message.id);
    }
}

// A release counts only from the banner that holds: if a second one was grabbed meanwhile, letting
// go of the first changes nothing.
void BannerHostState::hold(int id, bool held)
{
    if (held) {
        if (m_heldId == id)
            return;
        // Holding one banner pauses them all.
        m_heldId = id;
        m_dismissTimers.clear();
        m_settleTimers.clear();
        m_displaceable.clear();
        return;
    }
    if (m_heldId != id)
        return;
    m_heldId.reset();
    restartAll();
    pump();
}

// The hold must end first, or the pump inside dismiss would return at once. restartAll also starts
// timers for this banner, which dismiss cancels again.
void BannerHostState::userDismiss(int id)
{
    if (m_heldId == id) {
        m_heldId.reset();
        restartAll();
    }
    dismiss(id);
}

void BannerHostState::publish(std::vector<Entry> entries)
{
    setState([&] { m_entries = std::move(entries); });
}

// The timer callbacks capture this state, so their handles must not outlast it.
void BannerHostState::dispose()
{
    m_dismissTimers.clear();
    m_settleTimers.clear();
    m_displaceable.clear();
    m_queue.clear();
}

toolkit::ComponentPtr BannerHostState::build(toolkit::BuildContext& context)
{
    const double top =
        std::max(toolkit::MediaScope::paddingOf(context).top + component().topOffset(), 8.0);
    const bool stacked = component().stacked();
    std::vector<Entry> entries = m_entries;
    auto layer = std::make_shared<toolkit::LayoutBuilder>(
        [this, entries, top, stacked](toolkit::BuildContext&,
                                      const toolkit::BoxConstraints& constraints) {
            const double available = constraints.maxWidth;
            const double width = BannerHost::bannerWidth(available);
            std::vector<toolkit::ComponentPtr> banners;
            for (const Entry& entry : entries) {
                const int id = entry.message.id;
                BannerCallbacks callbacks;
                callbacks.onRemoved = [this, id] { removed(id); };
                callbacks.onDismiss = [this, id] { userDismiss(id); };
                callbacks.onHold = [this, id](bool held) { hold(id, held); };
                if (entry.message.onTap) {
                    // The banner starts leaving before its action runs, so the action finds any
                    // hold on it already released.
                    callbacks.onTap = [this, id, tap = entry.message.onTap] {
                        userDismiss(id);
                        tap();
                    };
                }
                banners.push_back(std::make_shared<BannerView>(entry, stacked, top, width,
                                                               available, std::move(callbacks)));
            }
            if (!stacked)
                return std::make_shared<toolkit::Stack>(std::move(banners));
            toolkit::FlexOptions column;
            column.direction = toolkit::Axis::Vertical;
            column.mainAxisSize = toolkit::MainAxisSize::Min;
            column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
            toolkit::Positioned::Edges edges;
            edges.left = (available - width) / 2;
            edges.top = top;
            edges.width = width;
            return std::make_shared<toolkit::Stack>(
                std::vector<toolkit::ComponentPtr>{std::make_shared<toolkit::Positioned>(
                    edges, std::make_shared<toolkit::Flex>(column, std::move(banners)))});
        });
    // The scope encloses the child, so maybeOf finds this host from inside it. The banner layer
    // comes second in the stack and so lies above the child.
    return std::make_shared<BannerHostScope>(
        this, std::make_shared<toolkit::Stack>(
                  std::vector<toolkit::ComponentPtr>{component().child(),
                                                     toolkit::Positioned::fill(std::move(layer))},
                  toolkit::Alignment::topLeft, toolkit::StackFit::Passthrough));
}

} // namespace lumiq
