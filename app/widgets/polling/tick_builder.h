#pragma once

#include "toolkit/widgets/stateful_component.h"

#include <chrono>
#include <functional>

namespace widgets {

// Rebuilds its view once an interval while it may poll (mounted, its page active, the
// application in front), and at once when the application comes back to the front, so that
// texts such as "5 minutes ago" stay true. The interval is read whenever a wait starts.
class TickBuilder final : public toolkit::StatefulComponent {
public:
    using Builder = std::function<toolkit::ComponentPtr(toolkit::BuildContext&, int tick)>;

    TickBuilder(std::chrono::milliseconds interval, Builder builder, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_interval(interval), m_builder(std::move(builder))
    {}

    [[nodiscard]] std::chrono::milliseconds interval() const { return m_interval; }
    [[nodiscard]] const Builder& builder() const { return m_builder; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    std::chrono::milliseconds m_interval;
    Builder m_builder;
};

} // namespace widgets
