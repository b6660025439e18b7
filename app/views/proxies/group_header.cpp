/*
 * Builds a group's header card at a fixed height and turns taps on it into callbacks or a delay
 * test. Each build watches the icon style, whether this group is under test and which proxy it
 * uses, gathers them into one Look and hands that down, so the helpers subscribe to nothing
 * themselves. Fold state and callbacks come from the component's options: a tap on the card or the
 * expand button reports the group's name through onChange, and the header unfolds once its options
 * say so. groupHeaderExtent gives both the card's outer height and the icon's side, so its sum and
 * the padding constants belong together.
 */
#include "app/views/proxies/group_header.h"

#include "app/l10n/app_localizations.h"
#include "app/providers/actions/proxies_action.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/screen_actions.h"
#include "app/providers/selected_proxy.h"
#include "app/providers/settings_holders.h"
#include "app/ui/screen_state.h"
#include "app/views/proxies/proxies_glyphs.h"
#include "app/widgets/icons/icon_views.h"

#include "lumiq_ui/controls/card.h"
#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/indicators/expand_icon.h"
#include "lumiq_ui/indicators/loading.h"
#include "lumiq_ui/kit/context.h"
#include "lumiq_ui/kit/l10n.h"
#include "lumiq_ui/kit/measure.h"
#include "lumiq_ui/press/surface_scope.h"
#include "lumiq_ui/theme/surface_level.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"
#include "lumiq_ui/tonal/tonal_button.h"
#include "lumiq_ui/tonal/tonal_button_group.h"
#include "reactive/container.h"
#include "reactive/spawn.h"
#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/icon_theme_scope.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/text_components.h"

namespace views::proxies {
namespace {

using toolkit::ComponentPtr;

// Between the card's edge and its content, while kHeaderInset is the space around the card.
// Counted on both sides the two take 2 * (6 + 4) = 20 of the 24 that groupHeaderExtent adds to its
// text lines, so raising either one without that sum squeezes the content.
constexpr double kHeaderPadding = 6;
constexpr double kHeaderInset = 4;
constexpr double kSummaryGap = 2;
constexpr double kActionGap = 6;
constexpr double kBusySize = 24;
// Before the name when no icon is drawn.
constexpr double kHiddenIconGap = 4;
constexpr double kPlainIconBefore = 2;
// The full distance from the icon to the name, as is kFilledIconAfter. icon() subtracts the row's
// spacing of 6, which leaves a margin of 4 here and of 6 after a filled tile.
constexpr double kPlainIconAfter = 10;
constexpr double kFilledIconAfter = 12;
// Around a filled tile's icon, at a text scale of 1.
constexpr double kTilePadding = 6;
constexpr double kSecondaryOpacity = 0.8;

double radiusOf(toolkit::BuildContext& context)
{
    return 24 * lumiq::halfTextScaleOf(context);
}

// groupHeaderExtent counts one line for the name and one for the selection, so a long text has to
// end in an ellipsis; a wrapped one would need more height than the header has.
toolkit::TextOptions oneLine()
{
    toolkit::TextOptions options;
    options.maxLines = 1;
    options.softWrap = false;
    options.overflow = toolkit::TextOverflow::Ellipsis;
    return options;
}

// Caption1 is also the style groupHeaderExtent measures for the second line, so another style here
// needs the same change there.
toolkit::TextStyle secondaryStyle(toolkit::BuildContext& context)
{
    toolkit::TextStyle style =
        lumiq::resolveTextStyle(lumiq::AppTextStyle::Caption1, context, true);
    style.color =
        toolkit::Color(lumiq::colorSchemeOf(context).onSurface).withAlpha(kSecondaryOpacity);
    return style;
}

class GroupHeaderState final : public ui::ScreenState<GroupHeader> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const std::string name = component().options().groupName;
        // The set of groups under test is narrowed to a bool for this group, so another group
        // entering or leaving the set does not change the watched value. The lambda owns a copy of
        // the name and so does not refer to a local of this build.
        const Look look{
            .iconStyle = watch(providers::proxiesStyleSettingProvider.select(
                [](const models::ProxiesStyleProps& style) { return style.iconStyle; })),
            .testing = watch(providers::delayTestingGroupsProvider.select(
                [name](const std::set<std::string>& names) { return names.contains(name); })),
            .selected = trimmed(watch(providers::selectedProxyNameProvider(name)))};
        return header(context, look);
    }

private:
    // What the header shows of the page's state, as this build read it.
    struct Look {
        models::ProxiesIconStyle iconStyle = models::ProxiesIconStyle::Filled;
        bool testing = false;
        std::string selected;
    };

    // Folding is the parent's state: it arrives with the options and is not stored here.
    [[nodiscard]] bool unfolded() const { return component().options().unfolded; }

