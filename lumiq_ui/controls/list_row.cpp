/*
 * Lays out a row of up to four parts: leading, title, subtitle and trailing. ListRow::build()
 * packs the filled parts into a child list, notes in a slot set which they are, and hands both
 * with the geometry to the render box through ListRowLayout. One function, measure(), serves the
 * dry pass and the real layout, so both follow the same arithmetic. Styles and button colours come
 * from a look cached per theme and surroundings. Baseline and hit-test queries read offsets and a
 * content rectangle that layout stores, so layout has to come first.
 */
#include "lumiq_ui/controls/list_row.h"

#include "lumiq_ui/controls/button_theme.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/theme_cache.h"
#include "lumiq_ui/theme/typography.h"

#include "toolkit/widgets/default_text_style.h"
#include "toolkit/widgets/direction_scope.h"
#include "toolkit/widgets/icon_theme_scope.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/shared_scope.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace lumiq {
namespace {

// Leading parts narrower than this still push the title as far; trailing parts reserve at
// least the other.
constexpr double kMinLeadingWidth = 24;
// This minimum includes the gap, unlike the leading one. With a gap of 16, a part 10 wide reserves
// 32 and a part 24 wide reserves 40.
constexpr double kMinTrailingExtent = 32;
// Where the title's and the subtitle's baselines sit when the row is tall enough.
constexpr double kTitleBaseline = 32;
constexpr double kSubtitleBaseline = 52;
constexpr double kIconHeightCap = 56;

// Carries the packed children and the slot set together. The set is what gives a child its role,
// since the list has no empty places for missing parts.
class ListRowLayout final : public toolkit::RenderComponent {
public:
    ListRowLayout(ListRowGeometry geometry, ListRowSlots filled,
                  std::vector<toolkit::ComponentPtr> children)
        : RenderComponent(std::move(children)), m_geometry(geometry), m_slots(filled)
    {}

    [[nodiscard]] std::unique_ptr<toolkit::RenderBox>
    createRenderBox(toolkit::BuildContext&) const override
    {
        auto row = std::make_unique<RenderListRow>(m_geometry);
        row->setSlots(m_slots);
        return row;
    }
    void updateRenderBox(toolkit::BuildContext&, toolkit::RenderBox& box) const override
    {
        auto& row = static_cast<RenderListRow&>(box);
        // Both setters compare before marking layout, so an update with equal values costs no new
        // layout. The slots need their own update: swapping a leading part for a trailing one
        // leaves the child count the same but changes where the child goes.
        row.setGeometry(m_geometry);
        row.setSlots(m_slots);
    }

private:
    ListRowGeometry m_geometry;
    ListRowSlots m_slots;
};

// The scope has no child because it is published as data and does not stand in the tree itself.
std::shared_ptr<const toolkit::DefaultTextStyle> textStyleScope(toolkit::TextStyle style)
{
    return std::make_shared<const toolkit::DefaultTextStyle>(
        toolkit::DefaultTextStyle::Data::withStyle(std::move(style)), nullptr);
}

toolkit::TextStyle coloured(toolkit::TextStyle style, Argb color)
{
    style.color = toolkit::Color(color);
    return style;
}

// Shrinks the constraints by the padding while keeping them valid: minimums stop at 0 and a
// maximum does not drop below its minimum. A height range of 0 to 10 less a padding of 16 becomes
// 0 to 0, and an infinite maximum stays infinite.
toolkit::BoxConstraints deflate(const toolkit::BoxConstraints& c, const toolkit::EdgeInsets& p)
{
    const double minWidth = std::max(0.0, c.minWidth - p.horizontal());
    const double minHeight = std::max(0.0, c.minHeight - p.vertical());
    return {minWidth, std::max(minWidth, c.maxWidth - p.horizontal()), minHeight,
            std::max(minHeight, c.maxHeight - p.vertical())};
}

using TextStyleScope = toolkit::SharedScope<toolkit::DefaultTextStyle>;

} // namespace

