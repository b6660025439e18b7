/*
 * Guards one delay value with a generation counter that moves on each new measurement, accepted
 * report, reset and disposal.
 */
#include "app/xboard/providers/home_latency.h"

#include "app/providers/derived_config.h"
#include "app/providers/settings_holders.h"
#include "app/xboard/providers/auth_state.h"
#include "reactive/ref.h"

namespace xbpanel {

const reactive::NotifierProvider<HomeLatencyNotifier> homeLatencyProvider;

HomeLatencyState HomeLatencyNotifier::build(reactive::Ref& ref)
{
    ref.onDispose([this] {
        ++m_generation;
        m_disposed = true;
    });
    const auto resetOnChange = [this](const auto*, const auto&) { reset(); };
    ref.listen(providers::isStartProvider, resetOnChange);
    ref.listen(providers::suspendProvider, resetOnChange);
    ref.listen(authStateProvider, resetOnChange);
    ref.listen(providers::currentProfileIdProvider, resetOnChange);
    // Only the mode is compared, so a patch to other fields keeps the shown delay.
    ref.listen(providers::patchQueltConfigProvider.select(
                   [](const models::PatchQueltConfig& patch) { return patch.mode; }),
               resetOnChange);
    return {};
}

std::uint64_t HomeLatencyNotifier::beginMeasurement()
{
    return ++m_generation;
}

bool HomeLatencyNotifier::isCurrent(std::uint64_t generation) const
{
    return !m_disposed && generation == m_generation;
}

void HomeLatencyNotifier::complete(std::uint64_t generation, std::optional<std::int64_t> delay)
{
    if (!isCurrent(generation))
        return;
    // Closes the generation, so each number reports once: after complete(4, 35) shows 35, a second
    // report for 4 is ignored.
    ++m_generation;
    // A delay of 0 or -1 becomes none, and so clears an earlier figure.
    setState({.delay = delay && *delay >= 1 ? delay : std::nullopt});
}

void HomeLatencyNotifier::reset()
{
    ++m_generation;
    setState({});
}

} // namespace xbpanel
