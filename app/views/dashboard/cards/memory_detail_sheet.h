#pragma once

#include "app/models/core/core_memory_stats.h"

#include "toolkit/widgets/stateful_component.h"

namespace common {
class CommonPrint;
}

namespace reactive {
class Container;
}

namespace views::dashboard {

// The memory sheet: the total over the bar, this program's resident memory and the core's
// heap, stacks and runtime as shares of its rss, read every 2 seconds while open, and
// "Release memory", which asks the core to collect and says how much went.
class MemoryDetailSheet final : public toolkit::StatefulComponent {
public:
    MemoryDetailSheet(reactive::Container& container, models::MemorySnapshot snapshot,
                      common::CommonPrint* logger = nullptr)
        : m_container(container), m_snapshot(std::move(snapshot)), m_logger(logger)
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] const models::MemorySnapshot& snapshot() const { return m_snapshot; }
    [[nodiscard]] common::CommonPrint* logger() const { return m_logger; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    models::MemorySnapshot m_snapshot;
    common::CommonPrint* m_logger;
};

} // namespace views::dashboard
