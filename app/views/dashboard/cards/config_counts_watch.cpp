/*
 * Keeps the counts a screen shows in step with the applied configuration. The constructor takes
 * what is already known, start() counts in the background only if that was nothing, and
 * groupsChanged() either adopts newly known counts or starts another count. A generation number
 * shared by these paths decides which result may land.
 */
#include "app/views/dashboard/cards/config_counts_watch.h"

#include "app/common/common_print.h"
#include "app/providers/app_path_provider.h"
#include "app/providers/global_state.h"
#include "app/providers/logger_provider.h"
#include "app/settings/app_path.h"
#include "app/views/dashboard/cards/config_counts.h"

#include "reactive/container.h"
#include "reactive/spawn.h"

#include <exception>

namespace views::dashboard {

ConfigCountsWatch::ConfigCountsWatch(reactive::Container& container, std::function<void()> changed)
    : m_container(container), m_changed(std::move(changed)),
      m_counts(currentConfigCounts(*container.read(providers::globalStateProvider)))
{}

void ConfigCountsWatch::start()
{
    if (!m_counts)
        reactive::spawn(reload(), "count the applied configuration");
}

void ConfigCountsWatch::groupsChanged()
{
    const std::optional<models::ConfigCounts> known =
        currentConfigCounts(*m_container.read(providers::globalStateProvider));
    if (!known) {
        reactive::spawn(reload(), "count the applied configuration");
        return;
    }
    if (known == m_counts)
        return;
    // Makes a reload still in flight stale, so its older result cannot overwrite the counts
    // adopted here.
    ++m_generation;
    m_counts = known;
    m_unavailable = false;
    m_changed();
}

QCoro::Task<void> ConfigCountsWatch::reload()
{
    const reactive::LifetimeToken::Watch alive = m_lifetime.watch();
    const std::uint64_t generation = ++m_generation;
    providers::GlobalState& global = *m_container.read(providers::globalStateProvider);
    const QString path = m_container.read(providers::appPathProvider)->configFilePath();
    std::optional<models::ConfigCounts> counted;
    bool failed = false;
    try {
        auto loading = loadConfigCounts(global, path);
        counted = co_await std::move(loading);
    } catch (const std::exception& error) {
        if (common::CommonPrint* logger = m_container.read(providers::loggerProvider))
            logger->log(std::string("read applied config error: ") + error.what(),
                        models::LogLevel::Warning);
        failed = true;
    }
    // If reload 1 is waiting when reload 2 starts, m_generation becomes 2 and reload 1 leaves here
    // without changing counts or notifying.
    if (!alive.isAlive() || generation != m_generation)
        co_return;
    // A failed or empty count keeps the earlier figures and only marks them unavailable.
    if (counted)
        m_counts = counted;
    m_unavailable = failed || !counted;
    m_changed();
}

} // namespace views::dashboard
