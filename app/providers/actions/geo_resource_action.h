#pragma once

#include "app/models/common/stored_item.h"
#include "app/models/core/core_event.h"
#include "app/models/quelt_config/overlay_enums.h"

#include "reactive/subscription.h"

#include <QString>

#include <QCoroTask>

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace reactive {
class Container;
}

namespace providers {

enum class AnnounceSuccess { No, Yes };

// Asks the running core to refresh one of the four geo data files and follows the progress the
// core reports: the resource is marked as updating (core scope) from the request, or from the
// core's first "updating" event, until its final event, whose outcome is shown when this
// program started the refresh. A disconnected core forgets every refresh in flight. Lives as
// long as the program.
class GeoResourceAction final {
public:
    // dataDir: the core's data folder, where the geo files live.
    GeoResourceAction(reactive::Container& container, QString dataDir);
    GeoResourceAction(const GeoResourceAction&) = delete;
    GeoResourceAction& operator=(const GeoResourceAction&) = delete;

    // Completes once the core accepted the request; a refused request unmarks the resource
    // (unless an earlier refresh still holds it) and is passed on.
    QCoro::Task<void> updateGeoData(models::GeoResource resource,
                                    AnnounceSuccess announce = AnnounceSuccess::Yes);
    // Throws records::ArgumentError ("Invalid geo resource") for a type no resource answers to.
    void handleGeoUpdate(const models::GeoUpdate& update);
    // Throws records::ArgumentError ("Not a valid URL") and changes nothing for a bad URL.
    void setGeoUrl(models::GeoResource resource, const std::string& url);
    [[nodiscard]] std::optional<models::FileInfo> geoFileInfo(models::GeoResource resource) const;

    // Matches the core's names in any letter case.
    [[nodiscard]] static models::GeoResource resourceNamed(const std::string& type);
    // The name the user sees: "MMDB", "ASN", "GEOIP" or "GEOSITE".
    [[nodiscard]] static std::string displayName(models::GeoResource resource);
    [[nodiscard]] static std::string updatingKey(models::GeoResource resource);
    // The file's name in the data folder: "GEOIP.metadb", "ASN.mmdb", "GEOIP.dat", "GEOSITE.dat".
    [[nodiscard]] static QString fileName(models::GeoResource resource);

private:
    void holdKey(models::GeoResource resource);
    void releaseKey(models::GeoResource resource);

    reactive::Container& m_container;
    QString m_dataDir;
    // Refreshes this program started, with whether their success is to be shown.
    std::map<models::GeoResource, bool> m_announce;
    std::map<models::GeoResource, std::int64_t> m_tokens;
    reactive::Subscription m_status;
};

} // namespace providers
