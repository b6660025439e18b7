#pragma once

#include "toolkit/painting/color.h"
#include "toolkit/widgets/inherited_component.h"

#include <optional>

namespace toolkit {

class BuildContext;

// How icons look: unset fields inherit from the scope above.
struct IconThemeData {
    std::optional<Color> color = {};
    std::optional<double> size = {};
    std::optional<double> opacity = {};
    // How far icons that can morph between an outlined and a filled look are filled, 0 to 1.
    std::optional<double> fill = {};

    [[nodiscard]] IconThemeData merge(const IconThemeData& other) const
    {
        return {other.color ? other.color : color, other.size ? other.size : size,
                other.opacity ? other.opacity : opacity, other.fill ? other.fill : fill};
    }

    bool operator==(const IconThemeData&) const = default;
};

// Publishes the icon theme of its subtree, merged onto the one above it.
class IconThemeScope final : public InheritedComponent {
public:
    IconThemeScope(IconThemeData data, ComponentPtr child)
        : InheritedComponent(std::move(child)), m_data(data)
    {}

    [[nodiscard]] const IconThemeData& data() const { return m_data; }
    // The resolved theme: colour black, size 24 and opacity 1 where nothing sets them; the fill
    // stays unset, so each icon chooses its own default.
    [[nodiscard]] static IconThemeData of(BuildContext& context);
    // A scope that merges `data` onto the ambient theme.
    [[nodiscard]] static ComponentPtr merge(BuildContext& context, IconThemeData data,
                                            ComponentPtr child);

    [[nodiscard]] bool updateShouldNotify(const InheritedComponent& old) const override
    {
        return static_cast<const IconThemeScope&>(old).m_data != m_data;
    }

private:
    IconThemeData m_data;
};

} // namespace toolkit
