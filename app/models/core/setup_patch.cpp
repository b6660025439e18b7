#include "app/models/core/setup_patch.h"

namespace models {

PatchQueltConfig setupViewOf(const PatchQueltConfig& overlay)
{
    const PatchQueltConfig pinned;
    PatchQueltConfig view = overlay;
    view.mixedPort = pinned.mixedPort;
    view.mode = Mode::Rule;
    view.allowLan = false;
    view.logLevel = LogLevel::Error;
    view.ipv6 = false;
    view.findProcessMode = FindProcessMode::Off;
    view.unifiedDelay = true;
    view.tcpConcurrent = true;
    view.tun = Tun{};
    view.geoXUrl = defaultGeoXUrl();
    view.externalController = ExternalControllerStatus::Close;
    view.secret.clear();
    view.geoAutoUpdate = false;
    view.geoUpdateInterval = 24;
    view.testUrl = pinned.testUrl;
    view.mitm.capture = false;
    return view;
}

} // namespace models
