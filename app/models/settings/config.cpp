/*
 * Converts the settings document between JSON and Config, and gives Config its text form and hash.
 * Stored JSON enters through fromJsonOrDefault, which hands it to strictFromJson; that rewrites
 * older keys on a copy, decodes the copy with fromJson and then applies the old DNS flag to the
 * decoded record. Sections decoded by a direct call run inside underKey, so their type errors
 * carry the section's key. The PasswordForm is handed down to the davProps and networkProps
 * sections in both directions.
 */
#include "app/models/settings/config.h"

#include "app/models/record/record_hash.h"
#include "app/models/record/text_form.h"
#include "app/models/record/tolerant_decoding.h"

namespace models {
namespace {

using records::Json;
using records::JsonReader;

// Runs read, naming key in the path of a type error.
template <typename Read>
auto underKey(std::string_view key, Read&& read)
{
    // The callable's own errors know just the path inside its section. An error in the credentials
    // first gains "authentication" in NetworkProps::fromJson and then "networkProps" here.
    // Exceptions of other types pass through unchanged.
    try {
        return read();
    } catch (const records::JsonTypeError& error) {
        throw error.underKey(key);
    }
}

bool isObject(const Json& json, std::string_view key)
{
    // find gives end() for a value that is not an object, so this can be asked of any JSON kind. A
    // true result lets the migrations use [] on the key without creating an entry or throwing.
    const auto it = json.find(key);
    return it != json.end() && it->is_object();
}

// Documents from before "bypassPrivateRoute" stored the route mode; bypassing private
// routes also meant routing no explicit addresses through TUN.
Json migrateRouteMode(Json json)
{
    if (!isObject(json, "networkProps"))
        return json;
    Json& network = json["networkProps"];
    // A document that already has the newer key keeps its value, which also makes a second run
    // change nothing.
    if (!network.contains("routeMode") || network.contains("bypassPrivateRoute"))
        return json;
    // "bypassPrivate" gives true and, below, an empty "route-address"; any other value gives false
    // and leaves the addresses alone. The tun object must already exist, as it is not created for
    // this.
    const bool bypass = network["routeMode"] == "bypassPrivate";
    network["bypassPrivateRoute"] = bypass;
    if (bypass && isObject(json, "patchQueltConfig") && isObject(json["patchQueltConfig"], "tun"))
        json["patchQueltConfig"]["tun"]["route-address"] = Json::array();
    return json;
}

// Documents from before the overlay had a test address kept it in the application settings.
Json migrateTestUrl(Json json)
{
    const auto app = json.find("appSettingProps");
    if (app == json.end() || !app->is_object())
        return json;
    const auto testUrl = app->find("testUrl");
    if (testUrl == app->end() || !testUrl->is_string() ||
        testUrl->get_ref<const std::string&>().empty())
        return json;
    const auto overlay = json.find("patchQueltConfig");
    // An absent or null overlay becomes a new object to hold the address. An overlay of another
    // kind is left as it is for the decoder, and an existing "test-url" wins over the old one.
    Json patched = overlay == json.end() || overlay->is_null() ? Json::object() : *overlay;
    if (!patched.is_object() || patched.contains("test-url"))
        return json;
    // testUrl points into json, so its value is copied out before json itself is changed.
    patched["test-url"] = *testUrl;
    json["patchQueltConfig"] = std::move(patched);
    return json;
}

} // namespace

const std::vector<HotKeyAction>& defaultHotKeyActions()
{
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const std::vector<HotKeyAction> none;
    return none;
}

Json Config::toJson(const PasswordForm& form) const
{
    return records::JsonWriter()
        .add("currentProfileId", currentProfileId)
        .add("hotKeyActions", hotKeyActions)
        .add("appSettingProps", appSettingProps)
        .addJson("davProps", davProps ? davProps->toJson(form.toStored) : Json())
        .addJson("networkProps", networkProps.toJson(form))
        .add("vpnProps", vpnProps)
        .add("themeProps", themeProps)
        .add("proxiesStyleProps", proxiesStyleProps)
        .add("windowGeometry", windowProps)
        .add("patchQueltConfig", patchQueltConfig)
        .add("excludeSSIDs", excludeSSIDs)
        .take();
}

Config Config::fromJson(const Json& json, const PasswordForm& form)
{
    const JsonReader in(json);
    // Starts from the member defaults, which davProps, networkProps and patchQueltConfig keep when
    // find returns no value for them.
    Config config;
    in.read("currentProfileId", config.currentProfileId);
    in.read("hotKeyActions", config.hotKeyActions);
    config.appSettingProps = underKey("appSettingProps", [&] {
        return AppSettingProps::fromSection(in.find("appSettingProps"));
    });
    if (const Json* dav = in.find("davProps")) {
        config.davProps =
            underKey("davProps", [&] { return DAVProps::fromJson(*dav, form.fromStored); });
    }
    if (const Json* network = in.find("networkProps"))
        config.networkProps =
            underKey("networkProps", [&] { return NetworkProps::fromJson(*network, form); });
    in.read("vpnProps", config.vpnProps);
    config.themeProps =
        underKey("themeProps", [&] { return ThemeProps::fromSection(in.find("themeProps")); });
    in.read("proxiesStyleProps", config.proxiesStyleProps);
    in.read("windowGeometry", config.windowProps);
    if (const Json* overlay = in.find("patchQueltConfig")) {
        config.patchQueltConfig = underKey(
            "patchQueltConfig", [&] { return PatchQueltConfig::fromStoredJson(*overlay); });
    }
    in.read("excludeSSIDs", config.excludeSSIDs);
    return config;
}

Config Config::strictFromJson(const Json& json, const PasswordForm& form)
{
    if (!json.is_object())
        throw records::wrongKind("an object", json);
    // The flag is looked up in the untouched json after decoding, because its effect is on the
    // decoded override keys and not on a key that fromJson reads.
    return migrateOverrideDns(fromJson(migrateTestUrl(migrateRouteMode(json)), form), json);
}

Config Config::fromJsonOrDefault(const std::optional<Json>& stored, const PasswordForm& form)
{
    if (!stored)
        return {};
    // strictFromJson reports damage by throwing, and the tolerant decoder turns that into dropped
    // values. The lambda may hold form by reference since it is used just during this call.
    return records::decodeSkippingDamaged(
        [&form](const Json& json) { return strictFromJson(json, form); }, *stored, "config");
}

Config Config::migrateOverrideDns(Config config, const Json& stored)
{
    const auto flag = stored.find("overrideDns");
    if (flag == stored.end())
        return config;
    auto& keys = config.patchQueltConfig.dnsOverrideKeys;
    // Anything but a literal true clears the keys, including null and the text "true", even if the
    // overlay listed some of its own.
    if (*flag != true) {
        keys = {};
        return config;
    }
    using enum DnsOverrideKey;
    // Adds to the keys already decoded instead of replacing them, so others set in the overlay
    // survive. toJson does not write "overrideDns", so the flag stops acting once the document has
    // been saved again.
    for (const DnsOverrideKey key :
         {Listen, Ipv6, PreferH3, EnhancedMode, FakeIpFilter, FakeIpFilterMode, DefaultNameserver,
          Nameserver, Fallback, ProxyServerNameserver, DirectNameserver})
        keys.insert(key);
    return config;
}

std::string Config::toString() const
{
    // Uses the member name windowProps, where the JSON key is "windowGeometry".
    return records::RecordText("Config")
        .add("currentProfileId", currentProfileId)
        .add("hotKeyActions", hotKeyActions)
        .add("appSettingProps", appSettingProps)
        .addText("davProps", davProps ? davProps->toString() : "null")
        .add("networkProps", networkProps)
        .add("vpnProps", vpnProps)
        .add("themeProps", themeProps)
        .add("proxiesStyleProps", proxiesStyleProps)
        .add("windowProps", windowProps)
        .add("patchQueltConfig", patchQueltConfig)
        .add("excludeSSIDs", excludeSSIDs)
        .str();
}

std::size_t Config::hash() const
{
    using records::hashCombine;
    using records::hashValue;
    // Chains the members in declaration order. Equal records must give equal hashes, so a member
    // that operator== does not compare must stay out of this chain.
    std::size_t seed = hashValue(currentProfileId);
    seed = hashCombine(seed, hashValue(hotKeyActions));
    seed = hashCombine(seed, hashValue(appSettingProps));
    seed = hashCombine(seed, hashValue(davProps));
    seed = hashCombine(seed, hashValue(networkProps));
    seed = hashCombine(seed, hashValue(vpnProps));
    seed = hashCombine(seed, hashValue(themeProps));
    seed = hashCombine(seed, hashValue(proxiesStyleProps));
    seed = hashCombine(seed, hashValue(windowProps));
    seed = hashCombine(seed, hashValue(patchQueltConfig));
    return hashCombine(seed, hashValue(excludeSSIDs));
}

} // namespace models
