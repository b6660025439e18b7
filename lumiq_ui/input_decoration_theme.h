#pragma once

#include "toolkit/painting/border_radius.h"
#include "toolkit/painting/border_side.h"
#include "toolkit/painting/edge_insets.h"
#include "toolkit/widgets/inherited_component.h"

#include <memory>
#include <optional>

namespace toolkit {
class BuildContext;
}

namespace lumiq {

// The outline of a text input.
struct AppInputBorder {
    toolkit::BorderSide borderSide;
    toolkit::BorderRadius borderRadius;

    // A black side 1 wide inside the edge, corners of radius 16.
    [[nodiscard]] static AppInputBorder kitDefault()
    {
        return {toolkit::BorderSide{}, toolkit::BorderRadius::circular(16)};
    }
    [[nodiscard]] AppInputBorder
    copyWith(std::optional<toolkit::BorderRadius> radius = std::nullopt,
             std::optional<toolkit::BorderSide> side = std::nullopt) const
    {
        return {side.value_or(borderSide), radius.value_or(borderRadius)};
    }

    bool operator==(const AppInputBorder&) const = default;
};

// What text inputs below take for every value their decoration leaves unset.
struct InputDecorationThemeData {
    std::optional<toolkit::EdgeInsets> contentPadding = {};
    bool isDense = false;
    bool isCollapsed = false;
    bool filled = false;
    std::optional<toolkit::Color> fillColor = {};
    std::optional<toolkit::Color> hoverColor = {};
    std::optional<AppInputBorder> border = {};
    std::optional<AppInputBorder> enabledBorder = {};
    std::optional<AppInputBorder> disabledBorder = {};
    std::optional<AppInputBorder> focusedBorder = {};
    std::optional<AppInputBorder> errorBorder = {};
    std::optional<AppInputBorder> focusedErrorBorder = {};

    bool operator==(const InputDecorationThemeData&) const = default;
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
