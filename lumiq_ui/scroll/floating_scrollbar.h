#pragma once

#include "toolkit/widgets/stateful_component.h"

#include <QString>

#include <functional>
#include <optional>

namespace toolkit {
class ScrollController;
}

namespace lumiq {

struct FloatingScrollbarOptions {
    // Borrowed: the controller of the scroll view inside.
    toolkit::ScrollController* controller = nullptr;
    // The label for a place in the content, from 0 (the start) to 1 (the end); none shows none.
    std::function<std::optional<QString>(double fraction)> labelBuilder;
    bool alwaysShowThumb = false;
};

// A kit Scrollbar that, while its thumb is dragged, shows a pill beside the thumb with the
// label of the place it stands at and, while scrubbing finely on a touch theme, the rate. The
// pill fades in, and fades out half a second after the drag ends.
class FloatingScrollbar final : public toolkit::StatefulComponent {
public:
    FloatingScrollbar(FloatingScrollbarOptions options, toolkit::ComponentPtr child)
        : m_options(std::move(options)), m_child(std::move(child))
    {}

    [[nodiscard]] const FloatingScrollbarOptions& options() const { return m_options; }
    [[nodiscard]] const toolkit::ComponentPtr& child() const { return m_child; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

    // The rate as the pill shows it: "0.5×", "0.25×", "0.125×".
    [[nodiscard]] static QString rateText(double rate);

private:
    FloatingScrollbarOptions m_options;
    toolkit::ComponentPtr m_child;
};

} // namespace lumiq
