#pragma once

#include "app/presentation/clipboard.h"

#include "toolkit/widgets/stateful_component.h"

namespace reactive {
class Container;
}

namespace xbpanel {

// The signed-in account by its profile: the skeleton while it loads (a reload keeps the card
// shown), the error card when it failed, and otherwise the account card over the plan actions.
// The error card's retry fetches the subscription again and then reloads the profile, with the
// skeleton shown meanwhile; a second retry while one runs does nothing.
class XbMineAccountSection final : public toolkit::StatefulComponent {
public:
    XbMineAccountSection(reactive::Container& container, bool active, bool wide,
                         presentation::ClipboardWriter writeClipboard)
        : m_container(container), m_active(active), m_wide(wide),
          m_writeClipboard(std::move(writeClipboard))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] bool active() const { return m_active; }
    [[nodiscard]] bool wide() const { return m_wide; }
    [[nodiscard]] const presentation::ClipboardWriter& writeClipboard() const
    {
        return m_writeClipboard;
    }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    bool m_active;
    bool m_wide;
    presentation::ClipboardWriter m_writeClipboard;
};

} // namespace xbpanel
