/*
 * Watches the current line and draws its node name over a subtitle, with a chevron at the end; the
 * whole area reports taps. The optional line and its possibly empty fields are first turned into a
 * title and subtitle, so the layout below needs no further checks for missing data. The desktop
 * form adds a leading flag or badge and leaves the row unframed, while the mobile form wraps the
 * row in a card. The tap hands the group and node to the callback given by the owner.
 */
#include "app/xboard/shell/tabs/home/xb_line_card.h"

#include "app/ui/watch.h"
#include "app/xboard/shell/tabs/home/home_card_holders.h"
#include "app/xboard/shell/tabs/home/home_glyphs.h"
#include "app/xboard/shell/tabs/home/home_text.h"
#include "app/xboard/view_models/country_labels.h"
#include "app/xboard/widgets/xb_cards.h"
#include "app/xboard/widgets/xb_emoji_text.h"
#include "app/xboard/widgets/xb_icon_badge.h"
#include "app/xboard/widgets/xb_panel_glyphs.h"
#include "app/xboard/widgets/xb_surface.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/gesture_detector.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/text_components.h"

namespace xbpanel {
namespace {

using toolkit::ComponentPtr;

// Keeps a flag or a node name to a single line with an ellipsis, as oneLine does for plain text.
XbEmojiTextOptions lineText(toolkit::TextStyle style)
{
    XbEmojiTextOptions options;
    options.style = std::move(style);
    options.maxLines = 1;
    options.overflow = toolkit::TextOverflow::Ellipsis;
    return options;
}

} // namespace

ComponentPtr XbLineCard::build(toolkit::BuildContext&) const
{
    const XbLineForm form = m_form;
    // Copied so that the builder owns the callback and does not reach back into this component.
    const auto onTap = m_onTapToNodes;
    return std::make_shared<ui::Watch<std::optional<XbCurrentLine>>>(
        m_container, homeCurrentLineProvider,
        [form, onTap](toolkit::BuildContext& context,
                      const std::optional<XbCurrentLine>& line) -> ComponentPtr {
            const XbTokens& tokens = XbTokens::of(context);
            const toolkit::Color primary(lumiq::colorSchemeOf(context).primary);
            // A line with an empty node counts as no choice, the same as no line at all.
            const bool hasNode = line && !line->node.empty();
            const std::string title = hasNode ? line->node : std::string("未选择线路");
            // The node is checked first, so a group without a node still gives the text for no
            // choice. With a node, an empty group gives "当前线路", and a group named A gives
            // "当前分组：A".
            const QString subtitle =
                !hasNode ? QStringLiteral("连接后自动优选")
                : line->group.empty()
                    ? QStringLiteral("当前线路")
                    : QStringLiteral("当前分组：") + QString::fromStdString(line->group);
            std::vector<ComponentPtr> row;
            // Starts as the full title and is shortened only when a flag is split off below. The
            // mobile form never splits, so a flag there stays within the name.
            QString name = QString::fromStdString(title);
            if (form == XbLineForm::Desktop) {
                const XbFlaggedTitle flagged = splitFlag(title);
                if (!flagged.flag.empty()) {
                    name = QString::fromStdString(flagged.name);
                    row.push_back(toolkit::ConstrainedBox::sized(
                        40, 40,
                        std::make_shared<toolkit::Align>(std::make_shared<XbEmojiText>(
                            QString::fromStdString(flagged.flag),
                            lineText(xbTextStyle(24, 400, tokens.text))))));
                } else {
                    // The badge has the same 40-pixel size as the flag's box, so names line up
                    // whether or not they carry a flag. The placeholder title for no choice takes
                    // this path too, as it has no flag.
                    row.push_back(std::make_shared<XbIconBadge>(
                        homeLanGlyph(), XbIconBadgeLook{.size = 40,
                                                        .radius = 12,
                                                        .background = primary.withAlpha(0.12),
                                                        .iconColor = primary,
                                                        .iconSize = 20}));
                }
                row.push_back(toolkit::ConstrainedBox::sized(12, std::nullopt));
            }
            toolkit::FlexOptions texts;
            texts.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
            texts.mainAxisSize = toolkit::MainAxisSize::Min;
            // Expanded to fill the row, so that the chevron stays at the far edge and a long name
            // is cut short instead of pushing it out.
            row.push_back(toolkit::Flexible::expanded(toolkit::Flex::column(
                {std::make_shared<XbEmojiText>(
                     name, lineText(xbTextStyle(15, form == XbLineForm::Desktop ? 600 : 500,
                                                tokens.text))),
                 toolkit::ConstrainedBox::sized(std::nullopt, form == XbLineForm::Desktop ? 3 : 2),
                 std::make_shared<toolkit::Text>(subtitle, xbTextStyle(12, 400, tokens.textMuted),
                                                 oneLine())},
                texts)));
            row.push_back(std::make_shared<lumiq::GlyphIcon>(
                xbChevronRightGlyph(),
                lumiq::GlyphIconOptions{.size = 18, .color = tokens.textMuted}));
            toolkit::GestureCallbacks callbacks;
            // The line is captured by value, because the builder's parameter is only a reference.
            // The tap therefore reports the very line that was drawn.
            callbacks.onTap = [onTap, line] {
                // An empty callback makes the tap do nothing. With no line both arguments are
                // empty strings; a line with a group but no node still passes its group.
                if (onTap)
                    onTap(line ? line->group : std::string(), line ? line->node : std::string());
            };
            const ComponentPtr content = toolkit::Flex::row(std::move(row));
            // The detector wraps the card as well as its content, and with the opaque hit test the
            // padding and the gaps between the parts also take the tap.
            return std::make_shared<toolkit::GestureDetector>(
                std::move(callbacks),
                form == XbLineForm::Mobile
                    ? std::make_shared<XbCard>(content, toolkit::EdgeInsets{16, 13, 12, 13})
                    : content,
                toolkit::HitTestBehavior::Opaque);
        });
}

} // namespace xbpanel
