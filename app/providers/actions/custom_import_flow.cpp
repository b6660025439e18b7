#include "app/providers/actions/custom_import_flow.h"

#include "app/common/compact_number.h"
#include "app/database/stores/profiles_dao.h"
#include "app/l10n/app_localizations.h"
#include "app/presentation/dialogs.h"
#include "app/presentation/guarded_run.h"
#include "app/providers/actions/profiles_action.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/profile_lists_provider.h"
#include "app/providers/profiles_provider.h"

#include "reactive/container.h"

namespace providers {
namespace {

// Empty only when everything the import replaces has loaded and holds nothing: a list still
// loading may hold something.
bool isKnownEmpty(reactive::Container& container, std::int64_t profileId)
{
    const Profiles profiles = container.read(profilesProvider);
    const models::Profile* profile = database::findProfileById(profiles, profileId);
    if (!profile || !(profile->overrides == models::ProfileOverrides{}))
        return false;
    const auto groups = container.read(proxyGroupsProvider(profileId));
    const auto rules = container.read(profileRulesProvider(profileId));
    const auto dialers = container.read(proxyDialersProvider(profileId));
    return groups && groups->empty() && rules && rules->empty() && dialers && dialers->empty();
}

presentation::GuardOptions shownAsImportFailure(const l10n::AppLocalizations& messages)
{
    presentation::GuardOptions options;
    options.silence = false;
    options.title = messages.import();
    return options;
}

} // namespace

QCoro::Task<bool> importFileIntoCustomProfile(reactive::Container& container,
                                              ProfilesAction& action, std::int64_t profileId,
                                              QByteArray bytes)
{
    presentation::Dialogs& dialogs = dialogsOf(container);
    const l10n::AppLocalizations& messages = dialogs.words();
    auto preparing =
        presentation::guardedRun(action.prepareCustomImport(profileId, std::move(bytes)), dialogs,
                                 shownAsImportFailure(messages));
    std::optional<models::CustomProfileImport> imported = co_await std::move(preparing);
    if (!imported)
        co_return false;
    if (!isKnownEmpty(container, profileId)) {
        presentation::Confirmation confirmation;
        confirmation.message = messages.importConfigReplaceTip();
        confirmation.confirmText = messages.replace();
        confirmation.destructive = true;
        auto asking = dialogs.confirm(std::move(confirmation));
        if (co_await std::move(asking) != true)
            co_return false;
    }
    const std::int64_t dropped = imported->droppedSubRules;
    auto importing =
        presentation::guardedRun(action.importCustomProfile(profileId, std::move(*imported)),
                                 dialogs, shownAsImportFailure(messages));
    if (!co_await std::move(importing))
        co_return false;
    if (dropped > 0) {
        auto telling = dialogs.show(
            messages.customImportDroppedSubRules(dropped, common::formatCompactNumber(dropped)),
            messages.import());
        co_await std::move(telling);
    }
    co_return true;
}

} // namespace providers
