#include "app/database/stores/proxy_dialers.h"

namespace database {

namespace {

Query<DialerTargets> linksOf(std::int64_t profileId)
{
    return ProxyDialersDao::byProfileId(profileId).then(
        [](const std::vector<models::ProxyDialer>& rows) { return targets(rows); });
}

} // namespace

ProxyDialers::ProxyDialers(Executor& executor, std::int64_t profileId,
                           WriteFailureReporter onWriteFailure)
    : m_profileId(profileId), m_state(executor, linksOf(profileId), std::move(onWriteFailure))
{}

void ProxyDialers::setAll(const DialerTargets& links)
{
    m_state.reportOptimisticWrite(links, [profileId = m_profileId, links](Connection& c) {
        ProxyDialersDao::replaceProfileDialers(c, profileId, links);
    });
}

void ProxyDialers::set(std::int64_t proxyId, const std::optional<std::string>& target)
{
    DialerTargets next = m_state.currentOrEmpty();
    if (target)
        next[proxyId] = *target;
    else
        next.erase(proxyId);
    m_state.reportOptimisticWrite(std::move(next),
                                  [profileId = m_profileId, proxyId, target](Connection& c) {
                                      ProxyDialersDao::setDialer(c, profileId, proxyId, target);
                                  });
}

} // namespace database
