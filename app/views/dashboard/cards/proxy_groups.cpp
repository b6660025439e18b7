/*
 * Draws the proxy groups on the dashboard in a full form, as a grid of tiles, or a summary form,
 * as a count beside overlapping icons, and opens the proxies sheet from either. One state class
 * serves both: each build takes a snapshot of the groups, their selections and failed delay tests,
 * and the drawing methods read that snapshot instead of the providers. The layout follows the
 * dashboard density first and, for the tiles and the icon stack, the width handed over at layout
 * time. Taps run through one opener, which starts a coroutine that may set the current group,
 * clears the proxies query while the sheet is up and puts it back once the sheet has closed.
 */
#include "app/views/dashboard/cards/proxy_groups.h"

#include "app/l10n/app_localizations.h"
#include "app/providers/actions/proxies_action.h"
#include "app/providers/proxy_groups_state.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/screen_actions.h"
#include "app/providers/selected_proxy.h"
#include "app/ui/screen_state.h"
#include "app/ui/section_pages.h"
#include "app/views/dashboard/cards/dashboard_card.h"
#include "app/views/dashboard/cards/dashboard_chip.h"
#include "app/views/dashboard/cards/dashboard_fade_out.h"
#include "app/views/dashboard/cards/dashboard_icon_button.h"
#include "app/views/dashboard/dashboard_density.h"
#include "app/views/dashboard/dashboard_glyphs.h"
#include "app/views/dashboard/dashboard_style.h"
#include "app/widgets/icons/group_icon.h"

#include "lumiq_ui/controls/tooltip.h"
#include "lumiq_ui/icons/glyph.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/indicators/shape_badge.h"
#include "lumiq_ui/kit/emoji_font.h"
#include "lumiq_ui/shapes/material_shapes.h"
#include "lumiq_ui/sheet/sheet_presentation.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"
#include "reactive/container.h"
#include "reactive/spawn.h"
#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/fitted_box.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_builder.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/scroll_view.h"
#include "toolkit/widgets/stack_components.h"
#include "toolkit/widgets/text_components.h"

#include <algorithm>
#include <cmath>

namespace views::dashboard {
namespace {

using toolkit::ComponentPtr;
using Words = l10n::AppLocalizations;

// The stack draws at most this many icons; the groups beyond them are summed up in one "+N" badge,
// which takes a place of its own.
constexpr std::size_t kStackedIcons = 4;
// Each icon starts this much before the previous one ends, so icons of size 40 are placed 32
// apart.
constexpr double kStackOverlap = 8;
constexpr double kStackRadius = 14;
constexpr double kTileIconRadius = 10;
// The least width of a tile before the density scale is applied; it decides between one and two
// columns.
constexpr double kTileWidth = 172;

// Chosen when the state is created and kept for its life. Full is a request only: at Mobile
// density it is drawn as the summary too.
enum class CardForm { Full, Summary };

// What both cards show: the visible groups, each group's selection, how many of them failed
// their last delay test, and the core's state for the empty wording.
struct GroupsFacts {
    // Runs parallel to selected: the selection of groups[i] is selected[i], and the tiles index
    // both with the same number.
    models::GroupsState groups;
    // Holds an empty string for a group without a selection, so that the indexes stay in step with
    // groups.
    std::vector<std::string> selected;
    // Counts groups, not proxies: a group adds at most one, through the single delay watched for
    // it.
    int timedOut = 0;
    bool connected = false;
};

// Watches the groups, and one selection and one delay per group.
class GroupsCardState final : public ui::ScreenState<ProxyGroupsCardBase> {
public:
    explicit GroupsCardState(CardForm form) : m_form(form) {}

