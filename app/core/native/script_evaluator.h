#pragma once

#include <QCoroTask>

#include <chrono>
#include <string>

namespace core {

inline constexpr std::chrono::milliseconds kScriptTimeLimit = std::chrono::seconds(10);

// Runs script over the configuration configJson (JSON text of an object) and answers the JSON
// text of what the script's main(config) returns. Each run has its own engine on a worker; a
// run past limit is interrupted. Fails with std::runtime_error carrying the script's error,
// "script has no main function" or "script exceeded <n>ms".
QCoro::Task<std::string> evaluateScript(std::string configJson, std::string script,
                                        std::chrono::milliseconds limit = kScriptTimeLimit);

} // namespace core
