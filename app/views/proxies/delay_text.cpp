/*
 * Shows one proxy's delay as a label a single caption line high, and starts a delay test when
 * tapped or activated by keyboard. Each build watches the delay and the test phase for the pair of
 * proxy name and test URL and picks one of four contents: running, queued, untested or the
 * measured delay. Starting a test changes nothing in this state; the label follows the watched
 * values. The only state of its own is whether it has the focus, which adds a ring around the
 * content.
 */
#include "app/views/proxies/delay_text.h"

#include "app/l10n/app_localizations.h"
#include "app/providers/actions/proxies_action.h"
#include "app/providers/screen_actions.h"
#include "app/providers/selected_proxy.h"
#include "app/ui/screen_state.h"
#include "app/views/proxies/proxies_glyphs.h"
#include "app/widgets/proxy/delay_label.h"

#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/indicators/fade_box.h"
#include "lumiq_ui/indicators/loading.h"
#include "lumiq_ui/inputs/tooltip_text.h"
#include "lumiq_ui/kit/measure.h"
#include "lumiq_ui/press/focus_border_side.h"
#include "lumiq_ui/press/skip_traversal_focus_node.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"
#include "reactive/container.h"
#include "reactive/spawn.h"
#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/widgets/actions.h"
#include "toolkit/widgets/focusable_action_detector.h"
#include "toolkit/widgets/gesture_detector.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/stack_components.h"
#include "toolkit/widgets/text_components.h"

namespace views::proxies {
namespace {

using toolkit::ComponentPtr;

constexpr double kRingRadius = 4;
// How far the focus ring reaches beyond the content on the left and right; the next one is for
// above and below.
constexpr double kRingOutsetX = 3;
constexpr double kRingOutsetY = 2;
constexpr double kQueuedOpacity = 0.38;

class DelayTextState final : public ui::ScreenState<DelayText> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        // One height serves all the contents, so the label does not change height as a test is
        // queued, runs and ends.
        const double line = lumiq::Measure::of(context).lineHeight(lumiq::AppTextStyle::Caption2);
        // The same name and URL that test() measures with. If the two differed, the label would
        // watch an entry its own test does not fill.
        const providers::ProxyAndTestUrl key{component().proxy().name, component().testUrl()};
        const Shown shown{.delay = watch(providers::delayProvider(key)),
                          .phase = watch(providers::delayTestPhaseProvider(key))};
        // Each kind of content carries a key of its own, so going from one kind to another counts
        // as a new child, while a fresh number in place of an old one keeps the key.
        ComponentPtr content = std::make_shared<lumiq::FadeBox>(contentOf(context, line, shown),
                                                                component().alignment());
        // The content alone sizes the stack, and the negative edges let the ring spill out of it,
        // so gaining focus moves nothing: content of 40 by 14 gets a ring of 46 by 18.
        if (m_focused) {
            toolkit::Positioned::Edges ring;
            ring.left = -kRingOutsetX;
            ring.top = -kRingOutsetY;
            ring.right = -kRingOutsetX;
            ring.bottom = -kRingOutsetY;
            content = std::make_shared<toolkit::Stack>(
                std::vector<ComponentPtr>{
                    content,
                    std::make_shared<toolkit::Positioned>(
                        ring, std::make_shared<toolkit::DecoratedBox>(toolkit::ShapeDecoration{
                                  {},
                                  {},
                                  std::make_shared<toolkit::RoundedSuperellipseBorder>(
                                      toolkit::BorderRadius::circular(kRingRadius),
                                      lumiq::focusBorderSide(lumiq::colorSchemeOf(context))),
                                  {}}))},
                toolkit::Alignment::topLeft, toolkit::StackFit::Loose);
        }
        toolkit::FocusableActionOptions focus;
        focus.focusNode = &m_focusNode;
        // Keyboard activation goes through the same test() as a tap.
        focus.actions.insert(toolkit::actionFor<toolkit::ActivateIntent>([this] { test(); }));
        focus.onFocusChange = [this](bool focused) {
            // A report that repeats the known value causes no rebuild.
            if (focused != m_focused)
                setState([this, focused] { m_focused = focused; });
        };
        // Fixes the height and leaves the width to the content.
        return toolkit::ConstrainedBox::sized(std::nullopt, line,
                                              std::make_shared<toolkit::FocusableActionDetector>(
                                                  std::move(focus), std::move(content)));
    }

private:
    struct Shown {
        // Unset until there is a delay to show, which selects the untested glyph.
        std::optional<std::int64_t> delay;
        // Unset when no phase is recorded for the pair.
        std::optional<models::DelayTestPhase> phase;
    };

