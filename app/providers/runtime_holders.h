#pragma once

#include "app/common/app_state.h"
#include "app/enum/app_state_enums.h"
#include "app/models/common/dns_query.h"
#include "app/models/common/hot_key_action.h"
#include "app/models/common/log.h"
#include "app/models/common/package.h"
#include "app/models/common/traffic.h"
#include "app/models/common/update_download.h"
#include "app/models/core/group.h"
#include "app/models/core/vpn_options.h"
#include "app/providers/bounded_list.h"
#include "app/providers/requests.h"
#include "app/providers/runtime_value.h"

#include "reactive/notifier.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

// The runtime state: what the running program knows and does not persist. Every holder here
// lives for the whole run; screens watch them, actions and managers write them. Start-up seeds
// twenty of them from common::AppState (app_state_overrides.h).
namespace providers {

inline constexpr std::size_t kMaxDnsQueries = 3000;

class CoreStatusState final : public RuntimeValue<models::CoreStatus> {
    // Before start-up seeds "connecting", no core has been asked for.
    models::CoreStatus initial() const override { return models::CoreStatus::Disconnected; }
};
// The log lines and DNS queries, oldest first, each shared and numbered as it is appended.
class Logs final : public SequencedBoundedList<models::Log, common::AppState::kMaxLogs> {};
class DnsQueries final : public SequencedBoundedList<models::DnsQuery, kMaxDnsQueries> {};
class Traffics final : public BoundedList<models::Traffic, common::AppState::kMaxTraffics> {};
class RequestCount final : public RuntimeValue<std::int64_t> {};
class DnsQueryCount final : public RuntimeValue<std::int64_t> {};
class TotalTraffic final : public RuntimeValue<models::Traffic> {};
class Groups final : public RuntimeValue<std::vector<models::Group>> {};
// Groups whose delay test runs; a group is never tested twice at a time.
class DelayTestingGroups final : public RuntimeValue<std::set<std::string>> {
public:
    // False, changing nothing, while the group is under test; else marks it and answers true.
    [[nodiscard]] bool tryAdd(const std::string& name)
    {
        if (!isMounted() || state().contains(name))
            return false;
        update([&](std::set<std::string> names) {
            names.insert(name);
            return names;
        });
        return true;
    }
    void remove(const std::string& name)
    {
        update([&](std::set<std::string> names) {
            names.erase(name);
            return names;
        });
    }
};
// Milliseconds since the current run started; none while the proxy is off.
class RunTime final : public RuntimeValue<std::optional<std::int64_t>> {};
class AuthorizedTunEnable final : public RuntimeValue<models::TunAuthorizationState> {};
class UpdateDownloadState final : public RuntimeValue<models::UpdateDownload> {};
class LocalIp final : public RuntimeValue<std::optional<std::string>> {};
class CurrentSSID final : public RuntimeValue<std::optional<std::string>> {};
// The options the core's listeners were last started with.
class RunningVpnOptions final : public RuntimeValue<std::optional<models::VpnOptions>> {};

class Init final : public RuntimeValue<bool> {};
class AppVisible final : public RuntimeValue<bool> {
    bool initial() const override { return true; }
};
// The platform's major version; 0 when unknown.
class Version final : public RuntimeValue<std::int64_t> {};
class SystemBrightness final : public RuntimeValue<models::Brightness> {
    models::Brightness initial() const override { return models::Brightness::Dark; }
};
class SystemUiOverlayStyleState final : public RuntimeValue<common::SystemOverlayStyle> {};
// The locale whose messages were last loaded, as "language[_Script][_COUNTRY]".
class LoadedLocale final : public RuntimeValue<std::optional<std::string>> {};
class ViewSizeState final : public RuntimeValue<common::ViewSize> {};
// The width the navigation side bar takes from the view.
class SideWidth final : public RuntimeValue<double> {};
// The blur the window plugin reported for the current theme; none when it failed.
class WindowBlur final : public RuntimeValue<std::optional<double>> {};
class CurrentPageLabel final : public RuntimeValue<models::PageLabel> {
public:
    // Where a profile just added is listed, whatever page was shown.
    void toProfiles() { setState(models::PageLabel::Profiles); }
};
// A change counter: each finished delay-test batch and each hot-key pass raise it, which makes
// the proxy lists sort again.
class SortNum final : public RuntimeValue<std::int64_t> {
public:
    // The value before the raise.
    std::int64_t add()
    {
        const std::int64_t current = state();
        setState(current + 1);
        return current;
    }
};
class HotKeyFailures final : public RuntimeValue<std::map<models::HotAction, std::string>> {};
class HotKeyRecording final : public RuntimeValue<bool> {};
// Installed applications for per-application proxying; desktop platforms list none.
class Packages final : public RuntimeValue<std::vector<models::Package>> {};

// A list view's search text, while the view is shown.
class Query final : public RuntimeValue<std::string> {
public:
    explicit Query(models::QueryTag) {}
};
// A list view's selected items, while the view is shown.
class Items final : public RuntimeValue<std::set<std::string>> {
public:
    explicit Items(const std::string&) {}
};

inline const reactive::NotifierProvider<CoreStatusState> coreStatusProvider{
    reactive::Lifetime::Kept};
inline const reactive::NotifierProvider<Logs> logsProvider{reactive::Lifetime::Kept};
inline const reactive::NotifierProvider<Requests> requestsProvider{reactive::Lifetime::Kept};
inline const reactive::NotifierProvider<RequestCount> requestCountProvider{
    reactive::Lifetime::Kept};
inline const reactive::NotifierProvider<DnsQueries> dnsQueriesProvider{reactive::Lifetime::Kept};
inline const reactive::NotifierProvider<DnsQueryCount> dnsQueryCountProvider{
    reactive::Lifetime::Kept};
inline const reactive::NotifierProvider<Traffics> trafficsProvider{reactive::Lifetime::Kept};
inline const reactive::NotifierProvider<TotalTraffic> totalTrafficProvider{
    reactive::Lifetime::Kept};
inline const reactive::NotifierProvider<Groups> groupsProvider{reactive::Lifetime::Kept};
inline const reactive::NotifierProvider<DelayTestingGroups> delayTestingGroupsProvider{
    reactive::Lifetime::Kept};
inline const reactive::NotifierProvider<RunTime> runTimeProvider{reactive::Lifetime::Kept};
inline const reactive::NotifierProvider<AuthorizedTunEnable> authorizedTunEnableProvider{
    reactive::Lifetime::Kept};
inline const reactive::NotifierProvider<UpdateDownloadState> updateDownloadStateProvider{
    reactive::Lifetime::Kept};
inline const reactive::NotifierProvider<LocalIp> localIpProvider{reactive::Lifetime::Kept};
inline const reactive::NotifierProvider<CurrentSSID> currentSSIDProvider{reactive::Lifetime::Kept};
inline const reactive::NotifierProvider<RunningVpnOptions> runningVpnOptionsProvider{
    reactive::Lifetime::Kept};
inline const reactive::NotifierProvider<Init> initProvider{reactive::Lifetime::Kept};
inline const reactive::NotifierProvider<AppVisible> appVisibleProvider{reactive::Lifetime::Kept};
inline const reactive::NotifierProvider<Version> versionProvider{reactive::Lifetime::Kept};
inline const reactive::NotifierProvider<SystemBrightness> systemBrightnessProvider{
    reactive::Lifetime::Kept};
inline const reactive::NotifierProvider<SystemUiOverlayStyleState>
    systemUiOverlayStyleStateProvider{reactive::Lifetime::Kept};
inline const reactive::NotifierProvider<LoadedLocale> loadedLocaleProvider{
    reactive::Lifetime::Kept};
inline const reactive::NotifierProvider<ViewSizeState> viewSizeProvider{reactive::Lifetime::Kept};
inline const reactive::NotifierProvider<SideWidth> sideWidthProvider{reactive::Lifetime::Kept};
inline const reactive::NotifierProvider<WindowBlur> windowBlurProvider{reactive::Lifetime::Kept};
inline const reactive::NotifierProvider<CurrentPageLabel> currentPageLabelProvider{
    reactive::Lifetime::Kept};
inline const reactive::NotifierProvider<SortNum> sortNumProvider{reactive::Lifetime::Kept};
inline const reactive::NotifierProvider<HotKeyFailures> hotKeyFailuresProvider{
    reactive::Lifetime::Kept};
inline const reactive::NotifierProvider<HotKeyRecording> hotKeyRecordingProvider{
    reactive::Lifetime::Kept};
inline const reactive::NotifierProvider<Packages> packagesProvider{reactive::Lifetime::Kept};
inline const reactive::NotifierFamily<Query, models::QueryTag> queryProvider;
inline const reactive::NotifierFamily<Items, std::string> itemsProvider;

} // namespace providers