namespace {

// What every row under one theme, one button theme and one icon theme shares: its text styles,
// its icon theme, and the button theme that gives buttons in a row the row's quiet colour unless
// the theme above gives them one. Made once, so rows hand their lines and buttons the same scope
// objects on every build.
struct RowLook {
    std::shared_ptr<const toolkit::DefaultTextStyle> title;
    std::shared_ptr<const toolkit::DefaultTextStyle> subtitle;
    // The caption style of the leading and trailing slots, the icon theme and the button theme,
    // as the scopes every row publishes.
    std::shared_ptr<const toolkit::DefaultTextStyle> caption;
    std::shared_ptr<const toolkit::IconThemeScope> icons;
    std::shared_ptr<const ButtonTheme> buttons;
    // The button theme above that the look was made under, kept alive so that its address names
    // it for as long as the look is cached.
    std::shared_ptr<const ButtonThemeData> ambientButtons;
};

// The row's icon theme, the button theme of its buttons and the caption style of its leading
// and trailing slots in one scope, for one element instead of one each on every row; the title
// and subtitle put their own style over the caption. The scopes are the shared look's, so a row
// compares them only when the look is another.
class ListRowScope final : public toolkit::InheritedComponent {
public:
    ListRowScope(std::shared_ptr<const RowLook> look, toolkit::ComponentPtr child)
        : InheritedComponent(std::move(child)), m_look(std::move(look))
    {
        static const toolkit::InheritedKey kTextKey =
            toolkit::inheritedKeyOf(typeid(toolkit::DefaultTextStyle));
        static const toolkit::InheritedKey kIconKey =
            toolkit::inheritedKeyOf(typeid(toolkit::IconThemeScope));
        static const toolkit::InheritedKey kButtonKey =
            toolkit::inheritedKeyOf(typeid(ButtonTheme));
        // These are plain pointers into the look, which m_look keeps alive for as long as this
        // scope exists.
        m_published = {{{kTextKey, m_look->caption.get()},
                        {kIconKey, m_look->icons.get()},
                        {kButtonKey, m_look->buttons.get()}}};
    }
    ListRowScope(const ListRowScope&) = delete;
    ListRowScope& operator=(const ListRowScope&) = delete;

    [[nodiscard]] std::span<const Published> alsoPublished() const override { return m_published; }
    [[nodiscard]] bool updateShouldNotify(const toolkit::InheritedComponent& old) const override
    {
        // The title and subtitle styles are not compared here, because they reach their lines
        // through the TextStyleScope wrappers that ListRow::build() makes.
        const auto& previous = static_cast<const ListRowScope&>(old);
        return m_look != previous.m_look &&
               (m_look->caption->updateShouldNotify(*previous.m_look->caption) ||
                m_look->icons->updateShouldNotify(*previous.m_look->icons) ||
                m_look->buttons->updateShouldNotify(*previous.m_look->buttons));
    }

private:
    std::shared_ptr<const RowLook> m_look;
    std::array<Published, 3> m_published;
};

// The button theme above, by address, which the cached look keeps alive, none when there is
// none; and the icon theme above.
struct RowLookKey {
    const ButtonThemeData* buttons = nullptr;
    toolkit::IconThemeData icons;

