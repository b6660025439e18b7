#pragma once

#include "toolkit/painting/text_span.h"
#include "toolkit/painting/text_style.h"

#include <QString>

#include <cstdint>

namespace widgets {

// How the code view styles the text of one line (without its line break) over its base style.
class CodeLineStyler {
public:
    virtual ~CodeLineStyler() = default;
    [[nodiscard]] virtual toolkit::TextSpan styledLine(std::int64_t line, const QString& text,
                                                       const toolkit::TextStyle& base) const = 0;
};

// Every line in the base style.
class PlainLineStyler final : public CodeLineStyler {
public:
    [[nodiscard]] toolkit::TextSpan styledLine(std::int64_t, const QString& text,
                                               const toolkit::TextStyle& base) const override
    {
        return {text, base, {}};
    }
};

} // namespace widgets
