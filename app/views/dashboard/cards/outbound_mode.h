#pragma once

#include "app/models/quelt_config/overlay_enums.h"

#include "toolkit/widgets/stateful_component.h"

namespace reactive {
class Container;
}

namespace views::dashboard {

// Every segment's action: a mode other than the stored one goes to the setup action, which
// stores it and applies it to the running core; the stored one changes nothing.
void changeOutboundMode(reactive::Container& container, models::Mode mode);

// The three modes as a card with a header and tall segments, for the narrow list.
class OutboundModeCard final : public toolkit::StatefulComponent {
public:
    explicit OutboundModeCard(reactive::Container& container) : m_container(container) {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
};

// The three modes in one row beside the title, for the wide grid.
class OutboundModeBar final : public toolkit::StatefulComponent {
public:
    explicit OutboundModeBar(reactive::Container& container) : m_container(container) {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
};

} // namespace views::dashboard