    bool operator==(const RowLookKey&) const = default;
};

RowLook makeRowLook(toolkit::BuildContext& context,
                    const std::shared_ptr<const ButtonThemeData>& ambientButtons,
                    const toolkit::IconThemeData& ambientIcons)
{
    static const ButtonThemeData kNoButtonTheme;
    const ButtonThemeData& ambient = ambientButtons ? *ambientButtons : kNoButtonTheme;
    const ColorScheme& scheme = colorSchemeOf(context);
    // Takes the foreground colour the surrounding theme gives for no active state, or
    // onSurfaceVariant when the style, its colour or the resolved value is missing. The style it
    // returns holds that one colour for every state.
    const auto quiet = [&](const std::optional<ButtonStyle>& style) {
        const auto resolved = style && style->foregroundColor ? style->foregroundColor->resolve({})
                                                              : std::optional<toolkit::Color>();
        ButtonStyle row;
        row.foregroundColor = StateValue<toolkit::Color>::all(
            resolved.value_or(toolkit::Color(scheme.onSurfaceVariant)));
        return row;
    };
    const ButtonThemeData buttons{.icon = quiet(ambient.icon), .text = quiet(ambient.text)};
    return {
        textStyleScope(coloured(resolveTextStyle(AppTextStyle::Body, context), scheme.onSurface)),
        textStyleScope(coloured(resolveTextStyle(AppTextStyle::Subheadline, context),
                                scheme.onSurfaceVariant)),
        textStyleScope(coloured(resolveTextStyle(AppTextStyle::Caption2, context, true),
                                scheme.onSurfaceVariant)),
        std::make_shared<const toolkit::IconThemeScope>(
            ambientIcons.merge({.color = toolkit::Color(scheme.onSurfaceVariant)}), nullptr),
        std::make_shared<const ButtonTheme>(
            std::make_shared<const ButtonThemeData>(buttons.merge(ambient)), nullptr),
        ambientButtons};
}

std::shared_ptr<const RowLook> rowLookOf(toolkit::BuildContext& context, const ThemeData& theme)
{
    // One cache per thread, so the lookup needs no lock.
    thread_local ThemeCache<RowLookKey, RowLook> cache;
    // Both lookups run on every build, also when the look is already cached. They make this row
    // depend on the two scopes; moved into the factory below, they would be skipped on a cache hit
    // and the row would miss later changes.
    const auto* ambient = context.dependOnInherited<ButtonTheme>();
    const auto* icons = context.dependOnInherited<toolkit::IconThemeScope>();
    const RowLookKey key{ambient ? ambient->data().get() : nullptr,
                         icons ? icons->data() : toolkit::IconThemeData{}};
    return cache.get(theme, key, [&] {
        return makeRowLook(context, ambient ? ambient->data() : nullptr, key.icons);
    });
}

} // namespace

toolkit::ComponentPtr ListRow::build(toolkit::BuildContext& context) const
{
    const ThemeData& theme = Theme::of(context);
    const toolkit::EdgeInsets safe = toolkit::MediaScope::paddingOf(context);
    const toolkit::EdgeInsets& padding = m_options.padding;
    const std::shared_ptr<const RowLook> look = rowLookOf(context, theme);

    constexpr std::size_t kSlots = 4;
    ListRowSlots filled;
    std::vector<toolkit::ComponentPtr> children;
    children.reserve(kSlots);
    // Adds to the set and the list together, or to neither, so the two stay in step. The calls
    // below run in the order leading, title, subtitle, trailing, which has to match the index that
    // ListRowSlots::indexOf() gives.
    const auto add = [&](ListRowSlot slot, const toolkit::ComponentPtr& child) {
        if (!child)
            return;
        filled.add(slot);
        children.push_back(child);
    };
    add(ListRowSlot::Leading, m_options.leading);
    // Tested before wrapping, because the scope around a null title would itself be non-null and
    // pass the check in add().
    if (m_title)
        add(ListRowSlot::Title, std::make_shared<TextStyleScope>(look->title, m_title));
    if (m_options.subtitle)
        add(ListRowSlot::Subtitle,
            std::make_shared<TextStyleScope>(look->subtitle, m_options.subtitle));
    add(ListRowSlot::Trailing, m_options.trailing);

    ListRowGeometry geometry;
    // Each side takes the larger of the safe area and the row's padding, not their sum: a safe
    // inset of 44 and a padding of 16 give 44. Top and bottom leave the safe area out and are kept
    // from going negative.
    geometry.padding = {std::max(safe.left, padding.left), std::max(0.0, padding.top),
                        std::max(safe.right, padding.right), std::max(0.0, padding.bottom)};
    geometry.density = theme.visualDensity();
    geometry.direction = toolkit::DirectionScope::of(context);
    geometry.gap = m_options.gap.value_or(16);
    geometry.minVerticalPadding = m_options.minVerticalPadding;
    geometry.minHeight = m_options.minHeight;
    geometry.alignment = m_options.alignment;
    geometry.fillsHeight = m_options.fillsHeight;
    return std::make_shared<ListRowScope>(
        look, std::make_shared<ListRowLayout>(geometry, filled, std::move(children)));
}

void RenderListRow::setGeometry(const ListRowGeometry& geometry)
{
    if (geometry == m_geometry)
        return;
    m_geometry = geometry;
    markNeedsLayout();
}

