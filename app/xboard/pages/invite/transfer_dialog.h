#pragma once

#include "app/xboard/models/xb_invite_models.h"

#include "toolkit/widgets/stateful_component.h"

namespace reactive {
class Container;
}

namespace xbpanel {

// Moves any part of the commission balance into the account balance. The field opens with the
// whole commission; an amount the panel could not take exactly, or above the balance, is refused
// before anything is sent. An outcome the panel may have carried out reloads the figures and the
// records and leaves the dialog open for the user to check.
class TransferDialog final : public toolkit::StatefulComponent {
public:
    TransferDialog(reactive::Container& container, XbInviteInfo info)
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
