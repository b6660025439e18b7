#pragma once

#include "toolkit/widgets/stateful_component.h"

namespace reactive {
class Container;
}

namespace views::logs {

// The application log: the core's lines and the application's own, newest at the top,
// following new lines while the user stays there, with search, a level filter and an export of
// the whole log to a file.
class LogsView final : public toolkit::StatefulComponent {
public:
    explicit LogsView(reactive::Container& container, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_container(container)
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
};

} // namespace views::logs
