#pragma once

#include "app/xboard/models/xb_invite_models.h"

#include "toolkit/widgets/stateful_component.h"

namespace reactive {
class Container;
}

namespace xbpanel {

// Applies for a withdrawal of the whole commission balance to an account the user names, by one
// of the panel's methods (the usual three while the panel names none). The panel's staff review
// it; nothing is reloaded on success because no balance has moved yet.
class WithdrawDialog final : public toolkit::StatefulComponent {
public:
    WithdrawDialog(reactive::Container& container, XbInviteInfo info)
        : m_container(container), m_info(std::move(info))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] const XbInviteInfo& info() const { return m_info; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    XbInviteInfo m_info;
};

} // namespace xbpanel
