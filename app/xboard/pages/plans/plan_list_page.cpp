/*
 * Shows the plans on sale as cards and opens the order page for the one tapped. Loading is
 * inherited from PlanListLoadState: the first load starts with the state, its getters feed the
 * async view on each build, and the view's retry runs reload(). Once plans have arrived, content()
 * measures the width and chooses between two columns and a single list. Both layouts begin with
 * the pending order section and the group label.
 */
#include "app/xboard/pages/plans/plan_list_page.h"

#include "app/xboard/pages/orders/pending_order_section.h"
#include "app/xboard/pages/plans/plan_detail_page.h"
#include "app/xboard/pages/plans/plan_list_load.h"
#include "app/xboard/view_models/plan_texts.h"
#include "app/xboard/widgets/panel_text.h"
#include "app/xboard/widgets/xb_async_view.h"
#include "app/xboard/widgets/xb_brand_color.h"
#include "app/xboard/widgets/xb_brand_scaffold.h"
#include "app/xboard/widgets/xb_cards.h"
#include "app/xboard/widgets/xb_emoji_text.h"
#include "app/xboard/widgets/xb_page_push.h"
#include "app/xboard/widgets/xb_surface.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "lumiq_ui/press/press_region.h"
#include "lumiq_ui/theme/theme.h"

#include "reactive/container.h"
#include "reactive/spawn.h"

#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_builder.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/scroll_view.h"
#include "toolkit/widgets/single_child_scroll_view.h"
#include "toolkit/widgets/text_components.h"
#include "toolkit/widgets/wrap.h"

namespace xbpanel {

using toolkit::ComponentPtr;

namespace {

// The 16 on the left and right is counted again as 32 in the two-column card width, so the two
// must change together.
constexpr toolkit::EdgeInsets kPlanListPadding{16, 12, 16, 24};

ComponentPtr planGap(double size)
{
    return toolkit::ConstrainedBox::sized(size, size);
}

} // namespace

// Builds the card from what the plan offers: the name is there in any case, the summary only when
// some text remains, and the price only when there is one to lead with.
ComponentPtr XbPlanCard::build(toolkit::BuildContext& context) const
{
    const XbTokens& tokens = XbTokens::of(context);
    XbEmojiTextOptions name;
    name.style = xbTextStyle(15.5, 600, tokens.text);
    name.maxLines = 1;
    name.overflow = toolkit::TextOverflow::Ellipsis;
    std::vector<ComponentPtr> lines{
        std::make_shared<XbEmojiText>(QString::fromStdString(m_plan.name), name)};
    // The test is on the summary, not on the raw description, so a description that yields no
    // summary text leaves no empty gap under the name.
    if (const QString summary = planSummaryOf(m_plan.description); !summary.isEmpty()) {
        XbEmojiTextOptions description;
        description.style = xbTextStyle(12, 400, tokens.textMuted, 1.5);
        description.maxLines = 3;
        lines.push_back(planGap(7));
        lines.push_back(std::make_shared<XbEmojiText>(summary, description));
    }
    toolkit::FlexOptions column;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
    // The texts take the width that the price leaves, so the name is shortened before the price
    // is.
    std::vector<ComponentPtr> row{
        toolkit::Flexible::expanded(toolkit::Flex::column(std::move(lines), column))};
    // A plan without a lead price gets no price column, and its texts then run across the full
    // card.
    if (const std::optional<PricePlan> lead = leadPriceOf(m_plan)) {
        const toolkit::TextStyle unit = xbTextStyle(12, 500, tokens.textMuted);
        // Amount and unit are spans of a single text, so they stay on one line of type despite
        // their sizes of 22 and 12. The outer span has no text and only carries the unit's style.
        toolkit::TextSpan price{{}, unit, {}};
        price.children.push_back(toolkit::TextSpan{
            compactPrice(lead->amountYuan),
            xbTextStyle(22, 700, toolkit::Color(lumiq::colorSchemeOf(context).primary)),
            {}});
        price.children.push_back(
            toolkit::TextSpan{QStringLiteral(" /") + planPeriodUnit(lead->period), unit, {}});
        toolkit::TextOptions right;
        right.align = toolkit::TextAlign::Right;
        row.push_back(planGap(12));
        row.push_back(std::make_shared<toolkit::Text>(std::move(price), right));
    }
    lumiq::PressRegionOptions press;
    press.onTap = m_onTap;
    // The same radius as the surface below, so that press feedback follows the card's rounded
    // corners.
    press.shape =
        std::make_shared<toolkit::RoundedRectangleBorder>(toolkit::BorderRadius::circular(16));
    press.overlayColor = lumiq::StateOverlay{};
    toolkit::FlexOptions centred;
    centred.crossAxisAlignment = toolkit::CrossAxisAlignment::Center;
    // The padding sits inside the press region, which makes the whole card react to a tap, its
    // margins included.
    return xbSurface(
        {.fill = tokens.card, .border = tokens.outline, .borderWidth = 1.8, .radius = 16}, {},
        std::make_shared<lumiq::PressRegion>(
            std::move(press),
            std::make_shared<toolkit::Padding>(toolkit::EdgeInsets::all(16),
                                               toolkit::Flex::row(std::move(row), centred))));
}

namespace {

// Adds only the layout to the inherited loading; the plans, the error and the refresh flag stay in
// the base class and change through its setState calls.
class PlanListState final : public PlanListLoadState<PlanListPage> {
public:
    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) override
    {
        (void)context;
        XbAsyncViewOptions body;
        // Loading and retrying are never both true, since isLoading() excludes a refresh. After a
        // failure the old error stays set until the retry's answer arrives, so `retrying` and
        // `loadError` can be passed together.
        body.loading = isLoading();
        body.retrying = isRefreshing();
        body.loadError = loadError();
        body.errorText = QStringLiteral("加载套餐失败");
        body.skeleton = XbSkeletonKind::List;
        // The handler can't await, so the retry is spawned as a task of its own; reload() checks
        // that the page is still mounted and that its load is still the newest.
        body.onRetry = [this] { reactive::spawn(reload(), "PlanListPage::retry"); };
        body.builder = [this](toolkit::BuildContext& c) { return content(c); };
        return std::make_shared<XbBrandScaffold>(
            XbBrandScaffoldOptions{.title = QStringLiteral("购买 / 更改套餐"),
                                   .body = std::make_shared<XbAsyncView>(std::move(body)),
                                   .maxWidth = 1000});
    }

private:
    // The tap handler keeps its own copy of the plan, so the order page opens with the plan shown
    // on the card even if a later load has replaced the list.
    ComponentPtr card(const PlanItem& plan)
    {
        // The push guard lets one page through a double tap.
        return std::make_shared<XbPlanCard>(plan, [this, plan] {
            // Checked first because both the container and the context are reached through the
            // mounted page.
            if (isMounted())
                (void)pushXbPage(context(),
                                 std::make_shared<PlanDetailPage>(component().container(), plan,
                                                                  XbPlanPurpose::Buy),
                                 xbBrandColor(context()));
        });
    }

