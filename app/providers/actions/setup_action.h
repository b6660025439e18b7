#pragma once

#include "app/core/helper_authorization.h"
#include "app/models/core/setup_params.h"
#include "app/models/core/setup_state.h"
#include "app/models/profile/profile.h"
#include "app/models/quelt_config/overlay_enums.h"
#include "app/models/quelt_config/patch_quelt_config.h"
#include "app/models/settings/network_props.h"
#include "app/profile_build/profile_files.h"
#include "app/providers/actions/profile_applier.h"
#include "app/providers/actions/profile_build_step.h"
#include "reactive/serial_task_scheduler.h"

#include "reactive/lifetime_token.h"
#include "reactive/timer_service.h"

#include <QCoroTask>

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace settings {
class AppPath;
} // namespace settings
namespace common {
class Debouncer;
} // namespace common

namespace providers {

class GlobalState;
class ProfileFilesPort;
class ProxiesPort;

// Where a setup reads a profile's setup state; setupStateProvider when none is given.
using SetupStateSource = std::function<QCoro::Task<std::shared_ptr<const models::SetupState>>(
    std::optional<std::int64_t> profileId)>;

struct SetupActionPorts {
    settings::AppPath& paths;
    ProxiesPort& proxies;
    ProfileFilesPort& profileFiles;
    RuleSetsPort& ruleSets;
    // Makes sure the helper can start the core: ready already, installed just now, unusable.
    std::function<QCoro::Task<core::AuthorizeCode>()> authorizeCore;
    // The core restart a run hands over to once TUN was authorised just now.
    std::function<QCoro::Task<bool>()> restartCore;
    profile_build::SubscriptionDownloader download;
    // Lays a downloaded profile's label, update time and usage figures over its stored row, so
    // that an edit made during the download stays; a profile deleted meanwhile stays deleted.
    std::function<void(const models::Profile&)> storeDownload;
    // The native library's evaluator when none is given.
    ScriptEvaluator evaluateScript{};
    SetupStateSource setupState{};
};

// Turns the current profile and the settings into the configuration the core runs. A run makes
// sure TUN is authorised when wanted, builds the configuration on a worker, skips the push when
// the digest is the one the core runs (unless forced), and otherwise writes "config.yaml" (for
// profiles without a base), makes the provider folders and sends "config.setup". Runs never
// overlap. A failed build still pushes: the core then runs the empty configuration. Lives as
// long as the program.
class SetupAction final : public ProfileApplier {
public:
    SetupAction(reactive::Container& container, common::Debouncer& debouncer, GlobalState& global,
                SetupActionPorts ports);
    ~SetupAction() override;
    SetupAction(const SetupAction&) = delete;
    SetupAction& operator=(const SetupAction&) = delete;

    QCoro::Task<bool> applyProfile(ApplyRequest request) override;
    // Waits as long as the last run took, 2 s to 10 s, so a burst of changes is one run.
    void scheduleApplyProfile(Force force) override;
    void cancelScheduledApply() override;
    // A change of the selected proxies alone never counts; one of the core options does.
    QCoro::Task<bool> isSetupCurrent() override;

    // Pushes the settings the core changes while running, without a build.
    QCoro::Task<void> updateConfig();
    void scheduleUpdateConfig();
    // After the current frame, applies unless the setup is current.
    void reapplyIfChanged();
    void reapplyStandardProfile();
    // Clears the runtime lists and applies with force; true at once before initialisation.
    QCoro::Task<bool> fullSetup();
    // The core learns the mode from the configuration update that follows the change.
    void changeMode(models::Mode mode);
    // The configuration the core would run for the profile with the stored overlay as it is,
    // without the safe-mode and TUN adjustments of a run: built here for a profile without a
    // base, else read from the spill file the core builds it into. A failure shows as a banner
    // and answers the empty text, as does a profile id that names no profile.
    QCoro::Task<std::string> previewProfileYaml(std::int64_t profileId);

private:
    enum class SetupResult { Completed, Failed, HandoffToCoreRestart };

    // What a run applied or confirmed; equal inputs give an equal snapshot. The state is the
    // one the build read, shared rather than copied, since a custom profile's rows are large.
    struct Snapshot {
        std::shared_ptr<const models::SetupState> state;
        models::PatchQueltConfig patch;
        models::NetworkProps network;
        models::SetupParams key;
        friend bool operator==(const Snapshot& a, const Snapshot& b)
        {
            return (a.state == b.state || *a.state == *b.state) && a.patch == b.patch &&
                   a.network == b.network && a.key == b.key;
        }
    };
    struct Push {
        models::SetupParams params;
        std::string yaml;
        std::string md5;
        models::ConfigCounts counts;
        std::optional<Snapshot> snapshot;
        std::optional<std::int64_t> profileId;
        std::function<QCoro::Task<void>()> preloadInvoke;
    };

    QCoro::Task<SetupResult> setup(ApplyRequest request);
    QCoro::Task<std::optional<models::Profile>> currentProfile();
    QCoro::Task<models::Profile> download(models::Profile profile);
    QCoro::Task<bool> authorizeTunIfNeeded(bool tunEnabled);
    QCoro::Task<BuiltProfile>
    buildRemembering(models::PatchQueltConfig realPatch, std::optional<std::int64_t> profileId,
                     std::shared_ptr<std::shared_ptr<const models::SetupState>> read);
    QCoro::Task<std::string> preview(std::int64_t profileId);
    QCoro::Task<void> pushKeeping(Push push, std::shared_ptr<std::exception_ptr> failure);
    QCoro::Task<void> push(Push push);
    QCoro::Task<void> sendSetup(models::SetupParams params,
                                std::function<QCoro::Task<void>()> preloadInvoke);
    QCoro::Task<void> afterStep();
    void replaceLastSnapshot(std::optional<Snapshot> next);
    QCoro::Task<bool> handOff();
    QCoro::Task<void> guardedUpdateConfig();
    QCoro::Task<void> reapplyUnlessCurrent();
    void makeProviderFolders(std::int64_t profileId);
    [[nodiscard]] models::PatchQueltConfig realPatchConfig() const;
    [[nodiscard]] models::SetupParams parametersKey() const;

    reactive::Container& m_container;
    common::Debouncer& m_debouncer;
    GlobalState& m_global;
    SetupActionPorts m_ports;
    ProfileBuildStep m_build;
    reactive::SerialTaskScheduler m_setupScheduler;
    std::optional<Snapshot> m_lastSetupSnapshot;
    reactive::Milliseconds m_lastSetupDuration{0};
    bool m_pendingForce = false;
    reactive::LifetimeToken m_lifetime;
};

} // namespace providers
