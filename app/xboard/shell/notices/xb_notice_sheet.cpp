#include "app/xboard/shell/notices/xb_notice_sheet.h"

#include "app/xboard/providers/panel_holders.h"
#include "app/xboard/shell/sheets/xb_sheet_presenter.h"
#include "app/xboard/widgets/panel_links.h"
#include "app/xboard/widgets/panel_text.h"
#include "app/xboard/widgets/xb_emoji_text.h"
#include "app/xboard/widgets/xb_html_view.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "lumiq_ui/controls/button_style.h"
#include "lumiq_ui/controls/common_button.h"

#include "reactive/container.h"
#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/rendering/box_constraints.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/single_child_scroll_view.h"
#include "toolkit/widgets/text_components.h"

namespace xbpanel {
namespace {

constexpr double kNoticeButtonHeight = 46;

toolkit::FlexOptions noticeColumn()
{
    toolkit::FlexOptions column;
    column.direction = toolkit::Axis::Vertical;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    return column;
}

} // namespace

toolkit::ComponentPtr XbNoticeItem::build(toolkit::BuildContext& context) const
{
    const XbTokens& tokens = XbTokens::of(context);
    toolkit::TextStyle titleStyle;
    titleStyle.fontSize = 15;
    titleStyle.fontWeight = 700;
    titleStyle.color = tokens.text;
    toolkit::TextStyle dateStyle;
    dateStyle.fontSize = 11;
    dateStyle.color = tokens.textMuted;
    toolkit::FlexOptions head;
    head.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
    const toolkit::ComponentPtr title = toolkit::Flex::row(
        {toolkit::Flexible::expanded(std::make_shared<XbEmojiText>(
             QString::fromStdString(m_notice.title), XbEmojiTextOptions{.style = titleStyle})),
         toolkit::ConstrainedBox::sized(12, std::nullopt),
         std::make_shared<toolkit::Text>(QString::fromStdString(formatXbDate(m_notice.createdAt)),
                                         dateStyle)},
        head);

    XbHtmlViewOptions html;
    html.rules = {
        {QStringLiteral("body"), QStringLiteral("margin: 0; padding: 0; color: ") +
                                     tokens.text.toQColor().name() + QLatin1Char(';')},
        {QStringLiteral(".xbemoji"),
         QStringLiteral("font-family: ") + QString::fromUtf8(kXbEmojiFamily) + QLatin1Char(';')}};
    html.onLinkTap = [base = m_linkBase, open = m_openLink](const QString& address) {
        openPanelLink(address, base, open);
    };
    html.style.color = tokens.text;
    const QString content = wrapEmoji(cleanNoticeHtml(QString::fromStdString(m_notice.content)));
    return toolkit::Flex::column({title, toolkit::ConstrainedBox::sized(std::nullopt, 8),
                                  std::make_shared<XbHtmlView>(content, std::move(html))},
                                 noticeColumn());
}

toolkit::ComponentPtr XbNoticeSheetContent::build(toolkit::BuildContext& context) const
{
    const XbTokens& tokens = XbTokens::of(context);
    toolkit::TextStyle titleStyle;
    titleStyle.fontSize = 20;
    titleStyle.fontWeight = 700;
    titleStyle.color = tokens.text;
    toolkit::TextOptions centred;
    centred.align = toolkit::TextAlign::Center;

    std::vector<toolkit::ComponentPtr> notices;
    for (const XbNotice& notice : m_notices) {
        if (!notices.empty())
            notices.push_back(std::make_shared<toolkit::Padding>(
                toolkit::EdgeInsets{0, 14, 0, 14},
                std::make_shared<toolkit::DecoratedBox>(
                    toolkit::ShapeDecoration{tokens.divider, {}, {}, {}},
                    toolkit::ConstrainedBox::sized(std::nullopt, 1))));
        notices.push_back(std::make_shared<XbNoticeItem>(notice, m_linkBase, m_openLink));
    }

    toolkit::NavigatorState* navigator = toolkit::Navigator::of(context);
    lumiq::ButtonStyle style;
    style.fixedSize = QSizeF(toolkit::kInfinity, kNoticeButtonHeight);
    style.minimumSize = QSizeF(0, kNoticeButtonHeight);
    style.shape =
        std::make_shared<toolkit::RoundedRectangleBorder>(toolkit::BorderRadius::circular(16));
    const toolkit::ComponentPtr done = std::make_shared<lumiq::FilledButton>(
        lumiq::LabelButtonOptions{.onPressed =
                                      [navigator] {
                                          if (navigator)
                                              navigator->pop();
                                      },
                                  .style = std::make_shared<const lumiq::ButtonStyle>(style)},
        std::make_shared<toolkit::Text>(QStringLiteral("我知道了")));

    // The sheet scrolls as a whole, so that it fits its content below its height limit.
    return std::make_shared<toolkit::SingleChildScrollView>(
        toolkit::ScrollableOptions{},
        toolkit::Flex::column(
            {std::make_shared<toolkit::Text>(QStringLiteral("公告"), titleStyle, centred),
             toolkit::ConstrainedBox::sized(std::nullopt, 16),
             toolkit::Flex::column(std::move(notices), noticeColumn()),
             toolkit::ConstrainedBox::sized(std::nullopt, 20), done},
            noticeColumn()),
        toolkit::EdgeInsets{20, 8, 20, 20});
}

QCoro::Task<void> showXbNoticeSheet(toolkit::BuildContext& context, reactive::Container& container,
                                    std::vector<XbNotice> notices,
                                    presentation::LinkOpener openLink)
{
    const std::string api = container.read(apiEndpointProvider);
    std::optional<QString> base;
    if (!api.empty())
        base = QString::fromStdString(api);
    QCoro::Task<toolkit::RouteResult> shown =
        showXbSheet(context,
                    [notices = std::move(notices), base, openLink = std::move(openLink)](
                        toolkit::BuildContext&) -> toolkit::ComponentPtr {
                        return std::make_shared<XbNoticeSheetContent>(notices, base, openLink);
                    });
    (void)co_await std::move(shown);
}

} // namespace xbpanel
