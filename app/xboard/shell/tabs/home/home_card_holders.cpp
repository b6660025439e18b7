/*
 * Derives one value per Home card from the adapters and the settings providers. Each provider
 * hands its own ref to the adapter, so whatever the adapter watches through it becomes a
 * dependency of that provider and not of the other cards.
 */
#include "app/xboard/shell/tabs/home/home_card_holders.h"

#include "app/providers/derived_config.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"
#include "app/xboard/shell/adapters/xb_takeover_adapter.h"

#include "reactive/ref.h"

namespace xbpanel {

const reactive::Provider<XbSpeeds> homeSpeedsProvider{
    [](reactive::Ref& ref) { return ref.watch(xbTrafficAdapterProvider).speeds(ref); }};

const reactive::Provider<std::optional<XbMode>> homeModeProvider{
    [](reactive::Ref& ref) { return ref.watch(xbModeAdapterProvider).mode(ref); }};

const reactive::Provider<HomeTakeover> homeTakeoverProvider{[](reactive::Ref& ref) {
    // All three readings go through the same ref, so a change in one of them yields a new
    // HomeTakeover as a whole.
    const XbTakeoverAdapter adapter = ref.watch(xbTakeoverAdapterProvider);
    return HomeTakeover{adapter.systemProxyEnabled(ref), adapter.tunEnabled(ref),
                        adapter.helperService(ref)};
}};

const reactive::Provider<XbIpStatus> homeIpStatusProvider{
    [](reactive::Ref& ref) { return ref.watch(xbNetworkAdapterProvider).status(ref); }};

const reactive::Provider<std::optional<XbCurrentLine>> homeCurrentLineProvider{
    [](reactive::Ref& ref) {
        // The select narrows the configuration to its mode, so changes to its other fields do not
        // recompute the current line.
        return currentLineOf(
            ref.watch(providers::groupsProvider),
            providers::toSelectedMap(ref.watch(providers::selectedMapProvider)),
            ref.watch(providers::patchQueltConfigProvider.select(
                [](const models::PatchQueltConfig& overlay) { return overlay.mode; })));
    }};

} // namespace xbpanel
