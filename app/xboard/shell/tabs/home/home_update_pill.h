#pragma once

#include "toolkit/widgets/stateless_component.h"

namespace reactive {
class Container;
}

namespace xbpanel {

enum class HomePillSize { Small, Large };

// "🎉 有新版本啦" exactly while an update is available; a tap shows the update dialog for it.
class HomeUpdatePill final : public toolkit::StatelessComponent {
public:
    HomeUpdatePill(reactive::Container& container, HomePillSize size)
        : m_container(container), m_size(size)
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    reactive::Container& m_container;
    HomePillSize m_size;
};

} // namespace xbpanel
