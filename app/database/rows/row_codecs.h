#pragma once

#include "app/database/rows/column_converters.h"
#include "app/database/rows/row_codec.h"
#include "app/database/rows/row_records.h"
#include "app/database/schema/app_schema.h"
#include "app/models/profile/disabled_rule.h"
#include "app/models/profile/profile_row.h"
#include "app/models/quelt_config/custom_proxy.h"
#include "app/models/quelt_config/proxy_group.h"
#include "app/models/quelt_config/rule.h"

namespace database {

template <>
struct RowCodec<models::ProfileRow> {
    static const TableDefinition& table() { return profilesTable(); }
    static constexpr auto columns()
    {
        using R = models::ProfileRow;
        return std::make_tuple(
            rowColumn("id", &R::id), rowColumn("type", &R::type), rowColumn("label", &R::label),
            rowColumn("current_group_name", &R::currentGroupName), rowColumn("url", &R::url),
            rowColumn("age_secret_key", &R::ageSecretKey),
            rowColumn("last_update_date", &R::lastUpdateDate),
            rowColumn("extend_type", &R::extendType), rowColumn("script_id", &R::scriptId),
            rowColumn("match_target", &R::matchTarget),
            rowColumn("auto_update_duration_millis", &R::autoUpdateDurationMillis),
            rowColumn("subscription_info", &R::subscriptionInfo),
            rowColumn("auto_update", &R::autoUpdate), rowColumn("selected_map", &R::selectedMap),
            rowColumn("unfold_set", &R::unfoldSet), rowColumn("order", &R::order),
            rowColumn("overrides", &R::overrides));
    }
};

template <>
struct RowCodec<ScriptRow> {
    static const TableDefinition& table() { return scriptsTable(); }
    static constexpr auto columns()
    {
        using R = ScriptRow;
        return std::make_tuple(rowColumn("id", &R::id), rowColumn("label", &R::label),
                               rowColumn("last_update_time", &R::lastUpdateTime),
                               rowColumn("url", &R::url), rowColumn("order", &R::order));
    }
};

// The action by its member name with underscores ("DOMAIN_SUFFIX").
struct RuleActionColumn {
    [[nodiscard]] static models::RuleAction fromSql(const std::string& name)
    {
        return records::fromWire<models::RuleAction>(name);
    }
    [[nodiscard]] static std::string toSql(models::RuleAction action)
    {
        return std::string(records::toWire(action));
    }
};

// The program's rule straight from a rules row, so that a long list builds each rule where it
// stays instead of moving it there from a row record. An action name no RuleAction has leaves
// the row unreadable. The rules store writes long lists through statements of its own.
template <>
struct RowCodec<models::Rule> {
    static const TableDefinition& table() { return rulesTable(); }
    static constexpr auto columns()
    {
        using R = models::Rule;
        return std::make_tuple(
            rowColumn("id", &R::id), rowColumn("profile_id", &R::profileId),
            rowColumn<RuleActionColumn>("rule_action", &R::ruleAction),
            rowColumn("content", &R::content), rowColumn("rule_target", &R::ruleTarget),
            rowColumn("rule_provider", &R::ruleProvider), rowColumn("sub_rule", &R::subRule),
            rowColumn("no_resolve", &R::noResolve), rowColumn("src", &R::src),
            rowColumn("order", &R::order), rowColumn("unknown_keyword", &R::unknownKeyword));
    }
};

template <>
struct RowCodec<models::DisabledRule> {
    static const TableDefinition& table() { return disabledRulesTable(); }
    static constexpr auto columns()
    {
        using R = models::DisabledRule;
        return std::make_tuple(rowColumn("profile_id", &R::profileId),
                               rowColumn("rule_id", &R::ruleId));
    }
};

template <>
struct RowCodec<models::ProxyGroupRow> {
    static const TableDefinition& table() { return proxyGroupsTable(); }
    static constexpr auto columns()
    {
        using R = models::ProxyGroupRow;
        return std::make_tuple(rowColumn("id", &R::id), rowColumn("profile_id", &R::profileId),
                               rowColumn("name", &R::name), rowColumn("type", &R::type),
                               rowColumn<StringListConverter>("proxies", &R::proxies),
                               rowColumn<StringListConverter>("use", &R::use),
                               rowColumn("definition", &R::definition),
                               rowColumn("order", &R::order));
    }
};

template <>
struct RowCodec<IconRecord> {
    static const TableDefinition& table() { return iconRecordsTable(); }
    static constexpr auto columns()
    {
        using R = IconRecord;
        return std::make_tuple(rowColumn("url", &R::url),
                               rowColumn("last_accessed", &R::lastAccessed));
    }
};

template <>
struct RowCodec<IconSetRow> {
    static const TableDefinition& table() { return iconSetsTable(); }
    static constexpr auto columns()
    {
        using R = IconSetRow;
        return std::make_tuple(
            rowColumn("id", &R::id), rowColumn("name", &R::name), rowColumn("url", &R::url),
            rowColumn<IconSetIconsConverter>("icons", &R::icons),
            rowColumn("last_update_time", &R::lastUpdateTime), rowColumn("order", &R::order));
    }
};

template <>
struct RowCodec<QueltProviderRow> {
    static const TableDefinition& table() { return queltProvidersTable(); }
    static constexpr auto columns()
    {
        using R = QueltProviderRow;
        return std::make_tuple(rowColumn("id", &R::id), rowColumn("kind", &R::kind),
                               rowColumn("label", &R::label), rowColumn("url", &R::url),
                               rowColumn("behavior", &R::behavior), rowColumn("format", &R::format),
                               rowColumn("order", &R::order));
    }
};

template <>
struct RowCodec<CustomProxyRow> {
    static const TableDefinition& table() { return customProxiesTable(); }
    static constexpr auto columns()
    {
        using R = CustomProxyRow;
        return std::make_tuple(rowColumn("id", &R::id),
                               rowColumn<JsonMapConverter>("definition", &R::definition),
                               rowColumn("order", &R::order),
                               rowColumn<StringSetConverter>("empty_options", &R::emptyOptions));
    }
};

template <>
struct RowCodec<models::ProxyDialer> {
    static const TableDefinition& table() { return proxyDialersTable(); }
    static constexpr auto columns()
    {
        using R = models::ProxyDialer;
        return std::make_tuple(rowColumn("profile_id", &R::profileId),
                               rowColumn("proxy_id", &R::proxyId), rowColumn("target", &R::target));
    }
};

template <>
struct RowCodec<IpQualityRecord> {
    static const TableDefinition& table() { return ipQualitiesTable(); }
    static constexpr auto columns()
    {
        using R = IpQualityRecord;
        return std::make_tuple(rowColumn("ip", &R::ip),
                               rowColumn<IpQualityConverter>("quality", &R::quality),
                               rowColumn("checked_at", &R::checkedAt));
    }
};

template <>
struct RowCodec<MitmModuleRow> {
    static const TableDefinition& table() { return mitmModulesTable(); }
    static constexpr auto columns()
    {
        using R = MitmModuleRow;
        return std::make_tuple(rowColumn("id", &R::id), rowColumn("name", &R::name),
                               rowColumn("description", &R::description), rowColumn("url", &R::url),
                               rowColumn("enabled", &R::enabled), rowColumn("order", &R::order),
                               rowColumn<StringMapConverter>("arguments", &R::arguments),
                               rowColumn<StringMapConverter>("resources", &R::resources),
                               rowColumn("system", &R::system), rowColumn("scripts", &R::scripts),
                               rowColumn("last_update_time", &R::lastUpdateTime));
    }
};

} // namespace database
