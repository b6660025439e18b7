/*
 * Builds the panel for a page with nothing to show, and the switcher that picks between loading,
 * empty, no results and content. The switcher's state derives a slot from its options and from two
 * flags that only ever turn on, and hands the chosen component to an AnimatedSwitcher keyed by
 * that slot. A timer may turn the second flag on if the data is slow. A panel wraps its parts in
 * EnterItems, whose state runs a delayed entrance from one controller. What initState creates,
 * dispose releases or cancels.
 */
#include "lumiq_ui/indicators/null_status.h"

#include "lumiq_ui/indicators/entrance_gate.h"
#include "lumiq_ui/indicators/fade_box.h"
#include "lumiq_ui/indicators/loading.h"
#include "lumiq_ui/kit/keyed_subtree.h"
#include "lumiq_ui/kit/l10n.h"
#include "lumiq_ui/motion/motion_duration.h"
#include "lumiq_ui/navigation/deferred_push.h"
#include "lumiq_ui/sheet/sheet_scopes.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "reactive/timer_service.h"
#include "toolkit/animation/curves.h"
#include "toolkit/animation/interval.h"
#include "toolkit/scheduler/animation_controller.h"
#include "toolkit/scheduler/curved_animation.h"
#include "toolkit/widgets/animated_switcher.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/scroll_controller.h"
#include "toolkit/widgets/single_child_scroll_view.h"
#include "toolkit/widgets/stack_components.h"
#include "toolkit/widgets/text_components.h"
#include "toolkit/widgets/ticker_mode.h"

#include <limits>

namespace lumiq {
namespace {

constexpr std::chrono::milliseconds kTitleDelay{60};
constexpr std::chrono::milliseconds kMessageDelay{120};
constexpr double kSwitchedOutScale = 0.92;

// A box that takes all the room it is given.
toolkit::ComponentPtr fillingBox()
{
    constexpr double kAll = std::numeric_limits<double>::infinity();
    return toolkit::ConstrainedBox::sized(kAll, kAll);
}

// One part of a status panel: after its delay it fades in and rises into place, unless it came
// into view with its page still moving, or with motion turned off.
class EnterItem final : public toolkit::StatefulComponent {
public:
    EnterItem(std::chrono::milliseconds delay, toolkit::ComponentPtr child)
        : m_delay(delay), m_child(std::move(child))
    {}

    [[nodiscard]] std::chrono::milliseconds delay() const { return m_delay; }
    [[nodiscard]] const toolkit::ComponentPtr& child() const { return m_child; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    std::chrono::milliseconds m_delay;
    toolkit::ComponentPtr m_child;
};

// initState builds the animation, didChangeDependencies decides whether it runs, and build wraps
// the child only if it does. The delay is read once, so a new one passed by a later update has no
// effect.
class EnterItemState final : public toolkit::StateOf<EnterItem> {
protected:
    void initState() override
    {
        const std::chrono::milliseconds delay = component().delay();
        toolkit::AnimationControllerOptions timing;
        // The wait is part of the controller's run, so there is no separate timer to cancel: a
        // delay of 60 ms gives a run of 360 ms.
        timing.duration = delay + kNullStatusPartEntrance;
        m_controller = toolkit::TickerMode::createAnimationController(context(), timing);
        if (delay.count() > 0) {
            // For that delay the interval starts at 60 / 360, about 0.167, and its output stays at
            // 0 until then.
            const double start = double(delay.count()) / double(timing.duration.count());
            m_interval = std::make_unique<toolkit::Interval>(start, 1.0, toolkit::curves::linear());
            m_delayed = std::make_unique<toolkit::CurvedAnimation>(*m_controller, *m_interval);
        }
    }

    void didChangeDependencies() override
    {
        // Dependencies can change many times in a component's life; without this check a change
        // would start the entrance again.
        if (m_skip)
            return;
        m_skip = skipsEntrance(context());
        if (!*m_skip)
            m_controller->forward(0.0);
    }

    void dispose() override
    {
        // The curved animation was built on the controller, so it has to go first. The order of
        // the members gives the same sequence on destruction.
        m_delayed.reset();
        m_controller.reset();
    }

    toolkit::ComponentPtr build(toolkit::BuildContext&) override
    {
        if (m_skip.value_or(true))
            return component().child();
        // A part without a delay has no curved animation and is driven by the controller itself.
        // The cast gives both branches of the choice one type.
        toolkit::Animation<double>& drive =
            m_delayed ? static_cast<toolkit::Animation<double>&>(*m_delayed) : *m_controller;
        return std::make_shared<FadeSlideEnterTransition>(
            drive, kNullStatusPartRise, toolkit::Axis::Vertical, component().child());
    }

private:
    std::unique_ptr<toolkit::AnimationController> m_controller;
    std::unique_ptr<toolkit::Interval> m_interval;
    std::unique_ptr<toolkit::CurvedAnimation> m_delayed;
    // Decided once, at the first resolution of dependencies.
    std::optional<bool> m_skip;
};

std::unique_ptr<toolkit::State> EnterItem::createState() const
{
    return std::make_unique<EnterItemState>();
}

class NullStatusState final : public toolkit::StateOf<NullStatus> {
protected:
    void initState() override { m_scroll = createPageScrollController(context()); }

