#pragma once

#include "toolkit/host/headless_view.h"

#include <QRectF>
#include <QString>

namespace ui::gallery {

// Taps the last-painted text that reads `text` inside `area`, when there is one, and lets the
// tap's effects run for 600 ms.
void tapSceneText(toolkit::HeadlessView& view, const QString& text, const QRectF& area);

} // namespace ui::gallery
