#pragma once

#include "app/models/quelt_config/custom_proxy.h"

#include "toolkit/widgets/stateful_component.h"

#include <functional>

namespace presentation {
class Dialogs;
}
namespace reactive {
class Container;
}

namespace views::profiles {

struct CustomProxyRowOptions {
    models::CustomProxy proxy;
    bool selecting = false;
    bool selected = false;
    std::function<void()> onSelect;
    std::function<void()> onOpen;
    // Tells the issues behind the tip; it outlives the row.
    presentation::Dialogs* dialogs = nullptr;
};

// One custom proxy in the list: its name over its type, the tip of its issues and its
// checkbox. It follows only its own proxy's issues, so a verdict on another proxy leaves it.
class CustomProxyRow final : public toolkit::StatefulComponent {
public:
    static constexpr double kExtent = 64;

    CustomProxyRow(reactive::Container& container, CustomProxyRowOptions options,
                   toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_container(container), m_options(std::move(options))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] const CustomProxyRowOptions& options() const { return m_options; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    CustomProxyRowOptions m_options;
};

} // namespace views::profiles
