/*
 * Builds the connect orb, runs its pop and press animations and passes taps and keys on to the
 * connect adapter. The shown state is derived each time from two sources, the core's run state and
 * the request pending in m_tap, by build for drawing and by followState for motion. A change in
 * either source reaches followState, which compares the new state with m_previous. Pointer and
 * keyboard both end in press, and m_tap reports back through the hooks. The controllers must exist
 * before followState runs, since it uses them unchecked.
 */
#include "app/xboard/shell/tabs/home/xb_connect_orb.h"

#include "app/ui/screen_state.h"
#include "app/xboard/shell/adapters/xb_connect_tap.h"
#include "app/xboard/shell/adapters/xb_core_run_state_provider.h"
#include "app/xboard/shell/adapters/xb_nodes_adapter.h"
#include "app/xboard/shell/tabs/home/home_glyphs.h"
#include "app/xboard/shell/tabs/home/home_text.h"
#include "app/xboard/shell/tabs/home/xb_orb_core.h"
#include "app/xboard/shell/tabs/home/xb_orb_rings.h"
#include "app/xboard/widgets/xb_center_toast.h"
#include "app/xboard/widgets/xb_feedback_glyphs.h"
#include "app/xboard/widgets/xb_surface.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/press/focus_ring.h"
#include "lumiq_ui/theme/theme.h"

#include "reactive/container.h"
#include "reactive/spawn.h"

#include "toolkit/animation/curves.h"
#include "toolkit/painting/stadium_border.h"
#include "toolkit/scheduler/animation_controller.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/focus_components.h"
#include "toolkit/widgets/gesture_detector.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/semantics.h"
#include "toolkit/widgets/stack_components.h"
#include "toolkit/widgets/text_components.h"
#include "toolkit/widgets/ticker_mode.h"

#include <QDebug>
#include <QTransform>

namespace xbpanel {
namespace {

using toolkit::ComponentPtr;

// The core's diameter as a share of the orb's: at the default size of 177 it is about 139.8, which
// leaves the rim to the rings.
constexpr double kCoreShare = 0.79;
// The scale at full press. Build blends towards it from 1.0, so an eased value of 0.5 gives 1 -
// 0.04 * 0.5 = 0.98.
constexpr double kPressedScale = 0.96;

ComponentPtr scaled(double scale, ComponentPtr child)
{
    return std::make_shared<toolkit::Transform>(QTransform::fromScale(scale, scale),
                                                std::move(child));
}

class XbConnectOrbState final : public ui::ScreenState<XbConnectOrb> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const XbConnectOrb& orb = component();
        const XbConnectOrbOptions& options = orb.options();
        // Without a connect adapter m_tap is null, so no request counts as pending and the core's
        // run state alone decides.
        const XbConnState state =
            connStateOf(watch(xbCoreRunStateProvider), m_tap && m_tap->connectRequested());
        const bool reduced = toolkit::MediaScope::disableAnimationsOf(context);
        const bool enabled = state != XbConnState::Booting;

        const XbTokens& tokens = XbTokens::of(context);
        const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
        const toolkit::Color primary(scheme.primary);
        const double size = options.size;
        const XbOrbCaptions captions = orbCaptionsOf(state, options.viewer, options.labels);

        // The stack paints in list order, so the sonar lies behind the track, then come the arc
        // and the core, and a guest's lock badge ends on top.
        std::vector<ComponentPtr> layers;
        if (state == XbConnState::Connecting && !reduced)
            layers.push_back(std::make_shared<XbSonarLayer>(size, primary));
        layers.push_back(
            std::make_shared<XbTrackRing>(size, toolkit::Color(scheme.surfaceContainerHighest)));
        layers.push_back(std::make_shared<XbProgressRing>(size, state, primary));
        // The core is built once here and captured by the pop's builder, so an animation tick only
        // wraps the same component in a new scale. The press does the same with the whole stack.
        // Captions go into the core only for inside labels; otherwise they are added under the
        // button at the end.
        const auto core = std::make_shared<XbOrbCore>(
            kCoreShare * size, state,
            options.labels == XbOrbLabels::Inside ? std::optional(captions) : std::nullopt);
        layers.push_back(std::make_shared<toolkit::ListenableBuilder>(
            *m_pop, [this, core](toolkit::BuildContext&) {
                return scaled(orbPopScaleAt(m_pop->value()), core);
            }));
        if (options.viewer == XbOrbViewer::Guest)
            layers.push_back(lockBadge(size, tokens, scheme));
        const ComponentPtr stack = toolkit::ConstrainedBox::sized(
            size, size,
            std::make_shared<toolkit::Stack>(std::move(layers), toolkit::Alignment::center));
        const ComponentPtr pressable = std::make_shared<toolkit::ListenableBuilder>(
            *m_press, [this, stack](toolkit::BuildContext&) {
                const double t = toolkit::curves::easeOutCubic().transform(m_press->value());
                return scaled(1.0 - (1.0 - kPressedScale) * t, stack);
            });

