#pragma once

#include "toolkit/widgets/stateful_component.h"

namespace reactive {
class Container;
}

namespace views::tools {

// The language row: follow the system, or one of the interface's seven languages. It shows the
// stored choice, a hand-written one as its tag, and stores the tag of a new choice.
class LocaleItem final : public toolkit::StatefulComponent {
public:
    explicit LocaleItem(reactive::Container& container) : m_container(container) {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
};

} // namespace views::tools
