#pragma once

#include "app/xboard/models/bootstrap_envelope.h"
#include "app/xboard/models/bootstrap_payload.h"
#include "app/xboard/services/endpoints/bootstrap_decryptor.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace settings {
class PreferenceCache;
} // namespace settings

namespace xbpanel {

inline constexpr char kBootstrapCacheKey[] = "xb_bootstrap_cache_v1";
inline constexpr char kNextBootstrapUrlsKey[] = "xb_next_bootstrap_urls_v1";

// Reads one of the application's packaged assets by its path below the assets folder.
using AssetReader = std::function<std::optional<QByteArray>(const QString& path)>;
// Assets as files below root.
[[nodiscard]] AssetReader assetFolderReader(QString root);

// The bootstrap sources on this machine: the last good envelope in the preferences and the
// fallback envelope packaged as "flavors/<flavorId>/assets/fallback.bin". Both hold the
// envelope's own JSON form only. Failures of the store are ignored: a missing bootstrap leaves
// the caller with the endpoints it had.
class BootstrapLocalLoader final {
public:
    BootstrapLocalLoader(BootstrapDecryptor decryptor, settings::PreferenceCache& preferences,
                         AssetReader readAsset, std::string flavorId);

    // The cache first (removed when it no longer opens, for example after a key change), then
    // the fallback asset. Tags "bootstrap.envelope_source" with the source used.
    [[nodiscard]] std::optional<BootstrapPayload> load();
    // The stored https URLs, in order; anything else reads as none.
    [[nodiscard]] std::vector<std::string> readNextBootstrapUrls() const;
    // Keeps the trimmed https URLs; none removes the key.
    void saveNextBootstrapUrls(const std::vector<std::string>& urls);
    void saveCache(const BootstrapEnvelope& envelope);

private:
    [[nodiscard]] std::optional<BootstrapPayload> fromCache();
    [[nodiscard]] std::optional<BootstrapPayload> fromAsset() const;
    [[nodiscard]] std::optional<BootstrapPayload> opened(const QByteArray& envelopeJson) const;

    BootstrapDecryptor m_decryptor;
    settings::PreferenceCache& m_preferences;
    AssetReader m_readAsset;
    std::string m_flavorId;
};

// Stored URLs first, then the built-in ones; trimmed, empty and repeated ones dropped.
[[nodiscard]] std::vector<std::string> mergeBootstrapUrls(const std::vector<std::string>& stored,
                                                          const std::vector<std::string>& builtIn);

} // namespace xbpanel
