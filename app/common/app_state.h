#pragma once

#include "app/common/fixed_list.h"
#include "app/enum/app_state_enums.h"
#include "app/models/common/log.h"
#include "app/models/common/package.h"
#include "app/models/common/tracker_info.h"
#include "app/models/common/traffic.h"
#include "app/models/core/external_provider.h"
#include "app/models/core/group.h"
#include "app/models/record/ordered_map.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace common {

// A size in logical pixels.
struct ViewSize {
    double width = 0;
    double height = 0;
    friend bool operator==(const ViewSize&, const ViewSize&) = default;
};

// How the system bars are drawn over the window; absent values leave the platform's choice.
struct SystemOverlayStyle {
    std::optional<std::uint32_t> statusBarColor;
    std::optional<models::Brightness> statusBarIconBrightness;
    std::optional<std::uint32_t> navigationBarColor;
    std::optional<models::Brightness> navigationBarIconBrightness;
    friend bool operator==(const SystemOverlayStyle&, const SystemOverlayStyle&) = default;
};

// Test URL to proxy name to the last delay in milliseconds, absent while unknown.
using DelayDataSource =
    records::OrderedMap<std::string, records::OrderedMap<std::string, std::optional<std::int64_t>>>;

// The start values of the runtime state holders, built once at start-up. Each field seeds
// the holder of its name followed by "Provider"; spareFlag seeds none. Nothing is stored.
struct AppState {
    static constexpr std::size_t kMaxRequests = 2000;
    static constexpr std::size_t kMaxLogs = 5000;
    static constexpr std::size_t kMaxTraffics = 30;

    bool init = false;
    models::PageLabel currentPageLabel = models::PageLabel::Dashboard;
    std::vector<models::Package> packages;
    std::int64_t sortNum = 0;
    ViewSize viewSize;
    double sideWidth = 0;
    DelayDataSource delayDataSource;
    std::vector<models::Group> groups;
    models::Brightness systemBrightness = models::Brightness::Light;
    std::optional<std::int64_t> runTime;
    std::vector<models::ExternalProvider> providers;
    std::optional<std::string> localIp;
    FixedList<std::shared_ptr<const models::TrackerInfo>> requests{kMaxRequests};
    std::int64_t version = 0;
    FixedList<models::LogPtr> logs{kMaxLogs};
    FixedList<models::Traffic> traffics{kMaxTraffics};
    models::Traffic totalTraffic;
    models::TunAuthorizationState authorizedTunEnable = models::TunAuthorizationState::None;
    bool spareFlag = false;
    SystemOverlayStyle systemUiOverlayStyleState;
    models::CoreStatus coreStatus = models::CoreStatus::Connecting;

    // The start of a run: the platform's brightness now and the version the start-up
    // computed; every other field at its start value.
    [[nodiscard]] static AppState initial(models::Brightness systemBrightness,
                                          std::int64_t version);

    // Equal records give equal hashes; the bounded lists count by their size and the other
    // lists by their length, which keeps hashing cheap.
    [[nodiscard]] std::size_t hash() const;

    // Bounded lists compare as handles: the same storage and window.
    friend bool operator==(const AppState&, const AppState&) = default;
};

} // namespace common
