#include "app/manager/palette_brightness.h"

#include <QGuiApplication>
#include <QPalette>

namespace manager {

models::Brightness paletteBrightness()
{
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128
               ? models::Brightness::Dark
               : models::Brightness::Light;
}

} // namespace manager
