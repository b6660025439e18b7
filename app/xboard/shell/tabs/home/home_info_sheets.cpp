/*
 * Opens the Home tab's two explanatory sheets. Both public functions supply only fixed texts and
 * glyphs; a shared helper wraps them in an XbInfoSheet, hands that to showXbSheet and leaves the
 * resulting task to run under spawn, so a tap handler can call them as plain functions.
 */
#include "app/xboard/shell/tabs/home/home_info_sheets.h"

#include "app/xboard/shell/sheets/xb_sheet_presenter.h"
#include "app/xboard/shell/tabs/home/home_glyphs.h"
#include "app/xboard/widgets/xb_info_sheet.h"

#include "reactive/spawn.h"

namespace xbpanel {
namespace {

// The texts come by value and move into the builder, which must own them because it can run after
// this function has returned.
void showInfoSheet(toolkit::BuildContext& context, QString title, QString subtitle,
                   std::vector<XbInfoItem> items)
{
    auto shown =
        showXbSheet(context,
                    [title = std::move(title), subtitle = std::move(subtitle),
                     items = std::move(items)](toolkit::BuildContext&) -> toolkit::ComponentPtr {
                        // Copies out of the captures, so a repeated build gives the same sheet.
                        return std::make_shared<XbInfoSheet>(title, subtitle, items);
                    });
    reactive::spawn(std::move(shown), "home info sheet");
}

} // namespace

void showProxyModeSheet(toolkit::BuildContext& context)
{
    showInfoSheet(
        context, QStringLiteral("代理模式说明"), QStringLiteral("两种模式按需切换"),
        {{homeBoltGlyph(), QStringLiteral("智能模式"),
          QStringLiteral("国内网站与 App 直连、不绕路，访问更快更省流量；海外网站与 App 自动走 VPN "
                         "加密。绝大多数人用这个就好。")},
         {homeGlobeGlyph(), QStringLiteral("全局模式"),
          QStringLiteral("所有流量（含国内）都走 VPN 加密。国内访问会因此绕远、变慢，仅在需要全程加"
                         "密或排查网络问题时临时开启。")}});
}

void showTakeoverSheet(toolkit::BuildContext& context)
{
    // The items follow the order and glyphs of the switches in HomeTakeoverOptions; keep the two
    // in step.
    showInfoSheet(
        context, QStringLiteral("网络接管方式说明"),
        QStringLiteral("两种方式可同时开启，互补接管流量"),
        {{homeShuffleGlyph(), QStringLiteral("系统代理"),
          QStringLiteral("为操作系统设置代理。浏览器等「遵循系统代理」的应用会走加密；不遵循代理的"
                         "应用不受影响。无需管理员权限。日常推荐。")},
         {homeLanGlyph(), QStringLiteral("虚拟网卡 (TUN)"),
          QStringLiteral("创建虚拟网卡，在系统底层接管全部流量，兜底那些不遵循代理设置的应用。需要"
                         "管理员 / Root 权限。")}});
}

} // namespace xbpanel
