/*
 * Asks for consent in a modal dialog and turns the way it closes into a single bool.
 * showXbWelcomeDialog opens the dialog with XbWelcomeDialogBody as its content; the body's two
 * buttons pop the navigator with a bool, and welcomeAccepted unpacks that result for the caller.
 * The links to the legal pages run beside this: they push a page and wait for it to close without
 * answering the dialog.
 */
#include "app/xboard/shell/welcome/xb_welcome_dialog.h"

#include "app/xboard/pages/legal/privacy_page.h"
#include "app/xboard/pages/legal/terms_page.h"
#include "app/xboard/shell/welcome/welcome_glyphs.h"
#include "app/xboard/widgets/xb_brand_color.h"
#include "app/xboard/widgets/xb_confirm_dialog.h"
#include "app/xboard/widgets/xb_dialog.h"
#include "app/xboard/widgets/xb_icon_badge.h"
#include "app/xboard/widgets/xb_page_push.h"
#include "app/xboard/widgets/xb_surface.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/theme/theme.h"

#include "reactive/spawn.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/gesture_detector.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/pointer_components.h"
#include "toolkit/widgets/single_child_scroll_view.h"
#include "toolkit/widgets/text_components.h"
#include "toolkit/widgets/wrap.h"

#include <any>

namespace xbpanel {
namespace {

using toolkit::ComponentPtr;

// The plain text and the links of the closing sentence share this size and line height, so that
// the separate pieces line up as one sentence.
constexpr double kWelcomeNoteSize = 11.5;
constexpr double kWelcomeNoteHeight = 1.65;

// Stretch gives the children the full width, which centred texts need to be centred on the card;
// the minimal main size keeps a column as tall as its content.
toolkit::FlexOptions welcomeColumn()
{
    toolkit::FlexOptions column;
    column.direction = toolkit::Axis::Vertical;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    return column;
}

// Waits for a pushed page and drops its result. The task is taken by value, so the coroutine's
// frame owns it while it is suspended.
QCoro::Task<void> welcomePageClosed(QCoro::Task<toolkit::RouteResult> pushed)
{
    (void)co_await std::move(pushed);
}

QCoro::Task<bool> welcomeAccepted(QCoro::Task<toolkit::RouteResult> shown)
{
    const toolkit::RouteResult result = co_await std::move(shown);
    // The pointer form of any_cast gives null for a value of another type instead of throwing. An
    // empty result, a foreign type and a stored false therefore all end as false.
    const bool* accepted = result ? std::any_cast<bool>(&*result) : nullptr;
    co_return accepted&&* accepted;
}

// A legal page's name in the closing sentence, which pushes the page above the dialog.
ComponentPtr welcomeLink(toolkit::BuildContext& context, const QString& name,
                         std::function<ComponentPtr()> page)
{
    const toolkit::Color primary(lumiq::colorSchemeOf(context).primary);
    toolkit::GestureCallbacks callbacks;
    // The page is made at the tap, so each tap pushes a new one. The callback holds the context by
    // reference, so the context must outlive the link.
    callbacks.onTap = [&context, page = std::move(page)] {
        reactive::spawn(welcomePageClosed(pushXbPage(context, page(), xbBrandColor(context))),
                        "openWelcomeLegalPage");
    };
    return std::make_shared<toolkit::MouseRegion>(
        toolkit::MouseRegionCallbacks{}, toolkit::MouseCursor::Click,
        std::make_shared<toolkit::GestureDetector>(
            std::move(callbacks),
            std::make_shared<toolkit::Text>(
                name, xbTextStyle(kWelcomeNoteSize, 600, primary, kWelcomeNoteHeight))));
}

} // namespace

// The badge keeps its fixed size while the expanded column takes the remaining width, where the
// long text wraps. The padding below separates one point from the next and also follows the last
// one.
ComponentPtr XbWelcomeFeature::build(toolkit::BuildContext& context) const
{
    const XbTokens& tokens = XbTokens::of(context);
    const toolkit::Color primary(lumiq::colorSchemeOf(context).primary);
    toolkit::FlexOptions row;
    row.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
    return std::make_shared<toolkit::Padding>(
        toolkit::EdgeInsets{0, 0, 0, 15},
        toolkit::Flex::row(
            {std::make_shared<XbIconBadge>(
                 m_icon, XbIconBadgeLook{.size = 40,
                                         .radius = 11,
                                         .background = xbTint(primary, 0.12, tokens.card),
                                         .iconColor = primary,
                                         .iconSize = 21}),
             toolkit::ConstrainedBox::sized(12, std::nullopt),
             toolkit::Flexible::expanded(toolkit::Flex::column(
                 {std::make_shared<toolkit::Text>(m_title, xbTextStyle(14.5, 600, tokens.text)),
                  toolkit::ConstrainedBox::sized(std::nullopt, 3),
                  std::make_shared<toolkit::Text>(m_text,
                                                  xbTextStyle(12.5, 400, tokens.textMuted, 1.65))},
                 welcomeColumn()))},
            row));
}

ComponentPtr XbWelcomeDialogBody::build(toolkit::BuildContext& context) const
{
    const XbTokens& tokens = XbTokens::of(context);
    toolkit::TextOptions centred;
    centred.align = toolkit::TextAlign::Center;
    const toolkit::TextStyle note =
        xbTextStyle(kWelcomeNoteSize, 400, tokens.textMuted, kWelcomeNoteHeight);

    // The three points form one component because the card scrolls them together, apart from the
    // greeting and the buttons.
    const ComponentPtr features = toolkit::Flex::column(
        {std::make_shared<XbWelcomeFeature>(
             xbWelcomeLockGlyph(), QStringLiteral("安全加密"),
             QStringLiteral("采用业界标准的加密传输协议，为你的网络连接建立安全隧道，有效防止数据"
                            "在传输过程中被窃听或篡改。")),
         std::make_shared<XbWelcomeFeature>(
             xbGlobeGlyph(), QStringLiteral("数据存于海外新加坡"),
             QStringLiteral("你的账号与订阅数据存储在位于新加坡的服务器，遵循新加坡《个人数据保护"
                            "法》(PDPA) 等当地数据保护标准妥善保管。")),
         std::make_shared<XbWelcomeFeature>(
             xbVerifiedUserGlyph(), QStringLiteral("最小化收集"),
             QStringLiteral("我们仅收集为你提供服务所必需的信息（如邮箱、订阅与订单记录），并采取"
                            "加密等技术措施保护你的数据安全。"))},
        welcomeColumn());

    // Each text or link is a separate child of the wrap, so a line can break between them and
    // every line is centred. The spaces around the links are part of the plain texts.
    toolkit::WrapOptions sentence;
    sentence.alignment = toolkit::WrapAlignment::Center;
    const ComponentPtr consent = std::make_shared<toolkit::Wrap>(
        sentence,
        std::vector<ComponentPtr>{
            std::make_shared<toolkit::Text>(QStringLiteral("继续使用即表示你已阅读并同意 "), note),
            welcomeLink(context, QStringLiteral("用户协议"),
                        [] { return std::make_shared<TermsPage>(); }),
            std::make_shared<toolkit::Text>(QStringLiteral(" 与 "), note),
            welcomeLink(context, QStringLiteral("隐私政策"),
                        [] { return std::make_shared<PrivacyPage>(); })});

    // Looked up once while building and captured by both answers; if there is no navigator,
    // pressing a button does nothing.
    toolkit::NavigatorState* navigator = toolkit::Navigator::of(context);
    // Makes the handler for one answer. The value must be stored as a plain bool, since
    // welcomeAccepted reads any other type as a refusal.
    const auto answer = [navigator](bool accepted) {
        return [navigator, accepted] {
            if (navigator)
                navigator->pop(std::any(accepted));
        };
    };
    // Both buttons are expanded, so they share the width left by the gap equally.
    const ComponentPtr actions = toolkit::Flex::row({
        toolkit::Flexible::expanded(std::make_shared<lumiq::FilledButton>(
            lumiq::LabelButtonOptions{.onPressed = answer(false),
                                      .style = xbDialogButtonStyle(tokens.fill, tokens.text)},
            std::make_shared<toolkit::Text>(QStringLiteral("退出")))),
        toolkit::ConstrainedBox::sized(11, std::nullopt),
        toolkit::Flexible::expanded(std::make_shared<lumiq::FilledButton>(
            lumiq::LabelButtonOptions{.onPressed = answer(true),
                                      .style = xbDialogButtonStyle(std::nullopt, std::nullopt)},
            std::make_shared<toolkit::Text>(QStringLiteral("同意并开始")))),
    });

    // Only the points sit in a flexible scroll view. When the height is short they shrink and
    // scroll, while the greeting, the consent sentence and the buttons stay in view.
    return xbSurface(
        {.fill = tokens.card, .radius = 22, .shadows = {tokens.shadowRaised}},
        toolkit::EdgeInsets{22, 24, 22, 20},
        toolkit::Flex::column(
            {std::make_shared<toolkit::Text>(QStringLiteral("欢迎使用"),
                                             xbTextStyle(18, 700, tokens.text), centred),
             toolkit::ConstrainedBox::sized(std::nullopt, 6),
             std::make_shared<toolkit::Text>(QStringLiteral("使用前，请了解以下隐私与安全说明"),
                                             xbTextStyle(12.5, 400, tokens.textMuted), centred),
             toolkit::ConstrainedBox::sized(std::nullopt, 20),
             std::make_shared<toolkit::Flexible>(std::make_shared<toolkit::SingleChildScrollView>(
                 toolkit::ScrollableOptions{}, features)),
             toolkit::ConstrainedBox::sized(std::nullopt, 4), consent,
             toolkit::ConstrainedBox::sized(std::nullopt, 18), actions},
            welcomeColumn()));
}

QCoro::Task<bool> showXbWelcomeDialog(toolkit::BuildContext& context)
{
    // This function is no coroutine itself: showXbDialog is called before it returns, and
    // welcomeAccepted then waits for the dialog to close.
    return welcomeAccepted(showXbDialog(
        context, xbBrandColor(context),
        [](toolkit::BuildContext&) -> ComponentPtr {
            return std::make_shared<XbWelcomeDialogBody>();
        },
        XbBarrier::Holds,
        XbDialogFrame{.maxWidth = XbWelcomeDialogBody::kMaxWidth,
                      .margin = toolkit::EdgeInsets::symmetric(28, 40)}));
}

} // namespace xbpanel
