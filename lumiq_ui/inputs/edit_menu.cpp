/*
 * Shows a bar of text actions beside a selection and unfolds it into a list when the actions do
 * not all fit. The route holds the items and the anchor as shared notifiers, and its page listens
 * to them together with the opening and unfolding animations. Each change measures the labels
 * again, runs the pure layout function and blends between its bar and list rectangles. Closing
 * goes through the route, which pops itself and then runs the opener's callback.
 */
#include "lumiq_ui/inputs/edit_menu.h"

#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/kit/l10n.h"
#include "lumiq_ui/kit/measure_text_width.h"
#include "lumiq_ui/motion/spring_curve.h"
#include "lumiq_ui/press/elevated_surface_theme.h"
#include "lumiq_ui/press/press_region.h"
#include "lumiq_ui/press/surface.h"
#include "lumiq_ui/press/surface_scope.h"
#include "lumiq_ui/shapes/superellipse_shape.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "toolkit/animation/curves.h"
#include "toolkit/foundation/merged_listenable.h"
#include "toolkit/scheduler/animation_controller.h"
#include "toolkit/scheduler/curved_animation.h"
#include "toolkit/widgets/editable_text.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/exclude_semantics.h"
#include "toolkit/widgets/layout_builder.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/pointer_components.h"
#include "toolkit/widgets/semantics.h"
#include "toolkit/widgets/stack_components.h"
#include "toolkit/widgets/tap_region.h"
#include "toolkit/widgets/text_components.h"
#include "toolkit/widgets/ticker_mode.h"

#include <algorithm>
#include <cmath>

namespace lumiq {
namespace {

using toolkit::ComponentPtr;

constexpr double kEditMenuSide = 16.0;
// The space between the selection and the near edge of the bar, on whichever side the bar lies.
constexpr double kEditMenuGap = 15.0;
constexpr double kEditMenuMoreSize = 36.0;
constexpr double kEditMenuListWidth = 250.0;

// The 0.45 here matches the 450 ms of the unfold controller in `initState`; change the two
// together. The damping is below critical (2·√300 ≈ 34.6), so the spring itself runs slightly past
// its target before it settles.
const SpringCurve& editMenuUnfoldCurve()
{
    static const SpringCurve kCurve({.mass = 1, .stiffness = 300, .damping = 30}, 0.45);
    return kCurve;
}

// The 0.405 matches the route's `transitionDuration` of 405 ms. This spring is underdamped too.
const SpringCurve& editMenuOpenCurve()
{
    static const SpringCurve kCurve({.mass = 1, .stiffness = 522.9, .damping = 38.87}, 0.405);
    return kCurve;
}

const GlyphPtr& editMenuChevron()
{
    static const GlyphPtr kGlyph = std::make_shared<const Glyph>(
        Glyph{{std::make_shared<GlyphPolyline>(
                  GlyphRole::Line,
                  std::vector<GlyphVertex>{{8.75, 5.5}, {15.25, 12.0, 0.4}, {8.75, 18.5}})},
              true});
    return kGlyph;
}

// `t` is not clamped, so a value past 1 carries the result past `b` and a spring's overshoot stays
// visible.
double editMenuLerp(double a, double b, double t)
{
    return a + (b - a) * t;
}

toolkit::Color editMenuHighlight(const ColorScheme& scheme)
{
    return toolkit::Color(scheme.isDark() ? 0x40CCCCCC : 0x66BCBCBC);
}

PressRegionOptions editMenuPress(const std::function<void()>& onTap, const ColorScheme& scheme,
                                 std::shared_ptr<const toolkit::ShapeBorder> shape)
{
    PressRegionOptions press;
    // An item without an action still gets a handler, one that does nothing.
    press.onTap = onTap ? onTap : [] {};
    press.shape = std::move(shape);
    // Only a press tints the region; every other state yields no overlay.
    press.overlayColor =
        StateColor([highlight = editMenuHighlight(scheme)](
                       const InteractionStateSet& states) -> std::optional<toolkit::Color> {
            if (states.contains(InteractionState::Pressed))
                return highlight;
            return std::nullopt;
        });
    // Taking focus would pull it from the text being edited, and the keyboard with it.
    press.focusable = false;
    return press;
}

ComponentPtr editMenuPlaced(QRectF rect, ComponentPtr child)
{
    toolkit::Positioned::Edges edges;
    edges.left = rect.left();
    edges.top = rect.top();
    edges.width = rect.width();
    edges.height = rect.height();
    return std::make_shared<toolkit::Positioned>(edges, std::move(child));
}

ComponentPtr editMenuLine(const QString& label, toolkit::TextStyle style)
{
    return std::make_shared<toolkit::Text>(
        label, std::move(style),
        toolkit::TextOptions{.align = {},
                             .maxLines = 1,
                             .overflow = toolkit::TextOverflow::Ellipsis,
                             .softWrap = false,
                             .direction = {}});
}

// Carries plain pointers to the route and its animation. The route makes the page in `buildPage`
// and must outlive it.
class EditMenuPage final : public toolkit::StatefulComponent {
public:
    EditMenuPage(EditMenuRoute& route, toolkit::Animation<double>& animation)
        : m_route(&route), m_animation(&animation)
    {}

