#include "app/models/core/update_params.h"

namespace models {
namespace {

std::optional<bool> ifOverridden(const PatchQueltConfig& overlay, GeneralOverrideKey key,
                                 bool value)
{
    return overlay.generalOverrideKeys.contains(key) ? std::optional<bool>(value) : std::nullopt;
}

} // namespace

records::Json UpdateParams::toJson() const
{
    records::Json json = fields().write(*this);
    json["tun"] = tun.toCoreMap();
    return json;
}

UpdateParams toUpdateParams(const PatchQueltConfig& overlay,
                            std::vector<std::string> authentication, CoreOptions options)
{
    UpdateParams params;
    params.tun = overlay.tun;
    params.mixedPort = overlay.mixedPort;
    params.allowLan = overlay.allowLan;
    params.findProcessMode = overlay.findProcessMode;
    params.mode = overlay.mode;
    params.logLevel = overlay.logLevel;
    params.ipv6 = ifOverridden(overlay, GeneralOverrideKey::Ipv6, overlay.ipv6);
    params.tcpConcurrent =
        ifOverridden(overlay, GeneralOverrideKey::TcpConcurrent, overlay.tcpConcurrent);
    params.externalController = overlay.externalController;
    params.secret = overlay.secret;
    params.unifiedDelay =
        ifOverridden(overlay, GeneralOverrideKey::UnifiedDelay, overlay.unifiedDelay);
    params.authentication = std::move(authentication);
    params.geoAutoUpdate = overlay.geoAutoUpdate;
    params.geoUpdateInterval = overlay.geoUpdateInterval;
    params.geoXUrl = overlay.geoXUrl;
    params.options = std::move(options);
    return params;
}

} // namespace models
