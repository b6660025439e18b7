#include "toolkit/painting/kept_mask.h"

#include "toolkit/foundation/toolkit_defaults.h"

#include <QPainter>

#include <algorithm>

namespace toolkit {

QImage KeptMask::maskFor(const QTransform& device, QPoint origin, QSize size,
                         const Paint& paint) const
{
    const auto make = [&] {
        QImage mask(size, QImage::Format_ARGB32_Premultiplied);
        mask.fill(Qt::transparent);
        {
            QPainter painter(&mask);
            painter.translate(-origin);
            painter.setTransform(device, true);
            paint(painter);
        }
        return mask;
    };
    if (qsizetype(size.width()) * size.height() * 4 > defaults::kKeptMaskBytes)
        return make();
    const std::lock_guard hold(m_lock);
    const auto found = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& entry) {
        return entry.origin == origin && entry.mask.size() == size && entry.device == device;
    });
    if (found != m_entries.end()) {
        std::rotate(m_entries.begin(), found, found + 1);
        return m_entries.front().mask;
    }
    m_entries.insert(m_entries.begin(), Entry{device, origin, make()});
    if (m_entries.size() > std::size_t(defaults::kKeptMasksPerLayer))
        m_entries.pop_back();
    return m_entries.front().mask;
}

} // namespace toolkit
