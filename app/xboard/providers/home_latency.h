#pragma once

#include "reactive/notifier.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace xbpanel {

// The latency of the node in use, in milliseconds; none while nothing valid is known.
struct HomeLatencyState {
    std::optional<std::int64_t> delay;
    bool operator==(const HomeLatencyState&) const = default;
};

// Holds the latest latency of the current node. A measurement takes a generation number and
// reports with it; anything that makes the figure stale (the core starting or stopping, a
// suspension, a sign-in or sign-out, another profile, another mode) starts a new generation,
// so a late report of an older measurement never shows. Main thread only.
class HomeLatencyNotifier final : public reactive::Notifier<HomeLatencyState> {
public:
    // Keeps the shown delay.
    std::uint64_t beginMeasurement();
    [[nodiscard]] bool isCurrent(std::uint64_t generation) const;
    // Shows the delay when the generation is current; none or less than 1 shows nothing.
    void complete(std::uint64_t generation, std::optional<std::int64_t> delay);
    void reset();

protected:
    HomeLatencyState build(reactive::Ref& ref) override;

private:
    std::uint64_t m_generation = 0;
    bool m_disposed = false;
};

extern const reactive::NotifierProvider<HomeLatencyNotifier> homeLatencyProvider;

} // namespace xbpanel