        toolkit::GestureCallbacks callbacks;
        if (enabled) {
            // Under reduced motion the press never starts, so the reverse on release has nothing
            // to undo.
            callbacks.onTapDown = [this, reduced](const toolkit::TapDetails&) {
                if (!reduced)
                    m_press->forward();
            };
            callbacks.onTapUp = [this](const toolkit::TapDetails&) { m_press->reverse(); };
            callbacks.onTap = [this] { press(); };
        }
        // Set even while the orb is disabled, so that a press begun before it was disabled can
        // still be let go.
        callbacks.onTapCancel = [this] { m_press->reverse(); };
        toolkit::SemanticsData semantics;
        semantics.label = captions.longLabel;
        semantics.isButton = true;
        semantics.isEnabled = enabled;
        // The keyboard reaches the orb as the pointer does: Enter or Space presses it, and the
        // kit's ring shows where the focus is.
        toolkit::FocusOptions keys;
        keys.debugLabel = "connect orb";
        keys.canRequestFocus = enabled;
        // Only the Down event acts, so releasing the key does not press a second time. Return and
        // Enter are separate Qt keys, the latter on the keypad. Other keys are reported as
        // ignored, which leaves them to whoever else handles them.
        keys.onKeyEvent = [this](toolkit::FocusNode&, const toolkit::KeyEvent& event) {
            const bool activates = event.logicalKey == Qt::Key_Return ||
                                   event.logicalKey == Qt::Key_Enter ||
                                   event.logicalKey == Qt::Key_Space;
            if (!activates || event.type != toolkit::KeyEventType::Down)
                return toolkit::KeyEventResult::Ignored;
            press();
            return toolkit::KeyEventResult::Handled;
        };
        // The ring lights while the focus is inside it, so it wraps the orb's own focus node.
        const ComponentPtr button = std::make_shared<lumiq::FocusRing>(
            std::make_shared<toolkit::StadiumBorder>(), lumiq::RingStandsOff::Yes,
            std::make_shared<toolkit::Focus>(
                std::move(keys),
                std::make_shared<toolkit::Semantics>(
                    std::move(semantics),
                    std::make_shared<toolkit::GestureDetector>(std::move(callbacks), pressable,
                                                               toolkit::HitTestBehavior::Opaque))));
        // With inside labels the button is the whole component; the column below exists only to
        // put the title and subtitle under it.
        if (options.labels == XbOrbLabels::Inside)
            return button;

        toolkit::TextStyle title =
            xbTextStyle(22, 700, orbIsActive(state) ? primary : tokens.textMuted);
        title.letterSpacing = 1.5;
        toolkit::FlexOptions column;
        column.mainAxisSize = toolkit::MainAxisSize::Min;
        return toolkit::Flex::column(
            {button, toolkit::ConstrainedBox::sized(std::nullopt, 18),
             std::make_shared<toolkit::Text>(captions.title, title),
             toolkit::ConstrainedBox::sized(std::nullopt, 6),
             std::make_shared<toolkit::Text>(
                 captions.subtitle, xbTextStyle(13.5, 400, tokens.textMuted), centredText())},
            column);
    }

protected:
    void initState() override
    {
        const XbConnectOrb& orb = component();
        toolkit::AnimationControllerOptions pop;
        pop.duration = XbConnectOrb::kPop;
        // The pop starts at its end, so the first build draws the core as it looks after a
        // finished pop; followState replays it from 0.
        pop.value = 1.0;
        m_pop = toolkit::TickerMode::createAnimationController(context(), pop);
        toolkit::AnimationControllerOptions press;
        press.duration = XbConnectOrb::kPress;
        m_press = toolkit::TickerMode::createAnimationController(context(), press);
        // The tap is created only when there is an adapter, and each use of m_tap checks for null.
        // It comes after the controllers because its changed hook leads to followState.
        if (XbConnectAdapter* adapter = orb.connect())
            m_tap = std::make_unique<XbConnectTap>(*adapter, orb.container().timers(), hooks());
        // The callback ignores the values it is given, since the run state is only half of the
        // orb's state; followState reads both halves itself.
        listen(xbCoreRunStateProvider, [this](const auto*, const auto&) { followState(); });
    }

    void didChangeDependencies() override
    {
        // Cached because followState also runs from the listener and the tap's hook, outside
        // build. Reading it here rather than in initState keeps it current when the setting
        // changes.
        m_reduced = toolkit::MediaScope::disableAnimationsOf(context());
        followState();
    }

