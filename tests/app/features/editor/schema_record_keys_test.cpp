// The records that write the core configuration and the editor's schema are kept by hand in two
// places; this lists where they drift apart.
#include "app/features/editor/quelt_schema.h"
#include "app/models/quelt_config/dns.h"
#include "app/models/quelt_config/ntp.h"
#include "app/models/quelt_config/patch_quelt_config.h"
#include "app/models/quelt_config/profile_tun.h"
#include "app/models/quelt_config/sniffer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using features::editor::YamlSchema;

void collectMissing(const records::Json& json, const YamlSchema& schema, const std::string& path,
                    std::vector<std::string>& missing)
{
    if (json.is_array() && schema.kind == features::editor::YamlKind::List && schema.item) {
        for (const records::Json& element : json)
            collectMissing(element, *schema.item, path + "[]", missing);
        return;
    }
    if (!json.is_object())
        return;
    for (const auto& [key, value] : json.items()) {
        const YamlSchema* child =
            schema.kind == features::editor::YamlKind::Map ? schema.field(key) : nullptr;
        if (!child && schema.kind == features::editor::YamlKind::Map)
            child = schema.item;
        if (!child) {
            missing.push_back(path + key);
            continue;
        }
        collectMissing(value, *child, path + key + ".", missing);
    }
}

} // namespace

// The overlay also stores the application's own settings beside the core's keys; they never
// reach the core configuration, so the editor does not offer them.
TEST(SchemaRecordKeys, OnlyTheOverlaysOwnSettingsAreMissingFromTheSchema)
{
    const YamlSchema& config = features::editor::schemaFor(features::editor::EditorSchema::Config);
    std::vector<std::string> missing;
    collectMissing(models::PatchQueltConfig{}.toJson(), config, "", missing);
    collectMissing(models::Dns{}.toCoreJson(), *config.field("dns"), "dns.", missing);
    collectMissing(models::ProfileTun{}.toJson(), *config.field("tun"), "tun.", missing);
    collectMissing(models::Sniffer{}.toCoreJson(), *config.field("sniffer"), "sniffer.", missing);
    collectMissing(models::Ntp{}.toJson(), *config.field("ntp"), "ntp.", missing);
    const std::vector<std::string> ownSettings{"interface-name-mode",
                                               "dns-override-keys",
                                               "tun-override",
                                               "tun-override-keys",
                                               "test-url",
                                               "general-override-keys",
                                               "mitm"};
    EXPECT_EQ(missing, ownSettings);
}
