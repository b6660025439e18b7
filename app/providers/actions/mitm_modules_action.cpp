#include "app/providers/actions/mitm_modules_action.h"

#include "app/common/common_print.h"
#include "app/common/message_exception.h"
#include "app/common/network/network_codes.h"
#include "app/common/network/request.h"
#include "app/common/network/response_too_large_exception.h"
#include "app/common/safe_file_write.h"
#include "app/common/snowflake.h"
#include "app/l10n/app_localizations.h"
#include "app/models/record/coded_failure.h"
#include "app/models/record/record_codes.h"
#include "app/presentation/dialogs.h"
#include "app/presentation/error_text.h"
#include "reactive/run_in_background.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <utility>

namespace providers {
namespace {

bool isRemoteReference(const std::string& key)
{
    const QString lower = QString::fromStdString(key).toLower();
    return lower.startsWith(QLatin1String("http://")) ||
           lower.startsWith(QLatin1String("https://"));
}

std::optional<std::string> readText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll().toStdString();
}

struct ScriptCheck {
    mitm::MitmModuleReader read;
    models::MitmModuleSource after;
    models::MitmModuleSource before;
};

bool bringsNewScripts(const ScriptCheck& check)
{
    const auto old = check.read(check.before).scriptEntries;
    const std::set<std::string> known(old.begin(), old.end());
    return std::ranges::any_of(check.read(check.after).scriptEntries,
                               [&](const std::string& entry) { return !known.contains(entry); });
}

std::string sha256Hex(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString();
}

// The lower-cased extension of the reference's path, when it is a short one of letters and digits.
std::string extensionOf(const std::string& reference)
{
    static const QRegularExpression extension(QStringLiteral("^\\.[A-Za-z0-9]{1,8}$"));
    const QUrl url(QString::fromStdString(reference));
    const QString path = url.isValid() ? url.path() : QString::fromStdString(reference);
    const QString fileName = path.section(QLatin1Char('/'), -1);
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0 || !extension.match(fileName.mid(dot)).hasMatch())
        return {};
    return fileName.mid(dot).toLower().toStdString();
}

bool isEdit(ModuleSave kind)
{
    return kind == ModuleSave::Edited || kind == ModuleSave::Created;
}

bool isNew(ModuleSave kind)
{
    return kind == ModuleSave::Added || kind == ModuleSave::Created;
}

// A file name without the ".<digits>.tmp" an interrupted atomic write leaves behind.
std::string withoutWriteSuffix(const QString& fileName)
{
    static const QRegularExpression suffix(QStringLiteral("\\.\\d+\\.tmp$"));
    QString name = fileName;
    name.remove(suffix);
    return name.toStdString();
}

} // namespace

MitmModulesAction::MitmModulesAction(MitmModulesActionPorts ports) : m_ports(std::move(ports)) {}

void MitmModulesAction::put(const models::MitmModule& module,
                            database::MitmModules::Placement placement)
{
    m_ports.store.put(module, placement);
}

std::optional<models::MitmModule> MitmModulesAction::moduleById(std::int64_t id) const
{
    const auto modules = m_ports.store.currentOrEmpty();
    const auto found = std::ranges::find_if(
        modules, [&](const models::MitmModule& module) { return module.id == id; });
    return found == modules.end() ? std::nullopt : std::optional(*found);
}

std::string MitmModulesAction::resourceName(const std::string& url, const QByteArray& bytes)
{
    return sha256Hex(bytes).substr(0, 32) + extensionOf(url);
}

std::string MitmModulesAction::attachmentName(const std::string& name, const QByteArray& bytes)
{
    return sha256Hex(bytes) + extensionOf(name);
}

QCoro::Task<models::MitmModule>
MitmModulesAction::saveModule(models::MitmModule module, std::string text, ModuleSave kind,
                              database::MitmModules::Placement placement)
{
    if (!m_ports.readModule)
        throw common::MessageException(m_ports.global.dialogs().words().mitmModuleInvalid());
    const auto alive = m_lifetime.watch();
    const models::MitmModuleSource source{text, module.arguments, {}};
    const mitm::MitmModuleSummary summary =
        co_await reactive::runInBackground(m_ports.readModule, source);
    if (summary.empty && !isEdit(kind))
        throw common::MessageException(m_ports.global.dialogs().words().mitmModuleInvalid());
    if (!alive.isAlive())
        co_return module;

    std::vector<std::string> names{module.fileName()};
    m_inProgress.insert(module.fileName());
    std::exception_ptr failure;
    models::MitmModule result = module;
    try {
        auto storing = store(std::move(module), std::move(text), summary, kind, placement, names);
        result = co_await std::move(storing);
    } catch (...) {
        failure = std::current_exception();
    }
    if (alive.isAlive()) {
        for (const std::string& name : names) {
            if (const auto held = m_inProgress.find(name); held != m_inProgress.end())
                m_inProgress.erase(held);
        }
        try {
            sweep();
        } catch (...) {
            common::commonPrint().log("MITM module clean: " +
                                          presentation::describeError(std::current_exception()),
                                      models::LogLevel::Warning);
        }
    }
    if (failure)
        std::rethrow_exception(failure);
    co_return result;
}

