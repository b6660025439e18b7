#include "app/xboard/services/update/xb_update_source_ranking.h"

#include "app/xboard/services/update/xb_update_region_lookup.h"
#include "app/xboard/services/update/xb_update_source_probe.h"

namespace xbpanel {

struct XbUpdateSourceRanking::State {
    XbUpdateRegionLookupFactory lookups;
    XbUpdateSourceProbeFactory probes;
    MirrorShuffle shuffle;
    std::shared_ptr<XbUpdateRegionLookup> lookup;
    std::shared_ptr<XbUpdateSourceProbe> probe;
    bool cancelled = false;
};

XbUpdateSourceRanking::XbUpdateSourceRanking(XbUpdateRegionLookupFactory lookups,
                                             XbUpdateSourceProbeFactory probes,
                                             MirrorShuffle shuffle)
    : m_state(std::make_shared<State>(
          State{std::move(lookups), std::move(probes), std::move(shuffle), nullptr, nullptr}))
{}

XbUpdateSourceRanking::~XbUpdateSourceRanking()
{
    cancel();
}

QCoro::Task<std::vector<std::string>> XbUpdateSourceRanking::rank(xboard::AppUpdateModel update)
{
    const std::shared_ptr<State> state = m_state;
    if (state->cancelled)
        co_return std::vector<std::string>{};
    const std::shared_ptr<XbUpdateRegionLookup> lookup = state->lookups();
    state->lookup = lookup;
    const std::optional<std::string> country = co_await lookup->lookup();
    state->lookup.reset();
    if (state->cancelled)
        co_return std::vector<std::string>{};
    std::vector<std::string> ordered = orderDownloadSources(update, country, state->shuffle);
    if (ordered.empty())
        co_return std::vector<std::string>{};
    const std::shared_ptr<XbUpdateSourceProbe> probe = state->probes();
    state->probe = probe;
    std::vector<std::string> ranked = co_await probe->probe(std::move(ordered));
    state->probe.reset();
    if (state->cancelled)
        co_return std::vector<std::string>{};
    co_return ranked;
}

void XbUpdateSourceRanking::cancel()
{
    m_state->cancelled = true;
    if (m_state->lookup)
        m_state->lookup->cancel();
    if (m_state->probe)
        m_state->probe->cancel();
}

} // namespace xbpanel
