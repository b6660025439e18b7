#pragma once

#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/text_components.h"

#include <QString>

// A fixed-height row of one dark text line on alternating white and pale stripes: the row the
// list and sheet benches scroll by the thousand.
struct StripedTextRow {
    double height;
    double fontSize;
    toolkit::EdgeInsets padding;
};

inline toolkit::ComponentPtr stripedTextRow(const StripedTextRow& look, int index, QString text)
{
    using namespace toolkit;
    TextStyle style;
    style.fontSize = look.fontSize;
    style.color = Color(0xFF1B1F2A);
    return ConstrainedBox::sized(
        std::nullopt, look.height,
        DecoratedBox::colored(index % 2 == 0 ? Color(0xFFFFFFFF) : Color(0xFFEEF1F6),
                              std::make_shared<Padding>(
                                  look.padding, std::make_shared<Text>(std::move(text), style))));
}
