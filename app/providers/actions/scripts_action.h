#pragma once

#include "app/common/network/script_update.h"
#include "app/models/common/stored_item.h"

#include <QString>

#include <QCoroTask>

#include <optional>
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
    // Writes the text as the script's file first, then puts the script stamped now; a failed
    // write stores nothing.
    QCoro::Task<models::Script> saveScript(models::Script script, QString text);
    // A new script of the text, labelled after the name cut before its first dot (a label no
    // stored script has, "Script" for a blank name), saved as saveScript does.
    QCoro::Task<models::Script> importScript(QString text, std::string name,
                                             std::optional<std::string> url);
    // The text at the URL, empty when the answer has no body.
    QCoro::Task<QString> fetchText(std::string url);
    // Removes the script's row, then its file when there is one.
    void removeScript(std::int64_t scriptId);
    void orderScripts(std::size_t from, std::size_t to);
    [[nodiscard]] QString scriptFile(std::int64_t scriptId) const;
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
