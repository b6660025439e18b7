#include "app/xboard/pages/legal/xb_legal_scaffold.h"

#include "app/xboard/pages/legal/legal_glyphs.h"
#include "app/xboard/widgets/xb_brand_scaffold.h"
#include "app/xboard/widgets/xb_feedback_glyphs.h"
#include "app/xboard/widgets/xb_info_card.h"
#include "app/xboard/widgets/xb_surface.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "lumiq_ui/icons/glyph_icon.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/single_child_scroll_view.h"
#include "toolkit/widgets/text_components.h"

namespace xbpanel {
namespace {

using toolkit::ComponentPtr;

constexpr double kLegalTextSize = 14;
constexpr double kLegalBulletLineHeight = 1.7;
constexpr double kLegalDot = 4;

ComponentPtr legalGap(double height)
{
    return toolkit::ConstrainedBox::sized(std::nullopt, height);
}

toolkit::FlexOptions legalColumn()
{
    toolkit::FlexOptions column;
    column.direction = toolkit::Axis::Vertical;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    return column;
}

// A bullet line: the dot sits in the middle of the text's first line.
ComponentPtr legalBullet(const XbTokens& tokens, const QString& text)
{
    const double firstLine = kLegalTextSize * kLegalBulletLineHeight;
    toolkit::FlexOptions row;
    row.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
    return toolkit::Flex::row(
        {std::make_shared<toolkit::Padding>(
             toolkit::EdgeInsets{2, (firstLine - kLegalDot) / 2, 10, 0},
             xbSurface({.fill = tokens.textMuted, .radius = kLegalDot / 2}, toolkit::EdgeInsets{},
                       toolkit::ConstrainedBox::sized(kLegalDot, kLegalDot))),
         toolkit::Flexible::expanded(std::make_shared<toolkit::Text>(
             text, xbTextStyle(kLegalTextSize, 400, tokens.text, kLegalBulletLineHeight)))},
        row);
}

void addLegalBlock(std::vector<ComponentPtr>& column, const XbTokens& tokens,
                   const XbLegalBlock& block)
{
    switch (block.kind) {
    case XbLegalBlock::Kind::Paragraph:
        column.push_back(std::make_shared<toolkit::Text>(
            block.text, xbTextStyle(kLegalTextSize, block.bold ? 600 : 400, tokens.text, 1.85)));
        column.push_back(legalGap(12));
        return;
    case XbLegalBlock::Kind::Heading:
        column.push_back(legalGap(6));
        column.push_back(
            std::make_shared<toolkit::Text>(block.text, xbTextStyle(15, 600, tokens.text)));
        column.push_back(legalGap(10));
        return;
    case XbLegalBlock::Kind::Bullets:
        for (qsizetype index = 0; index < block.items.size(); ++index) {
            if (index > 0)
                column.push_back(legalGap(7));
            column.push_back(legalBullet(tokens, block.items[index]));
        }
        column.push_back(legalGap(14));
        return;
    case XbLegalBlock::Kind::ClosingNote:
        column.push_back(legalGap(2));
        column.push_back(std::make_shared<XbInfoCard>(xbInfoGlyph(), block.text));
        return;
    }
}

} // namespace

ComponentPtr XbLegalScaffold::build(toolkit::BuildContext& context) const
{
    const XbTokens& tokens = XbTokens::of(context);
    toolkit::FlexOptions dateRow;
    dateRow.spacing = 5;
    std::vector<ComponentPtr> column{
        std::make_shared<toolkit::Text>(m_text.heading, xbTextStyle(19, 700, tokens.text, 1.4)),
        legalGap(8),
        toolkit::Flex::row(
            {std::make_shared<lumiq::GlyphIcon>(
                 xbClockGlyph(), lumiq::GlyphIconOptions{.size = 13, .color = tokens.textMuted}),
             std::make_shared<toolkit::Text>(QStringLiteral("最近更新 ") + m_text.updated,
                                             xbTextStyle(11.5, 400, tokens.textMuted))},
            dateRow),
        legalGap(14),
        xbSurface({.fill = tokens.divider}, toolkit::EdgeInsets{},
                  toolkit::ConstrainedBox::sized(std::nullopt, 1)),
        legalGap(14)};
    for (const XbLegalBlock& block : m_text.blocks)
        addLegalBlock(column, tokens, block);
    return std::make_shared<XbBrandScaffold>(XbBrandScaffoldOptions{
        .title = m_text.title,
        .body = std::make_shared<toolkit::SingleChildScrollView>(
            toolkit::ScrollableOptions{}, toolkit::Flex::column(std::move(column), legalColumn()),
            toolkit::EdgeInsets{20, 16, 20, 32}),
        .maxWidth = kMaxWidth});
}

} // namespace xbpanel
