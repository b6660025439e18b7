#pragma once

#include "app/presentation/clipboard.h"

#include "toolkit/widgets/stateful_component.h"

namespace reactive {
class Container;
}

namespace xbpanel {

// The commissions earned from invitees' orders: the panel's first 50, in its order.
class CommissionRecordsPage final : public toolkit::StatefulComponent {
public:
    explicit CommissionRecordsPage(reactive::Container& container) : m_container(container) {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
};

// The download links of the service's landing page, ready to copy to a friend.
class ShareFriendPage final : public toolkit::StatefulComponent {
public:
    explicit ShareFriendPage(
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
