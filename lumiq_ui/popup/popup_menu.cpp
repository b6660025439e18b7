/*
 * Shows a stack of menu cards, one for each level derived from the items and the open steps.
 * Opening a row pushes a step and springs a single unfold value from 0 to 1; folding springs it
 * back to 0 and only then drops the step. That value and the platter flag reach the cards through
 * m_motion, a counter that rebuilds the moving parts alone. Presses come from the menu's own
 * recognizer or, by hooks left in the scope, from outside it.
 */
#include "lumiq_ui/popup/popup_menu.h"

#include "lumiq_ui/controls/elastic_press.h"
#include "lumiq_ui/glass/glass_presets.h"
#include "lumiq_ui/glass/liquid_glass_scope.h"
#include "lumiq_ui/popup/popup_look.h"
#include "lumiq_ui/popup/popup_menu_card.h"
#include "lumiq_ui/popup/popup_menu_state.h"
#include "lumiq_ui/popup/row_press_recognizer.h"
#include "lumiq_ui/press/surface.h"
#include "lumiq_ui/theme/app_text_style.h"
#include "lumiq_ui/theme/surface_level.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "toolkit/animation/curves.h"
#include "toolkit/physics/spring_simulation.h"
#include "toolkit/scheduler/frame_scheduler.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/exclude_semantics.h"
#include "toolkit/widgets/focus_components.h"
#include "toolkit/widgets/gesture_detector.h"
#include "toolkit/widgets/intrinsic_width.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/modal_route.h"
#include "toolkit/widgets/pointer_components.h"
#include "toolkit/widgets/single_child_scroll_view.h"
#include "toolkit/widgets/stack_components.h"
#include "toolkit/widgets/standard_scroll_physics.h"
#include "toolkit/widgets/ticker_mode.h"

#include <algorithm>
#include <cmath>

