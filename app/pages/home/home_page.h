#pragma once

#include "toolkit/widgets/stateful_component.h"

#include <functional>
#include <memory>

namespace reactive {
class Container;
}

namespace home {

class SectionContextKeys;

// The core client's main screen: one page per section of the navigation, beside the sidebar on
// wide windows, above the bottom navigation (the floating dock, or the docked bar when the dock
// is switched off) on narrow ones. Until the view has reported a size it is an empty page and
// builds no section. `onClose` is what the back key does once nothing on the home is left to
// close.
class HomePage final : public toolkit::StatefulComponent {
public:
    explicit HomePage(reactive::Container& container, std::function<void()> onClose = {})
        : m_container(container), m_onClose(std::move(onClose))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] const std::function<void()>& onClose() const { return m_onClose; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    std::function<void()> m_onClose;
};

} // namespace home