    // Takes the facts once per build and hands them down, so the header, the count and the icons
    // of one build agree. They sit behind a shared pointer because the full card's layout
    // callbacks run after this method has returned; the summary reads them at once and needs only
    // a reference.
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const DashboardDensity density = DashboardDensityScope::of(context);
        auto facts = std::make_shared<const GroupsFacts>(watchFacts());
        if (m_form == CardForm::Full && density != DashboardDensity::Mobile)
            return fullCard(context, facts, density);
        return summaryCard(context, *facts, density);
    }

private:
    // Read in build: the groups' selections and delays follow the groups watched.
    GroupsFacts watchFacts()
    {
        GroupsFacts facts;
        facts.groups = watch(providers::visibleGroupsStateProvider);
        facts.connected = watch(providers::coreStatusProvider) == models::CoreStatus::Connected;
        // Each pass pushes exactly one selection, also when the provider has none, which is what
        // keeps the two lists aligned. The watches depend on the group's name and test URL, so a
        // change in the list changes what is watched on the next build.
        for (const auto& entry : facts.groups) {
            const models::Group& group = entry.group();
            facts.selected.push_back(
                watch(providers::selectedProxyNameProvider(group.name)).value_or(""));
            if (failed(watch(providers::delayProvider({group.name, group.testUrl}))))
                ++facts.timedOut;
        }
        return facts;
    }
    // Only a negative delay counts as a failure. No value, as for a group without a result, and 0
    // both give false, so an untested group adds nothing to the warning chip.
    [[nodiscard]] static bool failed(const std::optional<std::int64_t>& delay)
    {
        return delay && *delay < 0;
    }

    // Opens the sheet at the named group, or with the current group left as it is for nullopt. The
    // coroutine is handed to spawn, so the tap handler returns without waiting for the sheet to
    // close.
    void open(std::optional<std::string> group)
    {
        auto sheet = openProxiesSheet(context(), component().container(), std::move(group));
        reactive::spawn(std::move(sheet), "proxies sheet");
    }

    // Builds the header both forms share. The chips are added in a fixed order, the count before
    // the failures, and each is left out when it would show zero; the count also needs showCount,
    // since the summary already shows that number as its large figure.
    ComponentPtr header(toolkit::BuildContext& context, const GroupsFacts& facts, bool showCount,
                        DashboardDensity density)
    {
        const Words& words = Words::of(context);
        const bool any = !facts.groups.empty();
        DashboardCardHeaderOptions options{.icon = proxyGroupGlyph(),
                                           .title = QString::fromStdString(words.proxyGroup())};
        if (showCount && any)
            options.trailing.push_back(std::make_shared<lumiq::Tooltip>(
                QString::fromStdString(words.groupCount(std::int64_t(facts.groups.size()))),
                std::make_shared<DashboardChip>(QString::number(facts.groups.size()))));
        if (facts.timedOut > 0)
            options.trailing.push_back(std::make_shared<DashboardChip>(
                QString::fromStdString(words.groupTimeoutCount(facts.timedOut)),
                DashboardChipTone::Warn));
        if (density != DashboardDensity::Mobile) {
            // Stays an empty function while there are no groups, so the button is still drawn but
            // has nothing to open.
            std::function<void()> onPressed;
            if (any)
                onPressed = [this] { open(std::nullopt); };
            options.actions.push_back(std::make_shared<DashboardIconButton>(
                lumiq::chevronForwardGlyph(), QString::fromStdString(words.proxyGroup()),
                std::move(onPressed)));
        } else {
            // On Mobile the whole card is the tap target, so the header shows a chevron in place
            // of a button, and only when a tap would do something.
            options.showChevron = any;
        }
        return std::make_shared<DashboardCardHeader>(std::move(options));
    }

