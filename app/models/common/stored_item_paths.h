#pragma once

#include "app/models/common/stored_item.h"

#include <optional>
#include <string>
#include <string_view>

// Where the data files of stored items live, relative to the data folder, "/" between parts.
namespace models {

// "providers/rules/<fileName>": the raw rule set.
[[nodiscard]] std::string providerDataPath(const QueltProvider& provider);
// The data path + ".mrs".
[[nodiscard]] std::string compiledProviderPath(const QueltProvider& provider);
// The data path + ".compiled-from": the digest of the text the compiled file was made from.
[[nodiscard]] std::string compiledSourceDigestPath(const QueltProvider& provider);
// The file the core is given: the compiled one when the rule set can be compiled.
[[nodiscard]] std::string coreProviderPath(const QueltProvider& provider);
// "scripts/<id>.js".
[[nodiscard]] std::string scriptPath(const Script& script);
// "mitm/modules/<id>.txt".
[[nodiscard]] std::string mitmModulePath(const MitmModule& module);

// Whether a module's resource name may name a file: not empty, not "." or "..", and without
// "/", "\", ":" or NUL, so that it can never leave the resources folder.
[[nodiscard]] bool isResourceName(std::string_view name);
// "mitm/resources/<name>", or none for a name that fails isResourceName.
[[nodiscard]] std::optional<std::string> mitmResourcePath(std::string_view name);

} // namespace models
