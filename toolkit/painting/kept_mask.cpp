#include "toolkit/painting/kept_mask.h"

#include "toolkit/foundation/toolkit_defaults.h"

#include <QPainter>

#include <algorithm>

namespace toolkit {

QImage KeptMask::maskFor(const QTransform& device, QPoint origin, QSize size, const QRegion& read,
                         const Paint& paint) const
{
    // The mask holds the layer placed by the device transform and then moved to the group's
    // origin: a layer moved by whole device pixels, its group with it, has the same mask.
    const QTransform placed = device * QTransform::fromTranslate(-origin.x(), -origin.y());
    const QRegion painted = read & QRect(QPoint(), size);
    const auto make = [&] {
        QImage mask(size, QImage::Format_ARGB32_Premultiplied);
        if (mask.isNull())
            return mask;
        {
            QPainter painter(&mask);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            for (const QRect& rect : painted)
                painter.fillRect(rect, Qt::transparent);
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            // A clip only keeps the pixels outside it from being written: those inside are
            // painted as without it.
            painter.setClipRegion(painted);
            painter.setTransform(placed);
            paint(painter);
        }
        return mask;
    };
    if (qsizetype(size.width()) * size.height() * 4 > defaults::kKeptMaskBytes)
        return make();
    const std::lock_guard hold(m_lock);
    // A group cut short by the window's edge is the top left of the one it was whole.
    const auto found = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& entry) {
        return entry.placed == placed && entry.mask.width() >= size.width() &&
               entry.mask.height() >= size.height() && (painted - entry.painted).isEmpty();
    });
    if (found != m_entries.end()) {
        std::rotate(m_entries.begin(), found, found + 1);
        return m_entries.front().mask;
    }
    m_entries.insert(m_entries.begin(), Entry{placed, make(), painted});
    if (m_entries.size() > std::size_t(defaults::kKeptMasksPerLayer))
        m_entries.pop_back();
    return m_entries.front().mask;
}

} // namespace toolkit
