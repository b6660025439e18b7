#pragma once

#include "runner/plugins/tray/tray_surface.h"

#include <QMenu>
#include <QSystemTrayIcon>

namespace runner {

// The tray in the desktop's notification area. A left click activates the icon; the context
// click asks the application, which answers with "openMenu", so the menu always shows the
// application's latest state.
class SystemTraySurface final : public TraySurface {
public:
    SystemTraySurface();

    bool show(const TrayContent& content) override;
    void hide() override;
    void openMenu() override;

private:
    void fillMenu(const std::vector<TrayEntry>& entries);

    QSystemTrayIcon m_icon;
    QMenu m_menu;
};

} // namespace runner