QCoro::Task<models::MitmModule> MitmModulesAction::saveEdit(MitmModuleEdit edit)
{
    const auto alive = m_lifetime.watch();
    const bool created = !edit.module;
    auto saving = saveModule(created ? newModule() : *edit.module, std::move(edit.text),
                             created ? ModuleSave::Created : ModuleSave::Edited,
                             created ? database::MitmModules::Placement::First
                                     : database::MitmModules::Placement::Last);
    models::MitmModule saved = co_await std::move(saving);
    for (auto& [name, bytes] : edit.attachments) {
        if (!alive.isAlive())
            break;
        auto attaching = saveResource(saved, name, std::move(bytes));
        if (std::optional<models::MitmModule> stored = co_await std::move(attaching))
            saved = std::move(*stored);
    }
    co_return saved;
}

QCoro::Task<std::optional<models::MitmModule>>
MitmModulesAction::saveFromEditor(MitmModuleEdit edit, std::function<void()> saved)
{
    const auto alive = m_lifetime.watch();
    auto saving =
        m_ports.global.runWithLoading(saveEdit(std::move(edit)), models::LoadingTag::Mitm);
    const std::optional<models::MitmModule> module = co_await std::move(saving);
    if (!module || !alive.isAlive())
        co_return module;
    if (saved)
        saved();
    if (module->enabled)
        co_return module;
    const l10n::AppLocalizations& messages = m_ports.global.dialogs().words();
    presentation::Confirmation question{messages.mitmScriptRisk(), messages.mitmScriptRiskTitle(),
                                        std::nullopt, messages.turnOn()};
    auto asking = m_ports.global.dialogs().confirm(std::move(question));
    const std::optional<bool> agreed = co_await std::move(asking);
    // Read again, so that changes made while the question was open are kept and a module
    // deleted meanwhile stays deleted.
    std::optional<models::MitmModule> current =
        alive.isAlive() && agreed == true ? moduleById(module->id) : std::nullopt;
    if (!current)
        co_return module;
    current->enabled = true;
    put(*current);
    co_return current;
}

