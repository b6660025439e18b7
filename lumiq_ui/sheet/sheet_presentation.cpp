/*
 * Wraps the caller's content builder in a route, pushes it on a navigator and returns the push's
 * task as it is. None of the functions is a coroutine, so what they need from the context is read
 * before they return. The mobile branches of showSheet and showFormSheet end in showSnapSheet, the
 * wide branches of showSheet and showExtendSheet in showSideSheet.
 */
#include "lumiq_ui/sheet/sheet_presentation.h"

#include "lumiq_ui/kit/l10n.h"
#include "lumiq_ui/kit/sheet_provider.h"
#include "lumiq_ui/kit/view_scope.h"
#include "lumiq_ui/navigation/navigator.h"
#include "lumiq_ui/navigation/route_context.h"
#include "lumiq_ui/popup/popup_look.h"
#include "lumiq_ui/sheet/built_content.h"
#include "lumiq_ui/sheet/form_sheet.h"
#include "lumiq_ui/sheet/side_sheet.h"
#include "lumiq_ui/sheet/snap_sheet.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/widgets/navigator.h"

namespace lumiq {

QCoro::Task<toolkit::RouteResult> showSheet(toolkit::PageBuilder builder,
                                            toolkit::BuildContext& context, SheetProps props)
{
    if (ViewScope::readIsMobile(context))
        return showSnapSheet(context, std::move(builder), std::move(props));
    // Detents mean nothing to a side sheet, so the colour is the only prop passed on.
    return showSideSheet(context, std::move(builder), props.backgroundColor);
}

QCoro::Task<toolkit::RouteResult> showSnapSheet(toolkit::BuildContext& context,
                                                toolkit::PageBuilder builder, SheetProps props)
{
    toolkit::NavigatorState& navigator = hostNavigatorOf(context);
    // A PageBuilder takes only a context, so the adapter drops the scroll controller it is
    // offered. The builder runs with the inner context, not the caller's.
    auto route = std::make_shared<SnapSheetRoute>(
        [builder = std::move(builder)](toolkit::BuildContext& inner, toolkit::ScrollController&) {
            return builder(inner);
        },
        barrierColor(colorSchemeOf(context)), UiLocalizations::of(context).close(),
        SnapSheetOptions{.detents = std::move(props.detents), .fitsContent = true});
    return navigator.push(std::move(route));
}

QCoro::Task<toolkit::RouteResult> showFormSheet(toolkit::PageBuilder builder,
                                                toolkit::BuildContext& context, SheetProps props)
{
    if (ViewScope::readIsMobile(context))
        return showSnapSheet(context, std::move(builder), std::move(props));
    toolkit::NavigatorState& navigator = hostNavigatorOf(context);
    return navigator.push(std::make_shared<FormSheetRoute>(
        props.backgroundColor, barrierColor(colorSchemeOf(context)),
        UiLocalizations::of(context).close(), std::move(builder)));
}

QCoro::Task<toolkit::RouteResult> showSideSheet(toolkit::BuildContext& context,
                                                toolkit::PageBuilder builder,
                                                std::optional<toolkit::Color> backgroundColor)
{
    toolkit::NavigatorState& navigator = hostNavigatorOf(context);
    return navigator.push(std::make_shared<ModalSideSheetRoute>(
        backgroundColor, UiLocalizations::of(context).close(), UiLocalizations::of(context).close(),
        [builder = std::move(builder)](toolkit::BuildContext&) -> toolkit::ComponentPtr {
            // The builder is not moved out of the closure, so the page can be built again.
            return std::make_shared<SheetProvider>(SheetType::SideSheet,
                                                   std::make_shared<BuiltContent>(builder));
        },
        barrierColor(colorSchemeOf(context))));
}

QCoro::Task<toolkit::RouteResult> showExtendSheet(toolkit::BuildContext& context,
                                                  toolkit::PageBuilder builder, ExtendProps props)
{
    // forceFull matters on a wide window only, as mobile takes this branch anyway. The builder
    // runs at once here, with the caller's context and before the push, whereas the side sheet's
    // closure stores it for later.
    if (ViewScope::readIsMobile(context) || props.forceFull)
        return BaseNavigator::push(
            context, std::make_shared<SheetProvider>(SheetType::Page, builder(context)));
    return showSideSheet(context, std::move(builder));
}

} // namespace lumiq
