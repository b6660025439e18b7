#pragma once

#include "lumiq_ui/icons/glyph.h"

#include "toolkit/widgets/stateless_component.h"

#include <QCoroTask>
#include <QString>

namespace toolkit {
class BuildContext;
}

namespace xbpanel {

// One point of the welcome dialog: an icon on a tinted badge, a title and a text.
class XbWelcomeFeature final : public toolkit::StatelessComponent {
public:
    XbWelcomeFeature(lumiq::GlyphPtr icon, QString title, QString text)
        : m_icon(std::move(icon)), m_title(std::move(title)), m_text(std::move(text))
    {}
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    lumiq::GlyphPtr m_icon;
    QString m_title;
    QString m_text;
};

// The welcome dialog's card: the greeting, how the data is protected, the links to the terms
// and the privacy policy (pushed above the dialog), and the two answers, which close the dialog
// it stands in with false or true.
class XbWelcomeDialogBody final : public toolkit::StatelessComponent {
public:
    static constexpr double kMaxWidth = 420;

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;
};

// Asks a first start in panel mode to accept the terms and the privacy policy, on the root
// navigator behind a barrier that holds. True only when "同意并开始" was pressed: "退出", the
// back action or a dropped dialog give false.
[[nodiscard]] QCoro::Task<bool> showXbWelcomeDialog(toolkit::BuildContext& context);

} // namespace xbpanel
