#pragma once

#include "app/presentation/clipboard.h"

#include "toolkit/widgets/stateful_component.h"

namespace reactive {
class Container;
}

namespace xbpanel {

// The invitation programme of the signed-in user: the commission and account balances, four
// figures, the share links, the invite code, how commission is earned and the records entry.
// Everything comes from the panel's state holders; the page keeps nothing of its own.
class InviteCommissionPage final : public toolkit::StatefulComponent {
public:
    // From this body width the parts stand in two columns.
    static constexpr double kTwoColumnsFrom = 760;

    explicit InviteCommissionPage(
        reactive::Container& container,
        presentation::ClipboardWriter writeClipboard = presentation::setClipboardText)
        : m_container(container), m_writeClipboard(std::move(writeClipboard))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] const presentation::ClipboardWriter& writeClipboard() const
    {
        return m_writeClipboard;
    }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    presentation::ClipboardWriter m_writeClipboard;
};

} // namespace xbpanel
