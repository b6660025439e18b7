/*
 * Gives code without a view checked access to the start-up values, the user agent and the guarded
 * runners. The accessors throw until their setters have run. runTasks() passes its labelled jobs
 * to runLabelled(), which runs them in a pool under runWithLoading(), collects each job's failure
 * in a shared list and shows them together at the end. guardOptions() ties the busy flag of a tag
 * to the start and end of a guarded run.
 */
#include "app/providers/global_state.h"

#include "app/common/common_print.h"
#include "app/l10n/app_localizations.h"
#include "app/models/common/stored_item.h"
#include "app/models/common/trimmed_text.h"
#include "app/presentation/dialogs.h"
#include "app/presentation/error_text.h"
#include "app/providers/settings_holders.h"
#include "reactive/task_pool.h"

#include "reactive/stack_trace.h"

#include <stdexcept>

namespace providers {
namespace {

// Tests whether a value was set, not what it holds: an empty appEnv that was set passes.
template <typename T>
const T& required(const T* value, const char* name)
{
    if (!value)
        throw std::logic_error(std::string("globalState.") + name + " is read before it is set");
    return *value;
}

} // namespace

const std::string& GlobalState::appEnv() const
{
    return required(m_appEnv ? &*m_appEnv : nullptr, "appEnv");
}

const models::PackageInfo& GlobalState::packageInfo() const
{
    return required(m_packageInfo ? &*m_packageInfo : nullptr, "packageInfo");
}

const Measure& GlobalState::measure() const
{
    return required(m_measure.get(), "measure");
}

reactive::Container& GlobalState::container() const
{
    if (!m_container)
        throw std::logic_error("globalState.container is read before it is set");
    return *m_container;
}

std::string GlobalState::userAgent() const
{
    // Reading the overlay needs the container, so this throws before setContainer() has run, even
    // though the default agent needs only the package info.
    const std::optional<std::string>& globalUa =
        container().read(patchQueltConfigProvider).globalUa;
    if (globalUa) {
        std::string ua = models::trimmed(*globalUa);
        if (!ua.empty())
            return ua;
    }
    return defaultUA();
}

std::string GlobalState::defaultUA() const
{
    return std::string(kBrand) + "/v" + packageInfo().version + " " + kCompatibilityToken + " " +
           kPlatformToken;
}

presentation::GuardOptions GlobalState::guardOptions(std::optional<models::LoadingTag> tag,
                                                     bool silence,
                                                     std::optional<std::string> title) const
{
    presentation::GuardOptions options;
    options.silence = silence;
    options.title = std::move(title);
    if (tag) {
        // The callbacks capture the pointer as it is now, not this object. With no container set
        // yet, the guarded run still works but raises no busy flag.
        reactive::Container* container = m_container;
        const models::LoadingTag loadingTag = *tag;
        options.onStart = [container, loadingTag] {
            if (container)
                container->notifier(loadingProvider(loadingTag))->start();
        };
        options.onEnd = [container, loadingTag] {
            if (container)
                container->notifier(loadingProvider(loadingTag))->stop();
        };
    }
    return options;
}

QCoro::Task<void> GlobalState::runLabelled(std::vector<std::pair<std::string, LabelledTask>> jobs,
                                           std::optional<models::LoadingTag> tag)
{
    using Failures = std::vector<std::optional<models::UpdatingMessage>>;
    // One slot per job, sized up front and filled by index. If the third job fails before the
    // first, slots 2 and 0 are filled and the list still shows the first job's failure ahead of
    // the third's.
    auto failures = std::make_shared<Failures>(jobs.size());
    // The inputs are parameters rather than captures because a coroutine keeps its parameters in
    // its own frame, whereas captures stay in the lambda object.
    auto runAll = [](std::vector<std::pair<std::string, LabelledTask>> jobs,
                     std::shared_ptr<Failures> failures,
                     const presentation::Dialogs* dialogs) -> QCoro::Task<void> {
        reactive::TaskPool pool(4);
        std::vector<QCoro::Task<void>> running;
        running.reserve(jobs.size());
        for (std::size_t index = 0; index < jobs.size(); ++index) {
            // jobs is captured by reference into the frame of runAll, which stays alive because
            // the loop below awaits every started job before it ends.
            running.push_back(pool.run([&jobs, failures, dialogs, index]() -> QCoro::Task<void> {
                const auto& [label, job] = jobs[index];
                try {
                    co_await job();
                } catch (...) {
                    // The exception stops here, so awaiting this job later does not throw its
                    // error and the remaining jobs are still awaited.
                    const std::exception_ptr error = std::current_exception();
                    common::commonPrint().log(label + " ===> " +
                                                  presentation::describeError(error) + ", " +
                                                  reactive::StackTrace::capture().text(),
                                              models::LogLevel::Warning);
                    (*failures)[index] = models::UpdatingMessage{
                        label, presentation::localizedErrorText(error, dialogs->words(),
                                                                dialogs->coreStart())};
                }
            }));
        }
        for (QCoro::Task<void>& job : running)
            co_await std::move(job);
    };
    // The jobs handle their own errors, so the guard's part is the busy flag and whatever fails
    // outside them.
    auto guarded = runWithLoading(runAll(std::move(jobs), failures, &m_dialogs), tag);
    co_await std::move(guarded);
    std::vector<models::UpdatingMessage> shown;
    for (std::optional<models::UpdatingMessage>& failure : *failures) {
        if (failure)
            shown.push_back(std::move(*failure));
    }
    // When no job failed, nothing is shown.
    if (!shown.empty())
        m_dialogs.showFailures(shown);
}

const reactive::Provider<GlobalState*> globalStateProvider =
    reactive::slot<GlobalState*>("globalStateProvider");

} // namespace providers
