#pragma once

#include "toolkit/widgets/stateless_component.h"

#include <functional>
#include <memory>

namespace reactive {
class Container;
}

namespace home {

class SectionContextKeys;

// The back key on the home: it closes the page the shown section opened when there is one,
// and otherwise asks the program to close (which ends it, or hides the window when the user
// keeps it running). The home itself is never popped.
class HomeBackScopeContainer final : public toolkit::StatelessComponent {
public:
    HomeBackScopeContainer(reactive::Container& container, std::shared_ptr<SectionContextKeys> keys,
                           std::function<void()> onClose, toolkit::ComponentPtr child)
        : m_container(container), m_keys(std::move(keys)), m_onClose(std::move(onClose)),
          m_child(std::move(child))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    reactive::Container& m_container;
    std::shared_ptr<SectionContextKeys> m_keys;
    std::function<void()> m_onClose;
    toolkit::ComponentPtr m_child;
};

} // namespace home
