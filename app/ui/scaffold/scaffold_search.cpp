/*
 * Opens, closes and draws the search that grows out of the app bar's search button. handleToSearch
 * measures where the button stands, sets an empty query and starts the motion; exitSearch records
 * where the field was, drops the query and runs the motion back. On each tick buildBarSearch reads
 * the current SearchFrame and places the field between the measured origin and its open position,
 * with the side buttons coming out of its ends. The origin has to be stored before the motion
 * starts, because the kind of motion is chosen from it. The fade, swell and lead helpers are used
 * by the action row as well, which keeps both sides on one clock.
 */
#include "app/ui/scaffold/scaffold.h"

#include "app/ui/scaffold/scaffold_glyphs.h"
#include "app/ui/scaffold/search_views.h"
#include "app/ui/scaffold/split_actions.h"

#include "lumiq_ui/controls/app_bar_action_button.h"
#include "lumiq_ui/controls/elastic_press.h"
#include "lumiq_ui/glass/glass_presets.h"
#include "lumiq_ui/glass/liquid_glass_fade.h"
#include "lumiq_ui/glass/liquid_glass_scope.h"
#include "lumiq_ui/goo/goo_pane.h"
#include "lumiq_ui/goo/goo_surface.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/inputs/search_field.h"
#include "lumiq_ui/kit/l10n.h"
#include "lumiq_ui/press/surface_scope.h"
#include "lumiq_ui/shapes/superellipse_shape.h"
#include "lumiq_ui/theme/surface_level.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/tonal/tonal_button_size.h"
#include "lumiq_ui/tonal/tonal_button_theme.h"

#include "toolkit/rendering/render_box.h"
#include "toolkit/scheduler/frame_scheduler.h"
#include "toolkit/widgets/blur.h"
#include "toolkit/widgets/build_context.h"
#include "toolkit/widgets/editable_text.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/exclude_semantics.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/focus_components.h"
#include "toolkit/widgets/layout_builder.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/pointer_components.h"
#include "toolkit/widgets/stack_components.h"
#include "toolkit/widgets/tap_region.h"

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

constexpr double kSearchBarExtent = lumiq::extentOf(lumiq::TonalButtonSize::Bar);
constexpr double kSearchFieldWidest = 280;
constexpr double kSearchLeadGap = 8;
constexpr double kSearchEdgeGap = 12;
constexpr double kSearchBarRow = 72;
constexpr double kSearchFadeBlur = 6;

// t is not clamped, so a progress below 0 or above 1 carries the result past its end points.
// Callers that cannot take that clamp for themselves.
double lerp(double a, double b, double t)
{
    return a + (b - a) * t;
}

QRectF lerpRect(const QRectF& a, const QRectF& b, double t)
{
    return {lerp(a.left(), b.left(), t), lerp(a.top(), b.top(), t), lerp(a.width(), b.width(), t),
            lerp(a.height(), b.height(), t)};
}

toolkit::ComponentPtr positioned(const QRectF& rect, toolkit::ComponentPtr child,
                                 toolkit::Key key = {})
{
    toolkit::Positioned::Edges edges;
    edges.left = rect.left();
    edges.top = rect.top();
    // An overshooting motion can make an interpolated size negative, so it is held at zero here.
    edges.width = std::max(0.0, rect.width());
    edges.height = std::max(0.0, rect.height());
    return std::make_shared<toolkit::Positioned>(edges, std::move(child), std::move(key));
}

// Always the same two wrappers, whatever the amount, so that a keyed view below keeps its place
// in the tree as it fades in and out.
toolkit::ComponentPtr fadeBy(double amount, toolkit::ComponentPtr child)
{
    // An amount of 1 gives no blur, 0.5 gives 3 and 0 gives the full 6. The clamp keeps opacity
    // and blur in range when the motion overshoots.
    const double sigma = kSearchFadeBlur * (1 - std::clamp(amount, 0.0, 1.0));
    return std::make_shared<toolkit::Opacity>(
        std::clamp(amount, 0.0, 1.0), std::make_shared<toolkit::Blur>(sigma, std::move(child)));
}

