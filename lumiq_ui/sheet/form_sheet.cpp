/*
 * Shows a form as a centred card of limited size on a popup route. The route's builder wraps the
 * card in an elevated surface theme, and the card puts the sheet scopes around the caller's
 * content. The route owns the dismiss notifier and shares it with that content: a handler set
 * there takes over dismissal, otherwise the navigator is asked to pop. Covering the route below
 * starts with the push and ends at disposal.
 */
#include "lumiq_ui/sheet/form_sheet.h"

#include "lumiq_ui/kit/sheet_provider.h"
#include "lumiq_ui/navigation/route_scope.h"
#include "lumiq_ui/press/elevated_surface_theme.h"
#include "lumiq_ui/press/surface.h"
#include "lumiq_ui/shapes/superellipse_shape.h"
#include "lumiq_ui/sheet/built_content.h"
#include "lumiq_ui/theme/surface_level.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/widgets/build_context.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/navigator.h"

namespace lumiq {
namespace {

constexpr double kFormSheetPadding = 40;
constexpr double kFormSheetMaxWidth = 440;
constexpr double kFormSheetMaxHeight = 720;
constexpr double kFormSheetRadius = 34;

class FormSheet final : public toolkit::StatelessComponent {
public:
    // Keeps a reference to the notifier, which is a member of the route, so the component must not
    // be used after the route is gone.
    FormSheet(std::optional<toolkit::Color> color, SheetDismissNotifier& dismissHandler,
              toolkit::PageBuilder builder)
        : m_color(color), m_dismissHandler(dismissHandler), m_builder(std::move(builder))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override
    {
        const toolkit::Color color =
            m_color.value_or(toolkit::Color(colorIn(SurfaceLevel::Page, colorSchemeOf(context))));
        auto content = std::make_shared<SheetProvider>(
            SheetType::FormSheet, std::make_shared<SheetDismissScope>(
                                      m_dismissHandler, std::make_shared<BuiltContent>(m_builder)));
        auto card = std::make_shared<Surface>(
            SurfaceOptions{.color = color,
                           .shape = formSheetShape(),
                           .clipBehavior = toolkit::ClipBehavior::AntiAlias},
            std::move(content));
        // The card asks for infinite width and is held to 440, or to what a narrower window
        // leaves, while its height follows the content up to 720.
        auto bounded = std::make_shared<toolkit::ConstrainedBox>(
            toolkit::BoxConstraints{0.0, kFormSheetMaxWidth, 0.0, kFormSheetMaxHeight},
            toolkit::ConstrainedBox::sized(toolkit::kInfinity, std::nullopt, std::move(card)));
        // The card keeps clear of the system's chrome and rises with the keyboard.
        const toolkit::EdgeInsets safe = toolkit::MediaScope::paddingOf(context);
        // The keyboard only enlarges the bottom inset, so the centred card rises by half of it:
        // 300 of keyboard lifts the centre by 150.
        const double keyboard = toolkit::MediaScope::viewInsetsOf(context).bottom;
        return routeScope(std::make_shared<toolkit::Padding>(
            toolkit::EdgeInsets{safe.left + kFormSheetPadding, safe.top + kFormSheetPadding,
                                safe.right + kFormSheetPadding,
                                safe.bottom + kFormSheetPadding + keyboard},
            std::make_shared<toolkit::Align>(std::move(bounded), toolkit::Alignment::center)));
    }

private:
    std::optional<toolkit::Color> m_color;
    SheetDismissNotifier& m_dismissHandler;
    toolkit::PageBuilder m_builder;
};

toolkit::PopupRouteOptions formSheetOptions(toolkit::Color barrierColor, QString barrierLabel)
{
    toolkit::PopupRouteOptions options;
    options.barrierColor = barrierColor;
    options.dismissible = toolkit::Dismissible::Yes;
    options.barrierLabel = std::move(barrierLabel);
    return options;
}

} // namespace

std::shared_ptr<const toolkit::ShapeBorder> formSheetShape()
{
    static const auto shape = superellipseShape(kFormSheetRadius);
    return shape;
}

FormSheetRoute::FormSheetRoute(std::optional<toolkit::Color> backgroundColor,
                               toolkit::Color barrierColor, QString barrierLabel,
                               toolkit::PageBuilder builder)
    : AlertMotionRouteMixin(
          [this, backgroundColor, builder = std::move(builder)](toolkit::BuildContext&) {
              // Reads m_dismissHandler through the captured this. The base class is constructed
              // before that member, so this must not run until construction is over.
              return std::make_shared<ElevatedSurfaceTheme>(
                  std::make_shared<FormSheet>(backgroundColor, m_dismissHandler, builder));
          },
          formSheetOptions(barrierColor, std::move(barrierLabel)))
{}

FormSheetRoute::~FormSheetRoute() = default;

// The caller cannot wait here, so the task is dropped and an asynchronous handler may finish after
// this returns.
void FormSheetRoute::handleBarrierDismiss()
{
    (void)dismiss();
}

QCoro::Task<void> FormSheetRoute::dismiss()
{
    // A copy, so the handler stays alive across the await even if the notifier's value changes
    // meanwhile.
    const SheetDismissHandler handler = m_dismissHandler.value();
    if (!handler) {
        if (toolkit::NavigatorState* nav = navigator())
            nav->maybePop();
        co_return;
    }
    co_await handler();
}

void FormSheetRoute::didPush()
{
    coverPrevious(routeBelow(*this), animation());
    AlertMotionRouteMixin::didPush();
}

void FormSheetRoute::dispose()
{
    // The cover was given this route's animation, so it is released before the base class
    // disposes.
    releaseCover();
    AlertMotionRouteMixin::dispose();
}

} // namespace lumiq
