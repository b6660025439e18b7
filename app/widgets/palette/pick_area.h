#pragma once

#include "toolkit/widgets/stateless_component.h"

#include <QPointF>
#include <QSizeF>

#include <functional>

namespace widgets {

// The surface of the grid and the spectrum: a press and every move while pressed pick at the
// pointer, clamped into the area, so a drag that leaves the area keeps picking its edge.
class PickArea final : public toolkit::StatelessComponent {
public:
    using OnPick = std::function<void(QPointF position, QSizeF size)>;

    PickArea(OnPick onPick, toolkit::ComponentPtr child)
        : m_onPick(std::move(onPick)), m_child(std::move(child))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    OnPick m_onPick;
    toolkit::ComponentPtr m_child;
};

} // namespace widgets
