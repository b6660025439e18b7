#pragma once

#include "lumiq_ui/hct/argb.h"

#include "toolkit/widgets/stateful_component.h"

#include <functional>

namespace widgets {

// The text field of a colour's six hexadecimal digits after a fixed "#". It reports a colour
// only once all six are typed, and follows a new colour from the host unless its text already
// spells it.
class HexColorInput final : public toolkit::StatefulComponent {
public:
    HexColorInput(lumiq::Argb color, std::function<void(lumiq::Argb)> onChanged,
                  toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_color(color), m_onChanged(std::move(onChanged))
    {}

    [[nodiscard]] lumiq::Argb color() const { return m_color; }
    [[nodiscard]] const std::function<void(lumiq::Argb)>& onChanged() const { return m_onChanged; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    lumiq::Argb m_color;
    std::function<void(lumiq::Argb)> m_onChanged;
};

} // namespace widgets
