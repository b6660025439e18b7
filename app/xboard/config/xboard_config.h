#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QSettings;

namespace xbpanel {

// A 32-byte AES-256 key.
using AesKey = std::array<std::uint8_t, 32>;

// The build-time configuration of the panel integration. The composition root holds the record
// of the run and hands it on: by reference to the services it builds, and through
// panelConfigProvider to the container's holders. The record never changes.
struct XboardConfig {
    bool enabled = false;
    std::string brandName = "MyClient";
    // The panel client's "User-Agent".
    std::string userAgent;
    std::string apiBaseUrl = "https://api.panel.invalid";
    std::string subscriptionBaseUrl = "https://subscription.panel.invalid";
    // Base of relative tutorial links; empty means the panel's guest configuration supplies it.
    std::string webBaseUrl;
    bool sdkLogging = true;
    // Kept for parity with the other editions' records; nothing here reads them yet.
    bool secondarySwitch = false;
    std::string furtherText;
    std::string flavorId = "default";
    // ARGB, alpha in the top byte.
    std::uint32_t brandColor = 0xFFD92E1A;
    std::string supportChatWebsiteId;
    std::string crashReportDsn;
    std::vector<std::string> bootstrapUrls;
    std::optional<AesKey> bootstrapAesKey;
    // Absent: encrypted subscriptions open with bootstrapAesKey.
    std::optional<AesKey> subscriptionAesKey;

    bool operator==(const XboardConfig&) const = default;

    // The record this build ships. keyText replaces the built-in key text when given.
    [[nodiscard]] static XboardConfig shipped(std::optional<std::string> keyText = std::nullopt);
    // The shipped record with the deployment values of the system settings, which let a
    // deployment (or a panel on this machine) change them without a rebuild: the key text
    // (panel/bootstrapAesKey), the panel's origin for the API and the subscriptions
    // (panel/origin) and the bootstrap URLs, comma-separated (panel/bootstrapUrls). An origin that
    // is not an http or https URL with a host, or a list without one, keeps the built-in value.
    // Read once, here.
    [[nodiscard]] static XboardConfig shippedWithSystemSettings(QSettings& settings);
    // The same over the program's own system settings (the registry on Windows, an INI file in
    // the user's configuration folder elsewhere), never the settings document or the backup.
    [[nodiscard]] static XboardConfig shippedForThisSystem();

    [[nodiscard]] bool hasSupportChat() const;
    [[nodiscard]] bool hasCrashReportDsn() const;
};

// Splits comma-separated URLs; pieces are trimmed and empty ones dropped, order kept.
[[nodiscard]] std::vector<std::string> splitUrlList(const std::string& text);
// A standard base64 text of exactly 32 bytes; anything else gives none.
[[nodiscard]] std::optional<AesKey> aesKeyFromBase64(const std::string& text);

inline constexpr char kBootstrapKeySetting[] = "panel/bootstrapAesKey";
inline constexpr char kPanelOriginSetting[] = "panel/origin";
inline constexpr char kBootstrapUrlsSetting[] = "panel/bootstrapUrls";

} // namespace xbpanel