    void dispose() override
    {
        // The tap goes first: its changed hook runs followState, which dereferences both
        // controllers.
        m_tap.reset();
        m_pop.reset();
        m_press.reset();
    }

private:
    // The hooks capture this and look up component() when called, so they use the options and
    // adapters of the current component, not those present when the tap was made.
    XbConnectTapHooks hooks()
    {
        XbConnectTapHooks hooks;
        // An empty check in the options means that nothing blocks the connect.
        hooks.checkConnectBlock = [this]() -> std::optional<XbConnectBlock> {
            const auto& check = component().options().checkConnectBlock;
            return check ? check() : std::nullopt;
        };
        hooks.showToast = [this](const std::string& message) {
            if (isMounted())
                XbCenterToast::showShort(context(), QString::fromStdString(message));
        };
        hooks.measureHomeLatency = [this] {
            XbNodesAdapter* nodes = component().nodes();
            if (!nodes)
                return;
            // The predicate holds a liveness token by value instead of this, so the measurement
            // can still ask it after this state has been destroyed.
            auto measured = nodes->measureHomeLatency(
                std::nullopt, [alive = this->alive()] { return alive.isAlive(); });
            reactive::spawn(std::move(measured), "home latency");
        };
        hooks.debugLog = [](const std::string& line) { qDebug().noquote() << line.c_str(); };
        // A pending request is not part of the run state provider, so the listener in initState
        // does not see it change. This hook does that work: it updates the motion first and then
        // asks for a rebuild.
        hooks.changed = [this] {
            if (!isMounted())
                return;
            followState();
            setState();
        };
        return hooks;
    }

    // The pop greets a change into Connected, not the first state; the press rests while the
    // orb cannot be pressed or motion is reduced.
    void followState()
    {
        // Read rather than watched, as this runs outside build as well.
        const XbConnState state = connStateOf(container().read(xbCoreRunStateProvider),
                                              m_tap && m_tap->connectRequested());
        // Repeated calls with the same state are harmless. Connecting then Connected pops once; a
        // further call in Connected finds m_previous already Connected and does nothing, and the
        // very first call finds it empty.
        if (m_previous && *m_previous != XbConnState::Connected &&
            state == XbConnState::Connected && !m_reduced)
            m_pop->forward(0.0);
        // Recorded under reduced motion too, so turning motion back on while connected does not
        // set off a late pop.
        m_previous = state;
        // While Booting, build leaves out the tap-up handler that would release a press, so a
        // press under way has to be cleared here.
        if (state == XbConnState::Booting || m_reduced)
            m_press->setValue(0.0);
    }

    // Shared by pointer and keyboard. The tap's work is spawned and not awaited, so this returns
    // at once and the outcome arrives through the hooks.
    void press()
    {
        if (!m_tap)
            return;
        reactive::spawn(m_tap->onTap(), "connect orb");
    }

    // All measures scale with the orb. At 177 the badge is about 31.9 across, with a 15-pixel
    // glyph, 14.2 from the right edge and 7.1 from the bottom; a radius of half the diameter makes
    // it round.
    static ComponentPtr lockBadge(double size, const XbTokens& tokens,
                                  const lumiq::ColorScheme& scheme)
    {
        toolkit::BoxShadow shadow;
        shadow.color = toolkit::Color(0xFF000000).withAlpha(0.18);
        shadow.offset = QPointF(0, 5);
        shadow.blurRadius = 12;
        const double diameter = 0.18 * size;
        toolkit::Positioned::Edges edges;
        edges.right = 0.08 * size;
        edges.bottom = 0.04 * size;
        return std::make_shared<toolkit::Positioned>(
            edges, toolkit::ConstrainedBox::sized(
                       diameter, diameter,
                       xbSurface({.fill = toolkit::Color(scheme.surfaceContainerLow),
                                  .border = tokens.outline,
                                  .radius = diameter / 2,
                                  .shadows = {shadow}},
                                 toolkit::EdgeInsets{},
                                 std::make_shared<toolkit::Align>(
                                     std::make_shared<lumiq::GlyphIcon>(
                                         homeLockGlyph(),
                                         lumiq::GlyphIconOptions{.size = 0.085 * size,
                                                                 .color = tokens.textMuted}),
                                     toolkit::Alignment::center))));
    }

    // Both as the last change left them.
    std::optional<XbConnState> m_previous;
    bool m_reduced = false;
    std::shared_ptr<toolkit::AnimationController> m_pop;
    std::shared_ptr<toolkit::AnimationController> m_press;
    // Null when the orb was given no connect adapter.
    std::unique_ptr<XbConnectTap> m_tap;
};

} // namespace

std::unique_ptr<toolkit::State> XbConnectOrb::createState() const
{
    return std::make_unique<XbConnectOrbState>();
}

} // namespace xbpanel
