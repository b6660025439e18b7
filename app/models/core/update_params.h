#pragma once

#include "app/models/common/log.h"
#include "app/models/core/core_options.h"
#include "app/models/quelt_config/overlay_enums.h"
#include "app/models/quelt_config/patch_quelt_config.h"
#include "app/models/quelt_config/tun.h"
#include "app/models/record/record_fields.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace models {

// The argument of "config.update": the overlay's runtime settings pushed to a running core
// without a full setup.
struct UpdateParams {
    // Sent reduced to its switch, device and stack; routes and MTU wait for the next setup.
    Tun tun;
    std::int64_t mixedPort = 0;
    bool allowLan = false;
    FindProcessMode findProcessMode = FindProcessMode::Off;
    Mode mode = Mode::Rule;
    LogLevel logLevel = LogLevel::Error;
    // Absent (null) unless a general override: the running profile's own value then stays.
    std::optional<bool> ipv6;
    std::optional<bool> tcpConcurrent;
    ExternalControllerStatus externalController = ExternalControllerStatus::Close;
    std::optional<std::string> secret;
    std::optional<bool> unifiedDelay;
    // "user:password" entries of the proxy credentials.
    std::vector<std::string> authentication;
    bool geoAutoUpdate = false;
    std::int64_t geoUpdateInterval = 0;
    GeoXUrl geoXUrl;
    CoreOptions options;

    static constexpr auto fields()
    {
        using records::field;
        using R = UpdateParams;
        return records::fields(
            "UpdateParams", field("tun", &R::tun), field("mixedPort", "mixed-port", &R::mixedPort),
            field("allowLan", "allow-lan", &R::allowLan),
            field("findProcessMode", "find-process-mode", &R::findProcessMode),
            field("mode", &R::mode), field("logLevel", "log-level", &R::logLevel),
            field("ipv6", &R::ipv6), field("tcpConcurrent", "tcp-concurrent", &R::tcpConcurrent),
            field("externalController", "external-controller", &R::externalController),
            field("secret", &R::secret).secret(),
            field("unifiedDelay", "unified-delay", &R::unifiedDelay),
            field("authentication", &R::authentication).secret(),
            field("geoAutoUpdate", "geo-auto-update", &R::geoAutoUpdate),
            field("geoUpdateInterval", "geo-update-interval", &R::geoUpdateInterval),
            field("geoXUrl", "geox-url", &R::geoXUrl), field("options", &R::options));
    }

    // Every key in the order of the fields, "tun" as its core map.
    [[nodiscard]] records::Json toJson() const;
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const UpdateParams&, const UpdateParams&) = default;
};

// The update that pushes overlay to a running core, with the proxy credentials and the
// current core options.
[[nodiscard]] UpdateParams toUpdateParams(const PatchQueltConfig& overlay,
                                          std::vector<std::string> authentication,
                                          CoreOptions options);

} // namespace models
