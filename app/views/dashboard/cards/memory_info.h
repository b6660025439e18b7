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

// The dashboard's memory card: this program and the core as one total over a bar of the two,
// read every 2 seconds while the card can be seen. Its chevron (a tap on mobile) opens the
// memory sheet, during which the card does not poll. A failed reading is logged to `logger`,
// when given, and the last figures stay.
class MemoryInfo final : public toolkit::StatefulComponent {
public:
    explicit MemoryInfo(reactive::Container& container, common::CommonPrint* logger = nullptr)
        : m_container(container), m_logger(logger)
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] common::CommonPrint* logger() const { return m_logger; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    common::CommonPrint* m_logger;
};

} // namespace views::dashboard
