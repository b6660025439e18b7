#pragma once

#include "app/models/common/stored_item.h"

#include <QString>

#include <optional>

namespace common {

// When the local file of a rule provider was last written: its file (the provider's file name
// in the rules folder of the application data) is looked up on disk. None without a provider,
// without a file, or for a file dated before 1971. Touches the disk: run it on a worker.
[[nodiscard]] std::optional<models::DateTime>
ruleProviderFileTime(const std::optional<models::QueltProvider>& provider,
                     const QString& ruleProvidersDir);

} // namespace common
