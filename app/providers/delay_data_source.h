#pragma once

#include "app/common/app_state.h"
#include "app/common/shared_snapshot.h"
#include "app/models/core/compute_groups_state.h"
#include "app/models/core/delay.h"
#include "app/providers/runtime_value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace providers {

// Test URL to proxy name to the last delay in milliseconds, absent while unknown. A snapshot:
// the holder publishes a new one for every change and never changes one somebody keeps.
class DelayTable final {
public:
    using ByName = std::unordered_map<std::string, std::optional<std::int64_t>>;
    using ByUrl = std::unordered_map<std::string, ByName>;

    DelayTable() = default;
    explicit DelayTable(common::SharedSnapshot<ByUrl> snapshot) : m_snapshot(std::move(snapshot)) {}
    // The table of a start-up seed.
    [[nodiscard]] static DelayTable of(const common::DelayDataSource& seed);

    [[nodiscard]] const ByUrl& byUrl() const { return *m_snapshot; }
    [[nodiscard]] const common::SharedSnapshot<ByUrl>& snapshot() const { return m_snapshot; }
    [[nodiscard]] bool empty() const { return m_snapshot->empty(); }
    // The table has an entry for the proxy, measured or not.
    [[nodiscard]] bool holds(const std::string& url, const std::string& name) const;
    // None when unknown or when the last test measured nothing.
    [[nodiscard]] std::optional<std::int64_t> delayOf(const std::string& url,
                                                      const std::string& name) const;

    friend bool operator==(const DelayTable&, const DelayTable&) = default;

private:
    common::SharedSnapshot<ByUrl> m_snapshot;
};

// The latest latency of each proxy by test URL, as the delay tests and the panel's node list
// report them.
class DelayDataSource final : public RuntimeValue<DelayTable> {
public:
    // Stores the results; results equal to what is held change nothing, and a call that
    // changes nothing leaves the state as it is and tells nobody.
    void apply(const std::vector<models::Delay>& delays);

private:
    common::SnapshotWriter<DelayTable::ByUrl> m_writer;
};

// The measured latencies of the table, in the form the group computations look them up.
[[nodiscard]] models::DelayMap delayMapOf(const DelayTable& delays);

inline const reactive::NotifierProvider<DelayDataSource> delayDataSourceProvider{
    reactive::Lifetime::Kept};

} // namespace providers
