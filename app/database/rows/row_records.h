#pragma once

#include "app/database/rows/column_converters.h"
#include "app/models/record/record_fields.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace database {

// The row records of the tables whose stored form differs from the program's record: a field
// per column in column order. Enumerations are held by member name and date-times as whole
// seconds since the epoch; the stores turn them into the program's records, where an unknown
// name makes the row unreadable. Tables whose row the model layer defines (profiles, proxy
// groups) use that row, and tables whose columns are the program's record itself (rules,
// disabled rules, dialers, icons, IP qualities) are read and written as that record.

struct ScriptRow {
    std::int64_t id = 0;
    std::string label;
    std::int64_t lastUpdateTime = 0;
    std::optional<std::string> url;
    std::optional<std::int64_t> order;

    static constexpr auto fields()
    {
        using R = ScriptRow;
        using records::field;
        return records::fields("ScriptRow", field("id", &R::id), field("label", &R::label),
                               field("lastUpdateTime", &R::lastUpdateTime), field("url", &R::url),
                               field("order", &R::order));
    }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const ScriptRow&, const ScriptRow&) = default;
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

struct IconSetRow {
    std::int64_t id = 0;
    std::string name;
    std::string url;
    std::vector<models::IconSetIcon> icons;
    std::optional<std::int64_t> lastUpdateTime;
    std::optional<std::int64_t> order;

    static constexpr auto fields()
    {
        using R = IconSetRow;
        using records::field;
        return records::fields("IconSetRow", field("id", &R::id), field("name", &R::name),
                               field("url", &R::url), field("icons", &R::icons),
                               field("lastUpdateTime", &R::lastUpdateTime),
                               field("order", &R::order));
    }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const IconSetRow&, const IconSetRow&) = default;
};

struct QueltProviderRow {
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
        using R = QueltProviderRow;
        using records::field;
        return records::fields("QueltProviderRow", field("id", &R::id), field("kind", &R::kind),
                               field("label", &R::label), field("url", &R::url),
                               field("behavior", &R::behavior), field("format", &R::format),
                               field("order", &R::order));
    }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const QueltProviderRow&, const QueltProviderRow&) = default;
};

struct CustomProxyRow {
    std::int64_t id = 0;
    // A JSON object; it holds passwords, so the text form hides it.
    records::Json definition = records::Json::object();
    std::optional<std::string> order;
    std::optional<StringSetConverter::Value> emptyOptions;

    static constexpr auto fields()
    {
        using R = CustomProxyRow;
        using records::field;
        return records::fields("CustomProxyRow", field("id", &R::id),
                               field("definition", &R::definition).secret(),
                               field("order", &R::order), field("emptyOptions", &R::emptyOptions));
    }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const CustomProxyRow&, const CustomProxyRow&) = default;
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

struct MitmModuleRow {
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
        using R = MitmModuleRow;
        using records::field;
        return records::fields("MitmModuleRow", field("id", &R::id), field("name", &R::name),
                               field("description", &R::description), field("url", &R::url),
                               field("enabled", &R::enabled), field("order", &R::order),
                               field("arguments", &R::arguments), field("resources", &R::resources),
                               field("system", &R::system), field("scripts", &R::scripts),
                               field("lastUpdateTime", &R::lastUpdateTime));
    }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const MitmModuleRow&, const MitmModuleRow&) = default;
};

} // namespace database