// Lays a view out in its own box and moves and scales it onto a rectangle.
toolkit::ComponentPtr placedOnto(const QRectF& layoutBox, const QRectF& target,
                                 toolkit::ComponentPtr child)
{
    // The scale comes from the widths alone, so a view keeps its proportions: a box 80 wide placed
    // onto a target 40 wide is drawn at half size. A box without width gets scale 0 in place of a
    // division by zero.
    const double scale =
        layoutBox.width() > 0 ? std::max(0.0, target.width() / layoutBox.width()) : 0.0;
    // The child keeps its full layout size and is shrunk only when drawn, so its contents do not
    // lay out again during the motion. Scaling from the top left holds that corner on the
    // target's.
    const QRectF box(target.topLeft(), layoutBox.size());
    return positioned(box, std::make_shared<toolkit::Transform>(QTransform::fromScale(scale, scale),
                                                                std::move(child),
                                                                toolkit::Alignment::topLeft));
}

} // namespace

// Takes a view that stays visible out of pointer input, semantics and focus at once. When the flag
// is off the child is returned bare, so, unlike with fadeBy, its depth in the tree changes with
// the flag.
toolkit::ComponentPtr inertWhile(bool off, toolkit::ComponentPtr child)
{
    if (!off)
        return child;
    toolkit::FocusOptions focus;
    focus.canRequestFocus = false;
    focus.descendantsAreFocusable = false;
    return std::make_shared<toolkit::PointerBarrier>(
        toolkit::PointerPolicy::Ignore,
        std::make_shared<toolkit::ExcludeSemantics>(
            std::make_shared<toolkit::Focus>(std::move(focus), std::move(child))));
}

toolkit::Positioned::Edges fillEdges()
{
    toolkit::Positioned::Edges edges;
    edges.left = edges.top = edges.right = edges.bottom = 0;
    return edges;
}

// Grows a rectangle about its centre. A swell of 1 adds 16 units to the longest side, but at most
// a quarter of it: 280 becomes 296, while 40 would need 40% and is held to 50. The cap applies
// below a length of 64.
QRectF swelled(const QRectF& rect, double swell)
{
    const double longest = std::max(rect.width(), rect.height());
    // An empty rectangle is returned as it is, which also avoids dividing by zero.
    if (longest <= 0 || swell == 0)
        return rect;
    const double scale = 1 + swell * std::min(16 / longest, 0.25);
    const QPointF centre = rect.center();
    return {centre.x() - rect.width() * scale / 2, centre.y() - rect.height() * scale / 2,
            rect.width() * scale, rect.height() * scale};
}

// Only the fade is rebuilt when the channel changes; the child is the same component every time.
// The channel is captured by reference and must outlive the returned view.
toolkit::ComponentPtr searchFade(toolkit::Animation<double>& channel, toolkit::ComponentPtr child)
{
    return std::make_shared<toolkit::ListenableBuilder>(
        channel,
        [&channel, child](toolkit::BuildContext&) { return fadeBy(channel.value(), child); });
}

toolkit::ComponentPtr searchSwell(SearchMotion& motion, SearchSwellShape shape,
                                  std::optional<SearchOrigin> origin, toolkit::ComponentPtr child,
                                  toolkit::Key key)
{
    auto swelling = std::make_shared<toolkit::ListenableBuilder>(
        motion.clock(), [&motion, shape, origin, child](toolkit::BuildContext&) {
            const SearchFrame& frame = motion.frame();
            // A view marked swellOnly leaves out the group's pulse.
            const double s = shape.swellOnly ? frame.swell : frame.swell + frame.groupPulse;
            // As the lead collapses, a group narrows from two buttons to one. Using the current
            // width keeps the added size near 16 units throughout, subject to the same cap of a
            // quarter as in swelled.
            const double width = shape.width - shape.collapsingWidth * frame.leadCollapse;
            const double drop = shape.standalone && origin ? frame.dropScale : 1.0;
            const double scale = (1 + s * std::min(width > 0 ? 16 / width : 0.0, 0.25)) * drop;
            double shift = 0;
            // Draws a lone button towards the place where the field was last seen. With the field
            // centred at 200, the button at 340 and a slide of 0.5, the shift is -70; at slide 0
            // the button is back in its own place. Without a recorded field it does not move.
            if (shape.standalone && origin && origin->lastFieldRect)
                shift = (origin->lastFieldRect->center().x() - origin->groupRect.center().x()) *
                        frame.slide;
            // With QTransform this order scales a point first and then moves it, so the shift
            // stays in unscaled units. Swapping the two calls would multiply the shift by the
            // scale.
            QTransform transform;
            transform.translate(shift, 0);
            transform.scale(scale, scale);
            return toolkit::ComponentPtr(std::make_shared<toolkit::Transform>(transform, child));
        });
    // The key sits outside the transform, so rectOf measures the button's laid-out place and not
    // the swollen or shifted one drawn inside.
    return std::make_shared<toolkit::ConstrainedBox>(toolkit::BoxConstraints{}, std::move(swelling),
                                                     std::move(key));
}

