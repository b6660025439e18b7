#pragma once

#include "lumiq_ui/inputs/input_border.h"

#include "toolkit/painting/edge_insets.h"
#include "toolkit/widgets/inherited_component.h"

#include <memory>
#include <optional>

namespace toolkit {
class BuildContext;
}

namespace lumiq {

// What text inputs below take for every value their decoration leaves unset.
struct InputDecorationThemeData {
    std::optional<toolkit::EdgeInsets> contentPadding = {};
    bool isDense = false;
    bool isCollapsed = false;
    bool filled = false;
    std::optional<toolkit::Color> fillColor = {};
    std::optional<toolkit::Color> hoverColor = {};
    // Any input border; the state borders below are kit outlines.
    std::shared_ptr<const InputBorder> border = {};
    std::optional<AppInputBorder> enabledBorder = {};
    std::optional<AppInputBorder> disabledBorder = {};
    std::optional<AppInputBorder> focusedBorder = {};
    std::optional<AppInputBorder> errorBorder = {};
    std::optional<AppInputBorder> focusedErrorBorder = {};
};

// Publishes decoration data to the inputs below. Dependants rebuild when the scope holds another
// data object, as with themes.
class InputDecorationTheme final : public toolkit::InheritedComponent {
public:
    InputDecorationTheme(std::shared_ptr<const InputDecorationThemeData> data,
                         toolkit::ComponentPtr child)
        : InheritedComponent(std::move(child)), m_data(std::move(data))
    {}

    // The nearest scope's data; without one the kit's default: nothing filled, only the default
    // border set.
    [[nodiscard]] static const InputDecorationThemeData& of(toolkit::BuildContext& context);

    [[nodiscard]] bool updateShouldNotify(const InheritedComponent& old) const override
    {
        return static_cast<const InputDecorationTheme&>(old).m_data != m_data;
    }

private:
    std::shared_ptr<const InputDecorationThemeData> m_data;
};

} // namespace lumiq
