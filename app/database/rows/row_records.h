#pragma once

#include "app/database/rows/column_converters.h"
#include "app/models/profile/disabled_rule.h"
#include "app/models/profile/profile_row.h"
#include "app/models/quelt_config/custom_proxy.h"
#include "app/models/quelt_config/proxy_group.h"
#include "app/models/record/record_fields.h"

#include <cstdint>
#include <optional>
#include <string>

namespace database {

// The row records: one per table, a field per column in column order. Enumerations are held
// by member name and date-times as whole seconds since the epoch; the stores turn them into
// the program's records, where an unknown name makes the row unreadable. Tables whose row the
// model layer already defines use that record.

using RawProfile = models::ProfileRow;
using RawProxyGroup = models::ProxyGroupRow;
using RawDisabledRule = models::DisabledRule;
using RawProxyDialer = models::ProxyDialer;

struct RawScript {
    std::int64_t id = 0;
    std::string label;
    std::int64_t lastUpdateTime = 0;
    std::optional<std::string> url;
    std::optional<std::int64_t> order;

    static constexpr auto fields()
    {
        using R = RawScript;
        using records::field;
        return records::fields("RawScript", field("id", &R::id), field("label", &R::label),
                               field("lastUpdateTime", &R::lastUpdateTime), field("url", &R::url),
                               field("order", &R::order));
    }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const RawScript&, const RawScript&) = default;
};

struct RawRule {
    std::int64_t id = 0;
    std::optional<std::int64_t> profileId;
    // The member name with underscores ("DOMAIN_SUFFIX").
    std::string ruleAction;
    std::optional<std::string> content;
    std::optional<std::string> ruleTarget;
    std::optional<std::string> ruleProvider;
    std::optional<std::string> subRule;
    bool noResolve = false;
    bool src = false;
    std::optional<std::string> order;

    static constexpr auto fields()
    {
        using R = RawRule;
        using records::field;
        return records::fields("RawRule", field("id", &R::id), field("profileId", &R::profileId),
                               field("ruleAction", &R::ruleAction), field("content", &R::content),
                               field("ruleTarget", &R::ruleTarget),
                               field("ruleProvider", &R::ruleProvider),
                               field("subRule", &R::subRule), field("noResolve", &R::noResolve),
                               field("src", &R::src), field("order", &R::order));
    }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const RawRule&, const RawRule&) = default;
};

struct IconRecord {
    std::string url;
    // Milliseconds since the epoch.
    std::int64_t lastAccessed = 0;

    static constexpr auto fields()
    {
        using R = IconRecord;
        using records::field;
        return records::fields("IconRecord", field("url", &R::url),
                               field("lastAccessed", &R::lastAccessed));
    }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const IconRecord&, const IconRecord&) = default;
};

struct RawIconSet {
    std::int64_t id = 0;
    std::string name;
    std::string url;
    std::vector<models::IconSetIcon> icons;
    std::optional<std::int64_t> lastUpdateTime;
    std::optional<std::int64_t> order;

    static constexpr auto fields()
    {
        using R = RawIconSet;
        using records::field;
        return records::fields("RawIconSet", field("id", &R::id), field("name", &R::name),
                               field("url", &R::url), field("icons", &R::icons),
                               field("lastUpdateTime", &R::lastUpdateTime),
                               field("order", &R::order));
    }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const RawIconSet&, const RawIconSet&) = default;
};

struct RawQueltProvider {
    std::int64_t id = 0;
    // "proxy" or "rule".
    std::string kind;
    std::string label;
    std::string url;
    std::optional<std::string> behavior;
    std::optional<std::string> format;
    std::optional<std::int64_t> order;

    static constexpr auto fields()
    {
        using R = RawQueltProvider;
        using records::field;
        return records::fields("RawQueltProvider", field("id", &R::id), field("kind", &R::kind),
                               field("label", &R::label), field("url", &R::url),
                               field("behavior", &R::behavior), field("format", &R::format),
                               field("order", &R::order));
    }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const RawQueltProvider&, const RawQueltProvider&) = default;
};

struct RawCustomProxy {
    std::int64_t id = 0;
    // A JSON object; it holds passwords, so the text form hides it.
    records::Json definition = records::Json::object();
    std::optional<std::string> order;
    std::optional<StringSetConverter::Value> emptyOptions;

    static constexpr auto fields()
    {
        using R = RawCustomProxy;
        using records::field;
        return records::fields("RawCustomProxy", field("id", &R::id),
                               field("definition", &R::definition).secret(),
                               field("order", &R::order), field("emptyOptions", &R::emptyOptions));
    }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const RawCustomProxy&, const RawCustomProxy&) = default;
};

struct IpQualityRecord {
    std::string ip;
    models::IpQuality quality;
    // Whole seconds since the epoch.
    std::int64_t checkedAt = 0;

    static constexpr auto fields()
    {
        using R = IpQualityRecord;
        using records::field;
        return records::fields("IpQualityRecord", field("ip", &R::ip),
                               field("quality", &R::quality), field("checkedAt", &R::checkedAt));
    }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const IpQualityRecord&, const IpQualityRecord&) = default;
};

struct RawMitmModule {
    std::int64_t id = 0;
    std::string name;
    std::string description;
    std::optional<std::string> url;
    bool enabled = true;
    std::optional<std::int64_t> order;
    StringMapConverter::Value arguments;
    StringMapConverter::Value resources;
    std::optional<std::string> system;
    std::int64_t scripts = 0;
    std::int64_t lastUpdateTime = 0;

    static constexpr auto fields()
    {
        using R = RawMitmModule;
        using records::field;
        return records::fields("RawMitmModule", field("id", &R::id), field("name", &R::name),
                               field("description", &R::description), field("url", &R::url),
                               field("enabled", &R::enabled), field("order", &R::order),
                               field("arguments", &R::arguments), field("resources", &R::resources),
                               field("system", &R::system), field("scripts", &R::scripts),
                               field("lastUpdateTime", &R::lastUpdateTime));
    }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const RawMitmModule&, const RawMitmModule&) = default;
};

} // namespace database
