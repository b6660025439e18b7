#pragma once

#include "app/common/network/script_update.h"
#include "app/database/stores/mitm_modules.h"
#include "app/mitm/mitm_module_reader.h"
#include "app/models/common/stored_item.h"
#include "app/providers/actions/mitm_module_edit.h"
#include "app/providers/global_state.h"

#include "reactive/lifetime_token.h"

#include <QString>

#include <QCoroTask>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace network {
class Request;
}

namespace providers {

struct MitmModulesActionPorts {
    database::MitmModules& store;
    network::Request& request;
    mitm::MitmModuleReader readModule = mitm::summarizeMitmModule;
    QString modulesDir;
    QString resourcesDir;
    network::Clock now = models::DateTime::now;
    // Raises the interception busy flag and shows the failures of the editor's saves.
    GlobalState& global;
};

// Refresh: a stored module's text read again, the only save that looks for scripts the user has
// not seen; Added: a new module; Edited: the editor's text of a stored module; Created: the
// editor's text of a new module. The editor's texts are saved whatever they hold.
enum class ModuleSave { Refresh, Added, Edited, Created };

// Stores the HTTPS-interception modules, saves a module's text with the resources it downloads
// and removes the module and resource files no stored module refers to. Lives as long as the
// program.
class MitmModulesAction final {
public:
    // Resources larger than this are refused.
    static constexpr std::int64_t kMaxResourceBytes = 16'777'216;

    explicit MitmModulesAction(MitmModulesActionPorts ports);
    MitmModulesAction(const MitmModulesAction&) = delete;
    MitmModulesAction& operator=(const MitmModulesAction&) = delete;

    void put(const models::MitmModule& module,
             database::MitmModules::Placement placement = database::MitmModules::Placement::Last);
    [[nodiscard]] std::optional<models::MitmModule> moduleById(std::int64_t id) const;
    // Throws common::MessageException ("mitmModuleInvalid") and writes nothing for a text
    // that is no module, unless it is an edit. A resource that cannot be downloaded keeps the file
    // it had. A stored module that gains scripts is disabled, so that no new script runs unseen:
    // its row is off on the disk before its new text is.
    QCoro::Task<models::MitmModule>
    saveModule(models::MitmModule module, std::string text, ModuleSave kind = ModuleSave::Refresh,
               database::MitmModules::Placement placement = database::MitmModules::Placement::Last);
    // The editor's save: its text, then its attachments in order, stopping at the first that
    // fails (what was saved before stays). A new module goes first in the list, enabled unless
    // it brings scripts. Answers the module as stored with its attachments.
    QCoro::Task<models::MitmModule> saveEdit(MitmModuleEdit edit);
    // saveEdit under the interception busy flag; a failure is shown and answers none. Once the
    // module is stored, saved runs (the editor closes); a module left off is then turned on only
    // when the user agrees to run its scripts.
    QCoro::Task<std::optional<models::MitmModule>> saveFromEditor(MitmModuleEdit edit,
                                                                  std::function<void()> saved);
    // Stores bytes as the named resource of the stored module with module's id and answers that
    // module, or none when it is gone (the file then waits for the sweep). Throws
    // common::MessageException ("mitmFileTooLarge") and writes nothing for more than
    // kMaxResourceBytes.
    QCoro::Task<std::optional<models::MitmModule>> saveResource(models::MitmModule module,
                                                                std::string name, QByteArray bytes);
    // Never deletes a file a save is writing.
    void sweep();
    // Interception is not built in: nothing to bring in step.
    QCoro::Task<void> refreshModules();

    // The stored name of a download: a digest of its bytes with the URL's extension.
    [[nodiscard]] static std::string resourceName(const std::string& url, const QByteArray& bytes);
    // The stored name of an attachment: the whole digest of its bytes with the extension of the
    // name (of its path when it is an address).
    [[nodiscard]] static std::string attachmentName(const std::string& name,
                                                    const QByteArray& bytes);

private:
    QCoro::Task<std::map<std::string, std::string>>
    fetchResources(std::vector<std::string> urls,
                   records::OrderedMap<std::string, std::string> previous,
                   std::vector<std::string>& names);
    QCoro::Task<std::optional<std::string>> fetchResource(std::string url,
                                                          std::vector<std::string>& names);
    QCoro::Task<models::MitmModule> store(models::MitmModule module, std::string text,
                                          mitm::MitmModuleSummary summary, ModuleSave kind,
                                          database::MitmModules::Placement placement,
                                          std::vector<std::string>& names);
    [[nodiscard]] models::MitmModule newModule() const;
    [[nodiscard]] QString modulePath(const models::MitmModule& module) const;
    void sweepFolder(const QString& folder, const std::set<std::string>& referenced);

    MitmModulesActionPorts m_ports;
    std::multiset<std::string> m_inProgress;
    reactive::LifetimeToken m_lifetime;
};

} // namespace providers