    // Stacks the header, a spacer and the tile area, which takes the height that is left. Without
    // groups the empty state takes that area instead and no spacer is added.
    ComponentPtr fullCard(toolkit::BuildContext& context,
                          const std::shared_ptr<const GroupsFacts>& facts, DashboardDensity density)
    {
        const double scale = DashboardDensityScope::scaleOf(context);
        const bool compact = density == DashboardDensity::Compact;
        toolkit::EdgeInsets padding = cardPaddingOf(density);
        // The tiles scroll to the card's lower edge, so the grid keeps the bottom inset.
        const double bottom = padding.bottom;
        padding.bottom = 0;
        // The height of one tile row. It grows with the density scale while the gap between rows
        // does not: at scale 1.5 a row that is not compact is 90 high and the gap still 8.
        const double extent = (compact ? 52 : 60) * scale;
        const double spacing = compact ? 6 : 8;
        std::vector<ComponentPtr> column{header(context, *facts, true, density)};
        if (facts->groups.empty()) {
            column.push_back(
                toolkit::Flexible::expanded(empty(context, *facts, EmptyFit::ScaleDown)));
        } else {
            // The first row of tiles lines up with the connections table beside the card.
            column.push_back(toolkit::ConstrainedBox::sized(
                std::nullopt, std::max(0.0, connectionsTableTopHeight(density, scale) -
                                                padding.top - 24 * scale)));
            // The number of columns and the need to scroll depend on the space given, which is
            // known only at layout, so the grid is built there. The callback owns a share of the
            // facts because it runs after fullCard has returned.
            column.push_back(toolkit::Flexible::expanded(std::make_shared<toolkit::LayoutBuilder>(
                [this, facts, extent, spacing, bottom, scale](toolkit::BuildContext& inner,
                                                              const toolkit::BoxConstraints& box) {
                    return tiles(inner, facts, box, extent, spacing, bottom, scale);
                })));
        }
        toolkit::FlexOptions options;
        options.direction = toolkit::Axis::Vertical;
        options.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
        return std::make_shared<DashboardCard>(
            DashboardCardOptions{.padding = padding,
                                 .semanticLabel =
                                     QString::fromStdString(Words::of(context).proxyGroup())},
            std::make_shared<toolkit::Flex>(options, std::move(column)));
    }

    // Lays the groups out in rows of equal height, as a plain column if they all fit, else as a
    // scrolling list. It is called only with at least one group, so there is at least one row and
    // the gap count below does not go negative.
    ComponentPtr tiles(toolkit::BuildContext& context,
                       const std::shared_ptr<const GroupsFacts>& facts,
                       const toolkit::BoxConstraints& box, double extent, double spacing,
                       double bottom, double scale)
    {
        const int columns = proxyGroupTileColumns(box.maxWidth, scale, spacing);
        // Division rounded up: 5 groups in 2 columns give (5 + 2 - 1) / 2 = 3 rows. The column
        // count is 1 or 2, so the divisor is never zero.
        const int rows =
            int((facts->groups.size() + std::size_t(columns) - 1) / std::size_t(columns));
        // There is one gap fewer than there are rows. With 3 rows of 60, gaps of 8 and an inset of
        // 16 the grid needs 180 + 16 + 16 = 212.
        const double needed = rows * extent + (rows - 1) * spacing + bottom;
        // A tile pads its content by 10 on each side, so the icon fills the height that remains:
        // 40 in a row of 60. Changing the tile's padding means changing this too.
        const double iconSize = extent - 20;
        // Builds one row for both layouts. It captures by value, with the facts shared, because
        // the list calls it whenever it needs a row, long after this method has ended.
        const auto row = [this, facts, columns, extent, spacing,
                          iconSize](toolkit::BuildContext& inner, int index) -> ComponentPtr {
            std::vector<ComponentPtr> cells;
            for (int column = 0; column < columns; ++column) {
                // Groups fill the rows from left to right: with 2 columns, row 1 and column 1 give
                // index 3.
                const std::size_t at = std::size_t(index * columns + column);
                // The last row may run out of groups. The cell is then still added, without a
                // child, so that a single tile keeps its column's width instead of stretching over
                // the whole row; the check also keeps tile() from reading past the end.
                cells.push_back(toolkit::Flexible::expanded(
                    at < facts->groups.size() ? tile(inner, *facts, at, iconSize) : nullptr));
            }
            toolkit::FlexOptions across;
            across.spacing = spacing;
            return toolkit::ConstrainedBox::sized(
                std::nullopt, extent, std::make_shared<toolkit::Flex>(across, std::move(cells)));
        };
        // The bottom inset is part of the need, so tiles that pass this test leave at least that
        // much free beneath them and no padding has to be added.
        if (needed <= box.maxHeight) {
            std::vector<ComponentPtr> lines;
            for (int index = 0; index < rows; ++index)
                lines.push_back(row(context, index));
            toolkit::FlexOptions down;
            down.direction = toolkit::Axis::Vertical;
            down.spacing = spacing;
            down.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
            return std::make_shared<toolkit::Flex>(down, std::move(lines));
        }
        // Here the bottom inset becomes the list's own padding: it scrolls with the tiles, which
        // can pass through that strip and still come to rest above it.
        return std::make_shared<DashboardFadeOut>(std::make_shared<toolkit::ListView>(
            toolkit::ScrollViewOptions{},
            toolkit::SliverChildBuilderDelegate{
                .builder = [row, spacing, rows](toolkit::BuildContext& inner,
                                                int index) -> ComponentPtr {
                    // The list has no spacing of its own, so each row but the last carries the gap
                    // as padding below it; the list's inset follows the last one.
                    return std::make_shared<toolkit::Padding>(
                        toolkit::EdgeInsets{0, 0, 0, index + 1 < rows ? spacing : 0},
                        row(inner, index));
                },
                .childCount = rows,
                .findChildIndex = {}},
            std::nullopt, toolkit::EdgeInsets{0, 0, 0, bottom}));
    }

