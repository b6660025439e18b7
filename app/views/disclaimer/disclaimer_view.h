#pragma once

#include "toolkit/widgets/stateful_component.h"

namespace reactive {
class Container;
}

namespace views::disclaimer {

// The statement on the nature, risks and responsibilities of using the program. In consent mode
// (before the first start) it asks to agree, which takes restating its key sentence, and closes
// with true only then, with false on Exit; in reading mode it is an ordinary page.
class DisclaimerView final : public toolkit::StatefulComponent {
public:
    DisclaimerView(reactive::Container& container, bool consent)
        : m_container(container), m_consent(consent)
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] bool consent() const { return m_consent; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    bool m_consent;
};

} // namespace views::disclaimer