    void dispose() override { m_scroll.reset(); }

    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const NullStatusOptions& options = component().options();
        const ColorScheme& scheme = colorSchemeOf(context);
        const double extent = illustrationExtentOf(context);
        const bool low = extent < 160;

        std::vector<toolkit::ComponentPtr> parts;
        parts.push_back(std::make_shared<EnterItem>(
            std::chrono::milliseconds(0),
            std::make_shared<EmptyIllustration>(
                component().illustration(),
                EmptyIllustrationOptions{.size = extent, .seed = options.illustrationSeed})));
        // A gap is added just before the part it belongs to, so a panel without a message or
        // action gets no stray space.
        const auto gap = [&parts](double height) {
            parts.push_back(toolkit::ConstrainedBox::sized(std::nullopt, height));
        };
        toolkit::TextOptions centred;
        centred.align = toolkit::TextAlign::Center;
        if (options.label) {
            toolkit::TextStyle style = resolveTextStyle(AppTextStyle::Headline, context);
            style.color = toolkit::Color(scheme.onSurface);
            gap(low ? 12 : 16);
            parts.push_back(std::make_shared<EnterItem>(
                kTitleDelay, std::make_shared<toolkit::Text>(*options.label, style, centred)));
        }
        if (options.message) {
            toolkit::TextStyle style = resolveTextStyle(AppTextStyle::Subheadline, context);
            style.color = toolkit::Color(scheme.onSurfaceVariant);
            gap(8);
            parts.push_back(std::make_shared<EnterItem>(
                kMessageDelay, std::make_shared<toolkit::Text>(*options.message, style, centred)));
        }
        if (options.action) {
            gap(24);
            toolkit::ComponentPtr action = options.action;
            if (auto theme = standardDensityTheme(context))
                action = std::make_shared<Theme>(std::move(theme), std::move(action));
            // The action comes 60 ms after the message, at 180 ms, or takes the message's turn at
            // 120 ms when there is none.
            parts.push_back(std::make_shared<EnterItem>(
                options.message ? kMessageDelay + kTitleDelay : kMessageDelay, std::move(action)));
        }

        toolkit::FlexOptions column;
        column.direction = toolkit::Axis::Vertical;
        column.mainAxisSize = toolkit::MainAxisSize::Min;
        toolkit::ScrollableOptions scrolling;
        scrolling.controller = m_scroll.get();
        return std::make_shared<toolkit::Align>(
            std::make_shared<toolkit::SingleChildScrollView>(
                scrolling,
                std::make_shared<toolkit::ConstrainedBox>(
                    toolkit::BoxConstraints{0, kNullStatusMaxWidth, 0,
                                            std::numeric_limits<double>::infinity()},
                    std::make_shared<toolkit::Flex>(column, std::move(parts))),
                toolkit::EdgeInsets::symmetric(32, 24)),
            toolkit::Alignment{0, -0.2});
    }

private:
    // Actions keep their standard size in a compact page: the ambient theme at standard
    // density, none when it has that already. It is kept, since dependants of a theme rebuild
    // whenever it is another object.
    std::shared_ptr<const ThemeData> standardDensityTheme(toolkit::BuildContext& context)
    {
        const ThemeData& ambient = Theme::of(context);
        // The weak pointer doesn't keep an old theme alive. Once that theme is gone it locks to
        // null, so a new theme at the same address isn't taken for the old one. The ambient theme
        // must be owned by a shared_ptr, or the lock fails each time and the copy is never reused.
        if (m_densityFor.lock().get() != &ambient) {
            m_densityFor = ambient.weak_from_this();
            m_standardDensity = ambient.visualDensity() == VisualDensity{}
                                    ? nullptr
                                    : ambient.copyWith({.visualDensity = VisualDensity{}});
        }
        return m_standardDensity;
    }

