/*
 * Lays out the panel's shared widgets in fixed states for the gallery: the async page body,
 * skeletons, spinners, the page frame, toasts and confirmations. Small helpers build one widget
 * each from a few flags, rowOf and columnOf arrange them, and branded puts the result under the
 * brand theme. The theme has to enclose the widgets, since the page body reads its text colour
 * from the context when it is built. Callbacks are empty, so the scenes keep no state and hold
 * still when pressed.
 */
#include "app/gallery/panel_kit_scenes.h"

#include "app/gallery/panel_scene_cell.h"

#include "app/xboard/widgets/xb_async_view.h"
#include "app/xboard/widgets/xb_bottom_action_bar.h"
#include "app/xboard/widgets/xb_brand_color.h"
#include "app/xboard/widgets/xb_brand_scaffold.h"
#include "app/xboard/widgets/xb_brand_theme.h"
#include "app/xboard/widgets/xb_center_toast.h"
#include "app/xboard/widgets/xb_confirm_dialog.h"
#include "app/xboard/widgets/xb_feedback_glyphs.h"
#include "app/xboard/widgets/xb_skeleton.h"
#include "app/xboard/widgets/xb_spinner.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "lumiq_ui/kit/view_scope.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/stateless_component.h"
#include "toolkit/widgets/text_components.h"

#include <stdexcept>