// Narrows the lead button in layout, not just in drawing, so its neighbour in the group closes up
// as it goes. A collapse of 0.75 leaves a quarter of the width, and the clip cuts off what no
// longer fits. The factor is held at zero should the collapse pass 1.
toolkit::ComponentPtr searchLead(SearchMotion& motion, toolkit::ComponentPtr child)
{
    return std::make_shared<toolkit::ListenableBuilder>(
        motion.clock(), [&motion, child](toolkit::BuildContext&) {
            const SearchFrame& frame = motion.frame();
            toolkit::ComponentPtr faded = fadeBy(frame.glyphOpacity, child);
            return toolkit::ComponentPtr(std::make_shared<toolkit::ClipPath>(
                [](QSizeF size) {
                    QPainterPath path;
                    path.addRect(QRectF(QPointF(), size));
                    return path;
                },
                std::make_shared<toolkit::Align>(faded, toolkit::Alignment::centerLeft,
                                                 std::max(0.0, 1 - frame.leadCollapse), 1.0),
                toolkit::ClipBehavior::HardEdge));
        });
}

toolkit::ComponentPtr ScaffoldState::underBarSearch(toolkit::Animation<double>& channel,
                                                    toolkit::ComponentPtr child) const
{
    return searchFade(channel, std::move(child));
}

// Picks the motion for opening as well as closing, from the stored origin. A search button in a
// group, or one that was never measured, gives Group. A lone button gives Morph in the wide
// layout; in the compact one it gives Pinch if a leading button was measured and Droplet if not.
SearchReturn ScaffoldState::returnKind() const
{
    const std::optional<SearchOrigin>& origin = m_searchOrigin.value();
    if (!origin || !origin->isSolo)
        return SearchReturn::Group;
    if (m_isCompact)
        return origin->leadingRect ? SearchReturn::Pinch : SearchReturn::Droplet;
    return SearchReturn::Morph;
}

// Measures in the coordinates of the frame's stack, so that rectangles taken from different parts
// of the frame can be compared and mixed. Gives nothing until both boxes exist and have a size.
std::optional<QRectF> ScaffoldState::rectOf(const toolkit::GlobalKey& key) const
{
    toolkit::RenderBox* box = key.currentRenderBox();
    toolkit::RenderBox* stack = m_frameStackKey.currentRenderBox();
    if (!box || !stack || !box->hasSize() || !stack->hasSize())
        return std::nullopt;
    return box->transformTo(stack).mapRect(QRectF(QPointF(), box->size()));
}

std::optional<SearchOrigin> ScaffoldState::computeSearchOrigin() const
{
    const std::optional<QRectF> search = rectOf(m_searchAnchorKey);
    if (!search)
        return std::nullopt;
    SearchOrigin origin;
    // The leading button is reduced to a square of the bar's button size around its centre,
    // whatever its real size, so the field can shrink onto it at the same height.
    if (const std::optional<QRectF> leading = rectOf(m_leadingKey)) {
        const QPointF centre = leading->center();
        origin.leadingRect =
            QRectF(centre.x() - kSearchBarExtent / 2, centre.y() - kSearchBarExtent / 2,
                   kSearchBarExtent, kSearchBarExtent);
    }
    const std::optional<QRectF> lead = rectOf(m_searchLeadKey);
    // The lead key is attached only inside a group, so without it the search button is alone and
    // nothing collapses: both rectangles are the same.
    if (!lead) {
        origin.groupRect = *search;
        origin.collapsedRect = *search;
        origin.isSolo = true;
        return origin;
    }
    const QRectF& group = *search;
    // The centres tell which end of the group the lead is on, so either order works. The lead may
    // be measured half collapsed, so its full width is rebuilt from its inner edge. With a button
    // size of 40, a fully collapsed lead at 140 and a group from 140 to 180, groupRect runs from
    // 100 to 180 and collapsedRect from 140 to 180.
    if (lead->center().x() < group.center().x()) {
        origin.groupRect = QRectF(QPointF(lead->right() - kSearchBarExtent, group.top()),
                                  QPointF(group.right(), group.bottom()));
        origin.collapsedRect =
            QRectF(QPointF(lead->right(), group.top()), QPointF(group.right(), group.bottom()));
    } else {
        origin.groupRect = QRectF(QPointF(group.left(), group.top()),
                                  QPointF(lead->left() + kSearchBarExtent, group.bottom()));
        origin.collapsedRect =
            QRectF(QPointF(group.left(), group.top()), QPointF(lead->left(), group.bottom()));
    }
    return origin;
}