    std::unique_ptr<toolkit::ScrollController> m_scroll;
    std::weak_ptr<const ThemeData> m_densityFor;
    std::shared_ptr<const ThemeData> m_standardDensity;
};

enum class NullStatusSlot { Loading, Empty, NoResults, Content };

// A slot comes in fading and growing from 0.92, and hands its motion to the relay loaders in it.
toolkit::ComponentPtr slotTransition(toolkit::ComponentPtr child,
                                     toolkit::Animation<double>& animation)
{
    // The builder captures the animation by reference, so the animation must outlive the built
    // component. The child is captured ready-made, so a tick makes only a new opacity and
    // transform around it: at 0.5 the slot is half opaque at scale 0.96.
    return std::make_shared<ActivityPresence>(
        animation, std::make_shared<toolkit::ListenableBuilder>(
                       animation, [&animation, child](toolkit::BuildContext&) {
                           const double value = animation.value();
                           const double scale = kSwitchedOutScale + (1 - kSwitchedOutScale) * value;
                           return std::make_shared<toolkit::Opacity>(
                               value, std::make_shared<toolkit::Transform>(
                                          QTransform::fromScale(scale, scale), child));
                       }));
}

toolkit::ComponentPtr slotLayout(toolkit::ComponentPtr current,
                                 std::vector<toolkit::ComponentPtr> previous)
{
    // Leaving slots go in first so that the current one is painted over them. All of them fill the
    // same area, so a change of slot doesn't shift the layout.
    std::vector<toolkit::ComponentPtr> children;
    for (auto& leaving : previous)
        children.push_back(toolkit::Positioned::fill(std::move(leaving)));
    if (current)
        children.push_back(toolkit::Positioned::fill(std::move(current)));
    return std::make_shared<toolkit::Stack>(std::move(children), toolkit::Alignment::center,
                                            toolkit::StackFit::Expand);
}

class NullStatusSwitcherState final : public toolkit::StateOf<NullStatusSwitcher> {
protected:
    void initState() override
    {
        const NullStatusSwitcherOptions& options = component().options();
        m_loaded = !options.loading;
        m_showsLoadingStatus = !options.holdArrival;
        // The timer is needed only while the data is still out, the arrival is held and there is
        // something to show. With no loading child the bare box stays until the data arrives.
        if (!m_loaded && !m_showsLoadingStatus && options.loadingChild) {
            m_loadingDelay = scheduler().timers().schedule(kNullStatusLoadingDelay, [this] {
                m_showsLoadingStatus = true;
                setState();
            });
        }
    }

    void didUpdateComponent(const toolkit::Component&) override
    {
        // Only the end of loading is taken in: a reload that sets the option again leaves m_loaded
        // true, so the page keeps showing its content or its empty status.
        if (!component().options().loading)
            m_loaded = true;
        if (m_loaded)
            m_loadingDelay.cancel();
    }

    void dispose() override { m_loadingDelay.cancel(); }

    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const NullStatusSwitcherOptions& options = component().options();
        toolkit::ComponentPtr body;
        // Until the delay is over the switcher isn't built at all. Data after 200 ms takes the
        // page from the bare box straight to its own slot, with no loading slot to fade out. After
        // 400 ms the loading slot goes in, and later data cross-fades with it.
        if (!m_loaded && !m_showsLoadingStatus) {
            body = fillingBox();
        } else {
            const NullStatusSlot slot = slotNow();
            toolkit::ComponentPtr shown;
            switch (slot) {
            case NullStatusSlot::Loading:
                shown = options.loadingChild;
                break;
            case NullStatusSlot::Empty:
                shown = options.emptyStatus;
                break;
            case NullStatusSlot::NoResults:
                // The illustration is owned elsewhere, so the shared_ptr gets a deleter that does
                // nothing; the default one would delete an object it doesn't own.
                shown = std::make_shared<NullStatus>(
                    std::shared_ptr<const Illustration>(&searchIllustration(),
                                                        [](const Illustration*) {}),
                    NullStatusOptions{.label = UiLocalizations::of(context).noSearchResults(),
                                      .illustrationSeed = options.illustrationSeed});
                break;
            case NullStatusSlot::Content:
                shown = component().child();
                break;
            }
            toolkit::AnimatedSwitcherOptions switching;
            switching.duration = motionDurationOf(context, kNullStatusSwitchIn);
            switching.reverseDuration = motionDurationOf(context, kNullStatusSwitchOut);
            switching.switchInCurve = &toolkit::curves::emphasizedDecelerate();
            switching.switchOutCurve = &toolkit::curves::easeIn();
            switching.transitionBuilder = slotTransition;
            switching.layoutBuilder = slotLayout;
            // The key is the slot, so a rebuild in the same slot updates its component in place
            // and only a change of slot starts a transition. An absent component becomes the
            // filling box, which still carries the key.
            body = std::make_shared<toolkit::AnimatedSwitcher>(
                std::make_shared<KeyedSubtree>(toolkit::Key::value(int(slot)),
                                               shown ? std::move(shown) : fillingBox()),
                std::move(switching));
        }
        // The hold wraps the bare box as well, so it is in place from the first build and learns
        // of the arrival through m_loaded.
        if (options.holdArrival)
            body = std::make_shared<ArrivalHold>(m_loaded, std::move(body));
        return body;
    }

private:
    [[nodiscard]] NullStatusSlot slotNow() const
    {
        const NullStatusSwitcherOptions& options = component().options();
        // Loading is tested first because isEmpty describes loaded data and means nothing before
        // that. The filtered option counts only when there are no items: a filter that still finds
        // some gives Content.
        if (!m_loaded)
            return NullStatusSlot::Loading;
        if (options.isEmpty)
            return options.filtered ? NullStatusSlot::NoResults : NullStatusSlot::Empty;
        return NullStatusSlot::Content;
    }

    // Once the data has arrived it stays arrived.
    bool m_loaded = false;
    bool m_showsLoadingStatus = false;
    reactive::TimerHandle m_loadingDelay;
};

} // namespace

std::unique_ptr<toolkit::State> NullStatus::createState() const
{
    return std::make_unique<NullStatusState>();
}

std::unique_ptr<toolkit::State> NullStatusSwitcher::createState() const
{
    return std::make_unique<NullStatusSwitcherState>();
}

} // namespace lumiq
