#include "app/settings/legacy_settings_conversion.h"

#include "app/common/common_codes.h"
#include "app/common/snowflake.h"
#include "app/common/stored_item_files.h"
#include "app/models/common/stored_item_paths.h"
#include "app/models/record/coded_failure.h"
#include "reactive/run_in_background.h"

#include <QDir>

#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

namespace settings {
namespace {

using Json = nlohmann::ordered_json;

const Json* member(const Json& map, const char* key)
{
    if (!map.is_object())
        return nullptr;
    const auto it = map.find(key);
    return it == map.end() || it->is_null() ? nullptr : &*it;
}

const std::string* textMember(const Json& map, const char* key)
{
    const Json* value = member(map, key);
    return value && value->is_string() ? &value->get_ref<const std::string&>() : nullptr;
}

// Gives each old text id one new id, made when the id is first met.
class IdMap {
public:
    explicit IdMap(const std::function<std::int64_t()>& nextId) : m_nextId(nextId) {}

    std::int64_t idFor(const std::string& old)
    {
        const auto [it, added] = m_ids.try_emplace(old, 0);
        if (added)
            it->second = m_nextId();
        return it->second;
    }
    [[nodiscard]] const std::int64_t* find(const std::string& old) const
    {
        const auto it = m_ids.find(old);
        return it == m_ids.end() ? nullptr : &it->second;
    }

private:
    const std::function<std::int64_t()>& m_nextId;
    std::unordered_map<std::string, std::int64_t> m_ids;
};

// An old id as the text it is keyed by; old documents wrote ids as texts, a few as numbers.
std::string oldIdOf(const Json& entry)
{
    const Json* id = member(entry, "id");
    if (!id)
        throw records::CodedFailure(common::codes::kLegacySettingsMalformed,
                                    "Legacy entry without an id: " + entry.dump());
    return id->is_string() ? id->get<std::string>() : id->dump();
}

// Values are copied before they are stored: storing a new key moves the map's entries.
void copyMember(Json& map, const char* from, const char* to)
{
    if (const Json* value = member(map, from)) {
        Json copy = *value;
        map[to] = std::move(copy);
    }
}

void convertSettingsKeys(Json& document)
{
    const bool hasVpn = document.contains("vpnProps") && document["vpnProps"].is_object();
    if (document.contains("accessControl") && document["accessControl"].is_object()) {
        if (const Json* enabled = member(document, "isAccessControl")) {
            Json copy = *enabled;
            document["accessControl"]["enable"] = std::move(copy);
        }
        if (hasVpn) {
            Json accessControl = document["accessControl"];
            document["vpnProps"]["accessControl"] = std::move(accessControl);
        }
    }
    // Keys are only ever filled from what the old document has, so nothing present is
    // replaced by null.
    if (hasVpn)
        copyMember(document["vpnProps"], "accessControl", "accessControlProps");
    copyMember(document, "dav", "davProps");
    const Json* oldAppSetting = member(document, "appSetting");
    Json appSetting = oldAppSetting && oldAppSetting->is_object() ? *oldAppSetting : Json::object();
    copyMember(appSetting, "recoveryStrategy", "restoreStrategy");
    document["appSettingProps"] = std::move(appSetting);
    copyMember(document, "proxiesStyle", "proxiesStyleProps");
}

const Json& listAt(const Json& map, const char* key)
{
    static const Json kEmpty = Json::array();
    const Json* list = member(map, key);
    if (!list)
        return kEmpty;
    if (!list->is_array())
        throw records::CodedFailure(common::codes::kLegacySettingsMalformed,
                                    std::string("Legacy \"") + key + "\" is not a list");
    return *list;
}

struct Conversion {
    models::MigrationData data;
    IdMap ids;
    std::unordered_set<std::string> convertedScripts;
    std::unordered_set<std::string> convertedProfiles;
};

void convertScripts(Conversion& conversion, const Json& document, const QString& targetPath)
{
    const Json* scripts = &listAt(document, "scripts");
    if (scripts->empty()) {
        if (const Json* props = member(document, "scriptProps"))
            scripts = &listAt(*props, "scripts");
    }
    for (const Json& entry : *scripts) {
        const std::string* id = textMember(entry, "id");
        const std::string* content = textMember(entry, "content");
        const std::string* label = textMember(entry, "label");
        if (!id || !content || !label)
            continue;
        const std::int64_t newId = conversion.ids.idFor(*id);
        models::Script script = models::Script::create(newId, *label, std::nullopt);
        common::writeFileSafely(
            QDir(targetPath).filePath(QString::fromStdString(models::scriptPath(script))),
            QByteArray::fromStdString(*content));
        conversion.convertedScripts.insert(*id);
        conversion.data.scripts.push_back(std::move(script));
    }
}

models::Rule convertRule(Conversion& conversion, Json& entry)
{
    const std::int64_t newId = conversion.ids.idFor(oldIdOf(entry));
    entry["id"] = newId;
    const std::string* value = textMember(entry, "value");
    return models::Rule::parse(value ? *value : std::string(), newId);
}

void convertOverwrite(Conversion& conversion, Json& profile, std::int64_t profileId)
{
    Json& overwrite = profile["overwrite"];
    if (overwrite.contains("standardOverwrite") && overwrite["standardOverwrite"].is_object()) {
        Json& standard = overwrite["standardOverwrite"];
        if (member(standard, "addedRules")) {
            for (Json& entry : standard["addedRules"]) {
                models::Rule rule = convertRule(conversion, entry);
                rule.profileId = profileId;
                conversion.data.rules.push_back(std::move(rule));
            }
        }
        for (const Json& disabled : listAt(standard, "disabledRuleIds")) {
            const std::string old =
                disabled.is_string() ? disabled.get<std::string>() : disabled.dump();
            if (const std::int64_t* ruleId = conversion.ids.find(old))
                conversion.data.disabledRules.push_back({profileId, *ruleId});
        }
    }
    // Read everything from the overwrite before the profile map changes: inserting into it
    // moves its entries.
    std::optional<std::optional<std::int64_t>> scriptId;
    if (const Json* scriptOverwrite = member(overwrite, "scriptOverwrite")) {
        if (const std::string* oldScript = textMember(*scriptOverwrite, "scriptId")) {
            const std::int64_t* newId = conversion.convertedScripts.contains(*oldScript)
                                            ? conversion.ids.find(*oldScript)
                                            : nullptr;
            scriptId = newId ? std::optional<std::int64_t>(*newId) : std::nullopt;
        }
    }
    const std::string* type = textMember(overwrite, "type");
    const bool isScript = type && *type == "script";
    if (scriptId) {
        if (*scriptId)
            profile["scriptId"] = **scriptId;
        else
            profile.erase("scriptId");
    }
    profile["extendType"] = isScript ? "script" : "standard";
}

void convertProfiles(Conversion& conversion, Json& document, const LegacySettings& legacy)
{
    if (!member(document, "profiles"))
        return;
    if (!document["profiles"].is_array())
        throw records::CodedFailure(common::codes::kLegacySettingsMalformed,
                                    "Legacy \"profiles\" is not a list");
    for (Json& profile : document["profiles"]) {
        const std::string* oldIdText = textMember(profile, "id");
        if (!oldIdText)
            continue;
        const std::string oldId = *oldIdText;
        const std::int64_t newId = conversion.ids.idFor(oldId);
        profile["id"] = newId;
        if (member(profile, "overwrite") && profile["overwrite"].is_object())
            convertOverwrite(conversion, profile, newId);
        const std::string* url = textMember(profile, "url");
        profile["type"] = url && !url->empty() ? "url" : "file";
        // The old id names a file only when it cannot leave the profiles folder.
        if (models::isResourceName(oldId)) {
            const QString source =
                QDir(legacy.sourcePath)
                    .filePath("profiles/" + QString::fromStdString(oldId) + ".yaml");
            const QString target =
                QDir(legacy.targetPath).filePath("profiles/" + QString::number(newId) + ".yaml");
            common::copyFileSafely(source, target);
        }
        conversion.data.profiles.push_back(models::Profile::fromJson(profile));
        conversion.convertedProfiles.insert(oldId);
    }
}

models::MigrationData convertWithNewIds(LegacySettings legacy)
{
    return convertLegacySettings(std::move(legacy), [] { return common::snowflake().id(); });
}

QCoro::Task<std::optional<Json>> convertAndImport(QString dataDir, LegacyImport importOldData,
                                                  Json document)
{
    if (!importOldData)
        throw SettingsMigrationException("The database cannot take the converted profiles");
    models::MigrationData data = co_await reactive::runInBackground(
        &convertWithNewIds, LegacySettings{std::move(document), dataDir, dataDir});
    std::optional<Json> converted = data.configMap;
    co_await importOldData(std::move(data));
    co_return converted;
}

} // namespace

models::MigrationData convertLegacySettings(LegacySettings legacy,
                                            const std::function<std::int64_t()>& nextId)
{
    Json& document = legacy.configMap;
    if (!document.is_object())
        throw records::CodedFailure(common::codes::kLegacySettingsMalformed,
                                    "Legacy settings are not a map");
    convertSettingsKeys(document);

    Conversion conversion{{}, IdMap(nextId), {}, {}};
    convertScripts(conversion, document, legacy.targetPath);
    if (member(document, "rules")) {
        if (!document["rules"].is_array())
            throw records::CodedFailure(common::codes::kLegacySettingsMalformed,
                                        "Legacy \"rules\" is not a list");
        for (Json& entry : document["rules"])
            conversion.data.rules.push_back(convertRule(conversion, entry));
    }
    convertProfiles(conversion, document, legacy);

    if (const Json* current = member(document, "currentProfileId")) {
        const std::string old =
            current->is_string() ? current->get<std::string>() : current->dump();
        const std::int64_t* newId = conversion.ids.find(old);
        if (newId && conversion.convertedProfiles.contains(old))
            document["currentProfileId"] = *newId;
        else
            document.erase("currentProfileId");
    }
    conversion.data.configMap = std::move(document);
    return std::move(conversion.data);
}

SettingsMigration::LegacyConversion legacySettingsConversion(QString dataDir,
                                                             LegacyImport importOldData)
{
    return [dataDir = std::move(dataDir), importOldData = std::move(importOldData)](Json document) {
        return convertAndImport(dataDir, importOldData, std::move(document));
    };
}

} // namespace settings
