#pragma once

#include "app/models/profile/profile.h"
#include "app/models/quelt_config/custom_profile_import.h"
#include "app/profile_build/profile_files.h"
#include "app/providers/actions/custom_profile_importer.h"

#include "reactive/lifetime_token.h"

#include <QCoroTask>

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace settings {
class AppPath;
} // namespace settings
namespace database {
class Profiles;
}
namespace presentation {
class Picker;
}
namespace reactive {
class Container;
}

namespace providers {

class GlobalState;
class ProfileApplier;
class ProfileFilesPort;
class ProviderActionPort;

struct ProfilesActionPorts {
    settings::AppPath& paths;
    // The profile list; its writes show in profilesProvider.
    database::Profiles& profiles;
    ProfileApplier& applier;
    // The check every fetched or picked profile file passes (a ProfileFileResolver, which the
    // setup action's downloads share).
    ProfileFilesPort& files;
    ProviderActionPort& providerActions;
    presentation::Picker& picker;
    profile_build::SubscriptionDownloader download;
    // Turns the listeners off once no profile is left to run.
    std::function<QCoro::Task<void>()> stopRunning;
    // Brings the root navigator back to its first page; empty while there is none.
    std::function<void()> returnToFirstPage;
    CustomImportPorts customImport;
};

// Whether an update marks its profile as updating for the screens.
enum class ShowLoading { No, Yes };

// Brings profiles in (from a subscription URL, share links, a file, a QR code or a batch of
// entries), keeps subscriptions current, deletes profiles and records the proxy chosen per
// group. The add operations never throw: a failure is logged and shown in a dialog titled
// "Add profile", and nothing is stored. Profiles live in the profile list and the current id
// in its setting; the action keeps no state of its own. Lives as long as the program.
class ProfilesAction final {
public:
    ProfilesAction(reactive::Container& container, GlobalState& global, ProfilesActionPorts ports);
    ProfilesAction(const ProfilesAction&) = delete;
    ProfilesAction& operator=(const ProfilesAction&) = delete;

    // One subscription URL or one share link. An encrypted subscription without a key asks for
    // the key once.
    QCoro::Task<void> addProfileFromUrl(std::string url,
                                        std::optional<std::string> label = std::nullopt,
                                        std::string ageSecretKey = {});
    // URLs each become a profile; all share links together become one. Asks for no key; the
    // failures are shown together at the end.
    QCoro::Task<void> addProfilesFromLinks(std::vector<std::string> entries);
    QCoro::Task<void> addProfileFromFile();
    QCoro::Task<void> addProfileFromQrCode();

    // Downloads the profile and merges only its label (when the stored one is blank), update
    // time and usage figures into the profile as stored by then; edits made meanwhile stay.
    // The given profile is stored first, so it survives a failed download. A profile deleted
    // meanwhile is not brought back. Failures reach the caller.
    QCoro::Task<void> updateProfile(models::Profile profile,
                                    ShowLoading showLoading = ShowLoading::No);
    // Every subscription in list order, one at a time; the first failure ends the run.
    QCoro::Task<void> updateProfiles();
    // The subscriptions whose automatic update is due; failures are logged and skipped.
    QCoro::Task<void> autoUpdateProfiles();

    // Stores the profile; the first profile stored becomes the current one.
    void putProfile(const models::Profile& profile);
    // Stores a changed profile; one deleted while it was being changed stays deleted.
    void replaceProfile(const models::Profile& profile);
    // The list becomes profiles in that order; only profiles whose position changed are
    // written.
    void reorderProfiles(const std::vector<models::Profile>& profiles);
    // Deletes the profile with its file and its effects in the core. When it was the current
    // one, the first profile left becomes current, or, with none left, the listeners stop.
    QCoro::Task<void> deleteProfile(std::int64_t id);
    // The other profiles whose groups use this one as a proxy provider.
    QCoro::Task<std::vector<models::Profile>> profilesUsingAsProvider(models::Profile profile);
    // Writes content as the profile's file once the check every profile file passes accepts
    // it (an encrypted file needs the profile's key and is decrypted first). Answers the
    // profile stamped with the time of writing; nothing is stored. A refusal throws with the
    // core's message and leaves the file as it was.
    QCoro::Task<models::Profile> saveProfileFile(models::Profile profile, QByteArray content);
    // The core's verdict on content as a configuration: none when accepted, else its message.
    // The content goes through a scratch file, gone afterwards whatever the verdict.
    QCoro::Task<std::optional<std::string>> checkConfigContent(QByteArray content);
    // Records the proxy chosen in a group of the current profile.
    void updateCurrentSelectedMap(const std::string& groupName, const std::string& proxyName);

    // Reads a configuration file for the custom profile, renaming whatever would collide with
    // what the application holds. A file that cannot be imported fails with a message for the
    // user.
    QCoro::Task<models::CustomProfileImport> prepareCustomImport(std::int64_t profileId,
                                                                 QByteArray bytes);
    // A configuration to import, downloaded as subscriptions are and unpacked when the server
    // sent it compressed; a response without a body is empty.
    QCoro::Task<QByteArray> downloadCustomImport(std::string url);
    // Fills the custom profile with a prepared import: its groups, rules, dialer links and
    // overrides are replaced and its proxies added after the existing ones, all or nothing; a
    // failure there reaches the caller. The new proxy and rule providers are then fetched, and
    // their failures shown together.
    QCoro::Task<void> importCustomProfile(std::int64_t profileId,
                                          models::CustomProfileImport imported);

private:
    using ProfileStep = std::function<QCoro::Task<models::Profile>(models::Profile)>;
    enum class OnFailure { Stop, LogAndGoOn };
    struct PickedFile {
        std::string name;
        QByteArray bytes;
    };

    void toProfilesPage();
    QCoro::Task<std::optional<PickedFile>> pickFile();
    QCoro::Task<models::Profile> profileFromUrl(std::string url, std::optional<std::string> label,
                                                std::string ageSecretKey);
    QCoro::Task<void> addBatchItem(models::Profile profile, std::vector<std::string> shareLinks);
    QCoro::Task<models::Profile> download(models::Profile profile);
    QCoro::Task<models::Profile> profileFromShareLinks(models::Profile profile,
                                                       std::vector<std::string> links);
    QCoro::Task<models::Profile> withAgeSecretKey(models::Profile profile, ProfileStep step);
    QCoro::Task<void> updateEach(std::function<bool(const models::Profile&)> wanted,
                                 ShowLoading showLoading, OnFailure onFailure);
    QCoro::Task<void> refreshProfile(models::Profile profile);
    QCoro::Task<void> clearProfileData(std::int64_t id);
    QCoro::Task<void> addGuarded(QCoro::Task<models::Profile> adding);
    [[nodiscard]] std::optional<models::Profile> findProfile(std::int64_t id) const;
    [[nodiscard]] profile_build::ProfileFileCheck resolvingCheck();

    reactive::Container& m_container;
    GlobalState& m_global;
    ProfilesActionPorts m_ports;
    CustomProfileImporter m_importer;
    reactive::LifetimeToken m_lifetime;
};

} // namespace providers
