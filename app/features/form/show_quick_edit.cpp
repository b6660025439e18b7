#include "app/features/form/show_quick_edit.h"

#include "app/l10n/app_localizations.h"
#include "app/presentation/dialogs.h"

#include "lumiq_ui/kit/view_scope.h"
#include "lumiq_ui/navigation/card_page_route.h"
#include "lumiq_ui/navigation/fade_page_route.h"
#include "lumiq_ui/navigation/route_context.h"

#include "toolkit/widgets/navigator.h"

#include <memory>

namespace features::form {

QCoro::Task<void> showQuickEdit(toolkit::BuildContext& context, presentation::Dialogs& dialogs,
                                QuickEdit quickEdit, QuickEditPlacement placement,
                                const QuickEditorPage& page)
{
    auto messages = std::make_shared<const l10n::AppLocalizations>(dialogs.words());
    auto shared = std::make_shared<const QuickEdit>(std::move(quickEdit));
    QuickEditorRequest request{
        .title = std::move(placement.title),
        .text = QString::fromStdString(shared->initialText),
        .language = placement.language,
        .schema = placement.schema,
        .save = [&dialogs, messages, shared](QString, std::string text) -> QCoro::Task<bool> {
            return saveQuickEdit(dialogs, messages, *shared, std::move(text));
        }};
    toolkit::ComponentPtr editorPage = page(std::move(request));
    toolkit::PageBuilder builder = [editorPage](toolkit::BuildContext&) { return editorPage; };
    toolkit::RoutePtr route;
    if (lumiq::ViewScope::readIsMobile(context))
        route = std::make_shared<lumiq::CardPageRoute>(std::move(builder));
    else
        route = std::make_shared<lumiq::FadePageRoute>(std::move(builder));
    toolkit::NavigatorState& navigator = lumiq::hostNavigatorOf(context);
    QCoro::Task<toolkit::RouteResult> pushed = navigator.push(std::move(route));
    co_await pushed;
}

} // namespace features::form
