#include "app/common/debouncer.h"
#include "app/providers/config_provider.h"
#include "app/providers/config_seeding.h"
#include "app/providers/settings_autosave.h"
#include "app/providers/settings_holders.h"
#include "app/providers/store_action.h"
#include "app/settings/atomic_file_preferences_store.h"
#include "app/settings/preferences.h"
#include "app/settings/stored_password.h"

#include "reactive/reactive.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace providers;

// A clock on which nothing ever falls due: the debounced save is asked for on every wave but
// never runs, so only the in-memory path is measured.
class StillClock final : public reactive::TimerService {
public:
    [[nodiscard]] reactive::Milliseconds now() const override { return {}; }
    [[nodiscard]] reactive::TimerHandle schedule(reactive::Milliseconds,
                                                 std::function<void()>) override
    {
        return reactive::TimerHandle(std::make_shared<bool>(true));
    }
};

// The running program's settings path: seeded holders, the document holder listened to by the
// autosave, and screens that each watch one field of a section.
class SettingsRun {
public:
    SettingsRun()
        : m_container(buildConfigOverrides(sampleConfig(), true), m_clock),
          m_store(m_folder.filePath("preferences.json")), m_preferences(m_store),
          m_debouncer(m_clock),
          m_action(m_container, m_debouncer, m_preferences, settings::storedPasswordForm()),
          m_autosave(m_container, m_action)
    {
        for (int i = 0; i < 10; ++i) {
            listenToScreen(appSettingProvider.select(
                [](const models::AppSettingProps& p) { return p.hideIp; }));
            listenToScreen(patchQueltConfigProvider.select(
                [](const models::PatchQueltConfig& p) { return p.mode; }));
            listenToScreen(themeSettingProvider.select(
                [](const models::ThemeProps& p) { return p.themeMode; }));
        }
    }

    [[nodiscard]] reactive::Container& container() { return m_container; }
    [[nodiscard]] std::size_t screenUpdates() const { return m_screenUpdates; }

private:
    static models::Config sampleConfig()
    {
        models::Config config;
        config.currentProfileId = 1;
        for (int i = 0; i < 200; ++i)
            config.patchQueltConfig.hosts.set("host" + std::to_string(i) + ".lan",
                                              "10.0.0." + std::to_string(i % 250));
        config.excludeSSIDs = {"home", "office", "café"};
        return config;
    }

    template <typename Handle>
    void listenToScreen(const Handle& handle)
    {
        m_screens.push_back(
            m_container.listen(handle, [this](const auto*, const auto&) { ++m_screenUpdates; }));
    }

    QTemporaryDir m_folder;
    StillClock m_clock;
    reactive::Container m_container;
    settings::AtomicFilePreferencesStore m_store;
    settings::Preferences m_preferences;
    common::Debouncer m_debouncer;
    StoreAction m_action;
    SettingsAutosave m_autosave;
    std::vector<reactive::Subscription> m_screens;
    std::size_t m_screenUpdates = 0;
};

// One section field flipped: the section's holder, the whole document rebuilt and compared,
// one screen in three told, and the save rescheduled.
void BM_SettingChangeUpToTheScheduledSave(benchmark::State& state)
{
    SettingsRun run;
    auto setting = run.container().notifier(appSettingProvider);
    for (auto _ : state)
        setting->update([](models::AppSettingProps props) {
            props.hideIp = !props.hideIp;
            return props;
        });
    state.counters["screen updates/wave"] =
        benchmark::Counter(double(run.screenUpdates()) / double(state.iterations()));
}
BENCHMARK(BM_SettingChangeUpToTheScheduledSave)->Unit(benchmark::kMicrosecond);

// The overlay, with its panel-mode rule and 200 hosts, changed in a field no screen watches.
void BM_OverlayChangeUpToTheScheduledSave(benchmark::State& state)
{
    SettingsRun run;
    auto overlay = run.container().notifier(patchQueltConfigProvider);
    for (auto _ : state)
        overlay->updatePatchQueltConfig([](const models::PatchQueltConfig& current) {
            models::PatchQueltConfig next = current;
            ++next.mixedPort;
            return next;
        });
}
BENCHMARK(BM_OverlayChangeUpToTheScheduledSave)->Unit(benchmark::kMicrosecond);

} // namespace
