#include "app/providers/actions/profiles_action.h"

#include "app/common/common_print.h"
#include "app/common/inflate_if_compressed.h"
#include "app/common/input_entries.h"
#include "app/common/safe_file_write.h"
#include "app/common/snowflake.h"
#include "app/common/text_utilities.h"
#include "app/core/core_failure_levels.h"
#include "app/core/core_handler_interface.h"
#include "app/database/stores/profiles.h"
#include "app/l10n/app_localizations.h"
#include "app/models/common/trimmed_text.h"
#include "app/models/record/yaml_writer.h"
#include "app/presentation/age_secret_key_required_exception.h"
#include "app/presentation/dialogs.h"
#include "app/presentation/error_text.h"
#include "app/presentation/guarded_run.h"
#include "app/presentation/picker.h"
#include "app/providers/actions/current_selection.h"
#include "app/providers/actions/profile_applier.h"
#include "app/providers/actions/profile_files_port.h"
#include "app/providers/actions/provider_action_port.h"
#include "app/providers/actions/share_link_proxies.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/derived_config.h"
#include "app/providers/global_state.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"
#include "app/providers/updating_keys.h"
#include "app/settings/app_path.h"
#include "reactive/run_in_background.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace providers {
namespace {

std::string proxiesYaml(std::vector<records::Json> proxies)
{
    records::Json root = records::Json::object();
    root["proxies"] = records::Json(std::move(proxies));
    return records::toYaml(root);
}

struct BatchItem {
    models::Profile profile;
    std::vector<std::string> shareLinks;
};

// Each URL entry is an item of its own; the share links make one item together, at the place
// of the first of them. An entry repeating that first link adds nothing, else the same links
// would become two profiles.
std::vector<BatchItem> batchItemsOf(const std::vector<std::string>& entries)
{
    std::vector<std::string> links;
    std::ranges::copy_if(entries, std::back_inserter(links), &common::isShareLink);
    std::vector<BatchItem> items;
    bool linksPlaced = false;
    for (const std::string& entry : entries) {
        if (!common::isShareLink(entry)) {
            items.push_back({models::Profile::create(common::snowflake().id(), {}, entry), {}});
        } else if (!linksPlaced && entry == links.front()) {
            items.push_back({models::Profile::create(common::snowflake().id()), links});
            linksPlaced = true;
        }
    }
    return items;
}

bool isDue(const models::Profile& profile, const models::DateTime& now)
{
    if (!profile.lastUpdateDate)
        return true;
    const auto interval =
        std::chrono::duration_cast<std::chrono::nanoseconds>(profile.autoUpdateDuration);
    return profile.lastUpdateDate->nanoseconds + interval.count() < now.nanoseconds;
}

void removeProfileFile(const QString& path)
{
    const QFileInfo file(path);
    if (file.isDir())
        QDir(path).removeRecursively();
    else if (file.exists())
        QFile::remove(path);
}

} // namespace

ProfilesAction::ProfilesAction(reactive::Container& container, GlobalState& global,
                               ProfilesActionPorts ports)
    : m_container(container), m_global(global), m_ports(std::move(ports)),
      m_importer(container, global,
                 {m_ports.paths, m_ports.profiles, m_ports.files,
                  [this](models::Profile profile) {
                      return updateProfile(std::move(profile), ShowLoading::Yes);
                  },
                  m_ports.customImport})
{}

QCoro::Task<void> ProfilesAction::addProfileFromUrl(std::string url,
                                                    std::optional<std::string> label,
                                                    std::string ageSecretKey)
{
    toProfilesPage();
    auto adding = profileFromUrl(std::move(url), std::move(label), std::move(ageSecretKey));
    co_await addGuarded(std::move(adding));
}

QCoro::Task<void> ProfilesAction::addProfilesFromLinks(std::vector<std::string> entries)
{
    toProfilesPage();
    std::function<QCoro::Task<void>(BatchItem)> task = [this](BatchItem item) {
        return addBatchItem(std::move(item.profile), std::move(item.shareLinks));
    };
    std::function<std::string(const BatchItem&)> label = [](const BatchItem& item) {
        return item.shareLinks.empty() ? item.profile.url : item.shareLinks.front();
    };
    auto running = m_global.runTasks(batchItemsOf(entries), std::move(task), std::move(label),
                                     models::LoadingTag::Profiles);
    co_await std::move(running);
}

