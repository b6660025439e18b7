/*
 * Lets the user change the download URL of one geo-data file. The first function describes the
 * input dialog and its validation; the coroutine shows that dialog, waits for the answer and hands
 * a changed URL to the geo resource action. If the action throws, the error is turned into text
 * and shown in a second dialog.
 */
#include "app/views/resources/update_geo_url_dialog.h"

#include "app/common/text_utilities.h"
#include "app/l10n/app_localizations.h"
#include "app/models/quelt_config/patch_quelt_config.h"
#include "app/presentation/dialogs.h"
#include "app/presentation/error_text.h"
#include "app/providers/actions/geo_resource_action.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/screen_actions.h"

#include "lumiq_ui/controls/alert_route.h"

namespace views::resources {

lumiq::InputDialogOptions updateGeoUrlFormDialog(const l10n::AppLocalizations& words,
                                                 models::GeoResource resource,
                                                 const std::string& configuredUrl)
{
    lumiq::InputDialogOptions options;
    options.title = QString::fromStdString(providers::GeoResourceAction::displayName(resource));
    options.value = QString::fromStdString(configuredUrl);
    // A resource without a default URL leaves resetValue unset.
    if (const std::string* byDefault = models::defaultGeoXUrl().find(resource))
        options.resetValue = QString::fromStdString(*byDefault);
    options.maxLength = 2048;
    // The messages are copied into the lambda, so it doesn't depend on words once the dialog is
    // open.
    options.validator = [empty = QString::fromStdString(words.emptyTip("")).trimmed(),
                         notUrl = QString::fromStdString(words.urlTip("")).trimmed()](
                            const QString& text) -> std::optional<QString> {
        if (text.isEmpty())
            return empty;
        if (!common::isParsableUri(text.toStdString()))
            return notUrl;
        return std::nullopt;
    };
    return options;
}

// The URL and the watch are taken by value, so the coroutine keeps its own across the waits. The
// container is a reference used after them and has to outlive the dialogs; the context is not used
// once the first dialog has closed.
QCoro::Task<void> editGeoUrl(toolkit::BuildContext& context, reactive::Container& container,
                             models::GeoResource resource, std::string configuredUrl,
                             reactive::LifetimeToken::Watch row)
{
    const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
    QCoro::Task<toolkit::RouteResult> closing =
        lumiq::showAlert(context, std::make_shared<lumiq::InputDialog>(
                                      updateGeoUrlFormDialog(words, resource, configuredUrl)));
    const toolkit::RouteResult result = co_await std::move(closing);
    const QString* text = result ? std::any_cast<QString>(&*result) : nullptr;
    // Nothing is stored for a dismissed dialog, an unchanged text or a row that has gone.
    if (!text || text->toStdString() == configuredUrl || !row.isAlive())
        co_return;
    // The exception is carried out of the handler because C++ allows no co_await inside a catch
    // block, and showing the error needs one.
    std::exception_ptr refused;
    try {
        providers::geoResourceActionOf(container).setGeoUrl(resource, text->toStdString());
    } catch (...) {
        refused = std::current_exception();
    }
    if (!refused)
        co_return;
    presentation::Dialogs& dialogs = providers::dialogsOf(container);
    const std::string message =
        presentation::localizedErrorText(refused, dialogs.words(), dialogs.coreStart());
    auto showing = dialogs.show(message, providers::GeoResourceAction::displayName(resource));
    co_await std::move(showing);
}

} // namespace views::resources
