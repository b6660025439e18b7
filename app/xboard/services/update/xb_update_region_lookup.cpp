#include "app/xboard/services/update/xb_update_region_lookup.h"

namespace xbpanel {

struct XbUpdateRegionLookup::State {
    State(std::shared_ptr<BoundedHttpClient> client, reactive::TimerService& timers,
          std::vector<XbExitIpSource> sources)
        : timers(timers),
          probe(std::move(client), timers,
                {.sources = std::move(sources), .timeLimit = kLimit, .requireCountry = true})
    {}

    reactive::TimerService& timers;
    XbExitIpProbe probe;
    bool cancelled = false;
};

XbUpdateRegionLookup::XbUpdateRegionLookup(std::shared_ptr<BoundedHttpClient> client,
                                           reactive::TimerService& timers,
                                           std::vector<XbExitIpSource> sources)
    : m_state(std::make_shared<State>(std::move(client), timers, std::move(sources)))
{}

XbUpdateRegionLookup::~XbUpdateRegionLookup()
{
    cancel();
}

QCoro::Task<std::optional<std::string>> XbUpdateRegionLookup::lookup()
{
    const std::shared_ptr<State> state = m_state;
    // Each source has the same limit, but the round as a whole must not outlast it either.
    const reactive::TimerHandle limit =
        state->timers.schedule(kLimit, [weak = std::weak_ptr(state)] {
            if (const auto alive = weak.lock())
                alive->probe.dispose();
        });
    std::optional<XbExitIpResult> answer;
    try {
        answer = co_await state->probe.run();
    } catch (const std::exception&) {
        answer.reset();
    }
    state->probe.dispose();
    if (state->cancelled || !answer)
        co_return std::nullopt;
    co_return answer->countryCode;
}

void XbUpdateRegionLookup::cancel()
{
    m_state->cancelled = true;
    m_state->probe.dispose();
}

} // namespace xbpanel
