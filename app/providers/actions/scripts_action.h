#pragma once

#include "app/common/network/script_update.h"
#include "app/models/common/stored_item.h"

#include <QString>

#include <QCoroTask>

#include <string>

namespace reactive {
class Container;
}

namespace database {
class Scripts;
}

namespace network {
class Request;
}

namespace providers {

class ProfileApplier;

struct ScriptsActionPorts {
    database::Scripts& store;
    ProfileApplier& applier;
    network::Request& request;
    // The data folder the scripts' files live under.
    QString dataDir;
    network::Clock now = models::DateTime::now;
};

// Stores the user's scripts and updates them from their URLs. Lives as long as the program.
class ScriptsAction final {
public:
    ScriptsAction(reactive::Container& container, ScriptsActionPorts ports);
    ScriptsAction(const ScriptsAction&) = delete;
    ScriptsAction& operator=(const ScriptsAction&) = delete;

    // Applies the profile again (not forced) when the current profile runs this script.
    void putScript(const models::Script& script);
    // Marks the script as updating while its text is downloaded and written; the stored script
    // and its text stay as they were when that fails.
    QCoro::Task<void> updateScript(models::Script script);
    // A label for a new script that no stored script has: "Script" for a blank base.
    [[nodiscard]] std::string newScriptLabel(const std::string& base) const;

    [[nodiscard]] static std::string updatingKey(std::int64_t scriptId);

private:
    QCoro::Task<void> download(models::Script script);

    reactive::Container& m_container;
    ScriptsActionPorts m_ports;
};

} // namespace providers
