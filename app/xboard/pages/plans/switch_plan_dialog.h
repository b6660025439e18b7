#pragma once

#include "toolkit/painting/color.h"
#include "toolkit/widgets/stateless_component.h"

#include <QCoroTask>
#include <QString>

namespace toolkit {
class BuildContext;
}

namespace xbpanel {

// The question before an order replaces a plan that still runs: what is lost, the plan now and
// the plan after, and the two answers, which close the dialog with false or true.
class SwitchPlanDialog final : public toolkit::StatelessComponent {
public:
    SwitchPlanDialog(QString currentName, QString newName)
        : m_currentName(std::move(currentName)), m_newName(std::move(newName))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    QString m_currentName;
    QString m_newName;
};

// One side of the switch: its label over the plan's name.
class SwapCol final : public toolkit::StatelessComponent {
public:
    SwapCol(QString label, QString value, toolkit::Color valueColor, toolkit::Color labelColor)
        : m_label(std::move(label)), m_value(std::move(value)), m_valueColor(valueColor),
          m_labelColor(labelColor)
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    QString m_label;
    QString m_value;
    toolkit::Color m_valueColor;
    toolkit::Color m_labelColor;
};

// Asks before switching plans; true only for "确认更换", a tap outside or back counts as no.
[[nodiscard]] QCoro::Task<bool> confirmPlanSwitch(toolkit::BuildContext& context,
                                                  QString currentName, QString newName);

} // namespace xbpanel
