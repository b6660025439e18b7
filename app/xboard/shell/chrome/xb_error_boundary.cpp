#include "app/xboard/shell/chrome/xb_error_boundary.h"

#include "app/xboard/shell/sheets/xb_sheet_glyphs.h"
#include "app/xboard/widgets/xb_surface.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/widgets/error_placeholder.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/text_components.h"

namespace xbpanel {

std::optional<QString> XbErrorBoundaryScope::labelOf(toolkit::BuildContext& context)
{
    const auto* scope = context.dependOnInherited<XbErrorBoundaryScope>();
    if (!scope)
        return std::nullopt;
    return scope->label();
}

toolkit::ComponentPtr XbErrorBoundary::friendlyErrorWidgetBuilder(const toolkit::BuildFailure&)
{
    static const toolkit::ComponentPtr kFallback = std::make_shared<XbErrorFallback>();
    return kFallback;
}

void XbErrorBoundary::installOnce()
{
    static const bool kInstalled = [] {
        toolkit::ErrorPlaceholder::setBuilder(&XbErrorBoundary::friendlyErrorWidgetBuilder);
        return true;
    }();
    (void)kInstalled;
}

toolkit::ComponentPtr XbErrorBoundary::build(toolkit::BuildContext&) const
{
    return std::make_shared<XbErrorBoundaryScope>(m_label, m_child);
}

QString XbErrorFallback::titleFor(const std::optional<QString>& label)
{
    if (!label)
        return QStringLiteral("页面出错了");
    return QStringLiteral("「") + *label + QStringLiteral("」出错了");
}

toolkit::ComponentPtr XbErrorFallback::build(toolkit::BuildContext& context) const
{
    const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
    const XbTokens& tokens = XbTokens::of(context);
    toolkit::TextOptions centred;
    centred.align = toolkit::TextAlign::Center;
    toolkit::FlexOptions column;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    return std::make_shared<toolkit::Align>(std::make_shared<toolkit::Padding>(
        toolkit::EdgeInsets::all(24),
        toolkit::Flex::column(
            {
                std::make_shared<lumiq::GlyphIcon>(
                    xbErrorOutlineGlyph(),
                    lumiq::GlyphIconOptions{.size = 48, .color = toolkit::Color(scheme.error)}),
                toolkit::ConstrainedBox::sized(std::nullopt, 12),
                std::make_shared<toolkit::Text>(titleFor(XbErrorBoundaryScope::labelOf(context)),
                                                xbTextStyle(17, 600, tokens.text), centred),
                toolkit::ConstrainedBox::sized(std::nullopt, 6),
                std::make_shared<toolkit::Text>(QStringLiteral("其它功能仍可正常使用"),
                                                xbTextStyle(13, 400, tokens.textMuted), centred),
            },
            column)));
}

} // namespace xbpanel
