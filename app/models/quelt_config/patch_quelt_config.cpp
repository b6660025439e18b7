#include "app/models/quelt_config/patch_quelt_config.h"

#include "app/models/quelt_config/default_test_url.h"
#include "app/models/quelt_config/overlay_migrations.h"
#include "app/models/record/tolerant_decoding.h"

#include <QRandomGenerator>

#include <array>
#include <string_view>

namespace models {
namespace {

constexpr std::string_view kGeodataRelease =
    "https://github.com/pelaxon-geodata/geodata/releases/latest/download/";
constexpr std::string_view kSecretAlphabet =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::size_t kSecretLength = 32;

// Sections read apart from the field table: the nested sections tolerate damage, and the geo
// locations accept older key spellings.
constexpr std::array<std::string_view, 4> kSpecialKeys = {"tun", "dns", "tun-override", "geox-url"};

bool isSpecialKey(std::string_view key)
{
    return std::find(kSpecialKeys.begin(), kSpecialKeys.end(), key) != kSpecialKeys.end();
}

template <typename Decode>
auto readSection(const records::Json& json, std::string_view key, Decode decode,
                 std::string_view label)
    -> std::optional<std::invoke_result_t<Decode&, const records::Json&>>
{
    const auto it = json.find(key);
    if (it == json.end() || it->is_null())
        return std::nullopt;
    if (!it->is_object())
        throw records::wrongKind("an object", *it).underKey(key);
    try {
        return records::decodeTolerant(decode, *it, label);
    } catch (const records::JsonTypeError& error) {
        throw error.underKey(key);
    }
}

GeoXUrl readGeoXUrl(const records::Json& json)
{
    if (!json.is_object())
        throw records::wrongKind("an object", json).underKey("geox-url");
    GeoXUrl urls;
    for (const auto& [key, value] : json.items()) {
        const auto resource = records::tryFromWire<GeoResource>(key);
        if (!resource)
            throw records::ArgumentError("Invalid geo resource");
        try {
            urls.set(*resource, records::JsonReader::decodeAt<std::string>(key, value));
        } catch (const records::JsonTypeError& error) {
            throw error.underKey("geox-url");
        }
    }
    return urls;
}

} // namespace

std::uint32_t secureRandomIndex(std::uint32_t bound)
{
    return QRandomGenerator::system()->bounded(bound);
}

const GeoXUrl& defaultGeoXUrl()
{
    static const GeoXUrl urls = {
        {GeoResource::Mmdb, std::string(kGeodataRelease) + "geoip.metadb"},
        {GeoResource::Asn, std::string(kGeodataRelease) + "GeoLite2-ASN.mmdb"},
        {GeoResource::Geoip, std::string(kGeodataRelease) + "geoip.dat"},
        {GeoResource::Geosite, std::string(kGeodataRelease) + "geosite.dat"},
    };
    return urls;
}

records::Json geoXUrlToMap(const GeoXUrl& urls)
{
    records::Json map = records::Json::object();
    for (const auto& [resource, url] : urls)
        map[std::string(records::toWire(resource))] = url;
    return map;
}

std::string PatchQueltConfig::defaultTestUrl()
{
    return std::string(kDefaultTestUrl);
}

PatchQueltConfig PatchQueltConfig::fromJson(const records::Json& json)
{
    if (!json.is_object())
        throw records::wrongKind("an object", json);
    records::Json plain = records::Json::object();
    for (const auto& [key, value] : json.items()) {
        if (!isSpecialKey(key))
            plain[key] = value;
    }
    PatchQueltConfig config = fields().read(plain);
    if (auto tun = readSection(json, "tun", &Tun::fromJson, "tun config"))
        config.tun = std::move(*tun);
    if (auto dns = readSection(json, "dns", &Dns::fromJson, "dns config"))
        config.dns = std::move(*dns);
    if (auto tunOverride = readSection(json, "tun-override", &ProfileTun::fromJson, "tun override"))
        config.tunOverride = std::move(*tunOverride);
    if (const auto geoXUrl = json.find("geox-url"); geoXUrl != json.end() && !geoXUrl->is_null())
        config.geoXUrl = readGeoXUrl(*geoXUrl);
    return config;
}

PatchQueltConfig PatchQueltConfig::fromStoredJson(const records::Json& json)
{
    if (!json.is_object())
        throw records::wrongKind("an object", json);
    return fromJson(migrateGeneralOverrideKeys(migrateTunSection(migrateDnsOverrideKeys(json))));
}

PatchQueltConfig PatchQueltConfig::normalized(const RandomIndex& random) const
{
    if (externalController == ExternalControllerStatus::Close && !secret.empty()) {
        PatchQueltConfig copy = *this;
        copy.secret.clear();
        return copy;
    }
    if (externalController == ExternalControllerStatus::Open && secret.empty()) {
        PatchQueltConfig copy = *this;
        copy.secret.resize(kSecretLength);
        for (char& character : copy.secret)
            character = kSecretAlphabet[random(static_cast<std::uint32_t>(kSecretAlphabet.size()))];
        return copy;
    }
    return *this;
}

PatchQueltConfig PatchQueltConfig::enforcePanelMode(bool panelEnabled) const
{
    if (!panelEnabled || mode != Mode::Direct)
        return *this;
    PatchQueltConfig copy = *this;
    copy.mode = Mode::Rule;
    return copy;
}

records::Json PatchQueltConfig::generalOverrides() const
{
    OverrideKeySet<GeneralOverrideKey> keys = generalOverrideKeys;
    keys.erase(GeneralOverrideKey::TestUrl);
    const records::Json general = records::JsonWriter()
                                      .add("unified-delay", unifiedDelay)
                                      .add("tcp-concurrent", tcpConcurrent)
                                      .add("ipv6", ipv6)
                                      .add("geodata-loader", geodataLoader)
                                      .take();
    return selectOverrides(keys, general);
}

} // namespace models
