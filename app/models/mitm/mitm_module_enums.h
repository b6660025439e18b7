#pragma once

#include "app/models/record/wire_enum.h"

// The kinds a rewrite module's reader tells apart, stored by their member names.
namespace models {

// How the user picks the value of a module argument.
enum class MitmModuleArgumentType { Input, Select, Toggle };

constexpr auto wireTable(MitmModuleArgumentType)
{
    using enum MitmModuleArgumentType;
    return records::wires<MitmModuleArgumentType>(
        {{Input, "input"}, {Select, "select"}, {Toggle, "toggle"}});
}

// Why a line of a module was not used.
enum class MitmModuleSkipReason {
    Conditional,
    Disabled,
    Event,
    Jq,
    JsonBody,
    NotDownloaded,
    Policy,
    RawHeader,
    RelativeData,
    Rule,
    ScriptType,
    Section,
    Setting,
    Unreadable,
};

constexpr auto wireTable(MitmModuleSkipReason)
{
    using enum MitmModuleSkipReason;
    return records::wires<MitmModuleSkipReason>({{Conditional, "conditional"},
                                                 {Disabled, "disabled"},
                                                 {Event, "event"},
                                                 {Jq, "jq"},
                                                 {JsonBody, "jsonBody"},
                                                 {NotDownloaded, "notDownloaded"},
                                                 {Policy, "policy"},
                                                 {RawHeader, "rawHeader"},
                                                 {RelativeData, "relativeData"},
                                                 {Rule, "rule"},
                                                 {ScriptType, "scriptType"},
                                                 {Section, "section"},
                                                 {Setting, "setting"},
                                                 {Unreadable, "unreadable"}});
}

} // namespace models
