/*
 * Shows a popup next to a source rectangle as a route that morphs out of that source. `buildPage`
 * wraps the content in scopes; `buildTransitions` then puts it in a stack, above a layer that
 * dismisses the popup and inside a tracker that supplies the source's position for layout and
 * morph. The animation's value and status and the unfold notice all lead to `updatePlatter`, which
 * sets the `m_platter` value shared by the page's scope and the morph. Picked actions run at once
 * or wait in `m_whenGone` until `dispose` posts them.
 */
#include "lumiq_ui/popup/anchored_popup_route.h"

#include "lumiq_ui/glass/glass_presets.h"
#include "lumiq_ui/glass/liquid_glass_scope.h"
#include "lumiq_ui/popup/popup_layout.h"
#include "lumiq_ui/popup/popup_look.h"
#include "lumiq_ui/popup/popup_morph.h"
#include "lumiq_ui/press/elevated_surface_theme.h"
#include "lumiq_ui/press/surface_scope.h"
#include "lumiq_ui/theme/surface_level.h"
#include "lumiq_ui/theme/theme.h"

#include "reactive/microtask_queue.h"
#include "toolkit/widgets/exclude_semantics.h"
#include "toolkit/widgets/gesture_detector.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/overlay_entry.h"
#include "toolkit/widgets/pointer_components.h"
#include "toolkit/widgets/stack_components.h"

#include <algorithm>