    ComponentPtr content(toolkit::BuildContext& context)
    {
        // The missing list is tested before it is dereferenced. With no plans the message stands
        // alone, without the pending order section.
        if (!plans() || plans()->empty()) {
            return std::make_shared<toolkit::Align>(std::make_shared<toolkit::Text>(
                QStringLiteral("暂无可购买套餐"),
                xbTextStyle(14, 400, XbTokens::of(context).textMuted)));
        }
        // Copied because the layout builder runs later and again on each resize, while a failed
        // load may have reset the base class's list by then.
        const PlanList shown = *plans();
        return std::make_shared<toolkit::LayoutBuilder>(
            [this, plans = shown](toolkit::BuildContext&,
                                  const toolkit::BoxConstraints& constraints) {
                // The item delegate below captures this by reference, so the container must
                // outlive the list.
                reactive::Container& container = component().container();
                // Compares the width available to the body, which the scaffold limits to 1000, not
                // the width of the window.
                if (constraints.maxWidth >= PlanListPage::kTwoColumnsFrom) {
                    // Takes off the side padding of 32 and the 12 between the cards. At 1000 each
                    // card is (1000 - 32 - 12) / 2 = 478 wide, and two cards with their gap fill
                    // the remaining 968 exactly; anything wider would wrap into one column.
                    const double width = (constraints.maxWidth - 32 - 12) / 2;
                    std::vector<ComponentPtr> cards;
                    for (const PlanItem& plan : plans)
                        cards.push_back(
                            toolkit::ConstrainedBox::sized(width, std::nullopt, card(plan)));
                    toolkit::FlexOptions column;
                    column.mainAxisSize = toolkit::MainAxisSize::Min;
                    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
                    return ComponentPtr(std::make_shared<toolkit::SingleChildScrollView>(
                        toolkit::ScrollableOptions{},
                        toolkit::Flex::column(
                            {std::make_shared<PendingOrderSection>(container),
                             std::make_shared<XbGroupLabel>(QStringLiteral("选择套餐")), planGap(4),
                             std::make_shared<toolkit::Wrap>(
                                 toolkit::WrapOptions{.spacing = 12, .runSpacing = 12},
                                 std::move(cards))},
                            column),
                        kPlanListPadding));
                }
                // Items 0 and 1 are the pending order section and the label, and plans start at 2.
                // Three plans make five items, the last of which, index 4, shows plans[2]. A
                // further leading item would have to change both the offset and the count.
                toolkit::SliverChildBuilderDelegate items{
                    [this, plans, &container](toolkit::BuildContext&, int index) -> ComponentPtr {
                        if (index == 0)
                            return std::make_shared<PendingOrderSection>(container);
                        if (index == 1)
                            return std::make_shared<XbGroupLabel>(QStringLiteral("选择套餐"));
                        // The gap of 11 is part of each item, so the last card has it too, on top
                        // of the list's bottom padding of 24.
                        return std::make_shared<toolkit::Padding>(
                            toolkit::EdgeInsets{0, 0, 0, 11},
                            card(plans[static_cast<std::size_t>(index - 2)]));
                    },
                    static_cast<int>(plans.size()) + 2,
                    {}};
                return ComponentPtr(std::make_shared<toolkit::ListView>(
                    toolkit::ScrollViewOptions{}, std::move(items), std::nullopt,
                    kPlanListPadding));
            });
    }
};

} // namespace

// Each mounted page gets a fresh state, so opening the page again loads the plans anew.
std::unique_ptr<toolkit::State> PlanListPage::createState() const
{
    return std::make_unique<PlanListState>();
}

} // namespace xbpanel
