/*
 * Builds a whole group as one column: a header card, the rows of proxy cards while it is unfolded,
 * and an optional space below. The state subscribes to three values by the group's name (whether
 * it is unfolded, whether it is under test, which proxy it uses) and keeps the latest of each in a
 * field that build reads. The subscriptions are made in initState, made again when the group's
 * name changes and dropped in dispose. Taps go out through the options' callbacks or start a delay
 * test; a fold comes back by way of the watched set, not from toggle.
 */
#include "app/views/proxies/group_section.h"

#include "app/l10n/app_localizations.h"
#include "app/providers/actions/proxies_action.h"
#include "app/providers/proxies_page_state.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/screen_actions.h"
#include "app/providers/selected_proxy.h"
#include "app/views/proxies/proxies_glyphs.h"
#include "app/views/proxies/proxy_card.h"

#include "lumiq_ui/card.h"
#include "lumiq_ui/common_button.h"
#include "lumiq_ui/context.h"
#include "lumiq_ui/expand_icon.h"
#include "lumiq_ui/l10n.h"
#include "lumiq_ui/loading.h"
#include "lumiq_ui/measure.h"
#include "lumiq_ui/surface_level.h"
#include "lumiq_ui/surface_scope.h"
#include "lumiq_ui/theme.h"
#include "lumiq_ui/tonal/tonal_button.h"
#include "lumiq_ui/tonal/tonal_button_group.h"
#include "lumiq_ui/typography.h"
#include "reactive/container.h"
#include "reactive/spawn.h"
#include "reactive/subscription.h"
#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/state.h"
#include "toolkit/widgets/text_components.h"