void ScaffoldState::handleToSearch()
{
    if (!m_appBarState.value())
        return;
    // Measured while the bar still shows its normal row, and stored before startSearchMotion,
    // which reads it through returnKind.
    m_searchOrigin.replaceValue(computeSearchOrigin());
    // Opening sets an empty query, where exitSearch sets none at all; that difference is what
    // tells an open search without text from a closed one.
    m_appBarState.replaceValue(m_appBarState.value()->withQuery(QString()));
    startSearchMotion(true);
    syncBackLayer();
    // A field already shown (a closing cut short) does not take the focus by itself.
    scheduler().addPostFrameCallback([this, alive = alive()](toolkit::FrameTime) {
        // By the time the frame ends the state may be gone or the search closed again, and then
        // the focus must stay where it is.
        if (alive.isAlive() && isSearching())
            m_searchFocusNode.requestFocus();
    });
}

// Empties the text and tells one listener: the current app bar state's handler if it has one, else
// the one from the page's options. It leaves the search itself open, which is why exitSearch also
// drops the query.
void ScaffoldState::clearSearch()
{
    m_searchController.setValue({});
    const AppBarSearchStatePtr& search = component().options().searchState;
    if (m_appBarState.value() && m_appBarState.value()->onSearch)
        m_appBarState.value()->onSearch(QString());
    else if (search && search->onSearch)
        search->onSearch(QString());
}

void ScaffoldState::exitSearch()
{
    if (!isSearching())
        return;
    // The field is measured before anything changes, while it still has its open position. The
    // lone button later slides from this place.
    const std::optional<QRectF> field = rectOf(m_searchFieldKey);
    std::optional<SearchOrigin> origin = m_searchOrigin.value();
    if (origin)
        origin->lastFieldRect = field;
    m_searchOrigin.replaceValue(origin);
    clearSearch();
    m_searchFocusNode.unfocus();
    m_appBarState.replaceValue(m_appBarState.value()->withQuery(std::nullopt));
    startSearchMotion(false);
    syncBackLayer();
    // Closing can change the bar, so the button is measured again after the next frame and the
    // motion ends where it now stands. computeSearchOrigin does not fill in lastFieldRect, so it
    // is carried over by hand. If nothing can be measured, the earlier origin stays.
    scheduler().addPostFrameCallback([this, alive = alive(), field](toolkit::FrameTime) {
        if (!alive.isAlive() || !isMounted())
            return;
        if (std::optional<SearchOrigin> measured = computeSearchOrigin()) {
            measured->lastFieldRect = field;
            m_searchOrigin.replaceValue(measured);
        }
    });
}

// Callers must set or drop the query first, because the path without animations shows or hides the
// search layer at once according to isSearching(). An animated run leaves the layer flag false
// here.
void ScaffoldState::startSearchMotion(bool opening)
{
    m_searchLayerShown.setValue(false);
    SearchMotion& motion = searchMotion();
    if (m_disableAnimations) {
        motion.jump(opening);
        m_searchLayerShown.setValue(isSearching());
        return;
    }
    motion.start(opening, returnKind());
}

