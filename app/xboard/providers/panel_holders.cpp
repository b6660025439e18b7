#include "app/xboard/providers/panel_holders.h"

namespace xbpanel {

using reactive::Lifetime;

const reactive::NotifierProvider<PanelHolder<std::string>> apiEndpointProvider(Lifetime::Kept);
const reactive::NotifierProvider<PanelHolder<std::string>>
    subscriptionEndpointProvider(Lifetime::Kept);
const reactive::NotifierProvider<PanelHolder<xboard::XBoardSDK*>> xboardSdkProvider(Lifetime::Kept);
const reactive::NotifierProvider<PanelHolder<std::shared_ptr<xboard::TokenStorage>>>
    injectedTokenStorageProvider(Lifetime::Kept);
const reactive::NotifierProvider<PanelHolder<EndpointRaceController*>>
    injectedRaceControllerProvider(Lifetime::Kept);
const reactive::NotifierProvider<PanelHolder<settings::PreferenceCache*>>
    panelPreferencesProvider(Lifetime::Kept);
const reactive::NotifierProvider<PanelHolder<ProfileSyncHost*>>
    profileSyncHostProvider(Lifetime::Kept);
const reactive::NotifierProvider<PanelFlag> bootstrapReadyProvider(Lifetime::Kept);
const reactive::NotifierProvider<PanelFlag> firstLaunchProvider(Lifetime::Kept);

} // namespace xbpanel