void RenderListRow::setSlots(ListRowSlots filled)
{
    if (filled == m_slots)
        return;
    m_slots = filled;
    markNeedsLayout();
}

toolkit::RenderBox* RenderListRow::child(ListRowSlot slot) const
{
    if (!m_slots.has(slot))
        return nullptr;
    // The slot set can be ahead of the children, as createRenderBox() fills it on a box that has
    // none yet, so the index is checked against the list. With title and trailing alone, trailing
    // is at index 1.
    const auto& boxes = children();
    const std::size_t index = m_slots.indexOf(slot);
    return index < boxes.size() ? boxes[index] : nullptr;
}

double RenderListRow::effectiveGap() const
{
    // A horizontal density of -1 turns a gap of 16 into 14.
    return m_geometry.gap + 2 * m_geometry.density.horizontal;
}

// Sizes the row and finds the place of each part. Dry asks the children for sizes and moves
// nothing; Place lays them out and writes their offsets. The side parts are measured first because
// the text gets the width they leave, and the text heights then decide the row's height.
RenderListRow::Measured RenderListRow::measure(const toolkit::BoxConstraints& incoming, Mode mode)
{
    toolkit::BoxConstraints constraints = incoming;
    // An unbounded height cannot be filled, so the row then keeps its natural height.
    if (m_geometry.fillsHeight && std::isfinite(incoming.maxHeight))
        constraints.minHeight = incoming.maxHeight;
    const toolkit::EdgeInsets& padding = m_geometry.padding;
    const double dv = m_geometry.density.vertical;
    const double gap = effectiveGap();
    const double mvp = m_geometry.minVerticalPadding;
    const toolkit::BoxConstraints content = deflate(constraints, padding);
    // The minimums are dropped so that parts may be smaller than the row.
    const toolkit::BoxConstraints loose{0, content.maxWidth, 0, content.maxHeight};
    toolkit::BoxConstraints icon = loose;
    // The cap follows the density: 56 at 0, and 52 at a vertical density of -1.
    icon.maxHeight = std::min(loose.maxHeight, kIconHeightCap + 4 * dv);

    const auto sizeOf = [mode](toolkit::RenderBox* box, const toolkit::BoxConstraints& c) {
        if (!box)
            return QSizeF();
        if (mode == Mode::Dry)
            return box->dryLayout(c);
        box->layout(c, toolkit::ParentUsesSize::Yes);
        return box->size();
    };
    // A dry pass knows a child's baseline only from a layout under the same constraints.
    const auto baselineOf = [mode](toolkit::RenderBox* box, const toolkit::BoxConstraints& c,
                                   double height) {
        // The fallback treats the bottom edge as the baseline. Asking a box that was not laid out
        // under these constraints would give a baseline for another size.
        if (mode == Mode::Dry && (!box->hasSize() || !(box->constraints() == c)))
            return height;
        return box->distanceToBaseline().value_or(height);
    };

    toolkit::RenderBox* leading = child(ListRowSlot::Leading);
    toolkit::RenderBox* title = child(ListRowSlot::Title);
    toolkit::RenderBox* subtitle = child(ListRowSlot::Subtitle);
    toolkit::RenderBox* trailing = child(ListRowSlot::Trailing);
    const QSizeF leadingSize = sizeOf(leading, icon);
    const QSizeF trailingSize = sizeOf(trailing, icon);

    // With a gap of 16, a leading part 20 wide puts the title at 40, and one 32 wide puts it at
    // 48.
    const double titleStart = leading ? std::max(leadingSize.width(), kMinLeadingWidth) + gap : 0;
    const double trailingExtent =
        trailing ? std::max(trailingSize.width() + gap, kMinTrailingExtent) : 0;
    double width = loose.maxWidth;
    // An infinite width would leave the text no finite width to wrap in, so the wider of the two
    // lines sets it.
    if (!std::isfinite(width)) {
        // Unbounded rows take the width their lines want.
        double lines = title ? title->maxIntrinsicWidth(toolkit::kInfinity) : 0;
        if (subtitle)
            lines = std::max(lines, subtitle->maxIntrinsicWidth(toolkit::kInfinity));
        width = titleStart + lines + trailingExtent;
    }
    // A width of 360 with 48 before and 40 after leaves 272; side parts wider than the row leave
    // 0. The width is passed on as both minimum and maximum, so title and subtitle share the same
    // edges.
    const double textWidth = std::clamp(width - titleStart - trailingExtent, 0.0, width);
    const toolkit::BoxConstraints text{textWidth, textWidth, 0, loose.maxHeight};

    const double titleHeight = sizeOf(title, text).height();
    double height = 0;
    double titleTop = 0;
    double subtitleTop = 0;
    if (!subtitle) {
        // With a minimum height of 56 and a vertical padding of 8, a title 20 high is centred at
        // 18, while one 48 high makes the row 64 and starts at 8.
        height = std::max(m_geometry.minHeight, titleHeight + 2 * mvp);
        titleTop = (height - titleHeight) / 2;
    } else {
        const double subtitleHeight = sizeOf(subtitle, text).height();
        // Baselines are read after sizeOf() has measured the lines, as they belong to a finished
        // layout. A title with its baseline 18 below its top starts at 14 to bring that baseline
        // to 32.
        const double titleTarget = kTitleBaseline - baselineOf(title, text, titleHeight);
        const double subtitleTarget =
            kSubtitleBaseline + 2 * dv - baselineOf(subtitle, text, subtitleHeight);
        // When the title reaches into the subtitle, each line gives way by half. A title from 14
        // to 38 over a subtitle meant for 37 overlaps by 1, so they move to 13.5 and 37.5.
        const double halfOverlap = std::max(titleTarget + titleHeight - subtitleTarget, 0.0) / 2;
        const double idealTitle = titleTarget - halfOverlap;
        const double idealSubtitle = subtitleTarget + halfOverlap;
        // The baseline places hold only while both lines keep the vertical padding inside the
        // minimum height. Otherwise the lines are stacked: with a padding of 8, a title 40 high
        // and a subtitle 20 high start at 8 and 48 in a height of 76.
        if (idealTitle < mvp || idealSubtitle + subtitleHeight + mvp > m_geometry.minHeight) {
            titleTop = mvp;
            subtitleTop = mvp + titleHeight;
            height = 2 * mvp + titleHeight + subtitleHeight;
        } else {
            titleTop = idealTitle;
            subtitleTop = idealSubtitle;
            height = m_geometry.minHeight;
        }
    }

    // Constraining changes the size that is reported; the offsets below still use the width and
    // height worked out above.
    const QSizeF contentSize = content.constrain({width, height});
    const QSizeF size = constraints.constrain(
        {contentSize.width() + padding.horizontal(), contentSize.height() + padding.vertical()});
    if (mode == Mode::Place) {
        const bool ltr = m_geometry.direction == toolkit::TextDirection::LeftToRight;
        const QPointF origin(padding.left, padding.top);
        // Right-to-left mirrors the row, so the text starts after the trailing part. In a row 360
        // wide with 48 for leading and 40 for trailing, text of 272 starts at 48 left-to-right and
        // at 40 right-to-left.
        const double titleX = ltr ? titleStart : trailingExtent;
        // Top alignment starts a side part at the vertical padding; otherwise it is centred, so a
        // part 24 high in a height of 56 sits at 16.
        const auto sideTop = [&](QSizeF part) {
            return m_geometry.alignment == ListRowAlignment::Top ? mvp
                                                                 : (height - part.height()) / 2;
        };
        title->parentData()->offset = origin + QPointF(titleX, titleTop);
        if (subtitle)
            subtitle->parentData()->offset = origin + QPointF(titleX, subtitleTop);
        if (leading)
            leading->parentData()->offset =
                origin + QPointF(ltr ? 0 : width - leadingSize.width(), sideTop(leadingSize));
        if (trailing)
            trailing->parentData()->offset =
                origin + QPointF(ltr ? width - trailingSize.width() : 0, sideTop(trailingSize));
    }
    return {size, titleTop};
}

