/*
 * Finds a scaled icon by source and size, or makes it and stores it in a list ordered by use, with
 * an index of iterators into that list. The list, the index and the byte total must change
 * together.
 */
#include "app/widgets/icons/scaled_icon_cache.h"

namespace widgets {

QImage ScaledIconCache::scaled(const QImage& image, QSize pixels)
{
    const bool blendsAsItIs = image.format() == QImage::Format_ARGB32_Premultiplied ||
                              image.format() == QImage::Format_RGB32;
    if (image.isNull() || pixels.isEmpty() || (image.size() == pixels && blendsAsItIs))
        return image;
    const Key key{image.cacheKey(), pixels.width(), pixels.height()};
    if (const auto found = m_index.find(key); found != m_index.end()) {
        // Splicing moves the node without invalidating its iterator, so the index needs no update.
        m_entries.splice(m_entries.end(), m_entries, found->second);
        return found->second->image;
    }
    // Premultiplied, the format the raster engine blends without converting each pixel first.
    QImage made = (image.size() == pixels
                       ? image
                       : image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation))
                      .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const qint64 bytes = made.sizeInBytes();
    // An image over the whole budget stays out, as storing it would empty the cache.
    if (bytes > m_byteLimit)
        return made;
    m_entries.push_back({key, made});
    m_index.emplace(key, std::prev(m_entries.end()));
    m_totalBytes += bytes;
    // The new entry alone fits the budget, so the loop stops before reaching it.
    while (m_totalBytes > m_byteLimit) {
        m_totalBytes -= m_entries.front().image.sizeInBytes();
        m_index.erase(m_entries.front().key);
        m_entries.pop_front();
    }
    return made;
}

} // namespace widgets
