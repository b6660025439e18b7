#pragma once

#include "reactive/notifier.h"

#include <memory>
#include <string>

namespace settings {
class PreferenceCache;
} // namespace settings
namespace xboard {
class XBoardSDK;
class TokenStorage;
} // namespace xboard

namespace xbpanel {

class EndpointRaceController;
class ProfileSyncHost;

// A value the module start-up publishes once it has built it; it starts empty.
template <typename T>
class PanelHolder : public reactive::Notifier<T> {
public:
    void set(T value) { this->setState(std::move(value)); }

protected:
    T build(reactive::Ref&) override { return T{}; }
};

// A switch that only ever turns on; turning it on answers true.
class PanelFlag final : public PanelHolder<bool> {
public:
    bool markTrue()
    {
        set(true);
        return true;
    }
};

// The panel API and subscription base URLs in use; empty until start-up chose them.
extern const reactive::NotifierProvider<PanelHolder<std::string>> apiEndpointProvider;
extern const reactive::NotifierProvider<PanelHolder<std::string>> subscriptionEndpointProvider;
// What start-up built; the module owns the objects for the life of the process.
extern const reactive::NotifierProvider<PanelHolder<xboard::XBoardSDK*>> xboardSdkProvider;
extern const reactive::NotifierProvider<PanelHolder<std::shared_ptr<xboard::TokenStorage>>>
    injectedTokenStorageProvider;
extern const reactive::NotifierProvider<PanelHolder<EndpointRaceController*>>
    injectedRaceControllerProvider;
extern const reactive::NotifierProvider<PanelHolder<settings::PreferenceCache*>>
    panelPreferencesProvider;
// The application's profiles as the panel's profile writes see them.
extern const reactive::NotifierProvider<PanelHolder<ProfileSyncHost*>> profileSyncHostProvider;
// On once the endpoints and the client are published and the sign-in state follows the client.
extern const reactive::NotifierProvider<PanelFlag> bootstrapReadyProvider;
// On when start-up found neither a token nor the consent mark.
extern const reactive::NotifierProvider<PanelFlag> firstLaunchProvider;

} // namespace xbpanel