namespace proxies {
namespace {

using toolkit::ComponentPtr;

// Lies inside the card, while kHeaderInset lies around it. header takes both off
// groupHeaderExtent, above and below, so a change to either one comes out of the height left for
// the text.
constexpr double kHeaderPadding = 6;
constexpr double kHeaderInset = 4;
constexpr double kSummaryGap = 2;
constexpr double kActionGap = 6;
constexpr double kRowSidePadding = 10;
constexpr double kRowBottomPadding = 8;
constexpr double kCardGap = 8;
// Below the last row, so its cards do not touch the rounded bottom.
constexpr double kBodyTail = 2;
constexpr double kBusySize = 24;
constexpr double kSecondaryOpacity = 0.8;

// The header card and the bottom corners of the body both start from this radius, so they scale
// together.
double radiusOf(toolkit::BuildContext& context)
{
    return 24 * lumiq::halfTextScaleOf(context);
}

// The header's height has room for one line of each style, so a long name or selection is cut with
// an ellipsis and must not wrap.
toolkit::TextOptions oneLine()
{
    toolkit::TextOptions options;
    options.maxLines = 1;
    options.softWrap = false;
    options.overflow = toolkit::TextOverflow::Ellipsis;
    return options;
}

toolkit::TextStyle secondaryStyle(toolkit::BuildContext& context)
{
    toolkit::TextStyle style =
        lumiq::resolveTextStyle(lumiq::AppTextStyle::Caption1, context, true);
    style.color =
        toolkit::Color(lumiq::colorSchemeOf(context).onSurface).withAlpha(kSecondaryOpacity);
    return style;
}

class GroupSectionState final : public toolkit::StateOf<GroupSection> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const GroupSection::Options& options = component().options();
        std::vector<ComponentPtr> children{header(context)};
        // An empty group gets no body even when unfolded; otherwise a raised strip holding nothing
        // but kBodyTail would show below the header.
        if (m_unfolded && !options.group.all.empty())
            children.push_back(body(context));
        if (options.spacing > 0)
            children.push_back(toolkit::ConstrainedBox::sized(std::nullopt, options.spacing));
        toolkit::FlexOptions column;
        column.direction = toolkit::Axis::Vertical;
        column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
        column.mainAxisSize = toolkit::MainAxisSize::Min;
        return std::make_shared<toolkit::Flex>(column, std::move(children));
    }

protected:
    void initState() override { watch(); }
    // The subscriptions depend on the group's name alone. New members, columns or a new card type
    // under the same name are read from the options during build and need no new subscription.
    void didUpdateComponent(const toolkit::Component& old) override
    {
        if (static_cast<const GroupSection&>(old).options().group.name !=
            component().options().group.name)
            watch();
    }
    // The listeners hold this and call setState, so they must not outlast the state.
    void dispose() override { m_watches.clear(); }

private:
    ComponentPtr header(toolkit::BuildContext& context)
    {
        const GroupSection::Options& options = component().options();
        const double radius = radiusOf(context);
        std::vector<ComponentPtr> summary{std::make_shared<toolkit::Text>(
            QString::fromStdString(options.group.name),
            lumiq::resolveTextStyle(lumiq::AppTextStyle::Callout, context, true), oneLine())};
        // m_selected is already trimmed, so a blank selection adds no line. The header stays as
        // high without it, since the content's height is fixed below.
        if (!m_selected.empty())
            summary.push_back(std::make_shared<toolkit::Text>(QString::fromStdString(m_selected),
                                                              secondaryStyle(context), oneLine()));
        toolkit::FlexOptions summaryColumn;
        summaryColumn.direction = toolkit::Axis::Vertical;
        summaryColumn.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
        summaryColumn.mainAxisSize = toolkit::MainAxisSize::Min;
        summaryColumn.spacing = kSummaryGap;

        toolkit::FlexOptions row;
        row.spacing = kActionGap;
        std::vector<ComponentPtr> content{
            toolkit::Flexible::expanded(std::make_shared<toolkit::Flex>(summaryColumn, summary))};
        content.push_back(actions(context));
        content.push_back(std::make_shared<lumiq::IconButton>(lumiq::IconButtonOptions{
            .onPressed = [this] { toggle(); },
            .icon = std::make_shared<lumiq::ExpandIcon>(m_unfolded),
            .tooltip = m_unfolded ? lumiq::UiLocalizations::of(context).showLess()
                                  : lumiq::UiLocalizations::of(context).showMore()}));
        // The height is set on the content, so padding and inset come off first: an extent of 60
        // leaves 60 - 2 * (6 + 4) = 40, and the card's padding and the outer inset bring the whole
        // back to 60. That keeps the header as high as groupHeaderExtent tells other callers.
        ComponentPtr card = std::make_shared<lumiq::Card>(
            lumiq::CardOptions{.onTap = [this] { toggle(); },
                               .padding = toolkit::EdgeInsets::all(kHeaderPadding),
                               .radius = radius - kHeaderInset},
            toolkit::ConstrainedBox::sized(
                std::nullopt, groupHeaderExtent(context) - 2 * (kHeaderPadding + kHeaderInset),
                std::make_shared<toolkit::Flex>(row, std::move(content))));
        return std::make_shared<toolkit::Padding>(toolkit::EdgeInsets::all(kHeaderInset),
                                                  std::move(card));
    }

