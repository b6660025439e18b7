#pragma once

#include "toolkit/widgets/stateless_component.h"

#include <QString>

#include <optional>
#include <vector>

namespace xbpanel {

struct XbBrandScaffoldOptions {
    QString title;
    toolkit::ComponentPtr body = {};
    // An XbBottomActionBar, under the body.
    toolkit::ComponentPtr bottomBar = {};
    std::vector<toolkit::ComponentPtr> actions = {};
    std::optional<double> maxWidth = {};
};

// The frame of a panel page, in the brand theme of the colour above it: the kit scaffold with
// an app bar (title, actions, and a back button when the route can be popped), the body centred
// at its content width, and the bottom bar under it.
class XbBrandScaffold final : public toolkit::StatelessComponent {
public:
    static constexpr double kWideFrom = 600;
    static constexpr double kWideWidth = 760;
    static constexpr double kToolbarHeight = 56;

    explicit XbBrandScaffold(XbBrandScaffoldOptions options) : m_options(std::move(options)) {}

    // The body's width limit: maxWidth when given, else 760 from a 600 wide screen, else none.
    [[nodiscard]] static std::optional<double> contentWidth(double screenWidth,
                                                            std::optional<double> maxWidth);

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    XbBrandScaffoldOptions m_options;
};

} // namespace xbpanel
