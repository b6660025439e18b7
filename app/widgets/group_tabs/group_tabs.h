#pragma once

#include "toolkit/painting/color.h"
#include "toolkit/widgets/stateful_component.h"

#include <QString>

#include <vector>

namespace widgets {

class OwnedTabController;

struct GroupTabsOptions {
    // The pages' controller, which may be disposed before the strip lets it go.
    OwnedTabController* controller = nullptr;
    // One pill each, in the pages' order.
    std::vector<QString> names;
    // The menu button's tooltip.
    QString menuTooltip;
    // The colour the strip stands on, into which its end fades.
    toolkit::Color ground;
};

// A row of group names over a set of pages: pills that follow the pages (the highlight moves
// once a swipe passes half way) and keep the highlighted one centred. When the names do not
// fit, the end fades while more lie beyond it and a menu button lists every group, checking the
// one shown; a tap on a pill or a menu row moves the pages there. The widths are measured once
// per set of names and text settings. Both the proxies page and the panel's node groups stand
// on it, so the strip's start (at offset 0, not overflowing, no fade) is kept in one place.
class GroupTabs final : public toolkit::StatefulComponent {
public:
    static constexpr double kInset = 16;

    explicit GroupTabs(GroupTabsOptions options, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_options(std::move(options))
    {}

    [[nodiscard]] const GroupTabsOptions& options() const { return m_options; }
    [[nodiscard]] OwnedTabController& controller() const { return *m_options.controller; }
    [[nodiscard]] const std::vector<QString>& names() const { return m_options.names; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    GroupTabsOptions m_options;
};

} // namespace widgets
