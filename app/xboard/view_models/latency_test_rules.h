#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace xbpanel {

// The best of a node's delay attempts: the smallest value above 0, none when every attempt
// timed out or failed (the node's delay is then stored as -1 and the shown value cleared).
[[nodiscard]] std::optional<long long>
bestLatencyOf(const std::vector<std::optional<long long>>& attempts);

// What pressing a group's delay test does.
enum class XbGroupTestPress {
    Run,
    // The group has no nodes.
    Nothing,
    // This group is already being tested; only the compact header form says so.
    AlreadyRunning,
    // Every group refuses for a while after any group test ended.
    CoolingDown,
};

[[nodiscard]] XbGroupTestPress groupTestPress(bool runningHere, bool inHeader,
                                              int cooldownSecondsLeft, std::size_t nodeCount);

// The toast for a refused press, empty for none.
[[nodiscard]] std::string groupTestPressMessage(XbGroupTestPress press);

} // namespace xbpanel