namespace lumiq {

namespace {

constexpr double kMenuCardPadding = 8;
constexpr double kElasticTravel = 16;
constexpr double kRowVerticalPadding = 24;

} // namespace

std::unique_ptr<toolkit::State> PopupMenu::createState() const
{
    return std::make_unique<PopupMenuState>();
}

PopupMenuState::PopupMenuState() : m_itemsSpan(0.05, 0.4, toolkit::curves::linear()) {}

PopupMenuState::~PopupMenuState() = default;

double PopupMenuState::rowExtentOf(toolkit::BuildContext& context)
{
    const TypeScaleEntry& subheadline = typeScaleEntry(AppTextStyle::Subheadline);
    // Only the text part follows the text scale: a line height of 20 at scale 1.5 gives 24 + 30 =
    // 54.
    return kRowVerticalPadding + subheadline.lineHeight * toolkit::MediaScope::textScaleOf(context);
}

const toolkit::ScrollPhysics::Ptr& PopupMenuState::scrollPhysics()
{
    static const toolkit::ScrollPhysics::Ptr kClamping =
        std::make_shared<toolkit::ClampingScrollPhysics>();
    return kClamping;
}

void PopupMenuState::initState()
{
    toolkit::AnimationControllerOptions options;
    // 1 is the resting value: a menu with nothing in motion counts as fully unfolded, and
    // unfoldTo() sets 0 itself.
    options.value = 1;
    m_unfold = toolkit::TickerMode::createAnimationController(context(), options);
    m_items = std::make_unique<toolkit::CurvedAnimation>(*m_unfold, m_itemsSpan);
    // The count means nothing; raising it makes the card builders read the unfold value again
    // without a setState() for the whole menu.
    m_unfoldListener =
        m_unfold->addListener([this] { m_motion.replaceValue(m_motion.value() + 1); });
    m_unfoldStatusListener = m_unfold->addStatusListener([this] {
        if (m_unfold->isRunning() || !m_whenRunCompletes)
            return;
        // Taken out and cleared before it runs, because the callback may set the controller and so
        // bring control back here; with the member empty it cannot run twice.
        std::function<void()> complete = std::move(m_whenRunCompletes);
        m_whenRunCompletes = {};
        complete();
    });
    scheduler().addPostFrameCallback([this, alive = alive()](toolkit::FrameTime) {
        if (alive.isAlive())
            revealChecked();
    });
}

void PopupMenuState::didChangeDependencies()
{
    const PopupScope* scope = PopupScope::maybeOf(context());
    watchPlatter(scope ? &scope->platter() : nullptr);
    m_pick = scope ? scope->runPicked() : RunPicked{};
    m_carried = scope ? &scope->carried() : nullptr;
    if (m_carried) {
        // These hooks and the one on the surface capture `this`, so dispose() has to empty them.
        // Without a scope the menu works from its own recognizer alone.
        m_carried->slide = [this](QPointF at) { slideCarried(at); };
        m_carried->release = [this](QPointF at) { releaseCarried(at); };
        m_carried->cancel = [this] { cancelCarried(); };
    }
    m_surface = scope ? &scope->surface() : nullptr;
    if (m_surface) {
        m_surface->innermostCard = [this](const toolkit::RenderBox& in) { return topCardIn(in); };
    }
    guardPops();
}

void PopupMenuState::watchPlatter(toolkit::ValueNotifier<bool>* platter)
{
    // This runs on each dependency change, so an unchanged notifier must not gain a second
    // listener.
    if (platter == m_platter)
        return;
    if (m_platter)
        m_platter->removeListener(m_platterListener);
    m_platter = platter;
    if (m_platter) {
        m_platterListener =
            m_platter->addListener([this] { m_motion.replaceValue(m_motion.value() + 1); });
    }
}

// Back closes one submenu at a time, and the popup only from its root.
void PopupMenuState::guardPops()
{
    toolkit::ModalRoute* route = toolkit::ModalRoute::enclosing(context());
    if (route == m_route)
        return;
    if (m_route && m_popEntry)
        m_route->unregisterPopEntry(*m_popEntry);
    m_route = route;
    m_popEntry.reset();
    if (!m_route)
        return;
    m_popEntry = std::make_shared<toolkit::PopEntry>();
    // With a submenu open the route is refused its pop, onPopInvoked arrives with didPop false,
    // and pop() folds one card. The step stays listed while that fold runs, so another back is
    // refused too and pop() ignores it.
    m_popEntry->canPop = [this] { return levels().size() == 1; };
    m_popEntry->onPopInvoked = [this](bool didPop, const toolkit::RouteResult&) {
        if (!didPop)
            pop();
    };
    m_route->registerPopEntry(m_popEntry);
}

void PopupMenuState::dispose()
{
    // The scope's objects can outlive this state, and would otherwise keep lambdas that point to
    // it.
    if (m_carried)
        *m_carried = {};
    if (m_surface)
        m_surface->innermostCard = {};
    m_holdTimer.cancel();
    if (m_route && m_popEntry)
        m_route->unregisterPopEntry(*m_popEntry);
    if (m_platter)
        m_platter->removeListener(m_platterListener);
    m_unfold->removeListener(m_unfoldListener);
    m_unfold->removeStatusListener(m_unfoldStatusListener);
    // m_items is built on the controller, so it goes first.
    m_items.reset();
    m_unfold.reset();
    m_listController.reset();
}

std::vector<MenuLevel> PopupMenuState::levels() const
{
    return menuLevels(component().items(), m_steps);
}

toolkit::ComponentPtr PopupMenuState::build(toolkit::BuildContext& context)
{
    const std::vector<MenuLevel> shown = levels();
    const int top = int(shown.size()) - 1;
    std::vector<toolkit::ComponentPtr> cards;
    cards.reserve(shown.size());
    for (int i = 0; i <= top; ++i) {
        // A depth gets its key when it is first reached and uses it again in later builds.
        if (m_cardKeys.size() <= std::size_t(i))
            m_cardKeys.emplace_back();
        const MenuLevel& level = shown[std::size_t(i)];
        // Step tops are measured from the menu, so taking off the card's own top gives the opening
        // row's place within its card: 120 - 48 = 72. The top card has no open row and uses 0.
        const double originY = i < top ? m_steps[std::size_t(i)].top - level.top : 0.0;
        const std::optional<int> openIndex =
            i < top ? std::optional<int>(m_steps[std::size_t(i)].index) : std::nullopt;
        toolkit::EdgeInsets at;
        at.top = level.top;
        cards.push_back(std::make_shared<toolkit::Padding>(
            at, buildCard(context, level, i, top - i, originY, openIndex), toolkit::Key::value(i)));
    }
    auto stack = std::make_shared<toolkit::Stack>(std::move(cards), toolkit::Alignment::topRight);

    auto presses = toolkit::GestureFactory::of<RowPressRecognizer>(
        [](toolkit::GestureBinding& binding) {
            return std::make_unique<RowPressRecognizer>(binding);
        },
        [this](RowPressRecognizer& recognizer, toolkit::BuildContext&) {
            recognizer.onStart = [this](QPointF at) { return startPress(at); };
            recognizer.onSlide = [this](QPointF at) { slidePress(at); };
            recognizer.onEnd = [this](QPointF at) { endPress(at); };
            recognizer.onCancel = [this] { cancelPress(); };
        });
    // The key marks the box that unfoldTo() measures row tops against.
    auto gestures = std::make_shared<toolkit::RawGestureDetector>(
        std::vector<toolkit::GestureFactory>{std::move(presses)}, std::move(stack),
        toolkit::HitTestBehavior::DeferToChild, m_menuKey.key());

    // The gesture subtree is captured ready-made, so a platter change only wraps it anew and does
    // not rebuild the cards. The elastic pull is off while the platter shows.
    const auto elastic = [gestures](bool enabled) -> toolkit::ComponentPtr {
        ElasticPressOptions options;
        options.enabled = enabled;
        options.travel = kElasticTravel;
        return std::make_shared<ElasticPress>(options, gestures);
    };
    if (!m_platter)
        return elastic(true);
    return std::make_shared<toolkit::ListenableBuilder>(
        *m_platter,
        [this, elastic](toolkit::BuildContext&) { return elastic(!m_platter->value()); });
}

double PopupMenuState::maxCardHeight(toolkit::BuildContext& context, const MenuLevel& level) const
{
    // The row limit binds the root card only; a submenu's card gets no height limit here.
    if (level.parentItem)
        return toolkit::kInfinity;
    return rootCardMaxHeight(component().visibleRows(), rowExtentOf(context));
}

toolkit::ComponentPtr PopupMenuState::buildCard(toolkit::BuildContext& context,
                                                const MenuLevel& level, int index, int depth,
                                                double originY, std::optional<int> openIndex)
{
    // Depth counts down from the top card, so 0 is the live card and anything above 0 lies under
    // another.
    const bool covered = depth > 0;
    const ColorScheme scheme = colorSchemeOf(context);
    std::optional<LiquidGlassStyle> glass;
    std::optional<LiquidGlassRim> rim;
    if (LiquidGlassScope::isEnabledOf(context)) {
        glass = popupGlassStyle(scheme);
        rim = popupRim(scheme);
    }
    const toolkit::Color color(
        colorIn(scheme.isDark() ? SurfaceLevel::Block : SurfaceLevel::Card, scheme));

    toolkit::ComponentPtr content;
    if (useList(level)) {
        content = buildList(context, level);
    } else {
        toolkit::ScrollableOptions scroll;
        scroll.physics = scrollPhysics();
        // The intrinsic width gives the rows one common width, taken from their content.
        content = std::make_shared<toolkit::SingleChildScrollView>(
            scroll, std::make_shared<toolkit::IntrinsicWidth>(
                        buildRows(context, level, !covered, openIndex)));
    }
    content = std::make_shared<Surface>(
        SurfaceOptions{},
        std::make_shared<toolkit::Padding>(toolkit::EdgeInsets::all(kMenuCardPadding), content));
    // Rows of a covered card ignore the pointer, so that a press there counts as a tap on the card
    // itself.
    content = std::make_shared<toolkit::PointerBarrier>(
        covered ? toolkit::PointerPolicy::Ignore : toolkit::PointerPolicy::Pass, content);

    const double maxHeight = maxCardHeight(context, level);
    // Only the top card can grow out of a row. A covered one has finished unfolding, so it drops
    // its step and is shown whole.
    const std::optional<MenuStep> step = covered ? std::nullopt : level.step;
    const toolkit::GlobalKey cardKey = m_cardKeys[std::size_t(index)];
    // The rows are built outside this builder and captured, so each tick of the motion makes only
    // a new look, limits and transform around the same content.
    auto card = std::make_shared<toolkit::ListenableBuilder>(
        m_motion,
        [this, content, step, level, depth, originY, maxHeight, cardKey, color, glass, rim,
         scheme](toolkit::BuildContext&) -> toolkit::ComponentPtr {
            const bool platterShown = m_platter && m_platter->value();
            const MenuCardMotion motion =
                menuCardMotion(depth, step.has_value(), m_unfold->value(), platterShown);
            PopupMenuCardLook look;
            look.progress = motion.progress;
            if (step)
                look.reveal = PopupMenuReveal{step->height, step->top - level.top};
            look.shadows = popupShadows(scheme, motion.shadowStrength);
            look.color = color;
            look.veil = toolkit::Color(scheme.surface).withAlpha(motion.veilAlpha);
            // A card without a step keeps its glass and rim at full strength; one growing out of a
            // row has them follow the motion.
            if (glass)
                look.glass = step ? glass->faded(motion.glass) : *glass;
            if (rim)
                look.rim = step ? rim->scaled(motion.glass) : *rim;
            look.platter = platterShown;

            toolkit::BoxConstraints limits;
            // At widen 0 both limits equal level.minWidth, which fixes the width; at 1 they are
            // level.width and level.maxWidth. With 200, 220 and 300 for the three, widen 0.5
            // allows 210 to 250.
            limits.minWidth = std::lerp(level.minWidth, level.width, motion.widen);
            limits.maxWidth = std::lerp(level.minWidth, level.maxWidth, motion.widen);
            limits.maxHeight = maxHeight;
            toolkit::ComponentPtr shown = std::make_shared<PopupMenuCard>(
                std::move(look), std::make_shared<toolkit::ConstrainedBox>(limits, content),
                cardKey.key());
            // A covered card shrinks toward the row that opened the card above it.
            QTransform scale;
            // Moving there and back around the scale keeps the row's height in place: with originY
            // 72 and scale 0.9, a point at 172 lands on 72 + 90 = 162. The top-right alignment
            // holds the right edge.
            scale.translate(0, originY);
            scale.scale(motion.scale, motion.scale);
            scale.translate(0, -originY);
            shown = std::make_shared<toolkit::Transform>(scale, std::move(shown),
                                                         toolkit::Alignment::topRight);
            return std::make_shared<toolkit::Opacity>(motion.opacity, std::move(shown));
        });

    toolkit::FocusOptions focus;
    // This node never takes focus itself; it is there to keep the keyboard out of a covered card's
    // rows.
    focus.canRequestFocus = false;
    focus.skipTraversal = true;
    focus.descendantsAreFocusable = !covered;
    toolkit::ComponentPtr layer = std::make_shared<toolkit::Focus>(
        focus, std::make_shared<toolkit::ExcludeSemantics>(
                   std::make_shared<toolkit::RepaintBoundary>(card),
                   covered ? toolkit::Excluding::Yes : toolkit::Excluding::No));
    // A tap on any visible part of a covered card folds the cards above it.
    toolkit::GestureCallbacks taps;
    if (covered)
        taps.onTap = [this] { pop(); };
    return std::make_shared<toolkit::ExcludeSemantics>(std::make_shared<toolkit::GestureDetector>(
        std::move(taps), std::move(layer),
        covered ? toolkit::HitTestBehavior::Opaque : toolkit::HitTestBehavior::DeferToChild));
}

void PopupMenuState::unfoldTo(toolkit::BuildContext& rowContext, int index)
{
    const auto* rowBox = dynamic_cast<const toolkit::RenderBox*>(rowContext.findRenderObject());
    const toolkit::RenderBox* menuBox = m_menuKey.currentRenderBox();
    // Without two laid-out boxes there is nothing to measure, and the step keeps its default
    // geometry.
    const bool measurable = rowBox && menuBox && rowBox->hasSize() && menuBox->hasSize();
    PopupUnfoldNotification().dispatch(context());
    MenuStep step;
    step.index = index;
    if (measurable) {
        step.top = rowBox->transformTo(menuBox).map(QPointF()).y();
        step.height = rowBox->size().height();
        // The card pads its rows by 8 on each side, so a row 184 wide stands for a card 200 wide.
        step.width = rowBox->size().width() + 2 * kMenuCardPadding;
    }
    setState([&] {
        m_folding = false;
        m_steps.push_back(step);
    });
    // Setting the value can end a running spring, so the old completion is cleared first and
    // cannot answer for the new step.
    m_whenRunCompletes = {};
    m_unfold->setValue(0);
    springUnfold(menuUnfoldSpring(), 1, [this] {
        // Pins the settled spring to exactly 1, unless a fold has begun and now owns the value.
        if (isMounted() && !m_folding)
            m_unfold->setValue(1);
    });
}

void PopupMenuState::springUnfold(const toolkit::SpringDescription& spring, double target,
                                  std::function<void()> whenComplete)
{
    // The old callback goes before the run starts and the new one is stored after it, since
    // starting can report the end of the previous run, which neither should answer.
    m_whenRunCompletes = {};
    // Starting from the current value and velocity lets a reversal halfway carry on without a
    // jump.
    m_unfold->animateWith(std::make_shared<toolkit::SpringSimulation>(
        spring, m_unfold->value(), target, m_unfold->velocity()));
    m_whenRunCompletes = std::move(whenComplete);
}

void PopupMenuState::pop()
{
    // Ignoring calls during a fold makes each fold remove a single step.
    if (m_steps.empty() || m_folding)
        return;
    setState([this] { m_folding = true; });
    springUnfold(menuFoldSpring(), 0, [this] {
        if (!isMounted() || !m_folding)
            return;
        // The step is dropped only now, because the folding card is drawn from it until the spring
        // ends.
        setState([this] {
            m_folding = false;
            const MenuStep removed = m_steps.back();
            m_steps.pop_back();
            // The row that opened the closed card becomes the pressed one, unless a press has
            // already claimed another.
            if (m_pressedRow == -1)
                m_pressedRow = removed.index;
        });
        // The card below is now on top and reads the same value. Left at 0, it would appear folded
        // if it is a submenu itself.
        m_unfold->setValue(1);
    });
}

void PopupMenuState::toggleTop()
{
    if (!m_folding) {
        pop();
        return;
    }
    setState([this] { m_folding = false; });
    // Starting this spring discards the pending removal, so the half-folded card keeps its step
    // and opens again.
    springUnfold(menuUnfoldSpring(), 1, {});
}

} // namespace lumiq