    [[nodiscard]] EditMenuRoute& route() const { return *m_route; }
    [[nodiscard]] toolkit::Animation<double>& animation() const { return *m_animation; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    EditMenuRoute* m_route;
    toolkit::Animation<double>* m_animation;
};

class EditMenuPageState final : public toolkit::StateOf<EditMenuPage> {
public:
    ComponentPtr build(toolkit::BuildContext&) override
    {
        // The area comes from layout, while the inner builder runs again whenever `m_frame` fires.
        // An animation tick therefore rebuilds the menu without a new layout callback being needed
        // to learn the area.
        return std::make_shared<toolkit::LayoutBuilder>(
            [this](toolkit::BuildContext&, const toolkit::BoxConstraints& constraints) {
                const QSizeF area(constraints.maxWidth, constraints.maxHeight);
                return std::make_shared<toolkit::ListenableBuilder>(
                    *m_frame, [this, area](toolkit::BuildContext& context) {
                        return buildFrame(context, area);
                    });
            });
    }

protected:
    void initState() override
    {
        toolkit::AnimationControllerOptions unfold;
        unfold.duration = std::chrono::milliseconds(450);
        m_unfold = toolkit::TickerMode::createAnimationController(context(), unfold);
        m_unfolded = std::make_unique<toolkit::CurvedAnimation>(*m_unfold, editMenuUnfoldCurve());
        m_opened = std::make_unique<toolkit::CurvedAnimation>(
            component().animation(), editMenuOpenCurve(), &toolkit::curves::easeIn());
        // Gathers everything a frame depends on: where the selection is, which items there are,
        // and both animations. A new input to `buildFrame` that changes over time has to be added
        // here, or the menu will not follow it.
        m_frame = std::make_unique<toolkit::MergedListenable>(std::vector<toolkit::Listenable*>{
            &component().route().anchorRect(), &component().route().items(),
            &component().animation(), m_unfold.get()});
        // Setting the value skips the animation: the new items may need a different bar, and the
        // list on screen belongs to the old ones.
        m_foldOnNewItems =
            component().route().items().addListener([this] { m_unfold->setValue(0); });
    }
    void dispose() override
    {
        // The notifier is shared with the opener and can outlive this state, so the listener,
        // which captures `this`, has to go first. The rest is released from the dependants down:
        // the merged listenable, the curved animations, then the controller they read.
        component().route().items().removeListener(m_foldOnNewItems);
        m_frame.reset();
        m_opened.reset();
        m_unfolded.reset();
        m_unfold.reset();
    }

private:
    ComponentPtr buildFrame(toolkit::BuildContext& context, QSizeF area);
    ComponentPtr buildBar(toolkit::BuildContext& context, const PopupMenuItems& items,
                          const std::vector<double>& cells, const EditMenuGeometry& geometry);
    ComponentPtr buildList(toolkit::BuildContext& context, const PopupMenuItems& items,
                           const EditMenuGeometry& geometry);

