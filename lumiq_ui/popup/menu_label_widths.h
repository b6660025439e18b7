#pragma once

#include "toolkit/painting/text_style.h"

#include <QString>

namespace toolkit {
class BuildContext;
}

namespace lumiq {

// The widths of menu labels, measured once per text, style, text scale and bold-text setting
// and shared by every menu of the process, so that reopening a long menu lays out no text. It
// starts afresh once it holds about a thousand widths.
class MenuLabelWidths final {
public:
    [[nodiscard]] static double widthOf(toolkit::BuildContext& context, const QString& label,
                                        const toolkit::TextStyle& style);
    // How many labels were laid out to be measured, over the process's life.
    [[nodiscard]] static long long measurements();
};

} // namespace lumiq
