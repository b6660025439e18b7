#pragma once

#include "app/enum/app_state_enums.h"
#include "app/models/common/package_info.h"
#include "app/models/core/make_real_profile_state.h"
#include "app/providers/loading.h"
#include "app/providers/measure.h"

#include "app/presentation/guarded_run.h"

#include "reactive/container.h"
#include "reactive/provider.h"

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace providers {

// What code without a view reaches of the application: the state container, the running
// build, the text measurer, what the last setup published, the start-up flags, and the
// dialogs with the guarded runners through which actions show failures. The composition root owns
// the one of the run and hands it on by reference; holders reach it through globalStateProvider.
//
// appEnv, packageInfo, measure and container are set during start-up; reading one earlier is
// a programming error and throws std::logic_error. Main thread only.
class GlobalState final {
public:
    // The brand word, version and platform the default user agent names; the middle token
    // names the proxy core, which subscription servers recognise and answer in its format.
    static constexpr const char* kBrand = "Ombrel";
    static constexpr const char* kCompatibilityToken = "mihomo/1.19";
    static constexpr const char* kPlatformToken = "Platform/windows";

    explicit GlobalState(presentation::Dialogs& dialogs) : m_dialogs(dialogs) {}
    GlobalState(const GlobalState&) = delete;
    GlobalState& operator=(const GlobalState&) = delete;

    [[nodiscard]] presentation::Dialogs& dialogs() const { return m_dialogs; }

    [[nodiscard]] const std::string& appEnv() const;
    void setAppEnv(std::string appEnv) { m_appEnv = std::move(appEnv); }
    [[nodiscard]] const models::PackageInfo& packageInfo() const;
    void setPackageInfo(models::PackageInfo packageInfo) { m_packageInfo = std::move(packageInfo); }
    [[nodiscard]] const Measure& measure() const;
    void setMeasure(std::shared_ptr<const Measure> measure) { m_measure = std::move(measure); }
    // The container start-up created; the composition root receives the same one.
    [[nodiscard]] reactive::Container& container() const;
    void setContainer(reactive::Container& container) { m_container = &container; }

    // True until the launch-time start took place.
    bool startupPending = true;
    // What the core last accepted.
    std::optional<std::string> lastAppliedDigest;
    std::optional<models::ConfigCounts> lastAppliedCounts;
    // Set once the first-frame initialisation completed.
    bool bootstrapFinished = false;

    // Runs the task with the tag's busy flag raised (kept up for at least a second); a failure
    // is logged as title " ===> " error and shown, as a banner when silence is set, else in a
    // dialog titled title, and answers none.
    template <typename T>
    QCoro::Task<presentation::Guarded<T>>
    runWithLoading(QCoro::Task<T> task, std::optional<models::LoadingTag> tag, bool silence = false,
                   std::optional<std::string> title = std::nullopt);

    // Runs task for every item, at most four at a time. A failure is logged under the item's
    // label and never stops the others; once all ended, the failures are shown together in
    // item order (one banner, or one banner that opens their list).
    template <typename Item>
    QCoro::Task<void> runTasks(std::vector<Item> items, std::function<QCoro::Task<void>(Item)> task,
                               std::function<std::string(const Item&)> label,
                               std::optional<models::LoadingTag> tag = std::nullopt);

    // The "global-ua" of the core overlay when it is not blank, else defaultUA().
    [[nodiscard]] std::string userAgent() const;
    // "Ombrel/v" + version, the compatibility token and the platform, joined by blanks.
    [[nodiscard]] std::string defaultUA() const;

private:
    using LabelledTask = std::function<QCoro::Task<void>()>;

    QCoro::Task<void> runLabelled(std::vector<std::pair<std::string, LabelledTask>> jobs,
                                  std::optional<models::LoadingTag> tag);
    [[nodiscard]] presentation::GuardOptions guardOptions(std::optional<models::LoadingTag> tag,
                                                          bool silence,
                                                          std::optional<std::string> title) const;

    presentation::Dialogs& m_dialogs;
    std::optional<std::string> m_appEnv;
    std::optional<models::PackageInfo> m_packageInfo;
    std::shared_ptr<const Measure> m_measure;
    reactive::Container* m_container = nullptr;
};

// The run's global state, as the composition root overrides it; reading it in a container
// without that override throws reactive::SlotNotOverridden.
extern const reactive::Provider<GlobalState*> globalStateProvider;

template <typename T>
QCoro::Task<presentation::Guarded<T>>
GlobalState::runWithLoading(QCoro::Task<T> task, std::optional<models::LoadingTag> tag,
                            bool silence, std::optional<std::string> title)
{
    presentation::GuardOptions options = guardOptions(tag, silence, std::move(title));
    auto guarded = presentation::guardedRun(std::move(task), m_dialogs, std::move(options));
    co_return co_await std::move(guarded);
}

template <typename Item>
QCoro::Task<void> GlobalState::runTasks(std::vector<Item> items,
                                        std::function<QCoro::Task<void>(Item)> task,
                                        std::function<std::string(const Item&)> label,
                                        std::optional<models::LoadingTag> tag)
{
    std::vector<std::pair<std::string, LabelledTask>> jobs;
    jobs.reserve(items.size());
    for (Item& item : items) {
        std::string name = label(item);
        jobs.emplace_back(std::move(name), [task, item = std::move(item)] { return task(item); });
    }
    auto run = runLabelled(std::move(jobs), tag);
    co_await std::move(run);
}

} // namespace providers
