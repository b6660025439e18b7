#pragma once

#include "app/models/mitm/mitm_module_enums.h"
#include "app/models/quelt_config/mitm_rules.h"
#include "app/models/record/ordered_set.h"
#include "app/models/record/record_fields.h"

#include <optional>
#include <string>
#include <vector>

namespace models {

// One argument a module declares; placeholders in its lines take the user's value for the
// name, else `value`.
struct MitmModuleArgument {
    std::string name;
    std::string value;
    MitmModuleArgumentType type = MitmModuleArgumentType::Input;
    // The choices of a Select argument; empty for the other types.
    std::vector<std::string> options;
    std::optional<std::string> title;
    std::optional<std::string> description;
    // The value is a number: it is written into JSON arguments unquoted.
    bool numeric = false;

    static constexpr auto fields()
    {
        using R = MitmModuleArgument;
        using records::field;
        return records::fields(
            "MitmModuleArgument", field("name", &R::name), field("value", &R::value),
            field("type", &R::type), field("options", &R::options), field("title", &R::title),
            field("description", &R::description), field("numeric", &R::numeric));
    }
    [[nodiscard]] static MitmModuleArgument fromJson(const records::Json& json)
    {
        return fields().read(json);
    }
    [[nodiscard]] records::Json toJson() const { return fields().write(*this); }
    friend bool operator==(const MitmModuleArgument&, const MitmModuleArgument&) = default;
};

// A line of a module that was not used, and why.
struct MitmModuleSkip {
    // The section or key the line came from, as the module writes it.
    std::string section;
    // The line after argument substitution; for an entry of a YAML override, its text.
    std::string text;
    MitmModuleSkipReason reason = MitmModuleSkipReason::Unreadable;

    static constexpr auto fields()
    {
        using R = MitmModuleSkip;
        using records::field;
        return records::fields("MitmModuleSkip", field("section", &R::section),
                               field("text", &R::text), field("reason", &R::reason));
    }
    [[nodiscard]] static MitmModuleSkip fromJson(const records::Json& json)
    {
        return fields().read(json);
    }
    [[nodiscard]] records::Json toJson() const { return fields().write(*this); }
    friend bool operator==(const MitmModuleSkip&, const MitmModuleSkip&) = default;
};

// What the module reader makes of one module text: its header texts, its arguments, the
// interception and rule lines in the core's syntax, the remote files it needs and every line
// it could not use.
struct MitmModuleContent {
    std::optional<std::string> name;
    std::optional<std::string> desc;
    // The platform the module was written for.
    std::optional<std::string> system;
    std::optional<std::string> argumentsDesc;
    std::vector<MitmModuleArgument> arguments;
    // Host names marked "%INSERT%": they go before every module's other host names.
    std::vector<std::string> insertHostnames;
    std::vector<std::string> appendHostnames;
    std::vector<std::string> urlRewrites;
    std::vector<std::string> headerRewrites;
    std::vector<std::string> bodyRewrites;
    std::vector<std::string> mapLocals;
    std::vector<std::string> scripts;
    // The module's script and task definitions as written: they count its scripts and tell
    // whether a new version brings new ones.
    std::vector<std::string> scriptSources;
    // Routing rules: type, value and policy joined with commas, maybe ",no-resolve".
    std::vector<std::string> rules;
    // Every http(s) address a script or map-local line refers to, downloaded or not.
    records::OrderedSet<std::string> remoteUrls;
    std::vector<MitmModuleSkip> skips;

    static constexpr auto fields()
    {
        using R = MitmModuleContent;
        using records::field;
        return records::fields(
            "MitmModuleContent", field("name", &R::name), field("desc", &R::desc),
            field("system", &R::system), field("argumentsDesc", &R::argumentsDesc),
            field("arguments", &R::arguments), field("insertHostnames", &R::insertHostnames),
            field("appendHostnames", &R::appendHostnames), field("urlRewrites", &R::urlRewrites),
            field("headerRewrites", &R::headerRewrites), field("bodyRewrites", &R::bodyRewrites),
            field("mapLocals", &R::mapLocals), field("scripts", &R::scripts),
            field("scriptSources", &R::scriptSources), field("rules", &R::rules),
            field("remoteUrls", &R::remoteUrls), field("skips", &R::skips));
    }
    [[nodiscard]] static MitmModuleContent fromJson(const records::Json& json)
    {
        return fields().read(json);
    }
    [[nodiscard]] records::Json toJson() const { return fields().write(*this); }
    friend bool operator==(const MitmModuleContent&, const MitmModuleContent&) = default;

    // Every interception line in MitmList order, inserted host names before the others.
    [[nodiscard]] std::vector<std::string> lines() const;
    // Nothing usable and nothing skipped: header texts, arguments and script sources do not
    // count.
    [[nodiscard]] bool isEmpty() const;
    // The lists a configuration build takes from the module.
    [[nodiscard]] MitmModuleLists lists() const;
};

} // namespace models
