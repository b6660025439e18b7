#include "app/database/schema/app_schema.h"

#include "app/database/sql/connection.h"

#include <algorithm>
#include <cassert>

namespace database {

namespace {

ColumnDefinition integer(std::string name, Nullable nullable = Nullable::No,
                         std::optional<std::string> constraint = std::nullopt)
{
    return {std::move(name), SqlType::Integer, nullable, std::nullopt, std::move(constraint)};
}

ColumnDefinition text(std::string name, Nullable nullable = Nullable::No)
{
    return {std::move(name), SqlType::Text, nullable, std::nullopt, std::nullopt};
}

// A boolean: INTEGER 0 or 1, guarded by a CHECK.
ColumnDefinition boolean(const std::string& name, std::optional<bool> defaultValue = std::nullopt)
{
    std::optional<std::string> literal;
    if (defaultValue)
        literal = *defaultValue ? "1" : "0";
    return {name, SqlType::Integer, Nullable::No, literal,
            "CHECK (" + quoteIdentifier(name) + " IN (0, 1))"};
}

ColumnDefinition withDefault(ColumnDefinition column, std::string literal)
{
    column.defaultValue = std::move(literal);
    return column;
}

std::string cascadeTo(const std::string& table)
{
    return "REFERENCES " + table + " (id) ON DELETE CASCADE";
}

} // namespace

const TableDefinition& profilesTable()
{
    static const TableDefinition table{"profiles",
                                       {
                                           integer("id"),
                                           text("type"),
                                           text("label"),
                                           text("current_group_name", Nullable::Yes),
                                           text("url"),
                                           text("age_secret_key", Nullable::Yes),
                                           integer("last_update_date", Nullable::Yes),
                                           text("extend_type"),
                                           integer("script_id", Nullable::Yes),
                                           text("match_target", Nullable::Yes),
                                           integer("auto_update_duration_millis"),
                                           text("subscription_info", Nullable::Yes),
                                           boolean("auto_update"),
                                           text("selected_map"),
                                           text("unfold_set"),
                                           integer("order", Nullable::Yes),
                                           text("overrides", Nullable::Yes),
                                       },
                                       {"id"}};
    return table;
}

const TableDefinition& scriptsTable()
{
    static const TableDefinition table{"scripts",
                                       {
                                           integer("id"),
                                           text("label"),
                                           integer("last_update_time"),
                                           text("url", Nullable::Yes),
                                           integer("order", Nullable::Yes),
                                       },
                                       {"id"}};
    return table;
}

const TableDefinition& rulesTable()
{
    static const TableDefinition table{
        "rules",
        {
            integer("id"),
            integer("profile_id", Nullable::Yes, cascadeTo("profiles")),
            text("rule_action"),
            text("content", Nullable::Yes),
            text("rule_target", Nullable::Yes),
            text("rule_provider", Nullable::Yes),
            text("sub_rule", Nullable::Yes),
            boolean("no_resolve", false),
            boolean("src", false),
            text("order", Nullable::Yes),
            // Keeps a rule type this build does not know, so that saving never loses it.
            text("unknown_keyword", Nullable::Yes),
        },
        {"id"}};
    return table;
}

const TableDefinition& disabledRulesTable()
{
    static const TableDefinition table{
        "disabled_rules",
        {
            integer("profile_id", Nullable::No, cascadeTo("profiles")),
            integer("rule_id", Nullable::No, cascadeTo("rules")),
        },
        {"profile_id", "rule_id"}};
    return table;
}

const TableDefinition& proxyGroupsTable()
{
    static const TableDefinition table{
        "proxy_groups",
        {
            integer("id"),
            integer("profile_id", Nullable::No, cascadeTo("profiles")),
            text("name"),
            text("type"),
            text("proxies", Nullable::Yes),
            text("use", Nullable::Yes),
            withDefault(text("definition"), textLiteral("{}")),
            text("order", Nullable::Yes),
        },
        {"id"}};
    return table;
}

const TableDefinition& iconRecordsTable()
{
    static const TableDefinition table{"icon_records",
                                       {
                                           text("url"),
                                           integer("last_accessed"),
                                       },
                                       {"url"}};
    return table;
}

const TableDefinition& iconSetsTable()
{
    static const TableDefinition table{"icon_sets",
                                       {
                                           integer("id"),
                                           text("name"),
                                           text("url"),
                                           text("icons"),
                                           integer("last_update_time", Nullable::Yes),
                                           integer("order", Nullable::Yes),
                                       },
                                       {"id"}};
    return table;
}

const TableDefinition& queltProvidersTable()
{
    static const TableDefinition table{"quelt_providers",
                                       {
                                           integer("id"),
                                           text("kind"),
                                           text("label"),
                                           text("url"),
                                           text("behavior", Nullable::Yes),
                                           text("format", Nullable::Yes),
                                           integer("order", Nullable::Yes),
                                       },
                                       {"id"}};
    return table;
}

const TableDefinition& customProxiesTable()
{
    static const TableDefinition table{"custom_proxies",
                                       {
                                           integer("id"),
                                           text("definition"),
                                           text("order", Nullable::Yes),
                                           text("empty_options", Nullable::Yes),
                                       },
                                       {"id"}};
    return table;
}

const TableDefinition& proxyDialersTable()
{
    static const TableDefinition table{
        "proxy_dialers",
        {
            integer("profile_id", Nullable::No, cascadeTo("profiles")),
            integer("proxy_id", Nullable::No, cascadeTo("custom_proxies")),
            text("target"),
        },
        {"profile_id", "proxy_id"}};
    return table;
}

const TableDefinition& ipQualitiesTable()
{
    static const TableDefinition table{"ip_qualities",
                                       {
                                           text("ip"),
                                           text("quality"),
                                           integer("checked_at"),
                                       },
                                       {"ip"}};
    return table;
}

const TableDefinition& mitmModulesTable()
{
    static const TableDefinition table{"mitm_modules",
                                       {
                                           integer("id"),
                                           text("name"),
                                           withDefault(text("description"), textLiteral("")),
                                           text("url", Nullable::Yes),
                                           boolean("enabled", true),
                                           integer("order", Nullable::Yes),
                                           withDefault(text("arguments"), textLiteral("{}")),
                                           withDefault(text("resources"), textLiteral("{}")),
                                           text("system", Nullable::Yes),
                                           withDefault(integer("scripts"), "0"),
                                           integer("last_update_time"),
                                       },
                                       {"id"}};
    return table;
}

const std::vector<const TableDefinition*>& schemaTables()
{
    static const std::vector<const TableDefinition*> tables{
        &profilesTable(),      &scriptsTable(),      &rulesTable(),       &disabledRulesTable(),
        &proxyGroupsTable(),   &iconRecordsTable(),  &iconSetsTable(),    &queltProvidersTable(),
        &customProxiesTable(), &proxyDialersTable(), &ipQualitiesTable(), &mitmModulesTable(),
    };
    return tables;
}

const std::vector<IndexDefinition>& schemaIndexes()
{
    static const std::vector<IndexDefinition> indexes{
        {"idx_rule_target", "CREATE INDEX idx_rule_target ON rules (rule_target)"},
        {"idx_rules_profile_order",
         "CREATE INDEX idx_rules_profile_order ON rules (profile_id, \"order\")"},
        {"idx_proxy_groups_profile_order",
         "CREATE INDEX idx_proxy_groups_profile_order ON proxy_groups (profile_id, \"order\")"},
        {"last_accessed_url",
         "CREATE INDEX last_accessed_url ON icon_records (last_accessed, url)"},
    };
    return indexes;
}

const IndexDefinition& schemaIndex(const std::string& name)
{
    const auto& indexes = schemaIndexes();
    auto found = std::find_if(indexes.begin(), indexes.end(),
                              [&](const IndexDefinition& index) { return index.name == name; });
    assert(found != indexes.end() && "no such index");
    return *found;
}

void createSchema(Connection& connection)
{
    for (const TableDefinition* table : schemaTables())
        connection.execute(table->createStatement());
    for (const IndexDefinition& index : schemaIndexes())
        connection.execute(index.statement);
}

} // namespace database
