#pragma once

#include "toolkit/widgets/stateless_component.h"

#include <functional>

namespace reactive {
class Container;
}

namespace xbpanel {

enum class XbModeHeader { Shown, Hidden };

// "智能" and "全局" as two pills over a sliding indicator, setting the outbound mode through the
// mode adapter. An overlay left in direct mode selects neither, draws no indicator and says so.
// A guest sees it at half opacity (and may still choose). With its header (the narrow
// arrangement) it carries its title and the help that opens the mode sheet.
class XbModeSegment final : public toolkit::StatelessComponent {
public:
    static constexpr double kGap = 5;

    XbModeSegment(reactive::Container& container, XbModeHeader header, bool guest,
                  std::function<void()> onHelp)
        : m_container(container), m_header(header), m_guest(guest), m_onHelp(std::move(onHelp))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    reactive::Container& m_container;
    XbModeHeader m_header;
    bool m_guest;
    std::function<void()> m_onHelp;
};

} // namespace xbpanel