    ComponentPtr contentOf(toolkit::BuildContext& context, double line, const Shown& shown)
    {
        const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
        // The phase is looked at before the delay, so a repeated test shows its progress in place
        // of the old number. An unset phase equals neither value and falls through to the delay.
        if (shown.phase == models::DelayTestPhase::Running)
            return square(line, std::make_shared<lumiq::ActivityIndicator>(
                                    lumiq::ActivityIndicatorOptions{.size = line},
                                    toolkit::Key::value("running")));
        if (shown.phase == models::DelayTestPhase::Queued)
            return square(
                line,
                std::make_shared<lumiq::GlyphIcon>(
                    queuedGlyph(),
                    lumiq::GlyphIconOptions{
                        .size = line,
                        .color =
                            toolkit::Color(scheme.onSurfaceVariant).withAlpha(kQueuedOpacity)}),
                "queued");
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
        // Past this check the delay is known to be set, which the dereferences below depend on.
        if (!shown.delay)
            return square(line,
                          // The tap sits outside the tooltip, which rebuilds its child when
                          // the pointer first enters: a tap that arrives with the pointer
                          // would otherwise lose its recogniser.
                          tappable(std::make_shared<lumiq::HoverTooltip>(
                              QString::fromStdString(words.delayTest()),
                              std::make_shared<lumiq::GlyphIcon>(
                                  delayTestGlyph(), lumiq::GlyphIconOptions{.size = line}))),
                          "untested");
        toolkit::TextStyle style =
            lumiq::resolveTextStyle(lumiq::AppTextStyle::Caption2, context, true);
        style.color = toolkit::Color(widgets::delayColor(scheme, *shown.delay));
        toolkit::TextOptions options;
        // One line without wrapping, cut with an ellipsis, since the box around it has room for a
        // single line.
        options.maxLines = 1;
        options.softWrap = false;
        options.overflow = toolkit::TextOverflow::Ellipsis;
        // The insets are empty; the padding serves to carry the key.
        return std::make_shared<toolkit::Padding>(
            toolkit::EdgeInsets{},
            tappable(std::make_shared<toolkit::Text>(
                QString::fromStdString(widgets::delayText(*shown.delay, words)), style, options)),
            toolkit::Key::value("delay"));
    }
    // The tight box gives the indicator and both glyphs the same footprint of one line by one
    // line. A call that passes no key is keyed "running", which is what the running branch uses.
    static ComponentPtr square(double line, ComponentPtr child, std::string key = {})
    {
        return std::make_shared<toolkit::ConstrainedBox>(
            toolkit::BoxConstraints::tight(QSizeF(line, line)), std::move(child),
            toolkit::Key::value(key.empty() ? std::string("running") : key));
    }
    // Opaque makes the whole area of the child take the tap, including the gaps between a glyph's
    // strokes.
    ComponentPtr tappable(ComponentPtr child)
    {
        toolkit::GestureCallbacks gestures;
        gestures.onTap = [this] { test(); };
        return std::make_shared<toolkit::GestureDetector>(std::move(gestures), std::move(child),
                                                          toolkit::HitTestBehavior::Opaque);
    }
    // Proxy and URL are read from the component at the moment of the press, so a component
    // replaced since the last build is tested with its present values. The task is spawned and its
    // result is not awaited here.
    void test()
    {
        reactive::Container& container = component().container();
        auto run = providers::proxiesActionOf(container).delayTests().testProxyDelay(
            component().proxy(), component().testUrl());
        reactive::spawn(std::move(run), "proxy delay test");
    }

    // The detector is given this node's address, so it is a member and lives as long as the state.
    lumiq::SkipTraversalFocusNode m_focusNode{"delay text"};
    bool m_focused = false;
};

} // namespace

std::unique_ptr<toolkit::State> DelayText::createState() const
{
    return std::make_unique<DelayTextState>();
}

} // namespace views::proxies
