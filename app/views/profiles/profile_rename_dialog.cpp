#include "app/views/profiles/profile_rename_dialog.h"

#include "app/database/stores/profiles_dao.h"
#include "app/l10n/app_localizations.h"
#include "app/providers/actions/profiles_action.h"
#include "app/providers/profiles_provider.h"
#include "app/providers/screen_actions.h"

#include "lumiq_ui/controls/alert_route.h"
#include "lumiq_ui/controls/input_dialog.h"
#include "reactive/container.h"
#include "toolkit/widgets/navigator.h"

namespace views::profiles {

QCoro::Task<void> showProfileRenameDialog(toolkit::BuildContext& context,
                                          reactive::Container& container, models::Profile profile,
                                          SelectName select)
{
    const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
    lumiq::InputDialogOptions options;
    options.title = QString::fromStdString(words.rename());
    options.label = QString::fromStdString(words.name());
    options.value = QString::fromStdString(profile.label);
    options.maxLength = 64;
    options.selectAll = select == SelectName::Yes;
    options.validator = [empty = QString::fromStdString(words.profileNameNullValidationDesc())](
                            const QString& text) -> std::optional<QString> {
        if (text.isEmpty())
            return empty;
        return std::nullopt;
    };
    QCoro::Task<toolkit::RouteResult> closing =
        lumiq::showAlert(context, std::make_shared<lumiq::InputDialog>(std::move(options)));
    const toolkit::RouteResult result = co_await std::move(closing);
    const QString* text = result ? std::any_cast<QString>(&*result) : nullptr;
    if (!text || text->isEmpty() || text->toStdString() == profile.label)
        co_return;
    const auto stored = container.read(providers::profilesProvider);
    const models::Profile* current = database::findProfileById(stored, profile.id);
    if (!current)
        co_return;
    models::Profile renamed = *current;
    renamed.label = text->toStdString();
    providers::profilesActionOf(container).replaceProfile(renamed);
}

} // namespace views::profiles
