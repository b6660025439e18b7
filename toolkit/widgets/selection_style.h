#pragma once

#include "toolkit/painting/color.h"
#include "toolkit/widgets/inherited_component.h"

#include <optional>

namespace toolkit {

class BuildContext;

// The colours of selected text and of the caret for the texts below.
class SelectionStyle final : public InheritedComponent {
public:
    struct Data {
        std::optional<Color> selectionColor;
        std::optional<Color> cursorColor;

        bool operator==(const Data&) const = default;
    };

    SelectionStyle(Data data, ComponentPtr child)
        : InheritedComponent(std::move(child)), m_data(data)
    {}

    [[nodiscard]] const Data& data() const { return m_data; }
    // The nearest scope's colours; none set without a scope.
    [[nodiscard]] static Data of(BuildContext& context)
    {
        const auto* scope = context.dependOnInherited<SelectionStyle>();
        return scope ? scope->m_data : Data{};
    }

    [[nodiscard]] bool updateShouldNotify(const InheritedComponent& old) const override
    {
        return static_cast<const SelectionStyle&>(old).m_data != m_data;
    }

private:
    Data m_data;
};

} // namespace toolkit
