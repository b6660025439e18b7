#pragma once

#include "toolkit/widgets/stateful_component.h"

#include <chrono>
#include <functional>

namespace views::dashboard {

// A card of the editor as it comes and goes: it grows into its room, then fades and scales in;
// leaving runs the same way back. An entering card keeps itself in view as it grows.
class DashboardPresence final : public toolkit::StatefulComponent {
public:
    static constexpr std::chrono::milliseconds kMotion{460};
    // The room takes the first 260 ms, the fade the rest.
    static constexpr double kRoomShare = 13.0 / 23.0;

    struct Options {
        bool entering = false;
        bool leaving = false;
        // The list's padding above and below: an entering card is revealed with it.
        double paddingTop = 0;
        double paddingBottom = 0;
        // Told when a run that a change started has ended, while the card is still shown.
        std::function<void()> onSettled;
    };

    DashboardPresence(Options options, toolkit::ComponentPtr child, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_options(std::move(options)),
          m_child(std::move(child))
    {}

    [[nodiscard]] const Options& options() const { return m_options; }
    [[nodiscard]] const toolkit::ComponentPtr& child() const { return m_child; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    Options m_options;
    toolkit::ComponentPtr m_child;
};

} // namespace views::dashboard
