#pragma once

#include "app/l10n/generator/generated_file.h"

#include <optional>
#include <string>

namespace l10n::generator {

// The content of `path`, or none when it cannot be read.
[[nodiscard]] std::optional<std::string> readFile(const std::string& path);

// Writes `file` below `folder` unless it holds that content already, so that an unchanged
// source keeps its time and nothing that includes it is rebuilt. The file is replaced whole.
[[nodiscard]] bool writeIfChanged(const std::string& folder, const GeneratedFile& file);

} // namespace l10n::generator