    // Draws one group as an icon beside its name and selection. The index must be below the number
    // of groups, as it is used on both lists unchecked.
    ComponentPtr tile(toolkit::BuildContext& context, const GroupsFacts& facts, std::size_t index,
                      double iconSize)
    {
        const models::Group& group = facts.groups[index].group();
        const QString name = QString::fromStdString(group.name);
        const DashboardColors colors = DashboardColors::of(context);
        // An empty selection is shown as a dash, so the second line does not vanish and tiles keep
        // the same two lines.
        const std::string& selected = facts.selected[index];
        toolkit::FlexOptions lines;
        lines.direction = toolkit::Axis::Vertical;
        lines.mainAxisAlignment = toolkit::MainAxisAlignment::Center;
        lines.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
        toolkit::FlexOptions across;
        across.spacing = 12;
        across.crossAxisAlignment = toolkit::CrossAxisAlignment::Center;
        // The tap handler copies the group's name, because it runs later and must not hold a
        // reference into the facts of this build.
        return std::make_shared<DashboardBlock>(
            DashboardBlockOptions{.radius = 20,
                                  .padding = toolkit::EdgeInsets::all(10),
                                  .onTap = [this, name = group.name] { open(name); },
                                  .semanticLabel = name},
            std::make_shared<toolkit::Flex>(
                across,
                std::vector<ComponentPtr>{
                    std::make_shared<widgets::GroupIcon>(
                        widgets::GroupIconSource{QString::fromStdString(group.icon), name},
                        iconSize, kTileIconRadius, std::nullopt, colors.inset),
                    toolkit::Flexible::expanded(std::make_shared<toolkit::Flex>(
                        lines, std::vector<ComponentPtr>{
                                   std::make_shared<lumiq::EmojiText>(
                                       name,
                                       lumiq::resolveTextStyle(lumiq::AppTextStyle::Subheadline,
                                                               context, true),
                                       1, toolkit::TextOverflow::Ellipsis),
                                   std::make_shared<toolkit::Text>(
                                       selected.empty() ? QStringLiteral("—")
                                                        : QString::fromStdString(selected),
                                       dashboardCaptionStyle(context), oneEllipsizedLine())}))}));
    }

    // Draws the header above the figure or the empty wording. Mobile and the other densities
    // differ in who decides the height and in what opens the sheet.
    ComponentPtr summaryCard(toolkit::BuildContext& context, const GroupsFacts& facts,
                             DashboardDensity density)
    {
        const QString label = QString::fromStdString(Words::of(context).proxyGroup());
        const bool any = !facts.groups.empty();
        toolkit::FlexOptions options;
        options.direction = toolkit::Axis::Vertical;
        options.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
        if (density == DashboardDensity::Mobile) {
            // On Mobile the content sets the height. Expanding spacers have no free height to
            // share out there, so a fixed gap of 12 separates header and content.
            options.mainAxisSize = toolkit::MainAxisSize::Min;
            std::function<void()> onTap;
            if (any)
                onTap = [this] { open(std::nullopt); };
            return std::make_shared<DashboardCard>(
                DashboardCardOptions{.onTap = std::move(onTap), .semanticLabel = label},
                std::make_shared<toolkit::Flex>(
                    options,
                    std::vector<ComponentPtr>{header(context, facts, false, density),
                                              toolkit::ConstrainedBox::sized(std::nullopt, 12),
                                              any ? figure(context, facts, density)
                                                  : empty(context, facts, EmptyFit::Natural)}));
        }
        // The card itself takes no tap here, as the header's button opens the sheet. The two empty
        // expanded boxes share the free height equally, which centres the content between the
        // header and the lower edge.
        return std::make_shared<DashboardCard>(
            DashboardCardOptions{.semanticLabel = label},
            std::make_shared<toolkit::Flex>(
                options, std::vector<ComponentPtr>{
                             header(context, facts, false, density),
                             toolkit::Flexible::expanded(toolkit::ConstrainedBox::sized(0, 0)),
                             any ? figure(context, facts, density) : emptySummary(context, facts),
                             toolkit::Flexible::expanded(toolkit::ConstrainedBox::sized(0, 0))}));
    }

