#pragma once

#include "app/enum/app_setting_enums.h"

#include "toolkit/painting/edge_insets.h"
#include "toolkit/widgets/stateful_component.h"

#include <functional>
#include <vector>

namespace reactive {
class Container;
}

namespace views::dashboard {

// The list to store once the shown kinds are `visible`: every kind of `stored` the platform
// cannot show keeps its place after the shown kind that preceded it there.
[[nodiscard]] std::vector<models::DashboardWidget>
mergeDashboardWidgets(const std::vector<models::DashboardWidget>& visible,
                      const std::vector<models::DashboardWidget>& stored,
                      models::SupportPlatform platform);

// The kinds the platform shows that `visible` lacks, in the enumeration's order.
[[nodiscard]] std::vector<models::DashboardWidget>
addableDashboardWidgets(const std::vector<models::DashboardWidget>& visible,
                        models::SupportPlatform platform);

struct DashboardEditorOptions {
    models::SupportPlatform platform;
    std::vector<models::DashboardWidget> shown;
    toolkit::EdgeInsets padding;
    double spacing = 0;
    // How far past the view cards stay built, so that a long drag finds them there.
    double cacheExtent = 0;
    std::function<void()> endEditing;
};

// The narrow list while it is edited: its cards sway and can be dragged to new places or
// removed, and the kinds it lacks are offered below; every change is stored at once.
class DashboardEditor final : public toolkit::StatefulComponent {
public:
    static constexpr std::chrono::milliseconds kSwayPeriod{3600};

    DashboardEditor(reactive::Container& container, DashboardEditorOptions options,
                    toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_container(container), m_options(std::move(options))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] const DashboardEditorOptions& options() const { return m_options; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    DashboardEditorOptions m_options;
};

} // namespace views::dashboard
