#pragma once

#include "app/presentation/manual_download.h"

#include "toolkit/widgets/stateless_component.h"

namespace reactive {
class Container;
}

namespace xbpanel {

enum class XbMineGroups { Both, Account, App };

struct XbMineSettingsOptions {
    // No signed-in user: the account rows say "登录后可见" and ignore taps, and there is no
    // logout.
    bool guest = true;
    XbMineGroups groups = XbMineGroups::Both;
    bool large = false;
    // The wide shell's rail already offers the settings.
    bool hideSettings = false;
    // Where the support chat's browser page opens.
    presentation::LinkOpener openLink = presentation::openInBrowser;
};

// The Mine tab's entries: the account group (orders, invitation with its commission badge,
// tutorials, and the support chat when one is configured) under "账户" and the application group
// (settings, sharing, about with the version and the update badge, logout) under "应用". Each entry
// opens its panel page; logout asks first and shows a progress ring that nothing but the end of the
// sign-out removes.
class XbMineSettingsSection final : public toolkit::StatelessComponent {
public:
    XbMineSettingsSection(reactive::Container& container, XbMineSettingsOptions options)
        : m_container(container), m_options(options)
    {}

    [[nodiscard]] const XbMineSettingsOptions& options() const { return m_options; }
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    reactive::Container& m_container;
    XbMineSettingsOptions m_options;
};

} // namespace xbpanel