namespace lumiq {

namespace {

constexpr std::chrono::milliseconds kPlainDuration{200};
constexpr std::chrono::milliseconds kPictureDuration{500};

// Builds in a context of its own, below the scopes wrapped around it.
class BuiltHere final : public toolkit::StatelessComponent {
public:
    explicit BuiltHere(std::function<toolkit::ComponentPtr(toolkit::BuildContext&)> build)
        : m_build(std::move(build))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override
    {
        return m_build(context);
    }

private:
    std::function<toolkit::ComponentPtr(toolkit::BuildContext&)> m_build;
};

SurfaceLevel popupLevelFor(const ColorScheme& scheme)
{
    return scheme.isDark() ? SurfaceLevel::Block : SurfaceLevel::Card;
}

} // namespace

AnchoredPopupRoute::AnchoredPopupRoute(SourceRect sourceRect, QString dismissLabel,
                                       toolkit::PageBuilder builder, PopupPlacement placement,
                                       AnchoredPopupOptions options)
    : ModalRoute({}, options.modality == PopupModality::Modal ? toolkit::RequestFocus::Yes
                                                              : toolkit::RequestFocus::No),
      m_sourceRect(std::move(sourceRect)), m_dismissLabel(std::move(dismissLabel)),
      m_builder(std::move(builder)), m_placement(placement), m_options(std::move(options))
{}

AnchoredPopupRoute::~AnchoredPopupRoute() = default;

std::chrono::milliseconds AnchoredPopupRoute::transitionDuration() const
{
    // `didPop` scales this same value, so a change here alters the closing as well as the opening.
    return m_options.sourceImage ? kPictureDuration : kPlainDuration;
}

toolkit::ComponentPtr AnchoredPopupRoute::buildPage(toolkit::BuildContext& context)
{
    // Gives the content a way to run a picked action through the route, which decides whether the
    // action has to wait.
    RunPicked runPicked{this, [this](PickedAction action) { this->runPicked(std::move(action)); }};
    return std::make_shared<SurfaceScope>(
        popupLevelFor(colorSchemeOf(context)),
        std::make_shared<PopupScope>(m_platter, m_carried, m_surface, std::move(runPicked),
                                     m_builder(context)));
}

toolkit::ComponentPtr AnchoredPopupRoute::buildTransitions(toolkit::BuildContext& context,
                                                           toolkit::Animation<double>& animation,
                                                           toolkit::Animation<double>&,
                                                           toolkit::ComponentPtr child)
{
    if (!m_options.elevated)
        return buildStack(context, animation, std::move(child));
    // The stack is built below `ElevatedSurfaceTheme` because `buildStack` looks up the colour
    // scheme from its context and would otherwise look past that theme. The child is copied, not
    // moved, since the builder can run more than once.
    return std::make_shared<ElevatedSurfaceTheme>(
        std::make_shared<BuiltHere>([this, &animation, child](toolkit::BuildContext& here) {
            return buildStack(here, animation, child);
        }));
}

toolkit::ComponentPtr AnchoredPopupRoute::buildStack(toolkit::BuildContext& context,
                                                     toolkit::Animation<double>& animation,
                                                     toolkit::ComponentPtr child)
{
    const ColorScheme& scheme = colorSchemeOf(context);
    PopupMorphLook look;
    look.sourceColor = m_options.sourceColor;
    look.bareSource = m_options.bareSource;
    look.surfaceColor = toolkit::Color(colorIn(popupLevelFor(scheme), scheme));
    look.shadows = popupShadows(scheme);
    if (LiquidGlassScope::isEnabledOf(context)) {
        look.glass = PopupGlass{
            .standardQuality = LiquidGlassScope::qualityOf(context) == LiquidGlassQuality::Standard,
            .chrome = chromeGlassStyle(scheme),
            .rim = popupRim(scheme),
            .popup = popupGlassStyle(scheme),
        };
    }

    auto content = std::make_shared<toolkit::NotificationListener<PopupUnfoldNotification>>(
        [this](PopupUnfoldNotification&) {
            // The content reports here that it has unfolded, which lets the platter go before the
            // opening animation completes. Returning true stops the notice at this listener.
            m_unfolded.setValue(true);
            return true;
        },
        std::move(child));
    auto tracker = std::make_shared<PopupAnchorTracker>(
        m_sourceRect,
        [this, look = std::move(look), &animation](
            const QRectF& source, const toolkit::EdgeInsets& insets, toolkit::ComponentPtr placed) {
            // The look is copied because the tracker may call this again with another source, and
            // each call fills in its own.
            PopupMorphLook shown = look;
            shown.source = source;
            PopupPlacer placer({source, insets, m_placement, m_options.avoid}, m_pin);
            return std::make_shared<PopupLayout>(
                std::move(placer),
                std::make_shared<PopupMorph>(std::move(shown), animation, m_platter, m_surface,
                                             m_options.sourceImage, std::move(placed)));
        },
        std::move(content), m_options.sourceMoves);
    // The dismiss layer comes first and so lies beneath the popup: input reaches it only where the
    // popup does not take it.
    return std::make_shared<toolkit::Stack>(
        std::vector<toolkit::ComponentPtr>{buildDismissLayer(), std::move(tracker)},
        toolkit::Alignment::topLeft, toolkit::StackFit::Expand);
}

toolkit::ComponentPtr AnchoredPopupRoute::buildDismissLayer()
{
    // A weak reference, so that the layer neither keeps the route alive nor calls one that has
    // gone.
    std::weak_ptr<toolkit::Route> weak = weak_from_this();
    auto dismiss = [weak] {
        if (auto route = std::static_pointer_cast<AnchoredPopupRoute>(weak.lock()))
            route->handleDismiss();
    };
    auto area = toolkit::ConstrainedBox::sized(std::nullopt, std::nullopt);
    if (m_options.modality == PopupModality::Modal) {
        toolkit::GestureCallbacks callbacks;
        callbacks.onTap = dismiss;
        // Opaque hit testing keeps the tap from going on to what lies below the popup.
        return std::make_shared<toolkit::ExcludeSemantics>(
            std::make_shared<toolkit::GestureDetector>(std::move(callbacks), std::move(area),
                                                       toolkit::HitTestBehavior::Opaque));
    }
    // Outside a non-modal popup the input goes on to the page below; the popup only closes.
    toolkit::PointerListenerCallbacks callbacks;
    // Closes on first contact and not on a completed tap, and on trackpad panning and wheel
    // scrolling too.
    callbacks.onDown = [dismiss](const toolkit::PointerEvent&) { dismiss(); };
    callbacks.onPanZoomStart = [dismiss](const toolkit::PointerEvent&) { dismiss(); };
    callbacks.onScroll = [dismiss](const toolkit::PointerEvent&) { dismiss(); };
    return std::make_shared<toolkit::Listener>(std::move(callbacks), std::move(area),
                                               toolkit::HitTestBehavior::Translucent);
}

void AnchoredPopupRoute::runPicked(PickedAction action)
{
    if (!action)
        return;
    // Without a source picture the action runs at once; with one it waits until the route is
    // disposed, after the fold-back.
    if (!m_options.sourceImage) {
        action();
        return;
    }
    whenGone(std::move(action));
}

void AnchoredPopupRoute::whenGone(std::function<void()> callback)
{
    // Only `dispose` empties this list, so a callback added after it would never run.
    m_whenGone.push_back(std::move(callback));
}

void AnchoredPopupRoute::handleDismiss()
{
    // A second tap while the popup closes, or a dismissal while another route covers it, fails
    // these checks; without them `pop` could take off a different route.
    if (isCurrent() && isActive() && navigator())
        navigator()->pop();
}

std::vector<toolkit::OverlayEntryPtr> AnchoredPopupRoute::createOverlayEntries()
{
    std::vector<toolkit::OverlayEntryPtr> entries = ModalRoute::createOverlayEntries();
    // The base route's first entry is swapped for an empty box, so that it covers nothing, while
    // the number and order of the entries stay as the base made them.
    if (m_options.modality == PopupModality::NonModal && !entries.empty()) {
        entries.front() = std::make_shared<toolkit::OverlayEntry>(
            [](toolkit::BuildContext&) { return toolkit::ConstrainedBox::sized(0, 0); });
    }
    return entries;
}

void AnchoredPopupRoute::install()
{
    ModalRoute::install();
    // The ids are kept because `dispose` must remove these listeners, which capture `this`.
    m_valueListener = animation().addListener([this] { updatePlatter(); });
    m_statusListener = animation().addStatusListener([this] { updatePlatter(); });
    m_unfoldedListener = m_unfolded.addListener([this] { updatePlatter(); });
}

void AnchoredPopupRoute::updatePlatter()
{
    if (animation().status() != toolkit::AnimationStatus::Reverse) {
        // During opening the platter stays until the content has unfolded; once the animation has
        // completed it is off, whether or not a notice came.
        m_platter.setValue(animation().isCompleted() ? false : !m_unfolded.value());
        return;
    }
    // Folding back into a picture needs the surface again; the shrink keeps what it had.
    if (m_options.sourceImage)
        m_platter.setValue(true);
}

bool AnchoredPopupRoute::didPop(const toolkit::RouteResult& result)
{
    // The fold-back lasts the whole transition however far the popup had opened.
    const double opened = std::max(0.001, animation().value());
    // The reverse duration stands for the full way from 1 to 0, so a shorter way needs a larger
    // one: a 200 ms popup closed at 0.25 gets 800 ms, of which it uses a quarter, again 200 ms.
    // The floor of 0.001 prevents a division by zero when the popup closes at 0.
    controller().setReverseDuration(
        std::chrono::milliseconds(std::llround(double(transitionDuration().count()) / opened)));
    return ModalRoute::didPop(result);
}

void AnchoredPopupRoute::dispose()
{
    animation().removeListener(m_valueListener);
    animation().removeStatusListener(m_statusListener);
    m_unfolded.removeListener(m_unfoldedListener);
    // Once the navigator's call that disposes the route has returned, so that an action that
    // opens another route meets a settled navigator.
    for (std::function<void()>& callback : m_whenGone)
        reactive::MicrotaskQueue::main().post(std::move(callback));
    m_whenGone.clear();
    ModalRoute::dispose();
}

} // namespace lumiq
