/*
 * Finds a rule provider's file in the given folder and returns its modification time.
 */
#include "app/common/rule_provider_file_time.h"

#include "app/common/stored_item_files.h"

namespace common {

std::optional<models::DateTime>
ruleProviderFileTime(const std::optional<models::QueltProvider>& provider,
                     const QString& ruleProvidersDir)
{
    if (!provider)
        return std::nullopt;
    const std::optional<models::FileInfo> file =
        readFileInfo(ruleProvidersDir + "/" + QString::fromStdString(provider->fileName()));
    // lastModified is itself optional, so even a file that was found can give no time.
    return file ? file->lastModified : std::nullopt;
}

} // namespace common