    // Puts the number of groups and its unit on the left and the icon stack on the right. It is
    // used only when there are groups, so the stack never has a width of zero.
    ComponentPtr figure(toolkit::BuildContext& context, const GroupsFacts& facts,
                        DashboardDensity density)
    {
        const bool compact = density == DashboardDensity::Compact;
        const double size = compact ? 34 : 40;
        toolkit::TextStyle count = dashboardFigureStyle(
            context, compact ? lumiq::AppTextStyle::LargeTitle : lumiq::AppTextStyle::Display);
        toolkit::TextStyle unit =
            lumiq::resolveTextStyle(lumiq::AppTextStyle::Subheadline, context, true);
        unit.color = toolkit::Color(lumiq::colorSchemeOf(context).onSurfaceVariant);
        // Number and unit are spans of one text, so they share a line and are shortened together
        // when space runs out.
        toolkit::TextSpan text{QString::number(facts.groups.size()), count, {}};
        text.children.push_back(toolkit::TextSpan{
            " " + QString::fromStdString(Words::of(context).groupCountUnit()), unit, {}});
        // The ring has the card's own colour, so where icons overlap it reads as a gap between
        // them.
        return dashboardCappedRow(DashboardCappedRowOptions{
            .leading = std::make_shared<toolkit::Text>(std::move(text), oneEllipsizedLine()),
            .trailing = iconStack(context, facts, size, DashboardColors::of(context).card),
            .trailingShare = 0.5,
            .spacing = 8});
    }

    // Places the icons by hand in a stack, each over the end of the one before, with the badge
    // last and on top. Seven groups at size 40 give icons at 0, 32, 64 and 96 and a "+3" badge at
    // 128.
    ComponentPtr iconStack(toolkit::BuildContext& context, const GroupsFacts& facts, double size,
                           toolkit::Color ring)
    {
        const DashboardColors colors = DashboardColors::of(context);
        const std::size_t shown = std::min(kStackedIcons, facts.groups.size());
        // Cannot wrap below zero, as shown is at most the number of groups.
        const std::size_t more = facts.groups.size() - shown;
        std::vector<ComponentPtr> layers;
        for (std::size_t index = 0; index < shown; ++index) {
            const models::Group& group = facts.groups[index].group();
            layers.push_back(std::make_shared<toolkit::Positioned>(
                toolkit::Positioned::Edges{.left = double(index) * (size - kStackOverlap),
                                           .top = 0,
                                           .right = {},
                                           .bottom = {},
                                           .width = {},
                                           .height = {}},
                std::make_shared<widgets::GroupIcon>(
                    widgets::GroupIconSource{QString::fromStdString(group.icon),
                                             QString::fromStdString(group.name)},
                    size, kStackRadius, ring, colors.inset)));
        }
        if (more > 0) {
            toolkit::TextStyle style =
                lumiq::resolveTextStyle(lumiq::AppTextStyle::Caption1, context, true);
            style.color = toolkit::Color(lumiq::colorSchemeOf(context).onSurfaceVariant);
            toolkit::ShapeDecoration badge;
            badge.color = colors.block;
            // Corner radius, ring width and ring colour match those given to the icons, so the
            // badge looks like one more of them.
            badge.shape = std::make_shared<toolkit::RoundedSuperellipseBorder>(
                toolkit::BorderRadius::circular(kStackRadius),
                toolkit::BorderSide{ring, widgets::GroupIcon::kBorderWidth,
                                    toolkit::BorderStyle::Solid,
                                    toolkit::BorderSide::kStrokeAlignOutside});
            // Continues the icons' step, so it takes the place right after the last one.
            // iconStackWidth counts it as a full icon; the two must change together.
            layers.push_back(std::make_shared<toolkit::Positioned>(
                toolkit::Positioned::Edges{.left = double(shown) * (size - kStackOverlap),
                                           .top = 0,
                                           .right = {},
                                           .bottom = {},
                                           .width = {},
                                           .height = {}},
                toolkit::ConstrainedBox::sized(
                    size, size,
                    std::make_shared<toolkit::DecoratedBox>(
                        std::move(badge),
                        std::make_shared<toolkit::Align>(std::make_shared<toolkit::Text>(
                            "+" + QString::number(more), style))))));
        }
        // Computed from the same size and overlap as the offsets above: seven groups at size 40
        // give 168, exactly where the badge at 128 ends.
        const double natural = iconStackWidth(facts.groups.size(), size);
        ComponentPtr stack = std::make_shared<toolkit::Stack>(std::move(layers));
        // A slot narrower than the icons draws them smaller, never larger.
        return std::make_shared<toolkit::LayoutBuilder>(
            [stack, natural, size](toolkit::BuildContext&, const toolkit::BoxConstraints& box) {
                if (box.maxWidth >= natural)
                    return toolkit::ConstrainedBox::sized(natural, size, stack);
                // Reached only when the slot is narrower than the stack, so the factor is below 1:
                // 84 for a stack of 168 gives 0.5. The box keeps its full height, and the
                // left-centre origin holds the smaller icons at the left edge and halfway up.
                const double scale = box.maxWidth / natural;
                return toolkit::ConstrainedBox::sized(
                    box.maxWidth, size,
                    std::make_shared<toolkit::Transform>(QTransform::fromScale(scale, scale), stack,
                                                         toolkit::Alignment::centerLeft));
            });
    }

