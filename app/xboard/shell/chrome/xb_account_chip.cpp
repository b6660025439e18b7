#include "app/xboard/shell/chrome/xb_account_chip.h"

#include "app/xboard/models/time_text.h"
#include "app/xboard/pages/legal/legal_glyphs.h"
#include "app/xboard/widgets/xb_emoji_text.h"
#include "app/xboard/widgets/xb_panel_glyphs.h"
#include "app/xboard/widgets/xb_surface.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/text_components.h"

#include <algorithm>
#include <cmath>

namespace xbpanel {
namespace {

using toolkit::ComponentPtr;

ComponentPtr chipGap(double height)
{
    return toolkit::ConstrainedBox::sized(std::nullopt, height);
}

toolkit::TextOptions chipOneLine()
{
    toolkit::TextOptions options;
    options.maxLines = 1;
    options.overflow = toolkit::TextOverflow::Ellipsis;
    options.softWrap = false;
    return options;
}

toolkit::FlexOptions chipColumn()
{
    toolkit::FlexOptions options;
    options.mainAxisSize = toolkit::MainAxisSize::Min;
    options.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    return options;
}

ComponentPtr roundedBar(double ratio, toolkit::Color fill, toolkit::Color track)
{
    const auto rounded = [](toolkit::Color color, ComponentPtr child) {
        toolkit::ShapeDecoration decoration;
        decoration.color = color;
        decoration.shape =
            std::make_shared<toolkit::RoundedRectangleBorder>(toolkit::BorderRadius::circular(3));
        return std::make_shared<toolkit::DecoratedBox>(decoration, std::move(child));
    };
    // The filled share as parts of a thousand of the track, so the bar needs no width of its own.
    const int filled = int(std::lround(ratio * 1000));
    std::vector<ComponentPtr> parts;
    if (filled > 0)
        parts.push_back(toolkit::Flexible::expanded(rounded(fill, nullptr), filled));
    if (filled < 1000)
        parts.push_back(
            toolkit::Flexible::expanded(toolkit::ConstrainedBox::sized(0, 0), 1000 - filled));
    toolkit::FlexOptions stretched;
    stretched.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    return toolkit::ConstrainedBox::sized(
        std::nullopt, 6, rounded(track, toolkit::Flex::row(std::move(parts), stretched)));
}

} // namespace

XbAccountChipLook xbAccountChipLook(AuthState auth,
                                    const reactive::AsyncValue<XbDomainSubscription>* profile)
{
    if (auth != AuthState::Authenticated)
        return {QStringLiteral("未登录"), QStringLiteral("点击登录 / 注册"), std::nullopt};
    const XbDomainSubscription* shown = profile ? profile->data() : nullptr;
    // A failure that came after a value still says so: the user is sent to reload it.
    if (profile && profile->hasError() && !profile->isLoading())
        return {QStringLiteral("账号信息"), QStringLiteral("点击重新加载"), std::nullopt};
    if (!shown)
        return {QStringLiteral("加载中…"), QStringLiteral("正在同步账号信息"), std::nullopt};
    return {shown->planName ? QString::fromStdString(*shown->planName)
                            : QStringLiteral("未订阅套餐"),
            QString::fromStdString(shown->email), *shown};
}

ComponentPtr XbAccountChipBody::build(toolkit::BuildContext& context) const
{
    const XbTokens& tokens = XbTokens::of(context);
    XbEmojiTextOptions title;
    title.style = xbTextStyle(12.5, 600, tokens.text);
    title.maxLines = 1;
    title.overflow = toolkit::TextOverflow::Ellipsis;
    title.softWrap = false;
    std::vector<ComponentPtr> names{
        std::make_shared<XbEmojiText>(m_look.title, title),
    };
    if (m_look.subtitle) {
        names.push_back(chipGap(1));
        names.push_back(std::make_shared<toolkit::Text>(
            *m_look.subtitle, xbTextStyle(10.5, 400, tokens.textMuted), chipOneLine()));
    }
    std::vector<ComponentPtr> lines{toolkit::Flex::row({
        toolkit::Flexible::expanded(toolkit::Flex::column(std::move(names), chipColumn())),
        std::make_shared<lumiq::GlyphIcon>(
            xbChevronRightGlyph(), lumiq::GlyphIconOptions{.size = 18, .color = tokens.textMuted}),
    })};
    if (m_look.subscription) {
        lines.push_back(chipGap(12));
        lines.push_back(std::make_shared<XbChipTraffic>(*m_look.subscription));
        if (m_look.subscription->expiredAt) {
            lines.push_back(chipGap(10));
            lines.push_back(std::make_shared<XbChipExpiry>(*m_look.subscription->expiredAt, m_now));
        }
    }
    return xbSurface({.fill = tokens.card, .border = tokens.outline, .radius = 14},
                     toolkit::EdgeInsets::all(12),
                     toolkit::Flex::column(std::move(lines), chipColumn()));
}

double xbChipTrafficRatio(const XbDomainSubscription& subscription)
{
    if (subscription.totalBytes <= 0)
        return 0;
    return std::clamp(double(subscription.usedBytes) / double(subscription.totalBytes), 0.0, 1.0);
}

QString xbChipTrafficText(double ratio)
{
    return QStringLiteral("已用 %1%").arg(int(std::lround(ratio * 100)));
}

ComponentPtr XbChipTraffic::build(toolkit::BuildContext& context) const
{
    const XbTokens& tokens = XbTokens::of(context);
    const toolkit::Color primary(lumiq::colorSchemeOf(context).primary);
    const double ratio = xbChipTrafficRatio(m_subscription);
    return toolkit::Flex::column(
        {toolkit::Flex::row({
             std::make_shared<toolkit::Text>(QStringLiteral("流量"),
                                             xbTextStyle(10.5, 500, tokens.textMuted)),
             toolkit::Flexible::expanded(toolkit::ConstrainedBox::sized(0, 0)),
             std::make_shared<toolkit::Text>(xbChipTrafficText(ratio),
                                             xbTextStyle(10.5, 600, tokens.text)),
         }),
         chipGap(5), roundedBar(ratio, primary, tokens.textMuted.withAlpha(0.18))},
        chipColumn());
}

XbChipExpiryTexts xbChipExpiryTexts(const QDateTime& expiry, const QDateTime& now)
{
    const bool expired = expiry <= now;
    const QDate day = expiry.date();
    return {expired ? QStringLiteral("已过期") : QString::fromStdString(remainingText(expiry, now)),
            QString::fromStdString(twoDigits(day.month()) + "-" + twoDigits(day.day())) +
                QStringLiteral(" 到期"),
            expired};
}

ComponentPtr XbChipExpiry::build(toolkit::BuildContext& context) const
{
    const XbTokens& tokens = XbTokens::of(context);
    const XbChipExpiryTexts texts = xbChipExpiryTexts(m_expiry, m_now);
    const toolkit::Color error(lumiq::colorSchemeOf(context).error);
    return toolkit::Flex::row({
        std::make_shared<lumiq::GlyphIcon>(
            xbClockGlyph(),
            lumiq::GlyphIconOptions{.size = 13, .color = texts.expired ? error : tokens.textMuted}),
        toolkit::ConstrainedBox::sized(4, std::nullopt),
        std::make_shared<toolkit::Text>(texts.state,
                                        xbTextStyle(10.5, 600, texts.expired ? error : tokens.text),
                                        chipOneLine()),
        toolkit::Flexible::expanded(toolkit::ConstrainedBox::sized(0, 0)),
        std::make_shared<toolkit::Text>(texts.date, xbTextStyle(10.5, 400, tokens.textMuted),
                                        chipOneLine()),
    });
}

} // namespace xbpanel
