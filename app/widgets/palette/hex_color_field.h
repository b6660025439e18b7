#pragma once

#include "lumiq_ui/hct/argb.h"

#include <functional>
#include <optional>
#include <string>

// The field in which a colour is typed as six hexadecimal digits after a fixed "#".
namespace widgets {

// Red, green and blue as two upper-case digits each; alpha is not written.
[[nodiscard]] std::string hexTextOf(lumiq::Argb color);
// Exactly six hexadecimal digits give the opaque colour they spell; anything else none.
[[nodiscard]] std::optional<lumiq::Argb> parseHexColor(const std::string& text);
// What the field keeps of typed or pasted text: hexadecimal digits only, at most six, in
// upper case.
[[nodiscard]] std::string filterHexInput(const std::string& text);

// Holds the field's text. Reports a colour only once the text spells a whole one, so typing
// the first digits leaves the colour alone.
class HexColorField final {
public:
    HexColorField(lumiq::Argb color, std::function<void(lumiq::Argb)> onChanged);

    [[nodiscard]] const std::string& text() const { return m_text; }
    // The user's edit, filtered as the field does.
    void edit(const std::string& text);
    // The host shows a new colour. The text follows unless it already spells that colour, so
    // the echo of a colour just typed does not disturb the typing.
    void setColor(lumiq::Argb color);

private:
    lumiq::Argb m_color;
    std::function<void(lumiq::Argb)> m_onChanged;
    std::string m_text;
};

} // namespace widgets