QCoro::Task<void> ProfilesAction::addProfileFromFile()
{
    const auto alive = m_lifetime.watch();
    auto guarded = presentation::guardedRun(pickFile(), m_global.dialogs());
    std::optional<std::optional<PickedFile>> picked = co_await std::move(guarded);
    if (!alive.isAlive() || !picked || !*picked)
        co_return;
    toProfilesPage();
    PickedFile file = std::move(**picked);
    models::Profile profile =
        models::Profile::create(common::snowflake().id(), std::move(file.name));
    ProfileStep save = [this, bytes = std::move(file.bytes)](models::Profile profile) {
        const QString target = m_ports.paths.profilePath(profile.id);
        return profile_build::profile_files::saveFile(std::move(profile), bytes, resolvingCheck(),
                                                      target);
    };
    auto adding = withAgeSecretKey(std::move(profile), std::move(save));
    co_await addGuarded(std::move(adding));
}

QCoro::Task<void> ProfilesAction::addProfileFromQrCode()
{
    const auto alive = m_lifetime.watch();
    auto scanning =
        presentation::guardedRun(m_ports.picker.pickerConfigQRCode(), m_global.dialogs());
    const std::optional<std::optional<std::string>> link = co_await std::move(scanning);
    if (!alive.isAlive() || !link || !*link)
        co_return;
    co_await addProfileFromUrl(**link);
}

QCoro::Task<void> ProfilesAction::updateProfile(models::Profile profile, ShowLoading showLoading)
{
    const std::string key = profile.updatingKey();
    auto refreshing = refreshProfile(std::move(profile));
    if (showLoading == ShowLoading::No) {
        co_await std::move(refreshing);
        co_return;
    }
    auto marked = withUpdatingKey(m_container, key, std::move(refreshing));
    co_await std::move(marked);
}

QCoro::Task<void> ProfilesAction::updateProfiles()
{
    auto updating = updateEach(
        [](const models::Profile& profile) { return profile.type == models::ProfileType::Url; },
        ShowLoading::Yes, OnFailure::Stop);
    co_await std::move(updating);
}

QCoro::Task<void> ProfilesAction::autoUpdateProfiles()
{
    auto updating = updateEach(
        [](const models::Profile& profile) {
            return profile.autoUpdate && isDue(profile, models::DateTime::now()) &&
                   profile.type == models::ProfileType::Url;
        },
        ShowLoading::No, OnFailure::LogAndGoOn);
    co_await std::move(updating);
}

void ProfilesAction::putProfile(const models::Profile& profile)
{
    m_ports.profiles.put(profile);
    auto& currentId = *m_container.notifier(currentProfileIdProvider);
    if (!currentId.state())
        currentId.setState(profile.id);
}

QCoro::Task<models::Profile> ProfilesAction::saveProfileFile(models::Profile profile,
                                                             QByteArray content)
{
    const QString target = m_ports.paths.profilePath(profile.id);
    auto saving = profile_build::profile_files::saveFile(std::move(profile), std::move(content),
                                                         resolvingCheck(), target);
    co_return co_await std::move(saving);
}

QCoro::Task<std::optional<std::string>> ProfilesAction::checkConfigContent(QByteArray content)
{
    const QString scratch = m_ports.paths.tempFilePath();
    auto writing = reactive::runInBackground(
        [scratch](QByteArray bytes) {
            common::writeFileSafely(scratch, bytes);
            return true;
        },
        std::move(content));
    co_await std::move(writing);
    std::exception_ptr failure;
    std::optional<std::string> verdict;
    try {
        auto validating = coreHandlerOf(m_container).configValidate(scratch.toStdString());
        verdict = co_await std::move(validating);
    } catch (...) {
        failure = std::current_exception();
    }
    QFile::remove(scratch);
    if (failure)
        std::rethrow_exception(failure);
    co_return verdict;
}

void ProfilesAction::replaceProfile(const models::Profile& profile)
{
    m_ports.profiles.replace(profile);
}

void ProfilesAction::reorderProfiles(const std::vector<models::Profile>& profiles)
{
    m_ports.profiles.reorder(profiles);
}

QCoro::Task<void> ProfilesAction::deleteProfile(std::int64_t id)
{
    const auto alive = m_lifetime.watch();
    co_await m_ports.profiles.remove(id);
    if (!alive.isAlive())
        co_return;
    co_await clearProfileData(id);
    if (!alive.isAlive())
        co_return;
    auto& currentId = *m_container.notifier(currentProfileIdProvider);
    if (currentId.state() != id)
        co_return;
    const database::ProfileList left = m_ports.profiles.currentOrEmpty();
    if (!left.empty()) {
        currentId.setState(left.front().id);
        co_return;
    }
    currentId.setState(std::nullopt);
    co_await m_ports.stopRunning();
}

