#pragma once

#include <QSizeF>
#include <QString>
#include <QStringList>

#include <optional>

namespace toolkit::gallery {

// Reads a gallery program's "WIDTHxHEIGHT" option; none unless both sides are positive numbers.
inline std::optional<QSizeF> parseLogicalSize(const QString& text)
{
    const QStringList parts = text.split('x');
    if (parts.size() != 2)
        return std::nullopt;
    bool widthOk = false;
    bool heightOk = false;
    const double width = parts[0].toDouble(&widthOk);
    const double height = parts[1].toDouble(&heightOk);
    if (!widthOk || !heightOk || width <= 0 || height <= 0)
        return std::nullopt;
    return QSizeF(width, height);
}

} // namespace toolkit::gallery
