#pragma once

#include "toolkit/widgets/stateless_component.h"

namespace xbpanel {

// The pull-to-refresh disc: a small card circle with the brand ring in it, filled by `pull`
// (1 is full) while the finger pulls, or the panel's spinner once it refreshes. What the
// refresh indicator shows at the top of its scroll view; the gallery shows it alone.
class XbRefreshDisc final : public toolkit::StatelessComponent {
public:
    static constexpr double kSize = 40;
    static constexpr double kRingSize = 22;

    XbRefreshDisc(double pull, bool spinning) : m_pull(pull), m_spinning(spinning) {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    double m_pull;
    bool m_spinning;
};

} // namespace xbpanel
