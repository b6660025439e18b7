#pragma once

#include "toolkit/widgets/stateful_component.h"

#include <QString>

#include <functional>
#include <optional>

namespace xbpanel {

// An option of a choice (a period, a payment method): a card that outlines itself in the
// primary colour while selected, with room above it for an optional badge on its top edge.
class XbSelectableOption final : public toolkit::StatefulComponent {
public:
    // The free space above the option, which the badge reaches into.
    static constexpr double kBadgeRoom = 11;

    XbSelectableOption(bool selected, std::function<void()> onTap, toolkit::ComponentPtr child,
                       std::optional<QString> badge = std::nullopt)
        : m_selected(selected), m_onTap(std::move(onTap)), m_child(std::move(child)),
          m_badge(std::move(badge))
    {}

    [[nodiscard]] bool selected() const { return m_selected; }
    [[nodiscard]] const std::function<void()>& onTap() const { return m_onTap; }
    [[nodiscard]] const toolkit::ComponentPtr& child() const { return m_child; }
    [[nodiscard]] const std::optional<QString>& badge() const { return m_badge; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    bool m_selected;
    std::function<void()> m_onTap;
    toolkit::ComponentPtr m_child;
    std::optional<QString> m_badge;
};

} // namespace xbpanel
