#pragma once

#include "toolkit/widgets/stateful_component.h"

#include <QString>

#include <functional>
#include <vector>

namespace features::connection {

struct DetailTab {
    QString title;
    std::function<toolkit::ComponentPtr(toolkit::BuildContext&)> page;
};

// The tab frame of the detail views: a segmented control of the titles over the chosen tab's
// page, which is rebuilt when the choice changes and clipped to the area below the control. One
// tab shows its page alone. The choice lasts as long as the frame is shown.
class DetailTabs final : public toolkit::StatefulComponent {
public:
    explicit DetailTabs(std::vector<DetailTab> tabs, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_tabs(std::move(tabs))
    {}

    [[nodiscard]] const std::vector<DetailTab>& tabs() const { return m_tabs; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    std::vector<DetailTab> m_tabs;
};

} // namespace features::connection
