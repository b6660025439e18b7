/*
 * Composes one still picture: the notice pills on a page background at the left, and the notice
 * sheet over a dimmed area at the right. Both sides sit under one XbBrandTheme, and the two small
 * components defined here look up their colours from a context below that theme. The notices are
 * fixed values and the pill callbacks do nothing, so the scene needs no provider and no driving.
 */
#include "app/gallery/notice_scenes.h"

#include "app/xboard/shell/notices/xb_notice_pill.h"
#include "app/xboard/shell/notices/xb_notice_sheet.h"
#include "app/xboard/shell/sheets/xb_sheet_presenter.h"
#include "app/xboard/widgets/xb_brand_color.h"
#include "app/xboard/widgets/xb_brand_theme.h"
#include "app/xboard/widgets/xb_surface.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/stateless_component.h"

#include <QDateTime>

namespace ui::gallery {
namespace {

using toolkit::ComponentPtr;

// The sheet as the presenter draws it from 600 wide.
class NoticeSceneCard final : public toolkit::StatelessComponent {
public:
    explicit NoticeSceneCard(ComponentPtr sheet) : m_sheet(std::move(sheet)) {}
    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) const override
    {
        // The width is fixed and the height left open with nullopt, so the content decides how
        // tall the card gets. The top inset lies inside the filled surface, which keeps the gap
        // above the sheet in the sheet's own colour.
        return toolkit::ConstrainedBox::sized(
            xbpanel::kXbSheetDialogMaxWidth, std::nullopt,
            xbpanel::xbSurface({.fill = xbpanel::xbSheetTokens(context).sheet,
                                .radius = xbpanel::kXbSheetDialogRadius},
                               toolkit::EdgeInsets{0, xbpanel::kXbSheetDialogTopGap, 0, 0},
                               m_sheet));
    }

private:
    ComponentPtr m_sheet;
};

// The page background of the tokens in force, with the child centred on it.
class NoticeScenePage final : public toolkit::StatelessComponent {
public:
    explicit NoticeScenePage(ComponentPtr child) : m_child(std::move(child)) {}
    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) const override
    {
        // The fill is read from the context at build time, not passed in, so the page follows the
        // tokens that apply where it is placed.
        return xbpanel::xbSurface({.fill = xbpanel::XbTokens::of(context).background},
                                  toolkit::EdgeInsets{}, std::make_shared<toolkit::Align>(m_child));
    }

private:
    ComponentPtr m_child;
};

// updatedAtSeconds reuses id, which gives each notice a small distinct value unrelated to
// createdAt.
xbpanel::XbNotice noticeSceneNotice(long long id, const char* title, const char* content,
                                    QDateTime createdAt)
{
    xbpanel::XbNotice notice;
    notice.id = id;
    notice.title = title;
    notice.content = content;
    notice.createdAt = std::move(createdAt);
    notice.updatedAtSeconds = id;
    return notice;
}

std::vector<xbpanel::XbNotice> noticeSceneNotices()
{
    // Both dates derive from this day: the first notice is from 18 June 2026 at 10:00, the second
    // from three days earlier, 15 June at 09:30, so the newer one stands first.
    const QDate day(2026, 6, 18);
    return {
        noticeSceneNotice(
            1, "🎉 端午节活动",
            "<p>端午期间全部套餐 <b>八折</b>，详情见 <a href=\"/plan\">套餐页</a>。</p>",
            QDateTime(day, QTime(10, 0))),
        noticeSceneNotice(2, "新加坡节点维护通知",
                          "<p>6 月 20 日凌晨 2:00 至 4:00 维护新加坡节点，期间请切换其他线路。</p>",
                          QDateTime(day.addDays(-3), QTime(9, 30)))};
}

} // namespace

// The pills on the page they sit on, beside the sheet over its scrim.
ComponentPtr noticesScene()
{
    toolkit::FlexOptions pills;
    pills.direction = toolkit::Axis::Vertical;
    pills.mainAxisAlignment = toolkit::MainAxisAlignment::Center;
    pills.spacing = 20;
    const ComponentPtr pillColumn = toolkit::Flex::column(
        {std::make_shared<xbpanel::XbNoticePillFace>(xbpanel::XbNoticePillForm::Large, [] {}),
         std::make_shared<xbpanel::XbNoticePillFace>(xbpanel::XbNoticePillForm::Compact, [] {})},
        pills);
    const ComponentPtr sheet =
        std::make_shared<NoticeSceneCard>(std::make_shared<xbpanel::XbNoticeSheetContent>(
            noticeSceneNotices(), QStringLiteral("https://panel.example")));
    // The theme has to wrap the whole row, since NoticeScenePage and NoticeSceneCard both read
    // tokens from their context. The left side takes 360 and the expanded side the rest, 920 at
    // the scene's width of 1280.
    return std::make_shared<xbpanel::XbBrandTheme>(
        xbpanel::xbBrandColorFromArgb(0xFF2563EB),
        toolkit::Flex::row({toolkit::ConstrainedBox::sized(
                                360, std::nullopt, std::make_shared<NoticeScenePage>(pillColumn)),
                            toolkit::Flexible::expanded(xbpanel::xbSurface(
                                {.fill = toolkit::Color(0x8A000000)}, toolkit::EdgeInsets{},
                                std::make_shared<toolkit::Align>(sheet)))}));
}

} // namespace ui::gallery
