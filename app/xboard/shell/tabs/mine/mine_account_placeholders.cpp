#include "app/xboard/shell/tabs/mine/mine_account_placeholders.h"

#include "app/xboard/shell/tabs/mine/mine_plan_actions.h"
#include "app/xboard/widgets/xb_cards.h"
#include "app/xboard/widgets/xb_feedback_glyphs.h"
#include "app/xboard/widgets/xb_skeleton.h"
#include "app/xboard/widgets/xb_surface.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/icons/glyph_icon.h"

#include "toolkit/rendering/box_constraints.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/text_components.h"

namespace xbpanel {
namespace {

using toolkit::ComponentPtr;

ComponentPtr placeholderGap(double height)
{
    return toolkit::ConstrainedBox::sized(std::nullopt, height);
}

// Only as tall as its children, which are stretched to the full width. It is returned by value, so
// a caller can change its copy.
toolkit::FlexOptions placeholderColumn()
{
    toolkit::FlexOptions column;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    return column;
}

} // namespace

ComponentPtr XbMineAccountErrorCard::build(toolkit::BuildContext& context) const
{
    const XbTokens& tokens = XbTokens::of(context);
    // The radius of 22 is half the side of 44, which makes the badge a circle. Align keeps the
    // icon at its own size of 22 inside it.
    const ComponentPtr badge = xbSurface(
        {.fill = xbTint(kXbUrgentAccent, 0.12, tokens.card), .radius = 22}, toolkit::EdgeInsets{},
        toolkit::ConstrainedBox::sized(
            44, 44,
            std::make_shared<toolkit::Align>(std::make_shared<lumiq::GlyphIcon>(
                xbCloudOffGlyph(),
                lumiq::GlyphIconOptions{.size = 22, .color = kXbUrgentAccent}))));
    toolkit::FlexOptions texts = placeholderColumn();
    ComponentPtr message =
        toolkit::Flex::column({std::make_shared<toolkit::Text>(QStringLiteral("账号信息加载失败"),
                                                               xbTextStyle(15.5, 700, tokens.text)),
                               placeholderGap(4),
                               std::make_shared<toolkit::Text>(
                                   QStringLiteral("请检查网络后重试，期间不影响连接与节点使用"),
                                   xbTextStyle(12.5, 400, tokens.textMuted))},
                              texts);
    // The handler is passed on as it is, so what a reload does, and what replaces this card
    // meanwhile, is up to the owner.
    ComponentPtr retry = std::make_shared<lumiq::OutlinedButton>(
        lumiq::LabelButtonOptions{.icon = std::make_shared<lumiq::GlyphIcon>(
                                      xbRefreshGlyph(), lumiq::GlyphIconOptions{.size = 18}),
                                  .onPressed = m_onRetry},
        std::make_shared<toolkit::Text>(QStringLiteral("重新加载")));
    toolkit::FlexOptions centred;
    centred.crossAxisAlignment = toolkit::CrossAxisAlignment::Center;
    // Just a lower bound: a message that wraps onto more lines makes the card taller instead of
    // being cut off.
    toolkit::BoxConstraints atLeast;
    atLeast.minHeight = kMinHeight;
    // The message is expanded, so it wraps within the width left by the badge and the gap of 14.
    // Align keeps the button at its natural width on the right, where the stretching column would
    // otherwise widen it.
    return std::make_shared<XbCard>(std::make_shared<toolkit::ConstrainedBox>(
        atLeast, toolkit::Flex::column(
                     {toolkit::Flex::row({badge, toolkit::ConstrainedBox::sized(14, std::nullopt),
                                          toolkit::Flexible::expanded(message)},
                                         centred),
                      placeholderGap(12),
                      std::make_shared<toolkit::Align>(retry, toolkit::Alignment::centerRight)},
                     placeholderColumn())));
}

ComponentPtr XbMineAccountSkeleton::build(toolkit::BuildContext&) const
{
    // One bar of the skeleton and the space below it. The first three values go to XbSkeletonBar,
    // and `gapAfter` is used up here.
    struct Bar {
        double width;
        double height;
        double radius;
        double gapAfter;
    };
    // The bars add up to a height of 73 and the gaps to 40, so with the padding of 20 above and
    // below the content comes to 153. Changing a row changes that height.
    static constexpr Bar kBars[] = {
        {0.55, 15, 8, 11}, {0.46, 22, 8, 11}, {1.0, 10, 6, 11}, {0.68, 13, 8, 7}, {0.62, 13, 8, 0}};
    std::vector<ComponentPtr> bars;
    for (const Bar& bar : kBars) {
        bars.push_back(std::make_shared<XbSkeletonBar>(bar.width, bar.height, bar.radius));
        // The last bar has a gap of 0 and adds no child, so the card ends with its padding alone.
        if (bar.gapAfter > 0)
            bars.push_back(placeholderGap(bar.gapAfter));
    }
    // The disabled actions stand 12 below the card, outside its surface.
    return toolkit::Flex::column(
        {std::make_shared<XbCard>(toolkit::Flex::column(std::move(bars), placeholderColumn()),
                                  toolkit::EdgeInsets::all(20)),
         placeholderGap(12), std::make_shared<XbMineDisabledPlanActions>()},
        placeholderColumn());
}

} // namespace xbpanel