    // The raw controller runs evenly from 0 to 1; `m_unfolded` and `m_opened` are the eased values
    // that `buildFrame` draws from.
    std::unique_ptr<toolkit::AnimationController> m_unfold;
    std::unique_ptr<toolkit::CurvedAnimation> m_unfolded;
    std::unique_ptr<toolkit::CurvedAnimation> m_opened;
    std::unique_ptr<toolkit::MergedListenable> m_frame;
    toolkit::ListenerId m_foldOnNewItems = 0;
};

// Builds the whole menu for one moment. `o` is how far it has opened and `u` how far it has
// unfolded from bar (0) to list (1).
ComponentPtr EditMenuPageState::buildFrame(toolkit::BuildContext& context, QSizeF area)
{
    const PopupMenuItems& items = component().route().items().value();
    const toolkit::TextStyle labelStyle = resolveTextStyle(AppTextStyle::Subheadline, context);
    // The widths must be measured in the same style in which `buildBar` draws the labels, or the
    // cells would not fit their text.
    std::vector<double> cells;
    for (const PopupMenuItemPtr& item : items)
        cells.push_back(editMenuCellWidth(measureTextWidth(context, item->label, labelStyle)));
    const EditMenuGeometry geometry =
        layoutEditMenu({.area = area,
                        .padding = toolkit::MediaScope::paddingOf(context),
                        .insets = toolkit::MediaScope::viewInsetsOf(context),
                        .anchor = component().route().anchorRect().value(),
                        .cellWidths = cells});
    const double o = m_opened->value();
    const double u = m_unfolded->value();
    // The surface moves and resizes between the two rectangles. With six items the list is 6·42 +
    // 16 = 268 high, so halfway through the surface is (44 + 268) / 2 = 156 high.
    const QRectF frame(editMenuLerp(geometry.bar.left(), geometry.list.left(), u),
                       editMenuLerp(geometry.bar.top(), geometry.list.top(), u),
                       editMenuLerp(geometry.bar.width(), geometry.list.width(), u),
                       editMenuLerp(kEditMenuBarHeight, geometry.list.height(), u));
    // The fixed point of the growth is the middle of the edge nearest the selection: the top edge
    // when the menu lies below it, the bottom edge when above.
    const QPointF origin(frame.width() / 2, geometry.below ? 0.0 : frame.height());
    const double scale = 0.2 + 0.8 * o;
    // QTransform applies the last call first: the origin is moved to zero, the scaling happens
    // there, and the origin is moved back. At `o` = 0.5 the scale is 0.6.
    const QTransform grow = QTransform::fromTranslate(origin.x(), origin.y())
                                .scale(scale, scale)
                                .translate(-origin.x(), -origin.y());

    std::vector<ComponentPtr> layers;
    // Bar and list cross-fade, and the one that has faded out fully is not built, so it cannot
    // take presses. Each keeps its own final size rather than stretching with the surface, whose
    // clip hides what sticks out.
    if (u < 1)
        layers.push_back(editMenuPlaced(
            QRectF(0, 0, geometry.bar.width(), kEditMenuBarHeight),
            std::make_shared<toolkit::Opacity>(1 - u, buildBar(context, items, cells, geometry))));
    if (u > 0)
        layers.push_back(editMenuPlaced(
            QRectF(QPointF(0, 0), geometry.list.size()),
            std::make_shared<toolkit::Opacity>(u, buildList(context, items, geometry))));
    const ColorScheme& scheme = colorSchemeOf(context);
    // The corner radius starts at 22, half the bar's height of 44, which rounds its ends fully,
    // and reaches 24 for the list.
    ComponentPtr surface = std::make_shared<Surface>(
        SurfaceOptions{.color = toolkit::Color(colorIn(
                           scheme.isDark() ? SurfaceLevel::Block : SurfaceLevel::Card, scheme)),
                       .shape = superellipseShape(22 + 2 * u),
                       .clipBehavior = toolkit::ClipBehavior::AntiAlias,
                       .elevation = 3,
                       .shadowColor = toolkit::Color(scheme.shadow).withAlpha(0.6),
                       .textStyle = std::nullopt},
        std::make_shared<toolkit::Stack>(std::move(layers)));
    // Pressing the menu is no press outside the text it serves.
    surface = std::make_shared<toolkit::TapRegion>(toolkit::kEditableTextTapGroup, nullptr,
                                                   std::move(surface));
    // Opacity has to stay within 0 to 1 although the spring can pass 1; the scale above uses the
    // unclamped value and keeps the overshoot.
    ComponentPtr menu = editMenuPlaced(
        frame, std::make_shared<toolkit::Transform>(
                   grow, std::make_shared<toolkit::Opacity>(std::clamp(o, 0.0, 1.0), surface)));

    toolkit::PointerListenerCallbacks outside;
    // Several events may arrive while the menu is closing. That does no harm to other routes,
    // since `close` acts only while this one is current.
    const auto close = [route = &component().route()](const toolkit::PointerEvent&) {
        route->close();
    };
    outside.onDown = close;
    outside.onScroll = close;
    outside.onPanZoomStart = close;
    // Translucent hit testing lets the event go on to what lies beneath. This layer fills the area
    // and comes before the menu in the stack, so the menu lies on top of it.
    ComponentPtr closer = std::make_shared<toolkit::Listener>(
        outside, nullptr, toolkit::HitTestBehavior::Translucent);
    return std::make_shared<SurfaceLevelScope>(
        scheme.isDark() ? SurfaceLevel::Block : SurfaceLevel::Card,
        std::make_shared<toolkit::Stack>(std::vector<ComponentPtr>{
            std::make_shared<toolkit::Positioned>(toolkit::Positioned::Edges{0, 0, 0, 0, {}, {}},
                                                  std::move(closer)),
            std::move(menu)}));
}

ComponentPtr EditMenuPageState::buildBar(toolkit::BuildContext& context,
                                         const PopupMenuItems& items,
                                         const std::vector<double>& cells,
                                         const EditMenuGeometry& geometry)
{
    const ColorScheme& scheme = colorSchemeOf(context);
    const toolkit::TextStyle labelStyle = resolveTextStyle(AppTextStyle::Subheadline, context);
    std::vector<ComponentPtr> parts;
    // Starts after the 4 left free at the bar's left end; with 4 more at the right this is the 8
    // that `layoutEditMenu` adds to the cells.
    double x = 4;
    for (std::size_t i = 0; i < geometry.barItems; ++i) {
        const PopupMenuItemPtr& item = items[i];
        // A divider 1 wide sits astride the boundary between two cells and takes no width from
        // either, so the cell widths alone decide the layout. The first cell has none before it.
        if (i > 0)
            parts.push_back(editMenuPlaced(
                QRectF(x - 0.5, (kEditMenuBarHeight - 18) / 2, 1, 18),
                toolkit::DecoratedBox::colored(toolkit::Color(scheme.onSurface).withAlpha(0.14))));
        ComponentPtr label =
            std::make_shared<toolkit::Align>(editMenuLine(item->label, labelStyle));
        ComponentPtr cell = std::make_shared<toolkit::Padding>(
            toolkit::EdgeInsets::symmetric(2, 0),
            std::make_shared<toolkit::Align>(toolkit::ConstrainedBox::sized(
                std::nullopt, 32,
                std::make_shared<PressRegion>(
                    editMenuPress(item->onTap, scheme, superellipseShape(1000)),
                    std::move(label)))));
        parts.push_back(
            editMenuPlaced(QRectF(x, 0, cells[i], kEditMenuBarHeight),
                           std::make_shared<toolkit::ExcludeSemantics>(std::move(cell))));
        x += cells[i];
    }
    if (geometry.hasMoreButton) {
        // The button only ever unfolds; the way back to the bar is the reset to 0 when new items
        // arrive.
        PressRegionOptions more =
            editMenuPress([this] { m_unfold->forward(); }, scheme, superellipseShape(1000));
        more.color = toolkit::Color(scheme.onSurface).withAlpha(0.05);
        ComponentPtr button = std::make_shared<PressRegion>(
            std::move(more), std::make_shared<toolkit::Align>(std::make_shared<GlyphIcon>(
                                 editMenuChevron(), GlyphIconOptions{.size = 18})));
        // The button shows just a glyph, so its name for assistive technology has to be given
        // here.
        toolkit::SemanticsData semantics;
        semantics.isButton = true;
        semantics.label = UiLocalizations::of(context).more();
        // Placed from the bar's right end and not from `x`, so the button stays inside even when
        // the bar was cut down to the available width. Its margin is 4 on the right and (44 − 36)
        // / 2 = 4 above and below.
        parts.push_back(
            editMenuPlaced(QRectF(geometry.bar.width() - 4 - kEditMenuMoreSize,
                                  (kEditMenuBarHeight - kEditMenuMoreSize) / 2, kEditMenuMoreSize,
                                  kEditMenuMoreSize),
                           std::make_shared<toolkit::Semantics>(semantics, std::move(button))));
    }
    return std::make_shared<toolkit::Stack>(std::move(parts));
}

// Lists every item, including those the bar already showed, so indexes here run over all of
// `items` and not from `barItems`.
ComponentPtr EditMenuPageState::buildList(toolkit::BuildContext& context,
                                          const PopupMenuItems& items,
                                          const EditMenuGeometry& geometry)
{
    const ColorScheme& scheme = colorSchemeOf(context);
    const toolkit::TextStyle labelStyle = resolveTextStyle(AppTextStyle::Body, context);
    std::vector<ComponentPtr> rows;
    // Leaves 8 free on either side of the rows.
    const double width = geometry.list.width() - 16;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const PopupMenuItemPtr& item = items[i];
        std::vector<ComponentPtr> content;
        if (item->icon) {
            content.push_back(
                std::make_shared<GlyphIcon>(item->icon, GlyphIconOptions{.size = 20}));
            content.push_back(toolkit::ConstrainedBox::sized(12, std::nullopt));
        }
        // The label gets what the icon and its gap leave of the row, and is cut with an ellipsis
        // when that is too little.
        content.push_back(
            std::make_shared<toolkit::Flexible>(editMenuLine(item->label, labelStyle)));
        toolkit::FlexOptions row;
        row.direction = toolkit::Axis::Horizontal;
        ComponentPtr line = std::make_shared<toolkit::Padding>(
            toolkit::EdgeInsets::symmetric(12, 0),
            std::make_shared<toolkit::Flex>(row, std::move(content)));
        // Rows follow each other without gaps: the third starts at 8 + 2·42 = 92. The 8 at the top
        // and as much at the bottom are the 16 that `layoutEditMenu` adds to the list's height.
        rows.push_back(editMenuPlaced(
            QRectF(8, 8 + double(i) * kEditMenuRowHeight, width, kEditMenuRowHeight),
            std::make_shared<PressRegion>(editMenuPress(item->onTap, scheme, superellipseShape(16)),
                                          std::move(line))));
    }
    return std::make_shared<toolkit::Stack>(std::move(rows));
}

std::unique_ptr<toolkit::State> EditMenuPage::createState() const
{
    return std::make_unique<EditMenuPageState>();
}

} // namespace

double editMenuCellWidth(double labelWidth)
{
    // Rounding up keeps a fractional width from being cut short: a label 40.3 wide gets a cell of
    // 41 + 32 = 73.
    return std::ceil(labelWidth) + 32;
}

// Depends on its input alone, so it can be called for every frame and tested without a page. All
// results are in the coordinates of `area`.
EditMenuGeometry layoutEditMenu(const EditMenuLayoutInput& input)
{
    const toolkit::EdgeInsets& padding = input.padding;
    // An area too narrow for both margins yields an available width of 0 instead of a negative
    // one.
    const double right = std::max(kEditMenuSide, input.area.width() - kEditMenuSide);
    // The keyboard covers the bottom padding, so the larger of the two counts and not their sum:
    // 800 high with a padding of 34 and a keyboard of 300 leaves 500. The outer maximum keeps the
    // bottom from rising above the top.
    const double bottom =
        std::max(padding.top, input.area.height() - std::max(padding.bottom, input.insets.bottom));
    const double available = right - kEditMenuSide;
    const std::size_t n = input.cellWidths.size();

    EditMenuGeometry geometry;
    double total = 0;
    for (const double cell : input.cellWidths)
        total += cell;
    double barWidth = 0;
    // The 8 is the margin of 4 at both ends. An area 390 wide has 358 available, so five cells of
    // 80 need 408 and do not fit.
    if (8 + total <= available) {
        geometry.barItems = n;
        barWidth = 8 + total;
    } else {
        double kept = 0;
        std::size_t count = 0;
        // The 44 is the margins plus the more button, 8 + 36. In the example three cells fit (44 +
        // 240 = 284) and a fourth would need 364, so the bar shows three and is 284 wide.
        while (count < n && 44 + kept + input.cellWidths[count] <= available)
            kept += input.cellWidths[count++];
        // At least one item is shown, even one too wide for the room; the minimum below then
        // limits the bar's width.
        if (count == 0 && n > 0)
            kept = input.cellWidths[count++];
        geometry.barItems = count;
        geometry.hasMoreButton = true;
        barWidth = std::min(kept + 8 + kEditMenuMoreSize, available);
    }

    const QRectF& anchor = input.anchor;
    const double above = anchor.top() - kEditMenuGap - kEditMenuBarHeight;
    const double below = anchor.bottom() + kEditMenuGap;
    const bool fitsAbove = above >= padding.top;
    const bool fitsBelow = below + kEditMenuBarHeight <= bottom;
    // A selection in the lower half prefers the bar above, one in the upper half prefers it below,
    // and each switches only if its own side lacks room and the other has it. When neither side
    // fits, the preferred one stays. With a top padding of 50, a selection from 100 to 120 would
    // put the bar at 41 above, which does not fit, and at 135 below.
    if (anchor.center().y() >= (padding.top + bottom) / 2)
        geometry.below = !fitsAbove && fitsBelow;
    else
        geometry.below = fitsBelow || !fitsAbove;
    // When neither side had room, this pulls the bar back into view, over the selection if need
    // be. The inner maximum is required because std::clamp is undefined when its upper bound is
    // below its lower one.
    const double barTop = std::clamp(geometry.below ? below : above, padding.top,
                                     std::max(padding.top, bottom - kEditMenuBarHeight));
    // Centred on the selection, then shifted to respect the margins: a centre at 40 with a bar 284
    // wide gives −102, which becomes 16.
    const double barLeft = std::clamp(anchor.center().x() - barWidth / 2, kEditMenuSide,
                                      std::max(kEditMenuSide, right - barWidth));
    geometry.bar = QRectF(barLeft, barTop, barWidth, kEditMenuBarHeight);

    const double listHeight = std::min(double(n) * kEditMenuRowHeight + 16, bottom - padding.top);
    const double listWidth = std::min(available, kEditMenuListWidth);
    // The list is centred by its own width, so its left edge generally differs from the bar's and
    // moves during unfolding.
    const double listLeft = std::clamp(anchor.center().x() - listWidth / 2, kEditMenuSide,
                                       std::max(kEditMenuSide, right - listWidth));
    // The list starts at the bar's top and moves up only as far as needed to end at the bottom: a
    // bar at 600, a list 268 high and a bottom of 800 put it at 532.
    const double listTop = std::max(padding.top, std::min(barTop, bottom - listHeight));
    geometry.list = QRectF(listLeft, listTop, listWidth, listHeight);

    geometry.glass = geometry.bar;
    // The union contains every rectangle between bar and list, so one glass area serves the whole
    // unfolding.
    if (geometry.hasMoreButton)
        geometry.glass = geometry.glass.united(geometry.list);
    geometry.glass.adjust(-4, -4, 4, 4);
    return geometry;
}

// Both notifiers must be non-null, as the accessors dereference them unchecked. The route asks for
// no focus, which leaves it with the text.
EditMenuRoute::EditMenuRoute(bool elevated,
                             std::shared_ptr<toolkit::ValueNotifier<PopupMenuItems>> items,
                             std::shared_ptr<toolkit::ValueNotifier<QRectF>> anchorRect)
    : ModalRoute({}, toolkit::RequestFocus::No), m_elevated(elevated), m_items(std::move(items)),
      m_anchorRect(std::move(anchorRect))
{}

toolkit::ComponentPtr EditMenuRoute::buildPage(toolkit::BuildContext&)
{
    ComponentPtr page = std::make_shared<EditMenuPage>(*this, animation());
    if (m_elevated)
        return std::make_shared<ElevatedSurfaceTheme>(std::move(page));
    return page;
}

bool EditMenuRoute::didPop(const toolkit::RouteResult& result)
{
    // The base class handles the pop before the callback runs. The callback is moved out first, so
    // it runs at most once and may set another one while running.
    const bool popped = ModalRoute::didPop(result);
    if (const std::function<void()> callback = std::exchange(m_whenPopped, {}))
        callback();
    return popped;
}

void EditMenuRoute::close()
{
    // Without the check for being current, a late call would pop whatever route lies on top
    // instead.
    if (isCurrent() && navigator())
        navigator()->pop();
}

} // namespace lumiq