QCoro::Task<std::vector<models::Profile>>
ProfilesAction::profilesUsingAsProvider(models::Profile profile)
{
    if (profile.type == models::ProfileType::Custom)
        co_return std::vector<models::Profile>{};
    auto asking =
        m_ports.providerActions.profilesUsing(models::ProviderKind::Proxy, profile.displayLabel());
    std::vector<models::Profile> users = co_await std::move(asking);
    std::erase_if(users, [&](const models::Profile& user) { return user.id == profile.id; });
    co_return users;
}

void ProfilesAction::updateCurrentSelectedMap(const std::string& groupName,
                                              const std::string& proxyName)
{
    recordCurrentSelection(
        m_container, [this](const models::Profile& profile) { m_ports.profiles.replace(profile); },
        groupName, proxyName);
}

QCoro::Task<models::CustomProfileImport> ProfilesAction::prepareCustomImport(std::int64_t profileId,
                                                                             QByteArray bytes)
{
    return m_importer.prepare(profileId, std::move(bytes));
}

QCoro::Task<QByteArray> ProfilesAction::downloadCustomImport(std::string url)
{
    auto downloading = m_ports.download(std::move(url));
    const profile_build::SubscriptionResponse response = co_await std::move(downloading);
    co_return common::inflateIfCompressed(response.body);
}

QCoro::Task<void> ProfilesAction::importCustomProfile(std::int64_t profileId,
                                                      models::CustomProfileImport imported)
{
    return m_importer.importInto(profileId, std::move(imported));
}

void ProfilesAction::toProfilesPage()
{
    if (m_ports.returnToFirstPage)
        m_ports.returnToFirstPage();
    m_container.notifier(currentPageLabelProvider)->toProfiles();
}

QCoro::Task<std::optional<ProfilesAction::PickedFile>> ProfilesAction::pickFile()
{
    auto picking = m_ports.picker.pickerFile();
    std::optional<std::string> path = co_await std::move(picking);
    if (!path)
        co_return std::nullopt;
    auto reading = presentation::Picker::readPickedFileBytes(*path);
    QByteArray bytes = co_await std::move(reading);
    co_return PickedFile{QFileInfo(QString::fromStdString(*path)).fileName().toStdString(),
                         std::move(bytes)};
}

QCoro::Task<models::Profile> ProfilesAction::profileFromUrl(std::string url,
                                                            std::optional<std::string> label,
                                                            std::string ageSecretKey)
{
    if (common::isShareLink(url)) {
        models::Profile profile = models::Profile::create(common::snowflake().id(), label);
        std::vector<std::string> links{std::move(url)};
        auto building = profileFromShareLinks(std::move(profile), std::move(links));
        co_return co_await std::move(building);
    }
    models::Profile profile =
        models::Profile::create(common::snowflake().id(), std::move(label), std::move(url));
    profile.ageSecretKey = std::move(ageSecretKey);
    ProfileStep fetch = [this](models::Profile profile) { return download(std::move(profile)); };
    auto fetching = withAgeSecretKey(std::move(profile), std::move(fetch));
    co_return co_await std::move(fetching);
}

QCoro::Task<void> ProfilesAction::addBatchItem(models::Profile profile,
                                               std::vector<std::string> shareLinks)
{
    const auto alive = m_lifetime.watch();
    auto making = shareLinks.empty() ? download(std::move(profile))
                                     : profileFromShareLinks(std::move(profile), shareLinks);
    const models::Profile made = co_await std::move(making);
    if (alive.isAlive())
        putProfile(made);
}

QCoro::Task<models::Profile> ProfilesAction::download(models::Profile profile)
{
    const QString target = m_ports.paths.profilePath(profile.id);
    auto updating = profile_build::profile_files::updateFromUrl(
        std::move(profile), m_ports.download, resolvingCheck(), target);
    co_return co_await std::move(updating);
}

QCoro::Task<models::Profile> ProfilesAction::profileFromShareLinks(models::Profile profile,
                                                                   std::vector<std::string> links)
{
    core::CoreHandlerInterface& core = coreHandlerOf(m_container);
    std::vector<std::vector<records::Json>> decoded;
    if (!links.empty()) {
        auto decoding = core.shareLinkDecode(links);
        decoded = co_await std::move(decoding);
    }
    std::vector<records::Json> proxies =
        uniquelyNamedProxies(links, decoded, m_global.dialogs().words());
    const std::string hint = shareLinkLabelHint(proxies, m_global.dialogs().words());
    const std::string yaml = co_await reactive::runInBackground(&proxiesYaml, std::move(proxies));
    profile.label = common::firstNonBlank(profile.label, {hint});
    profile_build::ProfileFileCheck validate = [&core](QString path, std::string) {
        return core.configValidate(path.toStdString());
    };
    const QString target = m_ports.paths.profilePath(profile.id);
    auto saving = profile_build::profile_files::saveFile(
        std::move(profile), QByteArray::fromStdString(yaml), std::move(validate), target);
    co_return co_await std::move(saving);
}