    ComponentPtr header(toolkit::BuildContext& context, const Look& look)
    {
        const GroupHeader::Options& options = component().options();
        const double radius = radiusOf(context);
        std::vector<ComponentPtr> summary{std::make_shared<toolkit::Text>(
            QString::fromStdString(options.groupName),
            lumiq::resolveTextStyle(lumiq::AppTextStyle::Callout, context, true), oneLine())};
        // trimmed has already turned a missing or blank selection into an empty string, so this
        // one test covers both and no blank line is added.
        if (!look.selected.empty())
            summary.push_back(std::make_shared<toolkit::Text>(QString::fromStdString(look.selected),
                                                              secondaryStyle(context), oneLine()));
        toolkit::FlexOptions summaryColumn;
        summaryColumn.direction = toolkit::Axis::Vertical;
        summaryColumn.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
        summaryColumn.mainAxisSize = toolkit::MainAxisSize::Min;
        summaryColumn.spacing = kSummaryGap;

        toolkit::FlexOptions row;
        row.spacing = kActionGap;
        std::vector<ComponentPtr> content;
        ComponentPtr names = std::make_shared<toolkit::Flex>(summaryColumn, summary);
        // A null icon means that the style hides it. The names then get a left padding of 4 in its
        // place, which puts the text 4 + 6 + 4 = 14 from the header's outer edge.
        if (ComponentPtr shown = icon(context, look.iconStyle))
            content.push_back(std::move(shown));
        else
            names = std::make_shared<toolkit::Padding>(toolkit::EdgeInsets{kHiddenIconGap, 0, 0, 0},
                                                       std::move(names));
        // Takes the width that the icon, the actions and the expand button leave, so a long name
        // is cut short instead of pushing the buttons out.
        content.push_back(toolkit::Flexible::expanded(std::move(names)));
        content.push_back(actions(context, look.testing));
        content.push_back(std::make_shared<lumiq::IconButton>(lumiq::IconButtonOptions{
            .onPressed = [this] { toggle(); },
            .icon = std::make_shared<lumiq::ExpandIcon>(unfolded()),
            .tooltip = unfolded() ? lumiq::UiLocalizations::of(context).showLess()
                                  : lumiq::UiLocalizations::of(context).showMore()}));
        // The card lies kHeaderInset inside the header's outline, so its radius is smaller by as
        // much: 24 - 4 = 20 at a scale factor of 1.
        ComponentPtr card = std::make_shared<lumiq::Card>(
            lumiq::CardOptions{.onTap = [this] { toggle(); },
                               .padding = toolkit::EdgeInsets::all(kHeaderPadding),
                               .radius = radius - kHeaderInset},
            std::make_shared<toolkit::Flex>(row, std::move(content)));
        // As high as the list counts it, whether or not a selection shows under the name.
        return toolkit::ConstrainedBox::sized(
            std::nullopt, groupHeaderExtent(context),
            std::make_shared<toolkit::Padding>(toolkit::EdgeInsets::all(kHeaderInset),
                                               std::move(card)));
    }

    // The group's icon as tall as the header's content, drawn by the page's icon style; none
    // when the style hides it.
    ComponentPtr icon(toolkit::BuildContext& context, models::ProxiesIconStyle style)
    {
        const GroupHeader::Options& options = component().options();
        if (style == models::ProxiesIconStyle::Hidden)
            return nullptr;
        // The content row's own gap follows the icon, so each margin after it is less by that.
        const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
        const double scale = lumiq::halfTextScaleOf(context);
        // Takes off the padding and the inset above and below: with text lines of 20 and 16 the
        // header is 60 high and the side is 40.
        const double side = groupHeaderExtent(context) - 2 * (kHeaderPadding + kHeaderInset);
        ComponentPtr glyph = std::make_shared<widgets::CommonTargetIcon>(
            QString::fromStdString(options.icon),
            std::make_shared<widgets::GroupMonogram>(QString::fromStdString(options.groupName)));
        // Without a tile the glyph fills the whole square; the filled style below gives part of
        // the same square to padding.
        if (style == models::ProxiesIconStyle::Plain)
            return std::make_shared<toolkit::Padding>(
                toolkit::EdgeInsets{kPlainIconBefore, 0, kPlainIconAfter - kActionGap, 0},
                std::make_shared<toolkit::IconThemeScope>(
                    toolkit::IconThemeData{.color = toolkit::Color(scheme.primary), .size = side},
                    toolkit::ConstrainedBox::sized(side, side, std::move(glyph))));
        // The padding grows with the scale factor and the glyph gets what is left: a side of 40 at
        // a factor of 1 gives 40 - 2 * 6 = 28.
        const double inner = side - 2 * kTilePadding * scale;
        toolkit::ShapeDecoration tile;
        tile.color = toolkit::Color(lumiq::colorIn(lumiq::raisedSurfaceLevelOf(context), scheme));
        // The 10 equals kHeaderPadding plus kHeaderInset, the tile's distance from the header's
        // edge, so its corners follow the outer radius: 24 - 10 = 14 at a factor of 1. A change to
        // either constant needs the same change here.
        tile.shape = std::make_shared<toolkit::RoundedSuperellipseBorder>(
            toolkit::BorderRadius::circular(24 * scale - 10));
        return std::make_shared<toolkit::Padding>(
            toolkit::EdgeInsets{0, 0, kFilledIconAfter - kActionGap, 0},
            toolkit::ConstrainedBox::sized(
                side, side,
                std::make_shared<toolkit::DecoratedBox>(
                    std::move(tile),
                    std::make_shared<toolkit::Align>(std::make_shared<toolkit::IconThemeScope>(
                        toolkit::IconThemeData{.color = toolkit::Color(scheme.onSurfaceVariant),
                                               .size = inner},
                        toolkit::ConstrainedBox::sized(inner, inner, std::move(glyph)))))));
    }

