/*
 * Stores the Allow LAN choice in the config overlay, with a question in between when the proxy
 * would be open without credentials. The coroutine suspends only for that question; otherwise it
 * goes straight to the store. `container` is used again after the wait, so it must outlive the
 * dialog.
 */
#include "app/features/settings_rows/allow_lan_switch.h"

#include "app/l10n/app_localizations.h"
#include "app/presentation/dialogs.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/settings_holders.h"

#include "reactive/container.h"

namespace features::settings_rows {
namespace {

void storeAllowLan(reactive::Container& container, bool allow)
{
    container.notifier(providers::patchQueltConfigProvider)
        ->updatePatchQueltConfig([allow](const models::PatchQueltConfig& current) {
            // Copying the current overlay keeps its other fields as they are at the time of the
            // write, after any wait.
            models::PatchQueltConfig overlay = current;
            overlay.allowLan = allow;
            return overlay;
        });
}

} // namespace

QCoro::Task<void> switchAllowLan(reactive::Container& container, bool allow)
{
    const bool openToAnyone =
        allow &&
        container.read(providers::networkSettingProvider).authentication.toCredentials().empty();
    if (openToAnyone) {
        presentation::Dialogs& dialogs = providers::dialogsOf(container);
        presentation::Confirmation question;
        question.message = dialogs.words().allowLanWithoutPasswordTip();
        question.title = dialogs.words().allowLan();
        auto asking = dialogs.confirm(std::move(question));
        const std::optional<bool> answer = co_await std::move(asking);
        // An empty optional also differs from true, so a dialog closed without an answer counts as
        // a refusal.
        if (answer != true)
            co_return;
    }
    storeAllowLan(container, allow);
}

} // namespace features::settings_rows
