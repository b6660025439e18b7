#include "toolkit/painting/image_pool.h"

#include <QPainter>

#include <algorithm>
#include <cstring>

namespace toolkit {

namespace {

constexpr QImage::Format kFormat = QImage::Format_ARGB32_Premultiplied;

} // namespace

ImagePool::ImagePool(int maxEntries, long long maxSpareBytes)
    : m_maxEntries(maxEntries), m_maxSpareBytes(maxSpareBytes)
{}

QImage ImagePool::paint(QSize pixels, double devicePixelRatio,
                        const std::function<void(QPainter&)>& painter, const QRegion& covered,
                        const std::optional<QRect>& reach)
{
    Entry entry = take(pixels);
    QImage& image = entry.image;
    if (image.isNull())
        return image;
    image.setDevicePixelRatio(devicePixelRatio);
    // A window-sized clear costs as much as the opaque fills that cover it again: a page of
    // cards writes most of its pixels twice.
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (const QRect& rect : QRegion(entry.drawn).subtracted(covered)) {
        const std::size_t bytes = std::size_t(rect.width()) * sizeof(QRgb);
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            std::memset(bits + y * stride + qsizetype(rect.left()) * qsizetype(sizeof(QRgb)), 0,
                        bytes);
    }
    {
        // Painting while the pool holds no copy keeps the image from being copied on write.
        QPainter imagePainter(&image);
        imagePainter.setRenderHint(QPainter::Antialiasing);
        painter(imagePainter);
    }
    entry.drawn = reach ? (*reach | covered.boundingRect()) & image.rect() : image.rect();
    keep(entry);
    return image;
}

void ImagePool::lend(QSize pixels, const std::function<void(QImage&)>& use)
{
    if (pixels.isEmpty())
        return;
    // A group's area moves and shrinks from frame to frame: a spare somewhat larger serves it
    // through a window, where one of the exact size would rarely be at hand.
    const qsizetype wanted = qsizetype(pixels.width()) * pixels.height() * 4;
    const auto spare = std::find_if(m_images.begin(), m_images.end(), [&](const Entry& entry) {
        const QImage& image = entry.image;
        return image.isDetached() && image.width() >= pixels.width() &&
               image.height() >= pixels.height() && image.sizeInBytes() <= 2 * wanted;
    });
    QImage buffer;
    if (spare != m_images.end()) {
        buffer = std::move(spare->image);
        m_images.erase(spare);
    } else {
        buffer = QImage(pixels, kFormat);
        if (buffer.isNull())
            return;
    }
    if (buffer.size() == pixels) {
        buffer.setDevicePixelRatio(1.0);
        buffer.fill(Qt::transparent);
        use(buffer);
    } else {
        QImage window(buffer.bits(), pixels.width(), pixels.height(), buffer.bytesPerLine(),
                      kFormat);
        window.fill(Qt::transparent);
        use(window);
        Q_ASSERT(window.isDetached());
    }
    const QRect whole = buffer.rect();
    keep({std::move(buffer), whole});
}

ImagePool::Entry ImagePool::take(QSize pixels)
{
    const auto spare = std::find_if(m_images.begin(), m_images.end(), [&](const Entry& entry) {
        return entry.image.isDetached() && entry.image.size() == pixels;
    });
    if (spare == m_images.end()) {
        QImage image(pixels, kFormat);
        const QRect whole = image.rect();
        return {std::move(image), whole};
    }
    Entry entry = std::move(*spare);
    m_images.erase(spare);
    return entry;
}

void ImagePool::keep(Entry entry)
{
    // The newest goes last, so that what has waited longest goes first.
    m_images.push_back(std::move(entry));
    trim();
}

void ImagePool::trim()
{
    while (int(m_images.size()) > m_maxEntries)
        m_images.erase(m_images.begin());
    long long spareBytes = 0;
    for (const Entry& entry : m_images) {
        if (entry.image.isDetached())
            spareBytes += entry.image.sizeInBytes();
    }
    for (auto it = m_images.begin(); it != m_images.end() && spareBytes > m_maxSpareBytes;) {
        if (!it->image.isDetached()) {
            ++it;
            continue;
        }
        spareBytes -= it->image.sizeInBytes();
        it = m_images.erase(it);
    }
}

} // namespace toolkit