    ComponentPtr actions(toolkit::BuildContext& context, bool testing)
    {
        const GroupHeader::Options& options = component().options();
        // Checked first, so a folded header shows its type even while the group is being tested,
        // and compactActions matters only once the group is unfolded.
        if (!unfolded())
            return std::make_shared<toolkit::Text>(
                QString::fromStdString(std::string(models::groupTypeName(options.groupType))),
                secondaryStyle(context), oneLine());
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
        if (options.compactActions)
            return compactActions(words, testing);
        ComponentPtr test;
        // The indicator takes the button's place, so this header offers no second test while one
        // is running.
        if (testing) {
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
                                              // Read when pressed, not captured at build, so the
                                              // callback and the name are those of the current
                                              // options. The check is needed because calling an
                                              // empty std::function throws std::bad_function_call.
                                              if (component().options().onScrollToSelected)
                                                  component().options().onScrollToSelected(
                                                      component().options().groupName);
                                          }),
                                      std::move(test)});
    }

    // The two actions as glyph buttons, their names in the tooltips, where the labelled pair
    // would squeeze the group's name away.
    ComponentPtr compactActions(const l10n::AppLocalizations& words, bool testing)
    {
        ComponentPtr test;
        if (testing)
            test = std::make_shared<lumiq::ActivityIndicator>(
                lumiq::ActivityIndicatorOptions{.size = kBusySize});
        else
            test = std::make_shared<lumiq::IconButton>(lumiq::IconButtonOptions{
                .onPressed = [this] { testGroup(); },
                .icon = std::make_shared<lumiq::GlyphIcon>(delayTestGlyph()),
                .tooltip = QString::fromStdString(words.delayTest())});
        toolkit::FlexOptions row;
        // Takes just the width of its two children, which leaves the rest of a narrow lane to the
        // name.
        row.mainAxisSize = toolkit::MainAxisSize::Min;
        return std::make_shared<toolkit::Flex>(
            row, std::vector<ComponentPtr>{
                     std::make_shared<lumiq::IconButton>(lumiq::IconButtonOptions{
                         .onPressed =
                             [this] {
                                 if (component().options().onScrollToSelected)
                                     component().options().onScrollToSelected(
                                         component().options().groupName);
                             },
                         .icon = std::make_shared<lumiq::GlyphIcon>(locateGlyph()),
                         .tooltip = QString::fromStdString(words.scrollToSelected())}),
                     std::move(test)});
    }

    // Shared by the card's tap and the expand button. Without an onChange a tap has no effect.
    void toggle()
    {
        if (component().options().onChange)
            component().options().onChange(component().options().groupName);
    }

    // Hands the test to reactive::spawn and keeps no result. No testing flag is set here: the
    // indicator follows delayTestingGroupsProvider, which build watches.
    void testGroup()
    {
        auto test = providers::proxiesActionOf(component().container())
                        .delayTests()
                        .testGroupDelays(component().options().groupName);
        reactive::spawn(std::move(test), "test a group's delays");
    }

    // Gives an empty string both for no selection and for a name of nothing but whitespace, which
    // header takes as "no second line". A name such as " A " becomes "A".
    static std::string trimmed(const std::optional<std::string>& name)
    {
        return name ? QString::fromStdString(*name).trimmed().toStdString() : std::string();
    }
};

} // namespace

// One line of the name's style, one of the selection's, and 24 for the space around them: 20 for
// padding and inset, 2 for kSummaryGap and 2 to spare. Lines of 20 and 16 give 60. The selection's
// line is counted even when there is none, so the height does not depend on the group.
double groupHeaderExtent(toolkit::BuildContext& context)
{
    lumiq::Measure& measure = lumiq::Measure::of(context);
    return measure.lineHeight(lumiq::AppTextStyle::Callout) +
           measure.lineHeight(lumiq::AppTextStyle::Caption1) + 24;
}

std::unique_ptr<toolkit::State> GroupHeader::createState() const
{
    return std::make_unique<GroupHeaderState>();
}

} // namespace views::proxies
