/*
 * Moves the options of each proxy group out of their own columns into one JSON text. The old rows
 * are read into memory first, because the rebuild drops the columns they came from. Each row then
 * yields an object, which is written back to the row with the same id. Plain values keep their SQL
 * kind, while integer flags become JSON booleans.
 */
#include "app/database/migrations/schema_changes.h"
#include "app/database/migrations/upgrade_steps.h"
#include "app/database/schema/app_schema.h"
#include "app/database/sql/connection.h"

#include "app/models/record/json_codec.h"

#include <utility>

namespace database::upgrade {

namespace {

// Old option columns and their keys in the definition, in the order they are written.
constexpr std::pair<const char*, const char*> kValueOptions[] = {
    {"url", "url"},
    {"interval", "interval"},
    {"timeout", "timeout"},
    {"max_failed_times", "max-failed-times"},
    {"filter", "filter"},
    {"exclude_filter", "exclude-filter"},
    {"exclude_type", "exclude-type"},
    {"expected_status", "expected-status"},
    {"tolerance", "tolerance"},
    {"strategy", "strategy"},
    {"hash_key", "hash-key"},
    {"default_selected", "default-selected"},
    {"empty_fallback", "empty-fallback"},
    {"icon", "icon"},
};

constexpr std::pair<const char*, const char*> kFlagOptions[] = {
    {"lazy", "lazy"},
    {"disable_u_d_p", "disable-udp"},
    {"include_all", "include-all"},
    {"include_all_proxies", "include-all-proxies"},
    {"include_all_providers", "include-all-providers"},
    {"hidden", "hidden"},
};

// The caller has ruled out null, so what is neither integer nor real has to be text; std::get
// throws for anything else.
records::Json jsonOf(const SqlValue& value)
{
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        return *integer;
    if (const auto* real = std::get_if<double>(&value))
        return *real;
    return std::get<std::string>(value);
}

records::Json optionsOf(const SqlRow& row)
{
    records::Json options = records::Json::object();
    for (const auto& [column, key] : kValueOptions) {
        const SqlValue* value = row.find(column);
        if (value && !isNull(*value))
            options[key] = jsonOf(*value);
    }
    // A stored 1 in hidden gives true and a stored 0 gives false, so an explicit "off" is kept. A
    // column that is absent, null or not an integer gives no key at all.
    for (const auto& [column, key] : kFlagOptions) {
        const SqlValue* value = row.find(column);
        if (const auto* flag = value ? std::get_if<std::int64_t>(value) : nullptr)
            options[key] = *flag != 0;
    }
    return options;
}

} // namespace

// The options that were columns of their own become the definition object.
void foldGroupOptions(Connection& c)
{
    const auto columns = columnNamesOf(c, "proxy_groups");
    if (columns.empty() || columns.contains("definition"))
        return;
    const SqlRows rows = c.query("SELECT * FROM proxy_groups");
    // The definition column is listed as new, so it starts at its default, and a row without
    // options keeps that default.
    rebuildTable(c, proxyGroupsTable(), RebuildPlan{{}, {"definition"}});
    for (const SqlRow& row : rows) {
        const records::Json options = optionsOf(row);
        if (!options.empty())
            c.execute("UPDATE proxy_groups SET definition = ? WHERE id = ?",
                      {options.dump(), row.integer("id")});
    }
}

} // namespace database::upgrade
