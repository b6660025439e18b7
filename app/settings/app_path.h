#pragma once

#include "app/common/common_codes.h"
#include "app/common/resolve_once.h"
#include "app/models/record/coded_exception.h"
#include "app/settings/platform_folders.h"

#include <QString>

#include <cstdint>
#include <stdexcept>
#include <string>

namespace settings {

// A folder the application cannot do without is unavailable on this machine.
class AppPathException final : public records::CodedException {
public:
    AppPathException(const records::CodeEntry& code, const std::string& message)
        : CodedException(message, code, message, std::nullopt)
    {}
};

// Knows every folder and file of the application; no other code builds a data path. Folders
// are asked of the platform once, on first use, from any thread. Apart from the temporary
// folder, which is created when first resolved, nothing here creates folders.
class AppPath final {
public:
    explicit AppPath(PlatformFolders folders);

    // The data (home) folder: settings and everything the core reads.
    [[nodiscard]] QString dataDirPath();
    [[nodiscard]] QString preferencesFilePath();
    [[nodiscard]] QString databasePath();
    // The program's own log; a second, older part lies beside it with ".1" appended.
    [[nodiscard]] QString logFilePath();
    [[nodiscard]] QString configFilePath();
    [[nodiscard]] QString profilesPath();
    [[nodiscard]] QString profilePath(std::int64_t id);
    [[nodiscard]] QString providersPath();
    [[nodiscard]] QString providerRootPath();
    [[nodiscard]] QString ruleProvidersPath();
    [[nodiscard]] QString ruleProviderPath(const QString& fileName);
    [[nodiscard]] QString scriptsDir();
    [[nodiscard]] QString mitmModulesPath();
    [[nodiscard]] QString mitmResourcesPath();
    // What the system-proxy plugin saved of the settings it changed. Inside the data folder,
    // so that the single-instance lock also tells whether a saved state is stale.
    [[nodiscard]] QString proxyStatePath();

    [[nodiscard]] QString cacheDirPath();
    [[nodiscard]] QString tempDirPath();
    // A fresh name in the temporary folder; the file is not created.
    [[nodiscard]] QString tempFilePath();
    [[nodiscard]] QString updateDirPath();
    // The downloads folder, or the data folder where the platform has none.
    [[nodiscard]] QString downloadDirPath();

private:
    PlatformFolders m_folders;
    common::ResolveOnce<QString> m_dataDir;
    common::ResolveOnce<QString> m_cacheDir;
    common::ResolveOnce<QString> m_tempDir;
    common::ResolveOnce<std::optional<QString>> m_downloadDir;
};

} // namespace settings
