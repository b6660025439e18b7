#pragma once

#include "app/mitm/module_text.h"

#include <optional>
#include <string>
#include <string_view>

// Script definitions of the text module formats.
namespace mitm {

struct ScriptLine {
    std::string name;
    // Keys lower-cased; the definition's value (pattern, cron expression, event) is among them.
    Params params;
    std::string type;
};

// "name = type=..., key=value" or "type value key=value, ..."; nothing when neither reads.
[[nodiscard]] std::optional<ScriptLine> parseScriptLine(std::string_view line);

// The five script types the core runs.
[[nodiscard]] bool isCoreScriptType(std::string_view type);

struct ScriptAction {
    std::string_view type;
    bool requiresBody = false;
};

// The script a Quantumult X rewrite action runs, or nothing for any other action.
[[nodiscard]] std::optional<ScriptAction> quantumultXScriptAction(std::string_view action);

struct CronTask {
    std::string cron;
    // The line after the cron fields: the script address and its options.
    std::string rest;
};

// A task line that starts with five or six cron fields followed by a script address.
[[nodiscard]] std::optional<CronTask> splitCronTask(std::string_view line);

} // namespace mitm
