#pragma once

#include "app/models/quelt_config/proxy_group.h"

#include "toolkit/widgets/stateful_component.h"

#include <cstdint>
#include <functional>

namespace presentation {
class Dialogs;
}
namespace reactive {
class Container;
}
namespace toolkit {
class BuildContext;
}

namespace views::profiles {

struct ProxyGroupRowOptions {
    std::int64_t profileId = 0;
    models::ProxyGroup group;
    bool selecting = false;
    bool selected = false;
    std::function<void()> onSelect;
    std::function<void()> onOpen;
    // Tells the issues behind the tip; it outlives the row.
    presentation::Dialogs* dialogs = nullptr;
};

// One group of a custom profile: its icon (or its monogram), its name over its type, the tip of
// its issues and its checkbox. It follows only its own group's issues, so a check of another
// group leaves it.
class ProxyGroupRow final : public toolkit::StatefulComponent {
public:
    ProxyGroupRow(reactive::Container& container, ProxyGroupRowOptions options,
                  toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_container(container), m_options(std::move(options))
    {}

    // Every row of the list is this tall, so that a fling measures nothing.
    [[nodiscard]] static double extentOf(toolkit::BuildContext& context);

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] const ProxyGroupRowOptions& options() const { return m_options; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

    static constexpr double kIconSide = 32;

private:
    reactive::Container& m_container;
    ProxyGroupRowOptions m_options;
};

} // namespace views::profiles
