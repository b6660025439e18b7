/*
 * Keeps each script in two places, a record in the store and a text file under the data folder,
 * and holds the two in step. Saving, importing and updating all end in putScript, so a script in
 * use is applied again however it was changed. The coroutines take their arguments by value,
 * because a reference could outlive the caller's object once they suspend.
 */
#include "app/providers/actions/scripts_action.h"

#include "app/common/network/request.h"
#include "app/common/snowflake.h"
#include "app/common/text_utilities.h"
#include "app/common/unique_label.h"
#include "app/database/stores/scripts.h"
#include "app/l10n/app_localizations.h"
#include "app/models/common/stored_item_paths.h"
#include "app/presentation/dialogs.h"
#include "app/providers/actions/profile_applier.h"
#include "app/providers/derived_config.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/updating_keys.h"

#include "reactive/container.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <utility>

namespace providers {

ScriptsAction::ScriptsAction(reactive::Container& container, ScriptsActionPorts ports)
    : m_container(container), m_ports(std::move(ports))
{}

std::string ScriptsAction::updatingKey(std::int64_t scriptId)
{
    // Script 42 gives "script_42", the key updateScript marks while it downloads.
    return "script_" + std::to_string(scriptId);
}

void ScriptsAction::putScript(const models::Script& script)
{
    m_ports.store.put(script);
    const auto current = m_container.read(currentProfileProvider);
    // The extend type is checked as well as the id, since a profile may name this script and yet
    // not run it.
    if (current && current->extendType == models::ExtendType::Script &&
        current->scriptId == script.id)
        m_ports.applier.scheduleApplyProfile(Force::No);
}

QCoro::Task<models::Script> ScriptsAction::saveScript(models::Script script, QString text)
{
    auto saving =
        network::saveScript(std::move(script), text.toUtf8(), m_ports.dataDir, m_ports.now);
    models::Script saved = co_await std::move(saving);
    // The returned script is stored, not the argument, because it carries the new stamp.
    putScript(saved);
    co_return saved;
}

QCoro::Task<models::Script> ScriptsAction::importScript(QString text, std::string name,
                                                        std::optional<std::string> url)
{
    // A name such as "rules.v2.js" gives the base "rules", which is then made unique.
    const std::string label = newScriptLabel(common::stripAfterFirstDot(name));
    models::Script script = models::Script::create(common::snowflake().id(), label, std::move(url));
    auto saving = saveScript(std::move(script), std::move(text));
    co_return co_await std::move(saving);
}

QCoro::Task<QString> ScriptsAction::fetchText(std::string url)
{
    auto fetching = m_ports.request.getTextResponseForUrl(std::move(url));
    const network::HttpResponse response = co_await std::move(fetching);
    // Bytes that are not valid UTF-8 do not raise an error here.
    co_return QString::fromUtf8(response.body);
}

void ScriptsAction::removeScript(std::int64_t scriptId)
{
    m_ports.store.remove(scriptId);
    // The result is ignored, so a script without a file is removed like any other.
    QFile::remove(scriptFile(scriptId));
}

void ScriptsAction::orderScripts(std::size_t from, std::size_t to)
{
    m_ports.store.order(from, to);
}

QString ScriptsAction::scriptFile(std::int64_t scriptId) const
{
    // Only the id is filled in, so the path must depend on nothing else in the script.
    models::Script script;
    script.id = scriptId;
    return QDir(m_ports.dataDir).filePath(QString::fromStdString(models::scriptPath(script)));
}

QCoro::Task<void> ScriptsAction::updateScript(models::Script script)
{
    // Taken in a statement of its own, before the script is moved into the download.
    const std::string key = updatingKey(script.id);
    return withUpdatingKey(m_container, key, download(std::move(script)));
}

QCoro::Task<void> ScriptsAction::download(models::Script script)
{
    auto updating =
        network::updateScript(m_ports.request, std::move(script), m_ports.dataDir, m_ports.now);
    // A failed update throws before putScript, so no apply is scheduled either.
    putScript(co_await std::move(updating));
}

std::string ScriptsAction::newScriptLabel(const std::string& base) const
{
    // Read once, so each candidate label is tested against the same list.
    const auto scripts = m_ports.store.currentOrEmpty();
    return common::uniqueLabel(
        base, dialogsOf(m_container).words().script(), [&](const std::string& label) {
            return std::ranges::any_of(scripts,
                                       [&](const auto& stored) { return stored.label == label; });
        });
}

} // namespace providers
