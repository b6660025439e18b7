/*
 * Lays out the settings as three labelled cards in one scrolling column and opens core pages from
 * their rows. Two constant tables describe the rows, and build() turns each into a card whose tap
 * handlers create the view and pass it to the page adapter. The width of the window decides the
 * row size, and the form decides whether the column goes into a page frame or onto a bare surface
 * below an optional header.
 */
#include "app/xboard/pages/settings/xb_settings_page.h"

#include "app/xboard/pages/settings/settings_glyphs.h"
#include "app/xboard/pages/settings/xb_crash_report_row.h"
#include "app/xboard/pages/settings/xb_native_page_adapter.h"
#include "app/xboard/pages/settings/xb_native_pages.h"
#include "app/xboard/widgets/xb_brand_scaffold.h"
#include "app/xboard/widgets/xb_cards.h"
#include "app/xboard/widgets/xb_list_row.h"
#include "app/xboard/widgets/xb_surface.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "reactive/container.h"
#include "reactive/spawn.h"

#include "toolkit/rendering/box_constraints.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/single_child_scroll_view.h"

namespace xbpanel {
namespace {

using toolkit::ComponentPtr;

constexpr double kGroupGap = 12;

// The icon is kept as a function, so the tables need no glyph when they are initialised; it is
// called when the row is built. The texts are UTF-8 and are decoded at the same point.
struct NativeRow {
    const lumiq::GlyphPtr& (*icon)();
    const char* title;
    const char* subtitle;
    XbNativePage page;
};

const NativeRow kMoreRows[] = {
    {xbRequestsGlyph, "请求", "查看最近请求记录", XbNativePage::RecentRequests},
    {xbConnectionsGlyph, "连接", "查看当前连接数据", XbNativePage::LiveConnections},
    {xbResourcesGlyph, "资源", "外部资源相关信息", XbNativePage::Resources},
};

const NativeRow kSettingRows[] = {
    {xbThemeGlyph, "主题", "设置深色模式，调整色彩", XbNativePage::Theme},
    {xbBackupGlyph, "备份与恢复", "通过 WebDAV 或文件同步数据", XbNativePage::Backup},
    {xbGeneralGlyph, "通用设置", "启动、连接及应用设置", XbNativePage::General},
    {xbAdvancedGlyph, "进阶配置", "提供多样化配置", XbNativePage::Advanced},
};

// Waits for the page to close and drops its result, giving spawn a task without a value. The task
// is taken by value, so this coroutine owns it while it waits.
QCoro::Task<void> nativePageClosed(QCoro::Task<toolkit::RouteResult> closed)
{
    (void)co_await closed;
}

} // namespace

ComponentPtr XbSettingsPage::build(toolkit::BuildContext& context) const
{
    // The limit itself counts as spacious: a width of 600 gives large rows, 599 does not.
    const bool spacious = toolkit::MediaScope::sizeOf(context).width() >= kSpaciousFrom;
    reactive::Container& panel = m_container;
    // Generic because the two tables have different lengths, three and four rows, and so are
    // different array types.
    const auto rowsOf = [&context, &panel, spacious](const auto& table) {
        std::vector<ComponentPtr> rows;
        for (const NativeRow& row : table) {
            // Copied so that the tap handler holds the value itself and not a reference to the
            // loop's row.
            const XbNativePage page = row.page;
            rows.push_back(std::make_shared<XbListRow>(
                row.icon(), QString::fromUtf8(row.title),
                XbListRowOptions{.subtitle = QString::fromUtf8(row.subtitle),
                                 .onTap =
                                     [&context, &panel, page] {
                                         // The view is made at the tap, not with the row, so
                                         // building the settings page creates none of the core
                                         // pages.
                                         ComponentPtr view = xbNativePageView(page, panel, context);
                                         reactive::spawn(nativePageClosed(
                                                             panel.read(xbNativePageAdapterProvider)
                                                                 .open(context, std::move(view))),
                                                         "panel native page");
                                     },
                                 .showChevron = true,
                                 .spacious = spacious}));
        }
        return std::make_shared<XbListCard>(std::move(rows));
    };

    toolkit::FlexOptions column;
    column.direction = toolkit::Axis::Vertical;
    // The column takes only the height of its groups, as it sits in a scroll view and has no fixed
    // height to fill.
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    std::vector<ComponentPtr> groups{
        std::make_shared<XbGroupLabel>(QStringLiteral("更多")),
        rowsOf(kMoreRows),
        toolkit::ConstrainedBox::sized(std::nullopt, kGroupGap),
        std::make_shared<XbGroupLabel>(QStringLiteral("设置")),
        rowsOf(kSettingRows),
        toolkit::ConstrainedBox::sized(std::nullopt, kGroupGap),
        std::make_shared<XbGroupLabel>(QStringLiteral("隐私")),
        std::make_shared<XbListCard>(
            std::vector<ComponentPtr>{std::make_shared<XbCrashReportRow>(m_container, spacious)}),
    };
    // Caps the column at kMaxWidth; in a wider space it stays 720 wide and the Align keeps it
    // centred at the top.
    toolkit::BoxConstraints limit;
    limit.maxWidth = kMaxWidth;
    ComponentPtr content = std::make_shared<toolkit::SingleChildScrollView>(
        toolkit::ScrollableOptions{},
        std::make_shared<toolkit::Align>(
            std::make_shared<toolkit::ConstrainedBox>(
                limit, toolkit::Flex::column(std::move(groups), column)),
            toolkit::Alignment::topCenter),
        toolkit::EdgeInsets{16, 8, 16, 24});

    // The pushed form ignores m_header. `content` is moved into exactly one of the two forms,
    // since this branch returns.
    if (m_form == XbSettingsForm::Pushed)
        return std::make_shared<XbBrandScaffold>(
            XbBrandScaffoldOptions{.title = QStringLiteral("设置"), .body = std::move(content)});
    toolkit::FlexOptions frame;
    frame.direction = toolkit::Axis::Vertical;
    frame.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    std::vector<ComponentPtr> parts;
    if (m_header)
        parts.push_back(m_header);
    // Expanded so that the scroll view gets the height the header leaves and scrolls inside it,
    // while the header stays in place.
    parts.push_back(toolkit::Flexible::expanded(std::move(content)));
    return xbSurface({.fill = XbTokens::of(context).background}, toolkit::EdgeInsets{},
                     toolkit::Flex::column(std::move(parts), frame));
}

} // namespace xbpanel
