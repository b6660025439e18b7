/*
 * Draws the tray with Qt's system tray icon and a menu that is rebuilt at every successful show.
 * Clicks on the icon or on an entry go out through the callbacks. The menu is not attached to the
 * icon, so a context click merely reports a request and the menu appears when openMenu() is
 * called.
 */
#include "runner/plugins/tray/system_tray_surface.h"

#include <QCursor>
#include <QIcon>

namespace runner {

SystemTraySurface::SystemTraySurface()
{
    QObject::connect(&m_icon, &QSystemTrayIcon::activated, &m_icon,
                     [this](QSystemTrayIcon::ActivationReason reason) {
                         // The callbacks are looked up at each click, because they are set after
                         // construction and may be cleared later. Other reasons, such as a middle
                         // click, do nothing.
                         if (reason == QSystemTrayIcon::Context) {
                             if (callbacks().menuRequested)
                                 callbacks().menuRequested();
                         } else if (reason == QSystemTrayIcon::Trigger ||
                                    reason == QSystemTrayIcon::DoubleClick) {
                             if (callbacks().iconActivated)
                                 callbacks().iconActivated();
                         }
                     });
}

bool SystemTraySurface::show(const TrayContent& content)
{
    const QIcon icon(content.iconPath);
    // An empty path gives a null icon. Refusing it before anything is changed keeps the previous
    // icon and menu intact.
    if (icon.isNull())
        return false;
    m_icon.setIcon(icon);
    m_icon.setToolTip(content.toolTip);
    fillMenu(content.menu);
    m_icon.show();
    return m_icon.isVisible();
}

void SystemTraySurface::hide()
{
    m_icon.hide();
    m_menu.clear();
}

void SystemTraySurface::openMenu()
{
    // popup() returns at once, so the caller is not held up while the menu is open.
    m_menu.popup(QCursor::pos());
}

void SystemTraySurface::fillMenu(const std::vector<TrayEntry>& entries)
{
    // Clearing deletes the old actions and their connections, so no entry of an earlier show can
    // still report its id.
    m_menu.clear();
    for (const TrayEntry& entry : entries) {
        if (entry.kind == TrayEntry::Kind::Separator) {
            m_menu.addSeparator();
            continue;
        }
        // The tab puts the detail in the menu's accelerator column.
        const QString text =
            entry.detail.isEmpty() ? entry.label : entry.label + u'\t' + entry.detail;
        QAction* action = m_menu.addAction(text);
        action->setEnabled(entry.enabled);
        if (entry.kind == TrayEntry::Kind::Checkbox) {
            action->setCheckable(true);
            // Qt flips the mark itself on a click; the next show sets it again from the
            // application's state.
            action->setChecked(entry.checked);
        }
        // The id is copied into the handler, since the entry belongs to the caller's list and may
        // be gone by the time of a click.
        QObject::connect(action, &QAction::triggered, &m_menu, [this, id = entry.id] {
            if (callbacks().entrySelected)
                callbacks().entrySelected(id);
        });
    }
}

} // namespace runner
