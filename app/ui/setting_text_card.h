#pragma once

#include "toolkit/widgets/stateless_component.h"

#include <QString>

#include <functional>

namespace ui {

// A pressable card holding one text, filled with the primary colour while selected: the
// choices of a strip such as the icon picker's sources.
class SettingTextCard final : public toolkit::StatelessComponent {
public:
    SettingTextCard(QString text, bool selected, std::function<void()> onPressed,
                    toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_text(std::move(text)), m_selected(selected),
          m_onPressed(std::move(onPressed))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    QString m_text;
    bool m_selected;
    std::function<void()> m_onPressed;
};

} // namespace ui
