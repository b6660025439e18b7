#pragma once

#include <QDateTime>
#include <QString>

namespace ui {

// A moment as the screens show dates: its local year-month-day, "2024-05-31".
[[nodiscard]] QString dateText(const QDateTime& moment);

} // namespace ui
