#pragma once

#include "app/models/common/date_time.h"
#include "app/models/common/rule_provider_kind.h"
#include "app/models/record/ordered_map.h"
#include "app/models/record/record_fields.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The items the user keeps besides profiles: rows of the database whose data lives in files
// under the data folder.
namespace models {

// A JavaScript extension script.
struct Script {
    std::int64_t id = 0;
    std::string label;
    // When its text was last written.
    DateTime lastUpdateTime;
    // Where the text is downloaded from; none for a script that is not downloaded.
    std::optional<std::string> url;
    std::optional<std::int64_t> order;

    static constexpr auto fields()
    {
        using R = Script;
        using records::field;
        return records::fields("Script", field("id", &R::id), field("label", &R::label),
                               field("lastUpdateTime", &R::lastUpdateTime), field("url", &R::url),
                               field("order", &R::order));
    }
    // A script with a new id, stamped now, without order.
    [[nodiscard]] static Script create(std::int64_t id, std::string label,
                                       std::optional<std::string> url);
    [[nodiscard]] records::Json toJson() const { return fields().write(*this); }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const Script&, const Script&) = default;

    // "script_42": marks the script's running download.
    [[nodiscard]] std::string resourceKey() const { return "script_" + std::to_string(id); }
};

// A rule-set provider of the user's own.
struct QueltProvider {
    std::int64_t id = 0;
    std::string label;
    // "" for a provider whose content the user supplies.
    std::string url;
    // Both unset until the core has read the rule set.
    std::optional<RuleProviderBehavior> behavior;
    std::optional<RuleProviderFormat> format;
    std::optional<std::int64_t> order;

    static constexpr auto fields()
    {
        using R = QueltProvider;
        using records::field;
        return records::fields("QueltProvider", field("id", &R::id), field("label", &R::label),
                               field("url", &R::url), field("behavior", &R::behavior),
                               field("format", &R::format), field("order", &R::order));
    }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const QueltProvider&, const QueltProvider&) = default;

    // The MD5 of id + "@" + url in lower-case hex: a new url gets a new data file.
    [[nodiscard]] std::string fileName() const;
    [[nodiscard]] bool isRemote() const { return !url.empty(); }
    // Compiled rule sets and classical rules cannot be compiled.
    [[nodiscard]] bool isCompilable() const
    {
        return format != RuleProviderFormat::Mrs && behavior != RuleProviderBehavior::Classical;
    }
};

struct IconSetIcon {
    std::string name;
    // An http or https address.
    std::string url;

    static constexpr auto fields()
    {
        using R = IconSetIcon;
        using records::field;
        return records::fields("IconSetIcon", field("name", &R::name), field("url", &R::url));
    }
    // Both keys are required.
    [[nodiscard]] static IconSetIcon fromJson(const records::Json& json);
    [[nodiscard]] records::Json toJson() const { return fields().write(*this); }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const IconSetIcon&, const IconSetIcon&) = default;

    // The name without its last extension, "_" shown as " ": "Hong_Kong.png" → "Hong Kong".
    [[nodiscard]] std::string label() const;
};

struct IconSet {
    std::int64_t id = 0;
    std::string name;
    // Address of the set's document; "" for a set loaded from a file.
    std::string url;
    std::vector<IconSetIcon> icons;
    std::optional<DateTime> lastUpdateTime;
    std::optional<std::int64_t> order;

    static constexpr auto fields()
    {
        using R = IconSet;
        using records::field;
        return records::fields("IconSet", field("id", &R::id), field("name", &R::name),
                               field("url", &R::url), field("icons", &R::icons),
                               field("lastUpdateTime", &R::lastUpdateTime),
                               field("order", &R::order));
    }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const IconSet&, const IconSet&) = default;

    [[nodiscard]] bool isRemote() const { return !url.empty(); }
    [[nodiscard]] std::string previewUrl() const { return icons.empty() ? "" : icons.front().url; }
};

// An HTTPS-interception module; its text is a file.
struct MitmModule {
    std::int64_t id = 0;
    std::string name;
    std::string description;
    std::optional<std::string> url;
    bool enabled = false;
    std::optional<std::int64_t> order;
    records::OrderedMap<std::string, std::string> arguments;
    // Resources by name; a name that is not an http(s) address names a local file.
    records::OrderedMap<std::string, std::string> resources;
    std::optional<std::string> system;
    std::int64_t scripts = 0;
    DateTime lastUpdateTime;

    static constexpr auto fields()
    {
        using R = MitmModule;
        using records::field;
        return records::fields("MitmModule", field("id", &R::id), field("name", &R::name),
                               field("description", &R::description), field("url", &R::url),
                               field("enabled", &R::enabled), field("order", &R::order),
                               field("arguments", &R::arguments), field("resources", &R::resources),
                               field("system", &R::system), field("scripts", &R::scripts),
                               field("lastUpdateTime", &R::lastUpdateTime));
    }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const MitmModule&, const MitmModule&) = default;

    [[nodiscard]] std::string fileName() const { return std::to_string(id) + ".txt"; }
    // For a module that is not downloaded: the resources that are local files, in map order.
    [[nodiscard]] std::vector<std::pair<std::string, std::string>> localResources() const;
};

// Size and time of a stored file.
struct FileInfo {
    std::int64_t size = 0;
    // None for a file dated before 1971.
    std::optional<DateTime> lastModified;
    friend bool operator==(const FileInfo&, const FileInfo&) = default;
};

// A failure collected while updating several items, already worded for the user.
struct UpdatingMessage {
    std::string label;
    std::string message;
    friend bool operator==(const UpdatingMessage&, const UpdatingMessage&) = default;
};

// The content of a one-line input dialog.
struct Field {
    std::string label;
    std::string value;
    // An error text for the entered text, or none when it is acceptable.
    std::function<std::optional<std::string>(const std::string&)> validator;
};

} // namespace models