// Only a missing key is worth asking for; any other failure, and a second one, is the user's
// answer.
QCoro::Task<models::Profile> ProfilesAction::withAgeSecretKey(models::Profile profile,
                                                              ProfileStep step)
{
    std::exception_ptr keyMissing;
    try {
        auto first = step(profile);
        co_return co_await std::move(first);
    } catch (const presentation::AgeSecretKeyRequiredException&) {
        keyMissing = std::current_exception();
    }
    const l10n::AppLocalizations& messages = m_global.dialogs().words();
    const std::string label = messages.ageSecretKey();
    auto asking = m_global.dialogs().askText(
        messages.ageEncryptedProfile(), label,
        [messages, label](const std::string& text) -> std::optional<std::string> {
            if (models::trimmedView(text).empty())
                return messages.emptyTip(label);
            return std::nullopt;
        },
        true);
    const std::optional<std::string> answer = co_await std::move(asking);
    const std::string key = answer ? models::trimmed(*answer) : std::string();
    if (key.empty())
        std::rethrow_exception(keyMissing);
    profile.ageSecretKey = key;
    auto second = step(std::move(profile));
    co_return co_await std::move(second);
}

// One profile at a time, in list order. Each is looked up again when its turn comes, since the
// updates before it may have taken long: a profile deleted meanwhile is passed over.
QCoro::Task<void> ProfilesAction::updateEach(std::function<bool(const models::Profile&)> wanted,
                                             ShowLoading showLoading, OnFailure onFailure)
{
    const auto alive = m_lifetime.watch();
    std::vector<std::int64_t> ids;
    for (const models::Profile& profile : m_ports.profiles.currentOrEmpty())
        ids.push_back(profile.id);
    for (const std::int64_t id : ids) {
        if (!alive.isAlive())
            co_return;
        const std::optional<models::Profile> profile = findProfile(id);
        if (!profile || !wanted(*profile))
            continue;
        try {
            auto updating = updateProfile(*profile, showLoading);
            co_await std::move(updating);
        } catch (...) {
            if (onFailure == OnFailure::Stop)
                throw;
            common::commonPrint().log(presentation::describeError(std::current_exception()),
                                      models::LogLevel::Warning);
        }
    }
}

QCoro::Task<void> ProfilesAction::refreshProfile(models::Profile profile)
{
    const auto alive = m_lifetime.watch();
    const std::int64_t id = profile.id;
    m_ports.profiles.put(profile);
    auto downloading = download(std::move(profile));
    const models::Profile downloaded = co_await std::move(downloading);
    if (!alive.isAlive())
        co_return;
    if (!findProfile(id)) {
        co_await clearProfileData(id);
        co_return;
    }
    m_ports.profiles.storeDownload(downloaded);
    if (m_container.read(currentProfileIdProvider) == id) {
        m_ports.applier.scheduleApplyProfile(Force::No);
        co_return;
    }
    // The store may have made the label unique; groups name the provider by the stored one.
    std::set<std::string> names{findProfile(id).value_or(downloaded).displayLabel()};
    auto refreshing = m_ports.providerActions.refreshProviders(models::ProviderKind::Proxy,
                                                               std::move(names), Force::Yes);
    co_await std::move(refreshing);
}

QCoro::Task<void> ProfilesAction::clearProfileData(std::int64_t id)
{
    removeProfileFile(m_ports.paths.profilePath(id));
    try {
        co_await coreHandlerOf(m_container).profileClearEffect(id);
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        common::commonPrint().log("clearEffect(" + std::to_string(id) +
                                      ") failed: " + presentation::describeError(error),
                                  core::coreFailureLogLevel(error));
    }
}

QCoro::Task<void> ProfilesAction::addGuarded(QCoro::Task<models::Profile> adding)
{
    const auto alive = m_lifetime.watch();
    auto guarded = m_global.runWithLoading(std::move(adding), models::LoadingTag::Profiles, false,
                                           m_global.dialogs().words().addProfile());
    const std::optional<models::Profile> added = co_await std::move(guarded);
    if (alive.isAlive() && added)
        putProfile(*added);
}

std::optional<models::Profile> ProfilesAction::findProfile(std::int64_t id) const
{
    for (const models::Profile& profile : m_ports.profiles.currentOrEmpty()) {
        if (profile.id == id)
            return profile;
    }
    return std::nullopt;
}

profile_build::ProfileFileCheck ProfilesAction::resolvingCheck()
{
    return [this](QString path, std::string ageSecretKey) {
        return m_ports.files.resolveProfileFile(std::move(path), std::move(ageSecretKey));
    };
}

} // namespace providers