    ComponentPtr actions(toolkit::BuildContext& context)
    {
        const GroupSection::Options& options = component().options();
        // The fold is tested before m_testing, so a folded group shows its type even during a
        // test.
        if (!m_unfolded)
            return std::make_shared<toolkit::Text>(
                QString::fromStdString(std::string(models::groupTypeName(options.group.type))),
                secondaryStyle(context), oneLine());
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
        ComponentPtr test;
        // While the test runs the indicator replaces the button, so a second test cannot be
        // started from here.
        if (m_testing) {
            test = std::make_shared<toolkit::Padding>(
                toolkit::EdgeInsets::symmetric(kActionGap, 0),
                std::make_shared<lumiq::ActivityIndicator>(
                    lumiq::ActivityIndicatorOptions{.size = kBusySize}));
        } else {
            test = std::make_shared<lumiq::TonalButton>(
                lumiq::TonalButtonSize::Compact, delayTestGlyph(),
                QString::fromStdString(words.delayTest()), [this] { testGroup(); });
        }
        return std::make_shared<lumiq::TonalButtonGroup>(
            lumiq::TonalButtonSize::Compact,
            std::vector<ComponentPtr>{std::make_shared<lumiq::TonalButton>(
                                          lumiq::TonalButtonSize::Compact, locateGlyph(),
                                          QString::fromStdString(words.scrollToSelected()),
                                          [this] {
                                              // The options are looked up at the time of the
                                              // press, so a component updated since the last build
                                              // supplies its own callback and name. An empty
                                              // callback is skipped, as calling it would throw.
                                              if (component().options().onScrollToSelected)
                                                  component().options().onScrollToSelected(
                                                      component().options().group.name);
                                          }),
                                      std::move(test)});
    }

    // Builds all rows at once, so the cost grows with the size of the group. The height is the
    // number of rows times the card's extent plus 8, and 2 for the tail: seven members in three
    // columns with cards 50 high give 3 * 58 + 2 = 176.
    ComponentPtr body(toolkit::BuildContext& context)
    {
        const GroupSection::Options& options = component().options();
        lumiq::Measure& measure = lumiq::Measure::of(context);
        const double extent = proxyCardExtent(measure, options.cardType);
        // At least 1, because the loop below advances by this number and would never end with 0.
        const int columns = std::max(1, options.columns);
        const std::vector<models::Proxy>& members = options.group.all;
        std::vector<ComponentPtr> rows;
        // Here first is the index of a row's first member: seven members in three columns give 0,
        // 3 and 6.
        for (std::size_t first = 0; first < members.size(); first += columns) {
            std::vector<ComponentPtr> cells;
            // Goes on past the last member to fill the row: in the row that starts at 6, place 6
            // gets a card and places 7 and 8 get empty boxes of the same height.
            for (std::size_t index = first; index < first + columns; ++index) {
                ComponentPtr cell;
                if (index < members.size())
                    cell = card(members[index], extent);
                else
                    // Keeps a short last row's cards as wide as a full row's.
                    cell = toolkit::ConstrainedBox::sized(std::nullopt, extent);
                cells.push_back(toolkit::Flexible::expanded(std::move(cell)));
            }
            toolkit::FlexOptions row;
            row.spacing = kCardGap;
            rows.push_back(std::make_shared<toolkit::Padding>(
                toolkit::EdgeInsets{kRowSidePadding, 0, kRowSidePadding, kRowBottomPadding},
                std::make_shared<toolkit::Flex>(row, std::move(cells))));
        }
        rows.push_back(toolkit::ConstrainedBox::sized(std::nullopt, kBodyTail));
        toolkit::FlexOptions column;
        column.direction = toolkit::Axis::Vertical;
        column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
        column.mainAxisSize = toolkit::MainAxisSize::Min;
        const double radius = radiusOf(context);
        // One level serves both the painted colour and the SurfaceScope around the rows, so what
        // the cards are told they stand on matches what is drawn.
        const lumiq::SurfaceLevel level = lumiq::raisedSurfaceLevelOf(context);
        toolkit::ShapeDecoration surface;
        surface.color = toolkit::Color(lumiq::colorIn(level, lumiq::colorSchemeOf(context)));
        // The top corners stay square where the body meets the header; the rounding closes the
        // group at its bottom.
        surface.shape = std::make_shared<toolkit::RoundedSuperellipseBorder>(
            toolkit::BorderRadius{0, 0, radius, radius});
        return std::make_shared<toolkit::DecoratedBox>(
            std::move(surface),
            std::make_shared<lumiq::SurfaceScope>(
                level, std::make_shared<toolkit::Flex>(column, std::move(rows))));
    }

