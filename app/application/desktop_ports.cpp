/*
 * Puts text on Qt's clipboard, and does nothing when Qt returns no clipboard object.
 */
#include "app/application/desktop_ports.h"

#include <QClipboard>
#include <QGuiApplication>

namespace application {

void SystemClipboard::setText(const std::string& text)
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(QString::fromStdString(text));
}

} // namespace application
