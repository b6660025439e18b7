#pragma once

#include "toolkit/painting/color.h"
#include "toolkit/widgets/stateless_component.h"

#include <QString>

#include <functional>

namespace xbpanel {

inline constexpr toolkit::Color kXbLineOkColor{0xFF4CAF50};

// The login sheet's box for a connection problem: the problem in the theme's error colour with
// an info icon, a running re-check with a progress ring, or a found line in green with a check
// icon; and the button that checks the line again. No `onRecheck` disables the button.
class XbLineCheckBox final : public toolkit::StatelessComponent {
public:
    XbLineCheckBox(QString message, bool checking, bool lineOk, std::function<void()> onRecheck)
        : m_message(std::move(message)), m_checking(checking), m_lineOk(lineOk),
          m_onRecheck(std::move(onRecheck))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

    // The box's colour: green for a found line, else the scheme's error colour.
    [[nodiscard]] static toolkit::Color colorFor(toolkit::BuildContext& context, bool lineOk);

private:
    QString m_message;
    bool m_checking;
    bool m_lineOk;
    std::function<void()> m_onRecheck;
};

} // namespace xbpanel
