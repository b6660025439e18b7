#include "app/xboard/shell/sheets/xb_sheet_presenter.h"

#include "app/xboard/widgets/xb_brand_color.h"
#include "app/xboard/widgets/xb_brand_theme.h"
#include "app/xboard/widgets/xb_dialog.h"
#include "app/xboard/widgets/xb_surface.h"
#include "app/xboard/widgets/xb_tokens.h"

#include "lumiq_ui/sheet/sheet_header.h"
#include "lumiq_ui/sheet/sheet_presentation.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_builder.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/stateless_component.h"

namespace xbpanel {
namespace {

using toolkit::ComponentPtr;

// The dialog's card: the sheet colour behind the content, which is clipped to the corners and
// held to a share of the window's height so that a long form scrolls inside it.
class XbSheetDialogCard final : public toolkit::StatelessComponent {
public:
    XbSheetDialogCard(toolkit::Color sheet, XbSheetBuilder builder)
        : m_sheet(sheet), m_builder(std::move(builder))
    {}

    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) const override
    {
        // As wide as the dialog may be, whatever the content would shrink to.
        toolkit::BoxConstraints limit;
        limit.minWidth = kXbSheetDialogMaxWidth;
        limit.maxHeight = toolkit::MediaScope::sizeOf(context).height() * kXbSheetDialogHeightShare;
        auto shape = std::make_shared<toolkit::RoundedRectangleBorder>(
            toolkit::BorderRadius::circular(kXbSheetDialogRadius));
        // The top gap stands where a bottom sheet has its drag handle, keeping the title off
        // the edge.
        return std::make_shared<toolkit::ConstrainedBox>(
            limit, xbSurface({.fill = m_sheet, .radius = kXbSheetDialogRadius},
                             toolkit::EdgeInsets{0, kXbSheetDialogTopGap, 0, 0},
                             toolkit::ClipPath::shape(std::move(shape), m_builder(context))));
    }

private:
    toolkit::Color m_sheet;
    XbSheetBuilder m_builder;
};

// A bottom sheet's content: the drag handle over the built content, on the sheet colour.
class XbBottomSheetBody final : public toolkit::StatelessComponent {
public:
    XbBottomSheetBody(toolkit::Color sheet, XbSheetBuilder builder)
        : m_sheet(sheet), m_builder(std::move(builder))
    {}

    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) const override
    {
        toolkit::FlexOptions column;
        column.mainAxisSize = toolkit::MainAxisSize::Min;
        column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
        const ComponentPtr body = xbSurface(
            {.fill = m_sheet}, toolkit::EdgeInsets{},
            toolkit::Flex::column({std::make_shared<lumiq::SheetDragHandle>(),
                                   std::make_shared<toolkit::Flexible>(m_builder(context))},
                                  column));
        // The sheet rests at least at its first detent; the sheet colour fills all of it rather
        // than ending below a short form over the kit's own surface.
        return std::make_shared<toolkit::LayoutBuilder>(
            [body](toolkit::BuildContext&, const toolkit::BoxConstraints& constraints) {
                if (!constraints.hasBoundedHeight())
                    return body;
                toolkit::BoxConstraints filled;
                filled.minHeight = constraints.maxHeight;
                return ComponentPtr(std::make_shared<toolkit::ConstrainedBox>(filled, body));
            });
    }

private:
    toolkit::Color m_sheet;
    XbSheetBuilder m_builder;
};

} // namespace

XbSheetForm xbSheetFormFor(double windowWidth)
{
    return windowWidth >= kXbSheetDialogFromWidth ? XbSheetForm::Dialog : XbSheetForm::BottomSheet;
}

const XbTokens& xbSheetTokens(toolkit::BuildContext& context)
{
    return lumiq::Theme::of(context).colorScheme().isDark() ? XbTokens::dark() : XbTokens::light();
}

QCoro::Task<toolkit::RouteResult> showXbSheet(toolkit::BuildContext& context,
                                              XbSheetBuilder builder)
{
    const toolkit::Color sheet = xbSheetTokens(context).sheet;
    const toolkit::Color brand = xbBrandColor(context);
    if (xbSheetFormFor(toolkit::MediaScope::sizeOf(context).width()) == XbSheetForm::Dialog)
        return showXbDialog(context, brand,
                            [sheet, builder = std::move(builder)](toolkit::BuildContext&) {
                                return std::make_shared<XbSheetDialogCard>(sheet, builder);
                            });
    return lumiq::showSnapSheet(
        context,
        [sheet, brand, builder = std::move(builder)](toolkit::BuildContext&) -> ComponentPtr {
            return std::make_shared<XbBrandTheme>(
                brand, std::make_shared<XbBottomSheetBody>(sheet, builder));
        },
        lumiq::SheetProps{.backgroundColor = sheet});
}

} // namespace xbpanel
