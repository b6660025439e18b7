#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

namespace toolkit {

// A point in a box: x and y run from -1 (left, top) to 1 (right, bottom); 0 is the centre.
struct Alignment {
    double x = 0.0;
    double y = 0.0;

    static const Alignment topLeft;
    static const Alignment topCenter;
    static const Alignment topRight;
    static const Alignment centerLeft;
    static const Alignment center;
    static const Alignment centerRight;
    static const Alignment bottomLeft;
    static const Alignment bottomCenter;
    static const Alignment bottomRight;

    // Where a child of `size` goes in a parent of `parent` so that this point of both coincides.
    [[nodiscard]] QPointF inscribe(QSizeF parent, QSizeF size) const
    {
        return {(parent.width() - size.width()) * (x + 1) / 2,
                (parent.height() - size.height()) * (y + 1) / 2};
    }
    [[nodiscard]] QPointF within(const QRectF& rect) const
    {
        return {rect.left() + rect.width() * (x + 1) / 2, rect.top() + rect.height() * (y + 1) / 2};
    }

    bool operator==(const Alignment&) const = default;
};

inline const Alignment Alignment::topLeft{-1, -1};
inline const Alignment Alignment::topCenter{0, -1};
inline const Alignment Alignment::topRight{1, -1};
inline const Alignment Alignment::centerLeft{-1, 0};
inline const Alignment Alignment::center{0, 0};
inline const Alignment Alignment::centerRight{1, 0};
inline const Alignment Alignment::bottomLeft{-1, 1};
inline const Alignment Alignment::bottomCenter{0, 1};
inline const Alignment Alignment::bottomRight{1, 1};

} // namespace toolkit
