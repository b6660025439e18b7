#pragma once

#include "app/models/common/stored_item.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace l10n {
class AppLocalizations;
}

namespace views::config {

// The name a rule provider takes from a file name or a URL: the last non-empty path segment
// without its extension. A leading dot is part of the name, not an extension's start.
[[nodiscard]] std::string providerNameOf(const std::string& fileNameOrUrl);

// The labels of the providers, without the one of that id.
[[nodiscard]] std::set<std::string> providerLabels(const std::vector<models::QueltProvider>& all,
                                                   std::optional<std::int64_t> leftOut = {});

// A free label for a new provider named name, "Rule providers" when name is blank.
[[nodiscard]] std::string uniqueProviderLabel(const std::string& name,
                                              const std::set<std::string>& taken,
                                              const l10n::AppLocalizations& words);

enum class NameOptional { No, Yes };

// Why text cannot name a provider among those labels, or none.
[[nodiscard]] std::optional<std::string> validateProviderName(const std::string& text,
                                                              const std::set<std::string>& taken,
                                                              const l10n::AppLocalizations& words,
                                                              NameOptional optional);

// Why a provider cannot download from text, or none for an http or https address.
[[nodiscard]] std::optional<std::string> validateProviderUrl(const std::string& text,
                                                             const l10n::AppLocalizations& words);

} // namespace views::config
