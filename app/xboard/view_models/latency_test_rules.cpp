/*
 * Reduces a node's delay attempts to one figure, and decides from the caller's state alone what a
 * press on a group's test button leads to and says.
 */
#include "app/xboard/view_models/latency_test_rules.h"

namespace xbpanel {

std::optional<long long> bestLatencyOf(const std::vector<std::optional<long long>>& attempts)
{
    std::optional<long long> best;
    for (const auto& attempt : attempts) {
        // {none, 0, 120, 80} gives 80; without the check above 0, the failed attempt's 0 would win
        // as the smallest.
        if (attempt && *attempt > 0 && (!best || *attempt < *best))
            best = attempt;
    }
    return best;
}

XbGroupTestPress groupTestPress(bool runningHere, bool inHeader, int cooldownSecondsLeft,
                                std::size_t nodeCount)
{
    if (runningHere)
        return inHeader ? XbGroupTestPress::AlreadyRunning : XbGroupTestPress::Nothing;
    // Comes before the node count, so an empty group also answers CoolingDown during the
    // countdown.
    if (cooldownSecondsLeft > 0)
        return XbGroupTestPress::CoolingDown;
    if (nodeCount == 0)
        return XbGroupTestPress::Nothing;
    return XbGroupTestPress::Run;
}

std::string groupTestPressMessage(XbGroupTestPress press)
{
    switch (press) {
    case XbGroupTestPress::AlreadyRunning:
        return "测速中，请稍候";
    case XbGroupTestPress::CoolingDown:
        return "延迟刚刚测试过，请勿频繁测试，您可以点击单个节点进行测试延迟";
    case XbGroupTestPress::Run:
    case XbGroupTestPress::Nothing:
        break;
    }
    return {};
}

} // namespace xbpanel