    // Returns a title and a subtitle for the case without groups. The subtitle is empty while the
    // core is connected, and both callers then leave its line out. Every status other than
    // connected gets the wording for a core that is not running.
    [[nodiscard]] static std::pair<QString, QString> emptyTexts(toolkit::BuildContext& context,
                                                                const GroupsFacts& facts)
    {
        const Words& words = Words::of(context);
        if (facts.connected)
            return {QString::fromStdString(words.nullTip(words.proxyGroup())), {}};
        return {QString::fromStdString(words.memoryCoreNotRunning()),
                QString::fromStdString(words.proxyGroupsAfterStart())};
    }

    // The full card's empty state shrinks as a whole rather than spill out of a short card.
    enum class EmptyFit { Natural, ScaleDown };

    // Draws the empty state with badge and centred texts. Natural suits the Mobile card, whose
    // height follows its content; ScaleDown suits the full card, whose height is given from
    // outside.
    ComponentPtr empty(toolkit::BuildContext& context, const GroupsFacts& facts, EmptyFit fit)
    {
        const auto [title, subtitle] = emptyTexts(context, facts);
        const DashboardColors colors = DashboardColors::of(context);
        const toolkit::Color secondary(lumiq::colorSchemeOf(context).onSurfaceVariant);
        toolkit::TextStyle titleStyle =
            lumiq::resolveTextStyle(lumiq::AppTextStyle::Subheadline, context, true);
        toolkit::TextStyle subtitleStyle =
            lumiq::resolveTextStyle(lumiq::AppTextStyle::Footnote, context);
        subtitleStyle.color = secondary;
        toolkit::TextOptions centred;
        centred.align = toolkit::TextAlign::Center;
        std::vector<ComponentPtr> lines{
            std::make_shared<lumiq::ShapeBadge>(
                lumiq::shapes::material_shapes::cookie9Sided(),
                lumiq::ShapeBadgeOptions{.color = colors.block, .size = 64},
                std::make_shared<lumiq::GlyphIcon>(
                    proxyGroupGlyph(), lumiq::GlyphIconOptions{.size = 26, .color = secondary})),
            std::make_shared<toolkit::Text>(title, titleStyle, centred)};
        if (!subtitle.isEmpty())
            lines.push_back(std::make_shared<toolkit::Text>(subtitle, subtitleStyle, centred));
        toolkit::FlexOptions column;
        column.direction = toolkit::Axis::Vertical;
        column.mainAxisSize = toolkit::MainAxisSize::Min;
        column.spacing = 6;
        // Limits the width to 260, so longer texts wrap into a narrow block instead of running
        // across a wide card.
        toolkit::BoxConstraints narrow;
        narrow.maxWidth = 260;
        ComponentPtr shown = std::make_shared<toolkit::ConstrainedBox>(
            narrow, std::make_shared<toolkit::Flex>(column, std::move(lines)));
        // The fitting goes around the width limit, not inside it: the texts wrap first, then badge
        // and texts shrink by one common factor.
        if (fit == EmptyFit::ScaleDown)
            shown =
                std::make_shared<toolkit::FittedBox>(toolkit::BoxFit::ScaleDown, std::move(shown));
        return std::make_shared<toolkit::Align>(std::move(shown));
    }