QSizeF RenderListRow::computeDryLayout(const toolkit::BoxConstraints& constraints)
{
    return measure(constraints, Mode::Dry).size;
}

void RenderListRow::performLayout()
{
    setSize(measure(constraints(), Mode::Place).size);
    // Computed after setSize() because it reads the new size; hitTestSelf() tests against it until
    // the next layout.
    m_contentRect = m_geometry.padding.deflate(QRectF(QPointF(), size()));
}

double RenderListRow::intrinsicWidth(double height, bool maximum)
{
    const toolkit::EdgeInsets& padding = m_geometry.padding;
    // The query's height includes the padding, while the children see what is left of it, at least
    // 0.
    const double inner = std::max(0.0, height - padding.vertical());
    const auto widthOf = [&](toolkit::RenderBox* box, bool max) {
        if (!box)
            return 0.0;
        return max ? box->maxIntrinsicWidth(inner) : box->minIntrinsicWidth(inner);
    };
    toolkit::RenderBox* leading = child(ListRowSlot::Leading);
    const double start =
        leading ? std::max(widthOf(leading, maximum), kMinLeadingWidth) + effectiveGap() : 0;
    const double lines = std::max(widthOf(child(ListRowSlot::Title), maximum),
                                  widthOf(child(ListRowSlot::Subtitle), maximum));
    // The trailing part counts with its maximum width in both queries, so the minimum comes from
    // narrower leading and text parts.
    return start + lines + widthOf(child(ListRowSlot::Trailing), true) + padding.horizontal();
}

