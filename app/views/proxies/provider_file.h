#pragma once

#include <optional>
#include <string>

namespace views::proxies {

// What a provider's file holds: text to edit, a compiled rule set to read through the core, or
// anything else, which can only be replaced.
enum class ProviderFile { Text, RuleSet, Binary };

// From at most its first 512 bytes: a missing file is text (its editor starts empty), the
// rule-set frame magic a rule set, a zero byte binary; no path, or a file that cannot be read,
// is binary. Reads the disk: run it on a worker.
[[nodiscard]] ProviderFile detectProviderFile(const std::optional<std::string>& path);

} // namespace views::proxies
