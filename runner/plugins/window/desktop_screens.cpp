#include "runner/plugins/window/desktop_screens.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace runner {
namespace {

plugins::ScreenDisplay screenDisplayOf(const QScreen& screen)
{
    const QRect visible = screen.availableGeometry();
    return {QSizeF(screen.geometry().size()), QPointF(visible.topLeft()), QSizeF(visible.size())};
}

} // namespace

plugins::ScreenLayout currentScreenLayout()
{
    plugins::ScreenLayout layout;
    if (const QScreen* primary = QGuiApplication::primaryScreen())
        layout.primary = screenDisplayOf(*primary);
    for (const QScreen* screen : QGuiApplication::screens())
        layout.displays.push_back(screenDisplayOf(*screen));
    layout.cursor = QPointF(QCursor::pos());
    return layout;
}

std::vector<common::DisplayArea> currentDisplayAreas()
{
    std::vector<common::DisplayArea> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas.push_back({QRectF(screen->availableGeometry()), screen->devicePixelRatio()});
    return areas;
}

} // namespace runner
