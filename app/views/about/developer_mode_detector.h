#pragma once

#include "toolkit/widgets/stateful_component.h"

#include <chrono>
#include <functional>

namespace views::about {

// Wraps the child so that five taps, each within a second of the one before, call the trigger;
// a pause of a second or more starts the count again, and the count starts over after each
// trigger.
class DeveloperModeDetector final : public toolkit::StatefulComponent {
public:
    static constexpr int kTapsToTrigger = 5;
    static constexpr std::chrono::milliseconds kTapWindow{1000};

    DeveloperModeDetector(toolkit::ComponentPtr child, std::function<void()> onTrigger)
        : m_child(std::move(child)), m_onTrigger(std::move(onTrigger))
    {}

    [[nodiscard]] const toolkit::ComponentPtr& child() const { return m_child; }
    [[nodiscard]] const std::function<void()>& onTrigger() const { return m_onTrigger; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    toolkit::ComponentPtr m_child;
    std::function<void()> m_onTrigger;
};

} // namespace views::about