double RenderListRow::computeMinIntrinsicWidth(double height)
{
    return intrinsicWidth(height, false);
}

double RenderListRow::computeMaxIntrinsicWidth(double height)
{
    return intrinsicWidth(height, true);
}

double RenderListRow::computeMinIntrinsicHeight(double width)
{
    const toolkit::EdgeInsets& padding = m_geometry.padding;
    const double inner = std::max(0.0, width - padding.horizontal());
    toolkit::RenderBox* title = child(ListRowSlot::Title);
    toolkit::RenderBox* subtitle = child(ListRowSlot::Subtitle);
    const double lines = (title ? title->minIntrinsicHeight(inner) : 0) +
                         (subtitle ? subtitle->minIntrinsicHeight(inner) : 0);
    // Lines of 24 and 20 with a vertical padding of 8 need 60, so a minimum height of 72 wins, and
    // the outer padding is added on top.
    return std::max(m_geometry.minHeight, lines + 2 * m_geometry.minVerticalPadding) +
           padding.vertical();
}

double RenderListRow::computeMaxIntrinsicHeight(double width)
{
    // For a given width the row has one natural height, so both queries answer the same.
    return computeMinIntrinsicHeight(width);
}

std::optional<double> RenderListRow::computeDistanceToBaseline()
{
    toolkit::RenderBox* title = child(ListRowSlot::Title);
    if (!title)
        return std::nullopt;
    const auto baseline = title->distanceToBaseline();
    // The title's baseline is moved by the offset that the last layout gave it, which makes it
    // relative to the row's top. A row without a title, or whose title has no baseline, reports
    // none.
    return baseline ? std::optional(*baseline + title->parentData()->offset.y()) : std::nullopt;
}

bool RenderListRow::hitTestSelf(QPointF position)
{
    // The outer padding does not count as the row, but the gaps between the parts do. The right
    // and bottom edges are excluded, so a point on an edge shared by two such rectangles belongs
    // to one of them.
    return position.x() >= m_contentRect.left() && position.x() < m_contentRect.right() &&
           position.y() >= m_contentRect.top() && position.y() < m_contentRect.bottom();
}

bool RenderListRow::hitTestChildren(toolkit::HitTestResult& result, QPointF position)
{
    for (const ListRowSlot slot :
         {ListRowSlot::Leading, ListRowSlot::Title, ListRowSlot::Subtitle, ListRowSlot::Trailing}) {
        toolkit::RenderBox* box = child(slot);
        // The position is moved into the child's own coordinates: with a title at (48, 18), the
        // point (60, 20) becomes (12, 2). The first child hit ends the search.
        if (box && box->hitTest(result, position - box->parentData()->offset))
            return true;
    }
    return false;
}

} // namespace lumiq