void ScaffoldState::handleSearchFocusChange()
{
    // In the wide layout there is no close button, so leaving an empty field closes the search.
    // Typed text keeps it open, and so do the compact layout and a docked search.
    if (!m_searchFocusNode.hasFocus() && !m_isCompact && m_searchController.text().isEmpty() &&
        !m_isSearchDocked)
        exitSearch();
}

// A docked search has no motion to run back, so cancelling clears the text and the focus and
// leaves the query state alone.
void ScaffoldState::handleCancelDockedSearch()
{
    clearSearch();
    m_searchFocusNode.unfocus();
}

std::vector<toolkit::ComponentPtr> ScaffoldState::buildSearchLeadViews(bool compact) const
{
    const ScaffoldOptions& options = component().options();
    std::vector<toolkit::ComponentPtr> views = buildSelectionButtons(options.selectionActions);
    // These arguments must match the split in buildBarSearch, which works out the width of this
    // row from its own call.
    const SplitActions split = splitActions(compact ? ReserveSlot::Yes : ReserveSlot::No,
                                            options.searchActions, selectionSlots());
    for (const lumiq::IconButtonData& action : split.inlineActions)
        views.push_back(std::make_shared<lumiq::ElasticPress>(
            lumiq::ElasticPressOptions{.enabled = isEnabled(action)},
            std::make_shared<lumiq::AppBarActionButton>(action)));
    if (!split.menuItems.empty())
        views.push_back(moreButton(split.menuItems));
    return views;
}