    // The empty state for the summary outside Mobile, where it stands in for the figure: no badge,
    // and each text held to one shortened line so that it stays low.
    ComponentPtr emptySummary(toolkit::BuildContext& context, const GroupsFacts& facts)
    {
        const auto [title, subtitle] = emptyTexts(context, facts);
        std::vector<ComponentPtr> lines{std::make_shared<toolkit::Text>(
            title, dashboardTitleStyle(context), oneEllipsizedLine())};
        if (!subtitle.isEmpty())
            lines.push_back(std::make_shared<toolkit::Text>(
                subtitle, dashboardCaptionStyle(context), oneEllipsizedLine()));
        toolkit::FlexOptions column;
        column.direction = toolkit::Axis::Vertical;
        column.mainAxisSize = toolkit::MainAxisSize::Min;
        column.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
        return std::make_shared<toolkit::Flex>(column, std::move(lines));
    }

    CardForm m_form;
};

} // namespace

// Two columns need two scaled tile widths plus the gap. At scale 1 with a gap of 8 that is 352, so
// a width of 352 gives 2 and 351 gives 1. The result is never 0, which tiles() relies on when
// dividing.
int proxyGroupTileColumns(double width, double scale, double spacing)
{
    return width >= 2 * kTileWidth * scale + spacing ? 2 : 1;
}

// Gives the unscaled width of the stack, with the badge counted as one more icon once there are
// more groups than icons shown. Four groups at size 34 take 4 * 34 - 3 * 8 = 112; a fifth adds the
// badge and makes it 144.
double iconStackWidth(std::size_t groups, double size)
{
    const std::size_t shown = std::min(kStackedIcons, groups);
    const std::size_t count = groups > shown ? shown + 1 : shown;
    // Needed before the subtraction below: count is unsigned, so 0 - 1 would wrap to a huge
    // number.
    if (count == 0)
        return 0;
    return double(count) * size - double(count - 1) * kStackOverlap;
}

// Ends once the sheet has closed, or at once, with nothing changed, when no sheet page is
// registered. The container is held by reference and used again after the wait, so it must outlive
// the sheet; the context is used only before it.
QCoro::Task<void> openProxiesSheet(toolkit::BuildContext& context, reactive::Container& container,
                                   std::optional<std::string> group)
{
    const ui::SectionPagesPtr pages = container.read(ui::sectionPagesProvider);
    if (!pages->proxiesSheet)
        co_return;
    // Done before the sheet is shown, so that it is built with the tapped group already current.
    // Without a group the earlier choice stands.
    if (group)
        providers::proxiesActionOf(container).updateCurrentGroupName(*group);
    const auto query = providers::queryProvider(models::QueryTag::Proxies);
    // Taken as a copy before the query is cleared, since the value has to last until the sheet is
    // closed.
    const std::string kept = container.read(query);
    container.notifier(query)->setState("");
    auto showing = lumiq::showSheet(
        [&container, pages](toolkit::BuildContext&) -> ComponentPtr {
            return pages->proxiesSheet(container);
        },
        context);
    (void)co_await std::move(showing);
    // Runs only after the wait: whatever was typed in the sheet is dropped and the query from
    // before is back.
    container.notifier(query)->setState(kept);
}

// Both cards create the same state class and differ only in the form they pass.
std::unique_ptr<toolkit::State> ProxyGroupsCard::createState() const
{
    return std::make_unique<GroupsCardState>(CardForm::Full);
}

std::unique_ptr<toolkit::State> ProxyGroupsSummaryCard::createState() const
{
    return std::make_unique<GroupsCardState>(CardForm::Summary);
}

} // namespace views::dashboard
