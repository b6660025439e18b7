#pragma once

#include <nlohmann/json.hpp>

#include <QString>

namespace standin {

// Reads the rule set at path, answers {"behavior", "format"} as the core names them, and
// writes the compiled form beside it (path + ".mrs") when the rule set can be compiled.
// Throws CoreError "rule_set_error" when the file cannot be read or written.
[[nodiscard]] nlohmann::ordered_json compileRuleSetFile(const QString& path);

} // namespace standin