// Everything that does not depend on the motion is built once here and copied into the nested
// builders, which run after this method has returned. Only the inner builder runs on each tick,
// and it just places and fades these ready views.
toolkit::ComponentPtr ScaffoldState::buildBarSearch(toolkit::BuildContext& context)
{
    SearchMotion& motion = searchMotion();
    const bool searching = isSearching();
    const bool compact = m_isCompact;
    const toolkit::EdgeInsets safe = toolkit::MediaScope::paddingOf(context);
    const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
    // The field is the search button grown: without glass it keeps the button's raised colour,
    // where the page's own would leave it unseen as it flies back.
    const toolkit::Color surface(lumiq::colorIn(lumiq::raisedSurfaceLevelOf(context), scheme));
    const toolkit::Color onSurface(scheme.onSurface);
    const lumiq::UiLocalizations& words = lumiq::UiLocalizations::of(context);
    // Counts buttons, not views: the first two selection actions form one view but take up two
    // button widths.
    const int leadCount = [&] {
        const ScaffoldOptions& options = component().options();
        const SplitActions split = splitActions(compact ? ReserveSlot::Yes : ReserveSlot::No,
                                                options.searchActions, selectionSlots());
        return int(options.selectionActions.size() + split.inlineActions.size() +
                   (split.menuItems.empty() ? 0 : 1));
    }();
    const std::vector<toolkit::ComponentPtr> leadViews = buildSearchLeadViews(compact);
    // With three selection actions and one inline action there are four buttons in three views, so
    // the width is four button sizes plus two gaps of 8. This has to agree with what the row
    // really lays out, as the field starts right after it.
    const double leadWidth = leadViews.empty() ? 0
                                               : leadCount * kSearchBarExtent +
                                                     double(leadViews.size() - 1) * kSearchLeadGap;
    toolkit::FlexOptions leadRow;
    leadRow.mainAxisSize = toolkit::MainAxisSize::Min;
    leadRow.spacing = kSearchLeadGap;
    const toolkit::ComponentPtr leadBox =
        leadViews.empty() ? nullptr : toolkit::Flex::row(leadViews, leadRow);
    const toolkit::ComponentPtr closeButton =
        compact ? std::make_shared<lumiq::ElasticPress>(
                      lumiq::ElasticPressOptions{},
                      std::make_shared<lumiq::AppBarActionButton>(lumiq::IconButtonData{
                          .glyph = closeGlyph(),
                          .onPressed = lumiq::sharedCallback([this] { handleExitAppBarLayer(); }),
                          .tooltip = words.cancel()}))
                : nullptr;
    const toolkit::ComponentPtr field = std::make_shared<lumiq::SearchField>(
        lumiq::SearchFieldOptions{.controller = &m_searchController,
                                  .focusNode = &m_searchFocusNode,
                                  .autofocus = true,
                                  .glyph = searchGlyph(),
                                  .onChanged = [this](const QString& text) {
                                      if (m_appBarState.value() && m_appBarState.value()->onSearch)
                                          m_appBarState.value()->onSearch(text);
                                  }});
    const toolkit::Key fieldKey = m_searchFieldKey.key();

    auto overlay = std::make_shared<toolkit::LayoutBuilder>(
        [=, &motion, this](toolkit::BuildContext&, const toolkit::BoxConstraints& constraints) {
            const double width = constraints.maxWidth;
            const double height = constraints.maxHeight;
            return std::make_shared<toolkit::ListenableBuilder>(
                motion.clock(),
                [=, &motion, this](toolkit::BuildContext&) -> toolkit::ComponentPtr {
                    // Nothing is drawn when the search is closed and at rest. While closing, the
                    // query is already gone but the motion still runs, so the field stays until it
                    // has flown back.
                    if (!searching && !motion.isAnimating())
                        return std::make_shared<toolkit::ConstrainedBox>(toolkit::BoxConstraints{},
                                                                         nullptr);
                    const SearchFrame& frame = motion.frame();
                    const double gap = closeButton ? 16 : 20;
                    // Centres the field in the lowest 72 units of the overlay, so its middle is 36
                    // above the bottom edge.
                    const double top = height - (kSearchBarRow + kSearchBarExtent) / 2;
                    const double limit = width - safe.right - gap;
                    // In a compact bar 400 wide without safe insets or lead views, and with a
                    // button size of 40, the limit is 384, the close button takes 344 to 384 and
                    // the field runs from 16 to 332.
                    const double end =
                        closeButton ? limit - kSearchBarExtent - kSearchEdgeGap : limit;
                    double start = safe.left + gap + (leadBox ? leadWidth + kSearchEdgeGap : 0);
                    // The wide field is at most 280 long and keeps to the right: in a width of
                    // 1000 the limit is 980 and the field starts at 700. Lead views that reach
                    // further push the start along and shorten it.
                    if (!closeButton)
                        start = std::max(start, limit - kSearchFieldWidest);
                    const QRectF open(start, top, std::max(0.0, end - start), kSearchBarExtent);
                    const std::optional<SearchOrigin>& origin = m_searchOrigin.value();
                    // The closed end of the motion. It follows the group as its lead collapses, or
                    // falls back to a button-sized square at the field's right end if no origin
                    // was measured.
                    QRectF from = origin ? lerpRect(origin->groupRect, origin->collapsedRect,
                                                    frame.leadCollapse)
                                         : QRectF(open.right() - kSearchBarExtent, top,
                                                  kSearchBarExtent, kSearchBarExtent);
                    // In the compact layout the pinch draws this closed end over to the leading
                    // button.
                    if (closeButton && origin && origin->leadingRect)
                        from = lerpRect(from, *origin->leadingRect, frame.pinch);
                    const double p = frame.progress;
                    // The raw progress may drop below zero, which the field's rectangle can
                    // follow, but the sizes of the side buttons cannot.
                    const double pc = std::max(p, 0.0);
                    const QRectF fieldRect =
                        swelled(lerpRect(from, open, p), frame.swell + frame.landingSwell);

                    std::vector<toolkit::ComponentPtr> layers;
                    // The field is laid out at its open width from the start and the pane around
                    // it cuts off the rest, so its text does not move about as the pane widens.
                    toolkit::Positioned::Edges fieldAt;
                    fieldAt.left = 0;
                    fieldAt.top = 0;
                    fieldAt.width = open.width();
                    fieldAt.height = fieldRect.height();
                    std::vector<toolkit::ComponentPtr> fieldLayers{
                        std::make_shared<toolkit::Positioned>(fieldAt,
                                                              fadeBy(frame.fieldContent, field))};
                    // A second glyph, centred in the pane, stands in for the button's own while
                    // the pane is still small. It is left out once fully faded.
                    if (frame.fieldGlyph > 0)
                        fieldLayers.push_back(std::make_shared<toolkit::Positioned>(
                            fillEdges(),
                            fadeBy(
                                frame.fieldGlyph,
                                std::make_shared<toolkit::Align>(std::make_shared<lumiq::GlyphIcon>(
                                    searchGlyph(),
                                    lumiq::GlyphIconOptions{
                                        .size = lumiq::iconSizeOf(lumiq::TonalButtonSize::Bar),
                                        .color = onSurface})))));
                    // The key lets exitSearch measure the pane and keeps the field's identity as
                    // the layers around it come and go.
                    layers.push_back(
                        positioned(fieldRect,
                                   std::make_shared<lumiq::GooPane>(toolkit::ClipPath::shape(
                                       lumiq::superellipseShape(1000),
                                       std::make_shared<toolkit::Stack>(std::move(fieldLayers)))),
                                   fieldKey));

                    // Makes a side button come out of the field's end. At progress 0 it has no
                    // size and sits half a button inside; at 1 it has full size and stands 12
                    // outside. With a button size of 40, progress 0.5 gives half size and an inset
                    // of 4.
                    const auto edgeRect = [&](const QRectF& box, bool atStart) {
                        const double inset = lerp(kSearchBarExtent / 2, -kSearchEdgeGap, pc);
                        const QSizeF size = box.size() * pc;
                        const double x = atStart ? fieldRect.left() + inset - size.width()
                                                 : fieldRect.right() - inset;
                        return QRectF(QPointF(x, box.center().y() - size.height() / 2), size);
                    };
                    // Applies the shared swell first and then the side buttons' own scale, both
                    // about the centre, so neither moves the button.
                    const auto scaled = [&](QRectF rect) {
                        rect = swelled(rect, frame.swell);
                        const QPointF centre = rect.center();
                        const QSizeF size = rect.size() * std::max(0.0, frame.edgeScale);
                        return QRectF(centre.x() - size.width() / 2, centre.y() - size.height() / 2,
                                      size.width(), size.height());
                    };
                    // At zero progress the buttons would have no size, so they are not added at
                    // all.
                    if (leadBox && pc > 0) {
                        // The resting place, which also sets the size the row is laid out at.
                        // placedOnto then scales it to the moving rectangle.
                        const QRectF box(safe.left + gap, top, leadWidth, kSearchBarExtent);
                        layers.push_back(placedOnto(box, scaled(edgeRect(box, true)),
                                                    fadeBy(frame.edgeOpacity, leadBox)));
                    }
                    if (closeButton && pc > 0) {
                        const QRectF box(limit - kSearchBarExtent, top, kSearchBarExtent,
                                         kSearchBarExtent);
                        QRectF rect = edgeRect(box, false);
                        // With a measured leading button, the pinch swaps the path out of the
                        // field for a straight one: at full pinch the close button moves between
                        // the search button's collapsed place and its own resting place.
                        if (origin && origin->leadingRect)
                            rect = lerpRect(rect, lerpRect(origin->collapsedRect, box, pc),
                                            frame.pinch);
                        layers.push_back(
                            placedOnto(box, scaled(rect), fadeBy(frame.edgeOpacity, closeButton)));
                    }
                    return std::make_shared<toolkit::Stack>(std::move(layers));
                });
        });

    const bool glass = lumiq::LiquidGlassScope::isEnabledOf(context);
    toolkit::ComponentPtr body = std::make_shared<lumiq::GooSurface>(
        lumiq::GooSurfaceOptions{.color = surface,
                                 .glass = glass ? std::optional(lumiq::chromeGlassStyle(scheme))
                                                : std::nullopt},
        std::move(overlay));
    // The fade is outside the goo surface, so the pane and the side buttons fade as one.
    body = std::make_shared<lumiq::LiquidGlassFade>(*m_searchOverBar, std::move(body));
    // The side buttons join the tap group of editable text, so pressing one counts as a tap inside
    // the field. Otherwise it could take the focus away, and in the wide layout that closes an
    // empty search.
    body = std::make_shared<toolkit::TapRegion>(toolkit::kEditableTextTapGroup, nullptr,
                                                std::move(body));
    body = std::make_shared<lumiq::TonalButtonTheme>(lumiq::TonalBackground::Own,
                                                     glass ? lumiq::TonalMaterial::Glass
                                                           : lumiq::TonalMaterial::Surface,
                                                     lumiq::TonalButtonSize::Bar, std::move(body));
    // Input stops as soon as the query is dropped, although the field is still drawn while it
    // flies back.
    return inertWhile(!searching, std::move(body));
}

} // namespace ui
