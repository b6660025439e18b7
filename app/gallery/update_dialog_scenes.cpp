/*
 * Lays out update dialog cards in chosen phases, side by side on a dimmed ground. Each scene
 * starts from one shared offer, changes the fields that set its phase apart, and hands the looks
 * to a common row builder. No download or update service runs: progress, errors and browser state
 * are plain values written into the looks, and the buttons have empty handlers.
 */
#include "app/gallery/update_dialog_scenes.h"

#include "app/xboard/services/update/xb_apk_downloader.h"
#include "app/xboard/widgets/xb_brand_color.h"
#include "app/xboard/widgets/xb_brand_theme.h"
#include "app/xboard/widgets/xb_surface.h"
#include "app/xboard/widgets/xb_update_dialog_view.h"

#include "toolkit/rendering/box_constraints.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"

namespace ui::gallery {
namespace {

using toolkit::ComponentPtr;

// Three cards and their two gaps take 3 * 380 + 2 * 24 = 1188, which fits the 1280 of
// kUpdateDialogWideSize; a fourth would not.
constexpr double kUpdateSceneCardWidth = 380;

// Returns a fresh value on each call, so a scene can change its copy without affecting the other
// cards.
xbpanel::XbUpdateDialogLook updateSceneOffer()
{
    xbpanel::XbUpdateDialogLook look;
    look.versionName = "2.4.0";
    look.changelog = "· 新增智能线路选择 🚀\n· 修复部分节点无法连接的问题\n· 优化启动速度与内存占用";
    return look;
}

// Dialog cards side by side over the dimmed panel page.
ComponentPtr updateSceneRow(std::vector<xbpanel::XbUpdateDialogLook> looks)
{
    // The looks are taken by value, which lets the loop move each one into its view. The width is
    // fixed while std::nullopt leaves the height open, so cards with different content can differ
    // in height.
    std::vector<ComponentPtr> cards;
    for (xbpanel::XbUpdateDialogLook& look : looks)
        cards.push_back(toolkit::ConstrainedBox::sized(
            kUpdateSceneCardWidth, std::nullopt,
            std::make_shared<xbpanel::XbUpdateDialogView>(
                std::move(look), xbpanel::XbUpdateDialogActions{.later = [] {},
                                                                .update = [] {},
                                                                .browser = [] {},
                                                                .reopen = [] {},
                                                                .next = [] {}})));
    toolkit::FlexOptions row;
    row.mainAxisAlignment = toolkit::MainAxisAlignment::Center;
    row.crossAxisAlignment = toolkit::CrossAxisAlignment::Center;
    row.spacing = 24;
    // The fill is black with alpha 0x8A, 138 of 255 or about 54 %, so it darkens what lies behind
    // it without hiding it.
    return std::make_shared<xbpanel::XbBrandTheme>(
        xbpanel::xbBrandColorFromArgb(0xFF2563EB),
        xbpanel::xbSurface(
            {.fill = toolkit::Color(0x8A000000)}, toolkit::EdgeInsets{},
            std::make_shared<toolkit::Align>(toolkit::Flex::row(std::move(cards), row))));
}

} // namespace

ComponentPtr updateDialogScene()
{
    // This card differs from the plain offer in two ways: the update is forced, and the changelog
    // is empty, which shows the layout without release notes.
    xbpanel::XbUpdateDialogLook forced = updateSceneOffer();
    forced.force = true;
    forced.changelog.clear();
    xbpanel::XbUpdateDialogLook selecting = updateSceneOffer();
    selecting.phase = xbpanel::XbUpdatePhase::selecting;
    selecting.busy = true;
    return updateSceneRow({updateSceneOffer(), forced, selecting});
}

ComponentPtr updateDialogProgressScene()
{
    xbpanel::XbUpdateDialogLook downloading = updateSceneOffer();
    downloading.phase = xbpanel::XbUpdatePhase::downloading;
    downloading.busy = true;
    downloading.total = 48LL << 20;
    // The division truncates: 50331648 * 37 / 100 gives 18622709, a little under 37 %. Adding one
    // byte lifts the ratio just above 0.37, so a percentage that is rounded down still reads 37
    // and not 36.
    downloading.received = downloading.total * 37 / 100 + 1;
    // The cast comes before the division; dividing the two integers would give 0.
    downloading.progress = static_cast<double>(downloading.received) / downloading.total;
    xbpanel::XbUpdateDialogLook failed = updateSceneOffer();
    failed.phase = xbpanel::XbUpdatePhase::failed;
    // The text comes from the downloader's own message function, so the card follows any change of
    // wording there.
    failed.error = xbpanel::downloadResultMessage(xbpanel::DownloadResult::digestMismatch);
    xbpanel::XbUpdateDialogLook browser = updateSceneOffer();
    browser.phase = xbpanel::XbUpdatePhase::browser;
    browser.browserSourceCount = 3;
    // Whether counted from 0 or from 1, index 1 of 3 leaves another source to switch to, which
    // matches the status text.
    browser.browserIndex = 1;
    browser.browserHost = QStringLiteral("dl-sg.example.com");
    browser.browserStatus = QStringLiteral("已交给浏览器；若下载失败，可换一条线路");
    return updateSceneRow({downloading, failed, browser});
}

ComponentPtr updateDialogNarrowScene()
{
    return updateSceneRow({updateSceneOffer()});
}

} // namespace ui::gallery
