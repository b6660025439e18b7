#pragma once

#include "app/models/record/record_fields.h"

#include <cstdint>
#include <optional>
#include <string>

namespace models {

// The core's memory in bytes: the answer of "core.memory".
struct CoreMemoryStats {
    std::int64_t rss = 0;
    std::int64_t heapInuse = 0;
    std::int64_t heapIdle = 0;
    std::int64_t stackInuse = 0;
    std::int64_t runtimeOther = 0;

    static constexpr auto fields()
    {
        using R = CoreMemoryStats;
        using records::field;
        return records::fields("CoreMemoryStats", field("rss", &R::rss),
                               field("heapInuse", "heap-inuse", &R::heapInuse),
                               field("heapIdle", "heap-idle", &R::heapIdle),
                               field("stackInuse", "stack-inuse", &R::stackInuse),
                               field("runtimeOther", "runtime-other", &R::runtimeOther));
    }
    [[nodiscard]] static CoreMemoryStats fromJson(const records::Json& json)
    {
        return fields().read(json);
    }
    [[nodiscard]] records::Json toJson() const { return fields().write(*this); }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const CoreMemoryStats&, const CoreMemoryStats&) = default;
};

// The memory of this program and of the core at one moment; the initial snapshot has both
// sizes 0 and no core statistics.
struct MemorySnapshot {
    std::int64_t appRss = 0;
    // The core's rss, 0 without statistics.
    std::int64_t coreRss = 0;
    // Absent while the core is not connected.
    std::optional<CoreMemoryStats> coreStats;

    [[nodiscard]] static MemorySnapshot of(std::int64_t appRss,
                                           std::optional<CoreMemoryStats> coreStats)
    {
        const std::int64_t coreRss = coreStats ? coreStats->rss : 0;
        return {appRss, coreRss, std::move(coreStats)};
    }

    friend bool operator==(const MemorySnapshot&, const MemorySnapshot&) = default;
};

} // namespace models
