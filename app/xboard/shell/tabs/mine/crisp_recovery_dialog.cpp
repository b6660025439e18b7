/*
 * Words a support chat failure for the user, offers the ways on in a dialog card and returns the
 * choice to the caller. showCrispRecoveryDialog opens the card; a button pops the route with a
 * CrispRecovery wrapped in std::any, or with an empty one for cancel. chosenBy awaits that route
 * result and turns it back into an optional. The type put into the std::any and the type chosenBy
 * casts to must stay the same, or a choice would arrive as none.
 */
#include "app/xboard/shell/tabs/mine/crisp_recovery_dialog.h"

#include "app/xboard/widgets/xb_brand_color.h"
#include "app/xboard/widgets/xb_dialog.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "lumiq_ui/controls/button_style.h"
#include "lumiq_ui/controls/common_button.h"

#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/text_components.h"
#include "toolkit/widgets/wrap.h"

#include <any>

namespace xbpanel {
namespace {

using toolkit::ComponentPtr;

// Takes the task by value, so that the coroutine's own frame keeps it alive while it waits.
QCoro::Task<std::optional<CrispRecovery>> chosenBy(QCoro::Task<toolkit::RouteResult> shown)
{
    const toolkit::RouteResult result = co_await std::move(shown);
    // The pointer form of any_cast gives null on an empty or differently typed value instead of
    // throwing. A missing result, the empty value of cancel and a foreign type therefore all end
    // as nullopt. The pointer refers into `result`, so the choice is copied out before that goes.
    const CrispRecovery* choice = result ? std::any_cast<CrispRecovery>(&*result) : nullptr;
    co_return choice ? std::optional(*choice) : std::nullopt;
}

} // namespace

QString crispFailureMessage(CrispChatFailure failure)
{
    // There is no default label, so a compiler that warns about unhandled enumerators can point to
    // one added later. At run time such a value gets the general sentence at the end.
    switch (failure) {
    case CrispChatFailure::webView2Unavailable:
        return QStringLiteral("在线客服需要 Microsoft Edge WebView2 "
                              "Runtime。可以安装运行组件后重试，或直接使用浏览器。");
    case CrispChatFailure::webViewUnavailable:
        return QStringLiteral("当前系统的客服组件不可用，请检查应用安装是否完整");
    case CrispChatFailure::profileUnavailable:
        return QStringLiteral("客服数据无法保存，请检查应用的存储权限或可用空间后重试");
    case CrispChatFailure::startupFailed:
        return QStringLiteral("客服窗口无法启动，请重试");
    case CrispChatFailure::startupTimeout:
        return QStringLiteral("客服启动时间较长，请稍后重试");
    case CrispChatFailure::sessionNotReady:
        return QStringLiteral("客服加载失败，请检查网络后重试");
    case CrispChatFailure::sessionDataFailed:
        return QStringLiteral("客服账号资料未能同步，请稍后重新打开客服");
    case CrispChatFailure::resetFailed:
        return QStringLiteral("客服会话未能重置，请重新打开应用后再试");
    case CrispChatFailure::closeFailed:
        return QStringLiteral("上一次客服窗口未能关闭，请关闭窗口后重试");
    // These three have no wording of their own and fall through to the general sentence.
    case CrispChatFailure::cancelled:
    case CrispChatFailure::notConfigured:
    case CrispChatFailure::windowClosed:
        break;
    }
    return QStringLiteral("客服暂时无法打开，请稍后再试");
}

ComponentPtr CrispRecoveryDialog::build(toolkit::BuildContext& context) const
{
    const XbTokens& tokens = XbTokens::of(context);
    const XbTypeRamp& ramp = XbTypeRamp::of(context);
    // Decides both the title and whether the download button appears; the wording of the reason
    // depends on the failure itself.
    const bool needsRuntime = m_failure == CrispChatFailure::webView2Unavailable;
    // The styles are copies of the ramp's entries, so the changes stay within this card.
    toolkit::TextStyle titleStyle = ramp.headlineSmall;
    titleStyle.fontSize = 18;
    titleStyle.letterSpacing = 0;
    toolkit::TextStyle messageStyle = ramp.bodyMedium;
    messageStyle.color = tokens.textMuted;
    messageStyle.height = 1.5;

    toolkit::NavigatorState* navigator = toolkit::Navigator::of(context);
    // Makes the tap handler for one choice. The handler holds the navigator and the choice by
    // value, because it runs long after build() and this lambda are gone. Without a navigator a
    // tap does nothing.
    const auto closeWith = [navigator](std::optional<CrispRecovery> choice) {
        return [navigator, choice] {
            if (!navigator)
                return;
            // The bare CrispRecovery goes into the std::any, not the optional around it, since
            // chosenBy casts to CrispRecovery exactly.
            navigator->pop(choice ? std::any(*choice) : std::any());
        };
    };
    // Capturing closeWith by reference is enough here: this lambda is called during build() only,
    // and the button keeps the handler that closeWith returned.
    const auto textButton = [&closeWith](QString label, std::optional<CrispRecovery> choice) {
        return std::make_shared<lumiq::TextButton>(
            lumiq::LabelButtonOptions{.onPressed = closeWith(choice)},
            std::make_shared<toolkit::Text>(std::move(label)));
    };
    // The buttons read cancel, download if the runtime is missing, browser, retry: four in that
    // case, three otherwise. Retry is the filled one and stands last.
    std::vector<ComponentPtr> actions{textButton(QStringLiteral("取消"), std::nullopt)};
    if (needsRuntime)
        actions.push_back(textButton(QStringLiteral("前往下载"), CrispRecovery::runtime));
    actions.push_back(textButton(QStringLiteral("浏览器打开"), CrispRecovery::browser));
    actions.push_back(std::make_shared<lumiq::FilledButton>(
        lumiq::LabelButtonOptions{.onPressed = closeWith(CrispRecovery::retry)},
        std::make_shared<toolkit::Text>(QStringLiteral("重试"))));

    // Buttons that do not fit on one line move to a further one, 4 below, instead of overflowing a
    // narrow card.
    toolkit::WrapOptions wrap;
    wrap.alignment = toolkit::WrapAlignment::End;
    wrap.spacing = 4;
    wrap.runSpacing = 4;
    wrap.crossAxisAlignment = toolkit::WrapCrossAlignment::Center;
    const QString title = needsRuntime ? QStringLiteral("需要安装客服运行组件")
                                       : QStringLiteral("在线客服暂时不可用");
    // The reason comes first; the note about the browser follows after a blank line for every
    // failure.
    const QString message =
        crispFailureMessage(m_failure) +
        QStringLiteral(
            "\n\n也可以在浏览器中联系客服；浏览器的聊天记录和账号资料不会自动与应用同步。");
    // The card paints its own sheet, rounding and shadow, and its column is only as tall as its
    // content while the children stretch to its width.
    return std::make_shared<toolkit::DecoratedBox>(
        toolkit::ShapeDecoration{
            tokens.sheet,
            {},
            std::make_shared<toolkit::RoundedRectangleBorder>(toolkit::BorderRadius::circular(20)),
            {tokens.shadowRaised}},
        std::make_shared<toolkit::Padding>(
            toolkit::EdgeInsets{24, 24, 24, 16},
            toolkit::Flex::column({std::make_shared<toolkit::Text>(title, titleStyle),
                                   toolkit::ConstrainedBox::sized(std::nullopt, 12),
                                   std::make_shared<toolkit::Text>(message, messageStyle),
                                   toolkit::ConstrainedBox::sized(std::nullopt, 18),
                                   std::make_shared<toolkit::Wrap>(wrap, std::move(actions))},
                                  {.direction = toolkit::Axis::Vertical,
                                   .mainAxisSize = toolkit::MainAxisSize::Min,
                                   .crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch})));
}

// Not a coroutine itself: showXbDialog is called before this returns, so `context` is needed for
// the call and chosenBy keeps just the task. The builder copies `failure`, as it may run after
// this function has returned.
QCoro::Task<std::optional<CrispRecovery>> showCrispRecoveryDialog(toolkit::BuildContext& context,
                                                                  CrispChatFailure failure)
{
    return chosenBy(showXbDialog(context, xbBrandColor(context),
                                 [failure](toolkit::BuildContext&) -> ComponentPtr {
                                     return std::make_shared<CrispRecoveryDialog>(failure);
                                 }));
}

} // namespace xbpanel
