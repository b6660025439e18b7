#pragma once

#include "toolkit/widgets/stateful_component.h"

namespace reactive {
class Container;
}

namespace xbpanel {

// The panel's login, opened through showXbSheet. It signs in through the sign-in state's
// attempts, so that an attempt the user left (the sheet closed) or a newer one overtook never
// overwrites the state, and it closes by itself only after a successful login. A login that
// failed for the connection turns into a line box that re-checks the panel's endpoints; any
// edit or change of the panel's state drops the result of a re-check. Its links open the
// registration and password-reset sheets in its place.
class LoginSheet final : public toolkit::StatefulComponent {
public:
    explicit LoginSheet(reactive::Container& container) : m_container(container) {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
};

} // namespace xbpanel
