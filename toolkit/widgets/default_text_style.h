#pragma once

#include "toolkit/painting/text_align.h"
#include "toolkit/painting/text_style.h"
#include "toolkit/widgets/inherited_component.h"

#include <optional>
#include <utility>

namespace toolkit {

class BuildContext;

// The text style, alignment, maximum lines and overflow that texts below use unless they say
// otherwise. A scope replaces the one above it as a whole; merge() builds one that adds to it.
class DefaultTextStyle final : public InheritedComponent {
public:
    struct Data {
        TextStyle style;
        TextAlign align = TextAlign::Start;
        std::optional<int> maxLines;
        TextOverflow overflow = TextOverflow::Clip;
        bool softWrap = true;

        // The other fields at their defaults, without a partial designated initializer, which
        // GCC reports under -Wextra.
        [[nodiscard]] static Data withStyle(TextStyle style)
        {
            Data data;
            data.style = std::move(style);
            return data;
        }

        bool operator==(const Data&) const = default;
    };

    DefaultTextStyle(Data data, ComponentPtr child)
        : InheritedComponent(std::move(child)), m_data(std::move(data))
    {}

    // A scope whose style is the ambient one with `style` merged over it, and the other values
    // taken from `data` where set.
    [[nodiscard]] static ComponentPtr merge(BuildContext& context, TextStyle style,
                                            ComponentPtr child,
                                            std::optional<TextAlign> align = std::nullopt,
                                            std::optional<int> maxLines = std::nullopt,
                                            std::optional<TextOverflow> overflow = std::nullopt);

    [[nodiscard]] const Data& data() const { return m_data; }
    // The ambient values; the defaults without a scope.
    [[nodiscard]] static Data of(BuildContext& context);

    [[nodiscard]] bool updateShouldNotify(const InheritedComponent& old) const override
    {
        return static_cast<const DefaultTextStyle&>(old).m_data != m_data;
    }

private:
    Data m_data;
};

} // namespace toolkit