    // Boxes the card at the extent body worked out, the same height its empty places get. The key
    // is made from the group's and the proxy's names, not from the position, so a place that
    // receives another proxy also receives another key.
    ComponentPtr card(const models::Proxy& proxy, double extent)
    {
        const GroupSection::Options& options = component().options();
        return toolkit::ConstrainedBox::sized(
            std::nullopt, extent,
            std::make_shared<ProxyCard>(component().container(),
                                        ProxyCard::Options{.groupName = options.group.name,
                                                           .groupType = options.group.type,
                                                           .proxy = proxy,
                                                           .cardType = options.cardType,
                                                           .testUrl = options.group.testUrl},
                                        ProxyCard::keyOf(options.group.name, proxy.name)));
    }

    // Leaves m_unfolded alone: the field changes when unfoldSetProvider does, so the section stays
    // as it is if the receiver of onChange ignores the tap.
    void toggle()
    {
        if (component().options().onChange)
            component().options().onChange(component().options().group.name);
    }

    // The spawned test is not tracked here; m_testing follows delayTestingGroupsProvider and not
    // this call.
    void testGroup()
    {
        auto test = providers::proxiesActionOf(component().container())
                        .delayTests()
                        .testGroupDelays(component().options().group.name);
        reactive::spawn(std::move(test), "test a group's delays");
    }

    // Binds the state to the current group name. The old subscriptions go first, or listeners for
    // the former name would keep writing to the same fields. The fields are then filled by plain
    // assignment, without setState, as both callers are lifecycle hooks and not events between
    // builds.
    void watch()
    {
        m_watches.clear();
        reactive::Container& container = component().container();
        const std::string name = component().options().group.name;
        // Each selection is used for both the read and the listen, so the first value and the
        // later ones come from the same place. The lambdas copy the name because they outlive this
        // call.
        const auto unfolded = providers::unfoldSetProvider.select(
            [name](const records::OrderedSet<std::string>& names) { return names.contains(name); });
        const auto testing = providers::delayTestingGroupsProvider.select(
            [name](const std::set<std::string>& names) { return names.contains(name); });
        const auto selected = providers::selectedProxyNameProvider(name);
        m_unfolded = container.read(unfolded);
        m_testing = container.read(testing);
        m_selected = trimmed(container.read(selected));
        // The returned subscription has to be kept: m_watches holds the listeners for as long as
        // the state wants them.
        m_watches.push_back(container.listen(unfolded, [this](const auto*, const bool& value) {
            setState([&] { m_unfolded = value; });
        }));
        m_watches.push_back(container.listen(testing, [this](const auto*, const bool& value) {
            setState([&] { m_testing = value; });
        }));
        // Trimmed here as well as on the first read, so header can rely on an empty string meaning
        // no selection.
        m_watches.push_back(container.listen(selected, [this](const auto*, const auto& value) {
            setState([&] { m_selected = trimmed(value); });
        }));
    }

    static std::string trimmed(const std::optional<std::string>& name)
    {
        return name ? QString::fromStdString(*name).trimmed().toStdString() : std::string();
    }

    // Copies of the watched values, written only by watch and its listeners.
    bool m_unfolded = false;
    bool m_testing = false;
    std::string m_selected;
    // Declared last and therefore destroyed first, before the fields its listeners write to.
    std::vector<reactive::Subscription> m_watches;
};

} // namespace

// The 24 covers the header's padding and inset, 20 together, and the gap of 2 between the lines,
// with 2 left over. Text lines of 20 and 16 make it 60.
double groupHeaderExtent(toolkit::BuildContext& context)
{
    lumiq::Measure& measure = lumiq::Measure::of(context);
    return measure.lineHeight(lumiq::AppTextStyle::Callout) +
           measure.lineHeight(lumiq::AppTextStyle::Caption1) + 24;
}

std::unique_ptr<toolkit::State> GroupSection::createState() const
{
    return std::make_unique<GroupSectionState>();
}

} // namespace proxies
