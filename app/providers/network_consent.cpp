/*
 * Treats a stored disclaimer version of 1 or higher as consent, and lets a coroutine wait until
 * that becomes true.
 */
#include "app/providers/network_consent.h"

#include "app/providers/settings_holders.h"

#include "reactive/container.h"
#include "reactive/shared_completer.h"

namespace providers {

const reactive::Provider<bool> networkConsentProvider{[](reactive::Ref& ref) {
    return ref.watch(appSettingProvider.select([](const models::AppSettingProps& settings) {
        return settings.acceptedDisclaimerVersion >= 1;
    }));
}};

QCoro::Task<void> networkConsentGiven(reactive::Container& container)
{
    if (container.read(networkConsentProvider))
        co_return;
    reactive::SharedCompleter<void> given;
    // The listener holds its own handle to the completer awaited below. The subscription is a
    // local of the coroutine, so it lasts through the wait.
    const reactive::Subscription watch =
        container.listen(networkConsentProvider, [given](const bool*, const bool& agreed) mutable {
            if (agreed)
                given.complete();
        });
    co_await given;
}

} // namespace providers
