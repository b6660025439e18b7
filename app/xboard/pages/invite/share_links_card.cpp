/*
 * Builds the card of download links and the message that copying one of them produces. The card
 * makes a row for the primary link and, if the backup link is not empty, a second one, and gives
 * both the same invite code and clipboard writer. A tap on a row's copy button runs its title,
 * link and code through shareCopyOf, passes the text to the writer and then shows the toast. Rows
 * and card hold their own values and change none of them.
 */
#include "app/xboard/pages/invite/share_links_card.h"

#include "app/xboard/pages/invite/invite_glyphs.h"
#include "app/xboard/pages/orders/order_glyphs.h"
#include "app/xboard/widgets/xb_cards.h"
#include "app/xboard/widgets/xb_center_toast.h"
#include "app/xboard/widgets/xb_surface.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/press/press_region.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/text_components.h"

namespace xbpanel {

using toolkit::ComponentPtr;

// The title reaches only the toast, and only without a code: 主要地址 gives 已复制主要地址. With a code the
// toast is the same for either link.
XbShareCopy shareCopyOf(const QString& title, const QString& link,
                        const std::optional<QString>& inviteCode)
{
    // The line break opens the second literal, so the link ends its own line and the hint does not
    // run into it.
    QString text =
        QStringLiteral("下载地址：") + link +
        QStringLiteral(
            "\n温馨提示：请勿在微信 / QQ 等 App 内直接打开，请复制链接到浏览器中打开下载。");
    // An empty code counts as no code; otherwise the message would end in a label with nothing
    // after it.
    if (inviteCode && !inviteCode->isEmpty()) {
        text += QStringLiteral("\n注册时填写我的邀请码：") + *inviteCode;
        return {text, QStringLiteral("已复制下载链接与邀请码")};
    }
    return {text, QStringLiteral("已复制") + title};
}

namespace {

class ShareLinkRow final : public toolkit::StatelessComponent {
public:
    ShareLinkRow(QString title, QString link, std::optional<QString> inviteCode,
                 presentation::ClipboardWriter writeClipboard)
        : m_title(std::move(title)), m_link(std::move(link)), m_inviteCode(std::move(inviteCode)),
          m_writeClipboard(std::move(writeClipboard))
    {}

    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) const override
    {
        const XbTokens& tokens = XbTokens::of(context);
        const toolkit::Color primary = toolkit::Color(lumiq::colorSchemeOf(context).primary);
        lumiq::GlyphIconOptions linkIcon;
        linkIcon.size = 18;
        linkIcon.color = tokens.textMuted;
        lumiq::GlyphIconOptions copyIcon;
        copyIcon.size = 18;
        copyIcon.color = primary;
        lumiq::PressRegionOptions press;
        press.shape =
            std::make_shared<toolkit::RoundedRectangleBorder>(toolkit::BorderRadius::circular(10));
        press.color = xbTint(primary, 0.09, tokens.card);
        press.overlayColor = lumiq::StateOverlay{};
        // The message is put together at the tap from the row's own members, not prepared in
        // build.
        press.onTap = [this, &context] {
            const XbShareCopy copy = shareCopyOf(m_title, m_link, m_inviteCode);
            // The writer can be empty, so it is tested before the call. toStdString yields UTF-8,
            // which carries the Chinese text unchanged.
            if (m_writeClipboard)
                m_writeClipboard(copy.text.toStdString());
            XbCenterToast::showShort(context, copy.toast);
        };
        // The row shows the title but not the link itself. The title is the expanded part, so it
        // takes the width left between the icon and the 38 × 38 copy button.
        return std::make_shared<toolkit::Padding>(
            toolkit::EdgeInsets::symmetric(0, 11),
            toolkit::Flex::row({
                xbSurface({.fill = tokens.fill, .radius = 10}, toolkit::EdgeInsets::all(9),
                          std::make_shared<lumiq::GlyphIcon>(xbLinkGlyph(), linkIcon)),
                toolkit::ConstrainedBox::sized(11, std::nullopt),
                toolkit::Flexible::expanded(
                    std::make_shared<toolkit::Text>(m_title, xbTextStyle(13, 600, tokens.text))),
                toolkit::ConstrainedBox::sized(8, std::nullopt),
                std::make_shared<lumiq::PressRegion>(
                    std::move(press),
                    toolkit::ConstrainedBox::sized(
                        38, 38,
                        std::make_shared<toolkit::Align>(
                            std::make_shared<lumiq::GlyphIcon>(xbCopyGlyph(), copyIcon)))),
            }));
    }

private:
    QString m_title;
    QString m_link;
    std::optional<QString> m_inviteCode;
    presentation::ClipboardWriter m_writeClipboard;
};

} // namespace

ComponentPtr XbShareLinksCard::build(toolkit::BuildContext& context) const
{
    const XbTokens& tokens = XbTokens::of(context);
    toolkit::FlexOptions column;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    // The divider below sets only its height, so it relies on Stretch for its width.
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    std::vector<ComponentPtr> rows{std::make_shared<ShareLinkRow>(
        QStringLiteral("主要地址"), m_primaryUrl, m_inviteCode, m_writeClipboard)};
    // The divider is added together with the backup row, so a card with one link has no stray line
    // under it.
    if (!m_backupUrl.isEmpty()) {
        rows.push_back(xbSurface({.fill = tokens.divider}, {},
                                 toolkit::ConstrainedBox::sized(std::nullopt, 1)));
        // Code and writer are copied into each row, not moved, because the card needs them again
        // whenever it is built.
        rows.push_back(std::make_shared<ShareLinkRow>(QStringLiteral("备用地址"), m_backupUrl,
                                                      m_inviteCode, m_writeClipboard));
    }
    // The card grows to kMaxWidth at most and stays at the left of a wider parent: in a width of
    // 760, 320 remain free on its right.
    return std::make_shared<toolkit::Align>(
        std::make_shared<toolkit::ConstrainedBox>(
            toolkit::BoxConstraints{.maxWidth = kMaxWidth},
            std::make_shared<XbCard>(toolkit::Flex::column(std::move(rows), column),
                                     toolkit::EdgeInsets::symmetric(16, 4))),
        toolkit::Alignment::topLeft, std::nullopt, 1.0);
}

} // namespace xbpanel
