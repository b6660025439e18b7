#pragma once

#include "lumiq_ui/controls/button_style.h"
#include "lumiq_ui/icons/glyph.h"

#include "toolkit/widgets/stateless_component.h"

#include <QCoroTask>
#include <QString>

#include <memory>
#include <optional>

namespace toolkit {
class BuildContext;
}

namespace xbpanel {

// A full-width 46-high dialog button; no fill or label colour keeps the button's own.
[[nodiscard]] std::shared_ptr<const lumiq::ButtonStyle>
xbDialogButtonStyle(std::optional<toolkit::Color> fill, std::optional<toolkit::Color> label);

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

// The question's card: title (under a tinted icon when given), message and the two buttons,
// which close the dialog it stands in with false or true.
class XbConfirmDialogContent final : public toolkit::StatelessComponent {
public:
    explicit XbConfirmDialogContent(XbConfirmDialogOptions options) : m_options(std::move(options))
    {}
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    XbConfirmDialogOptions m_options;
};

// The panel's yes/no question, in the brand dialog. Completes with true only when the confirm
// button was pressed; the cancel button, the barrier and the back action give false.
[[nodiscard]] QCoro::Task<bool> showXbConfirmDialog(toolkit::BuildContext& context,
                                                    XbConfirmDialogOptions options);

} // namespace xbpanel
