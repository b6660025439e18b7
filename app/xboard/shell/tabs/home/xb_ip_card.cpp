/*
 * Watches the exit address status and draws it as one row: a flag or globe, a label over the
 * address, and a spinner or refresh button. The status carries an address, a checking flag and a
 * failed flag separately, and their combination picks the texts. With an address known, the state
 * of the check goes into the label; without one, it takes the place of the address. A tap on
 * refresh goes to the network adapter, and its outcome returns through the watched provider.
 */
#include "app/xboard/shell/tabs/home/xb_ip_card.h"

#include "app/ui/watch.h"
#include "app/xboard/shell/tabs/home/home_card_holders.h"
#include "app/xboard/shell/tabs/home/home_glyphs.h"
#include "app/xboard/shell/tabs/home/home_text.h"
#include "app/xboard/view_models/country_labels.h"
#include "app/xboard/widgets/xb_cards.h"
#include "app/xboard/widgets/xb_emoji_text.h"
#include "app/xboard/widgets/xb_feedback_glyphs.h"
#include "app/xboard/widgets/xb_icon_badge.h"
#include "app/xboard/widgets/xb_spinner.h"
#include "app/xboard/widgets/xb_surface.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/theme/theme.h"

#include "reactive/container.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/gesture_detector.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/text_components.h"

namespace xbpanel {

using toolkit::ComponentPtr;

ComponentPtr XbIpCard::build(toolkit::BuildContext&) const
{
    reactive::Container& container = m_container;
    const XbIpFrame frame = m_frame;
    return std::make_shared<ui::Watch<XbIpStatus>>(
        container, homeIpStatusProvider,
        [&container, frame](toolkit::BuildContext& context,
                            const XbIpStatus& status) -> ComponentPtr {
            const XbTokens& tokens = XbTokens::of(context);
            const toolkit::Color primary(lumiq::colorSchemeOf(context).primary);
            // A missing country code becomes an empty string, which is what both lookups below
            // then receive.
            const std::string code = status.countryCode.value_or(std::string());
            const std::optional<std::string> country = countryNameOf(code);
            // The flag needs a known address, and without one the globe is shown. The country name
            // in the label depends on the code alone.
            const std::optional<std::string> flag =
                status.hasIp() ? flagEmojiOf(code) : std::nullopt;
            QString label = QStringLiteral("出口 IP");
            if (country && !country->empty())
                label += QStringLiteral(" (") + QString::fromStdString(*country) + u')';
            // Checking is tested before failed, so a new check after a failed one reads as
            // running. With an address known and a country named X, the label is then "出口 IP (X) ·
            // 上次结果，复核中". Without an address neither suffix is added.
            if (status.hasIp() && status.checking)
                label += QStringLiteral(" · 上次结果，复核中");
            else if (status.hasIp() && status.failed)
                label += QStringLiteral(" · 上次结果，复核失败");
            // With no address the choice rests on checking alone: any status that is not checking
            // falls through to the last text, whatever its failed flag says.
            const QString value = status.hasIp()    ? QString::fromStdString(*status.ip)
                                  : status.checking ? QStringLiteral("检测中…")
                                                    : QStringLiteral("检测失败");
            // Flag and globe both take a 34-pixel square, so the texts keep their place when one
            // replaces the other.
            const ComponentPtr leading =
                flag ? toolkit::ConstrainedBox::sized(
                           34, 34,
                           std::make_shared<toolkit::Align>(std::make_shared<XbEmojiText>(
                               QString::fromStdString(*flag),
                               XbEmojiTextOptions{.style = xbTextStyle(22, 400, tokens.text)})))
                     : std::make_shared<XbIconBadge>(
                           homeGlobeGlyph(), XbIconBadgeLook{.size = 34,
                                                             .radius = 10,
                                                             .background = primary.withAlpha(0.12),
                                                             .iconColor = primary,
                                                             .iconSize = 18});
            ComponentPtr trailing;
            // The spinner replaces the button while a check runs, so a second one cannot be
            // started from this card.
            if (status.checking) {
                trailing = std::make_shared<XbSpinner>(primary, 16, 2);
            } else {
                toolkit::GestureCallbacks refresh;
                // The adapter is looked up at the tap, so the card does not rebuild when that
                // provider changes.
                refresh.onTap = [&container] {
                    container.read(xbNetworkAdapterProvider).refresh(container);
                };
                // The padding lies inside the detector and the hit test is opaque, so the tap area
                // is 18 + 2 * 6 = 30 pixels square, not just the strokes of the glyph.
                trailing = std::make_shared<toolkit::GestureDetector>(
                    std::move(refresh),
                    std::make_shared<toolkit::Padding>(
                        toolkit::EdgeInsets::all(6),
                        std::make_shared<lumiq::GlyphIcon>(
                            xbRefreshGlyph(),
                            lumiq::GlyphIconOptions{.size = 18, .color = tokens.textMuted})),
                    toolkit::HitTestBehavior::Opaque);
            }
            toolkit::FlexOptions texts;
            texts.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
            texts.mainAxisSize = toolkit::MainAxisSize::Min;
            // The middle column takes all the width left over, which keeps the trailing control at
            // the far edge and makes a long label or address end in an ellipsis.
            const ComponentPtr row = toolkit::Flex::row(
                {leading, toolkit::ConstrainedBox::sized(12, std::nullopt),
                 toolkit::Flexible::expanded(toolkit::Flex::column(
                     {std::make_shared<toolkit::Text>(label, xbTextStyle(12, 400, tokens.textMuted),
                                                      oneLine()),
                      toolkit::ConstrainedBox::sized(std::nullopt, 3),
                      std::make_shared<toolkit::Text>(value,
                                                      status.hasIp()
                                                          ? xbTextStyle(16, 600, tokens.text)
                                                          : xbTextStyle(14, 500, tokens.textMuted),
                                                      oneLine())},
                     texts)),
                 trailing});
            // The bare form leaves out the card and also the 11-pixel outer gap, so whoever places
            // it has to provide the spacing.
            if (frame == XbIpFrame::Bare)
                return row;
            return std::make_shared<toolkit::Padding>(
                toolkit::EdgeInsets{0, 11, 0, 0},
                std::make_shared<XbCard>(row, toolkit::EdgeInsets{16, 12, 12, 12}));
        });
}

} // namespace xbpanel
