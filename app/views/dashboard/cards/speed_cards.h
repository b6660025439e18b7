#pragma once

#include "toolkit/widgets/stateful_component.h"

namespace reactive {
class Container;
}

namespace views::dashboard {

enum class TrafficDirection { Upload, Download };

// One direction's live speed: its figure, the peak and total, over the chart of the recent
// samples. The wide grid shows one per direction.
class SpeedCard final : public toolkit::StatefulComponent {
public:
    SpeedCard(reactive::Container& container, TrafficDirection direction)
        : m_container(container), m_direction(direction)
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] TrafficDirection direction() const { return m_direction; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    TrafficDirection m_direction;
};

// Both directions side by side in one card, for the narrow list.
class NetworkSpeedCard final : public toolkit::StatefulComponent {
public:
    explicit NetworkSpeedCard(reactive::Container& container) : m_container(container) {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
};

} // namespace views::dashboard