QCoro::Task<std::optional<models::MitmModule>>
MitmModulesAction::saveResource(models::MitmModule module, std::string name, QByteArray bytes)
{
    if (bytes.size() > kMaxResourceBytes) {
        throw common::MessageException(
            m_ports.global.dialogs().words().mitmFileTooLarge(kMaxResourceBytes / (1024 * 1024)));
    }
    const auto alive = m_lifetime.watch();
    const std::string file = attachmentName(name, bytes);
    m_inProgress.insert(file);
    std::exception_ptr failure;
    std::optional<models::MitmModule> stored;
    try {
        const QString path = QDir(m_ports.resourcesDir).filePath(QString::fromStdString(file));
        // The name is a digest of the bytes, so a file already there holds them.
        if (!QFileInfo::exists(path)) {
            auto writing = reactive::runInBackground(
                [path](QByteArray content) { common::writeFileSafely(path, content); }, bytes);
            co_await std::move(writing);
        }
        stored = alive.isAlive() ? moduleById(module.id) : std::nullopt;
        if (stored) {
            stored->resources.set(name, file);
            put(*stored);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (alive.isAlive())
        m_inProgress.erase(m_inProgress.find(file));
    if (failure)
        std::rethrow_exception(failure);
    co_return stored;
}

QCoro::Task<models::MitmModule> MitmModulesAction::store(
    models::MitmModule module, std::string text, mitm::MitmModuleSummary summary, ModuleSave kind,
    database::MitmModules::Placement placement, std::vector<std::string>& names)
{
    const auto alive = m_lifetime.watch();
    const std::optional<std::string> before =
        kind == ModuleSave::Refresh || kind == ModuleSave::Edited ? readText(modulePath(module))
                                                                  : std::nullopt;
    auto fetching = fetchResources(summary.resourceUrls, module.resources, names);
    const std::map<std::string, std::string> fetched = co_await std::move(fetching);
    if (!alive.isAlive())
        co_return module;

    const auto stored = isNew(kind) ? std::optional(module) : moduleById(module.id);
    if (!stored)
        co_return module;
    records::OrderedMap<std::string, std::string> resources;
    for (const auto& [key, name] : stored->resources) {
        if (!isRemoteReference(key))
            resources.set(key, name);
    }
    for (const auto& [url, name] : fetched)
        resources.set(url, name);

    bool newScripts = false;
    if (before && stored->enabled) {
        ScriptCheck check{m_ports.readModule,
                          {text, stored->arguments, resources},
                          {*before, stored->arguments, stored->resources}};
        newScripts = co_await reactive::runInBackground(&bringsNewScripts, std::move(check));
    }
    if (!alive.isAlive())
        co_return module;

    models::MitmModule saved = *stored;
    saved.name = summary.name.value_or(stored->name);
    saved.description = summary.description.value_or("");
    saved.system = summary.system ? summary.system : stored->system;
    saved.scripts = summary.scripts;
    saved.lastUpdateTime = m_ports.now();
    saved.resources = resources;
    saved.enabled = isNew(kind)
                        ? summary.scripts == 0
                        : stored->enabled && !newScripts && summary.scripts <= stored->scripts;
    if (stored->enabled && !saved.enabled && !isNew(kind)) {
        // The text on the disk is what runs: a row still switched on must be off on the disk
        // before the text that brings the unseen scripts is, so that no kill between the two
        // leaves them running.
        models::MitmModule off = *stored;
        off.enabled = false;
        auto switchingOff = m_ports.store.putAndWait(off);
        co_await std::move(switchingOff);
        if (!alive.isAlive())
            co_return module;
    }
    common::writeFileSafely(modulePath(module), QByteArray::fromStdString(text));
    put(saved, placement);
    co_return saved;
}

QCoro::Task<std::map<std::string, std::string>>
MitmModulesAction::fetchResources(std::vector<std::string> urls,
                                  records::OrderedMap<std::string, std::string> previous,
                                  std::vector<std::string>& names)
{
    std::vector<std::pair<std::string, QCoro::Task<std::optional<std::string>>>> running;
    for (const std::string& url : urls)
        running.emplace_back(url, fetchResource(url, names));
    const auto alive = m_lifetime.watch();
    std::map<std::string, std::string> fetched;
    for (auto& [url, task] : running) {
        const auto name = co_await std::move(task);
        if (!alive.isAlive())
            continue;
        if (name) {
            fetched[url] = *name;
            continue;
        }
        const std::string* old = previous.find(url);
        if (!old)
            continue;
        names.push_back(*old);
        m_inProgress.insert(*old);
        if (QFileInfo::exists(QDir(m_ports.resourcesDir).filePath(QString::fromStdString(*old))))
            fetched[url] = *old;
    }
    co_return fetched;
}

QCoro::Task<std::optional<std::string>>
MitmModulesAction::fetchResource(std::string url, std::vector<std::string>& names)
{
    const auto alive = m_lifetime.watch();
    try {
        auto downloading = m_ports.request.getFileResponseForUrl(url, kMaxResourceBytes);
        network::HttpResponse response;
        try {
            response = co_await std::move(downloading);
        } catch (const network::ResponseTooLargeException&) {
            throw records::CodedFailure(network::codes::kResponseTooLarge, "too large");
        }
        if (!alive.isAlive())
            co_return std::nullopt;
        if (response.body.isEmpty())
            throw records::CodedFailure(network::codes::kResponseTooLarge, "too large");
        const std::string name = resourceName(url, response.body);
        names.push_back(name);
        m_inProgress.insert(name);
        const QString path = QDir(m_ports.resourcesDir).filePath(QString::fromStdString(name));
        // The name is a digest of the bytes, so a file already there holds them.
        if (!QFileInfo::exists(path))
            common::writeFileSafely(path, response.body);
        co_return name;
    } catch (...) {
        common::commonPrint().log("MITM resource " + url + ": " +
                                      presentation::describeError(std::current_exception()),
                                  models::LogLevel::Warning);
        co_return std::nullopt;
    }
}

QCoro::Task<void> MitmModulesAction::refreshModules()
{
    co_return;
}

void MitmModulesAction::sweep()
{
    std::set<std::string> moduleFiles;
    std::set<std::string> resourceFiles;
    for (const models::MitmModule& module : m_ports.store.currentOrEmpty()) {
        moduleFiles.insert(module.fileName());
        for (const auto& [reference, name] : module.resources)
            resourceFiles.insert(name);
    }
    sweepFolder(m_ports.modulesDir, moduleFiles);
    sweepFolder(m_ports.resourcesDir, resourceFiles);
}

void MitmModulesAction::sweepFolder(const QString& folder, const std::set<std::string>& referenced)
{
    const QDir dir(folder);
    if (!dir.exists())
        return;
    for (const QFileInfo& file : dir.entryInfoList(QDir::Files | QDir::Hidden)) {
        const std::string name = withoutWriteSuffix(file.fileName());
        if (m_inProgress.contains(name) || referenced.contains(name))
            continue;
        if (!QFile::remove(file.filePath()))
            throw records::CodedFailure(records::codes::kFileUnwritable,
                                        "Unable to delete " + file.filePath().toStdString());
    }
}

models::MitmModule MitmModulesAction::newModule() const
{
    models::MitmModule module;
    module.id = common::snowflake().id();
    module.name = m_ports.global.dialogs().words().mitmModule();
    module.enabled = true;
    module.order = 0;
    module.lastUpdateTime = m_ports.now();
    return module;
}

QString MitmModulesAction::modulePath(const models::MitmModule& module) const
{
    return QDir(m_ports.modulesDir).filePath(QString::fromStdString(module.fileName()));
}

} // namespace providers
