#pragma once

#include "toolkit/painting/color.h"
#include "toolkit/widgets/stateful_component.h"

#include <QString>

#include <chrono>
#include <functional>

namespace lumiq {

struct DashboardConnectedButtonOptions {
    bool selected = false;
    // The segment's place in its group: its outer edges take the outer radius.
    bool isFirst = false;
    bool isLast = false;
    double outerRadius = 0.0;
    double innerRadius = 0.0;
    // The fill while not selected; a selected segment fills with the scheme's primary.
    toolkit::Color restColor = {};
    std::function<void()> onPressed = {};
    // What assistive technology reads; the content's own semantics are left out.
    QString label = {};
    // The content in the colour it is to be drawn in.
    std::function<toolkit::ComponentPtr(toolkit::Color)> contentBuilder = {};
};

// One segment of a connected button group: its corners are the outer radius at the group's
// ends and the inner radius between segments, and on selection both corners round out to the
// outer radius while the fill turns primary. It swells elastically under the finger and shows
// a hover overlay, but no press overlay.
class DashboardConnectedButton final : public toolkit::StatefulComponent {
public:
    explicit DashboardConnectedButton(DashboardConnectedButtonOptions options,
                                      toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_options(std::move(options))
    {}

    [[nodiscard]] const DashboardConnectedButtonOptions& options() const { return m_options; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

    static constexpr std::chrono::milliseconds kSelectionDuration{240};

private:
    DashboardConnectedButtonOptions m_options;
};

} // namespace lumiq
