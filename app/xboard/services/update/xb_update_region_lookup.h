#pragma once

#include "app/xboard/services/update/xb_exit_ip_probe.h"

#include <QCoroTask>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace xbpanel {

// The user's country, from where the traffic leaves, to choose which download mirrors to try
// first. Gives up after three seconds. Each object serves one lookup. Main thread only.
class XbUpdateRegionLookup final {
public:
    static constexpr reactive::Milliseconds kLimit{3'000};

    XbUpdateRegionLookup(std::shared_ptr<BoundedHttpClient> client, reactive::TimerService& timers,
                         std::vector<XbExitIpSource> sources = defaultExitIpSources());
    ~XbUpdateRegionLookup();

    // Two letters, or none when no source named a country in time or the lookup was cancelled.
    QCoro::Task<std::optional<std::string>> lookup();
    void cancel();

private:
    struct State;
    std::shared_ptr<State> m_state;
};

} // namespace xbpanel
