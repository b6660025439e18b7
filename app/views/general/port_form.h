#pragma once

#include "toolkit/widgets/stateful_component.h"

namespace reactive {
class Container;
}

namespace views::general {

// The form sheet of the core's five listening ports. It opens with the ports as stored, lists
// one message per invalid entry while the user types, and stores all five at once only when
// every entry is valid and no port it changes is held by another program, which it names on
// saving; Reset, once confirmed, stores the mixed port 7890 with the others off. Either closes
// the sheet.
class PortForm final : public toolkit::StatefulComponent {
public:
    explicit PortForm(reactive::Container& container) : m_container(container) {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
};

} // namespace views::general
