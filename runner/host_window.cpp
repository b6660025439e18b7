/*
 * Builds the top-level window around a single view that fills it, and brings that window forward
 * when another launch hands over its arguments.
 */
#include "runner/host_window.h"

#include "toolkit/host/host_widget.h"

#include <QVBoxLayout>

namespace runner {

HostWindow::HostWindow() : m_view(new toolkit::HostWidget())
{
    setWindowTitle(QStringLiteral("Ombrel"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The layout makes the window the view's parent, so the view is deleted with the window and
    // m_view needs no delete.
    layout->addWidget(m_view);
    setGeometry(QRect(kOrigin, kSize));
    m_view->setFocus();
}

HostWindow::~HostWindow() = default;

void HostWindow::raiseForHandover()
{
    // Clearing just this bit keeps the others, so a maximized window comes back maximized.
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    // The window may be hidden, and raising or activating has an effect only once it is shown.
    show();
    raise();
    activateWindow();
}

} // namespace runner
