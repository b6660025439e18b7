#pragma once

#include "lumiq_ui/icons/glyph.h"

#include <QCoroTask>
#include <QString>

namespace toolkit {
class BuildContext;
}

namespace xbpanel {

struct XbConfirmDialogOptions {
    QString confirmLabel;
    QString message;
    QString title;
    QString cancelLabel = QStringLiteral("取消");
    // Red accent and a red confirm button, for what cannot be undone.
    bool destructive = false;
    // Shown in a tinted circle above the title, which then centres with the message.
    lumiq::GlyphPtr icon = {};
};

// The panel's yes/no question, in the brand dialog. Completes with true only when the confirm
// button was pressed; the cancel button, the barrier and the back action give false.
[[nodiscard]] QCoro::Task<bool> showXbConfirmDialog(toolkit::BuildContext& context,
                                                    XbConfirmDialogOptions options);

} // namespace xbpanel