namespace ui::gallery {
namespace {

using toolkit::ComponentPtr;

// Built on the first call and kept, so the reference stays valid for the rest of the run. The
// theme and the spinners, which take their colour as an argument, both read it here and change
// together.
const toolkit::Color& panelBrand()
{
    static const toolkit::Color brand = xbpanel::xbBrandColorFromArgb(0xFFD92E1A);
    return brand;
}

ComponentPtr branded(ComponentPtr child)
{
    return std::make_shared<xbpanel::XbBrandTheme>(panelBrand(), std::move(child));
}

ComponentPtr cell(QString label, ComponentPtr child)
{
    return panelSceneCell(std::move(label), std::move(child));
}

// The parts that all body states share; body fills in the state. The builder asks for the text
// colour through the context it is given, so it follows the theme around the view and not one
// fixed here.
xbpanel::XbAsyncViewOptions bodyOptions()
{
    return {.onRetry = [] {},
            .builder = [](toolkit::BuildContext& context) -> ComponentPtr {
                toolkit::TextStyle style;
                style.color = xbpanel::XbTokens::of(context).text;
                return std::make_shared<toolkit::Padding>(
                    toolkit::EdgeInsets::all(16),
                    std::make_shared<toolkit::Text>(QStringLiteral("套餐内容已加载"), style));
            },
            .errorText = QStringLiteral("加载失败，请稍后重试")};
}

// The flags are passed on as they are, and XbAsyncView decides which of them wins. The retrying
// cell sets all three, the case of a new load running while the last error is still held; with all
// three false the loaded content shows. A skeleton is a form of loading, so its cells set loading
// too.
ComponentPtr body(bool loading, bool retrying, bool failed,
                  std::optional<xbpanel::XbSkeletonKind> skeleton = std::nullopt)
{
    xbpanel::XbAsyncViewOptions options = bodyOptions();
    options.loading = loading;
    options.retrying = retrying;
    // loadError is left unset unless the body failed; its presence is what marks the error state.
    if (failed)
        options.loadError = std::make_shared<std::runtime_error>("offline");
    options.skeleton = skeleton;
    return std::make_shared<xbpanel::XbAsyncView>(std::move(options));
}

// Takes no more width than its children need and aligns them at the top, so cells of different
// heights start on one line.
ComponentPtr rowOf(std::vector<ComponentPtr> children)
{
    return toolkit::Flex::row(std::move(children),
                              {.mainAxisSize = toolkit::MainAxisSize::Min,
                               .crossAxisAlignment = toolkit::CrossAxisAlignment::Start,
                               .spacing = 12});
}

// The spacing is a parameter because the feedback scene sets its toasts 14 apart and its
// confirmations 16 apart.
ComponentPtr columnOf(std::vector<ComponentPtr> children, double spacing = 12)
{
    return toolkit::Flex::column(std::move(children),
                                 {.direction = toolkit::Axis::Vertical,
                                  .mainAxisSize = toolkit::MainAxisSize::Min,
                                  .crossAxisAlignment = toolkit::CrossAxisAlignment::Start,
                                  .spacing = spacing});
}

// A loaded page in the panel's frame; busy changes the main button alone. Pass the scene's own
// size, because ViewScope tells the frame how large its window is. The test is strictly below 600,
// so the 600 wide scene passes false just as the 1280 wide one does.
ComponentPtr framePage(QSizeF size, bool busy)
{
    ComponentPtr page = std::make_shared<xbpanel::XbBrandScaffold>(xbpanel::XbBrandScaffoldOptions{
        .title = QStringLiteral("确认订单"),
        .body = body(false, false, false),
        .bottomBar = std::make_shared<xbpanel::XbBottomActionBar>(
            xbpanel::XbBottomActionBarOptions{.label = QStringLiteral("立即支付"),
                                              .onPressed = [] {},
                                              .loading = busy,
                                              .secondaryLabel = QStringLiteral("返回")})});
    // The frame fills the scene's window, whose size chooses its content width.
    return std::make_shared<lumiq::ViewScope>(size, size.width() < 600, QSizeF(),
                                              branded(std::move(page)));
}

} // namespace

// The first row shows the four body states, the second the three skeletons and the spinners. The
// first spinner takes the warning accent, the other two the brand colour.
ComponentPtr panelKitScene()
{
    using Kind = xbpanel::XbSkeletonKind;
    return branded(columnOf({
        rowOf({cell(QStringLiteral("retrying"), body(true, true, true)),
               cell(QStringLiteral("loading"), body(true, false, false)),
               cell(QStringLiteral("data"), body(false, false, false)),
               cell(QStringLiteral("error"), body(false, false, true))}),
        rowOf({cell(QStringLiteral("skeleton list"), body(true, false, false, Kind::List)),
               cell(QStringLiteral("skeleton detail"), body(true, false, false, Kind::Detail)),
               cell(QStringLiteral("skeleton invite"), body(true, false, false, Kind::Invite)),
               cell(QStringLiteral("spinner"),
                    std::make_shared<toolkit::Align>(rowOf(
                        {std::make_shared<xbpanel::XbSpinner>(xbpanel::kXbWarningAccent, 14, 2.2),
                         std::make_shared<xbpanel::XbSpinner>(panelBrand(), 28, 3),
                         std::make_shared<xbpanel::XbSpinner>(panelBrand(), 44, 4)})))}),
    }));
}

ComponentPtr panelFrameWideScene()
{
    return framePage(kPanelFrameWideSceneSize, false);
}

ComponentPtr panelFrameNarrowScene()
{
    return framePage(kPanelFrameNarrowSceneSize, true);
}

ComponentPtr panelFeedbackScene()
{
    using Tone = xbpanel::XbToastTone;
    // Puts the toast's view straight into the layout, with nothing to open it. The width is fixed
    // at 340 and the height follows the text. icon comes after title, so a toast with an icon and
    // no title passes {} for the title.
    const auto toast = [](Tone tone, QString message, std::optional<QString> title = {},
                          lumiq::GlyphPtr icon = {}) {
        return toolkit::ConstrainedBox::sized(
            340, std::nullopt,
            std::make_shared<xbpanel::XbToastView>(
                std::move(message), xbpanel::XbToastOptions{.icon = std::move(icon),
                                                            .title = std::move(title),
                                                            .tone = tone}));
    };
    // destructive picks the title and the confirm label along with the style: true asks to delete
    // an order, false to log out. The message is the same for both.
    const auto question = [](bool destructive, lumiq::GlyphPtr icon) {
        return toolkit::ConstrainedBox::sized(
            340, std::nullopt,
            std::make_shared<xbpanel::XbConfirmDialogContent>(xbpanel::XbConfirmDialogOptions{
                .confirmLabel = destructive ? QStringLiteral("删除") : QStringLiteral("确定"),
                .message = QStringLiteral("此操作会立即生效，确定要继续吗？"),
                .title = destructive ? QStringLiteral("删除订单") : QStringLiteral("退出登录"),
                .destructive = destructive,
                .icon = std::move(icon)}));
    };
    // Three columns of 340 with two gaps of 12 take 1044 of the scene's 1100 width, so a fourth
    // column needs a wider scene.
    return branded(rowOf({
        columnOf(
            {toast(Tone::Warning, QStringLiteral("节点刚刷新过，请稍后再试")),
             toast(Tone::Info, QStringLiteral("正在为你准备线路"), {}, xbpanel::xbHourglassGlyph()),
             toast(Tone::Success, QStringLiteral("已复制邀请码")),
             toast(Tone::Error, QStringLiteral("支付失败，请重试")),
             toast(Tone::Neutral, QStringLiteral("暂无新的公告")),
             toast(Tone::Success, QStringLiteral("套餐已生效，可以开始使用了"),
                   QStringLiteral("支付成功"))},
            14),
        question(false, nullptr),
        columnOf(
            {question(true, xbpanel::xbWarningGlyph()), question(false, xbpanel::xbInfoGlyph())},
            16),
    }));
}

} // namespace ui::gallery
