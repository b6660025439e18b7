#include "toolkit/painting/image_pool.h"

#include <QPainter>

#include <algorithm>
#include <cstring>

namespace toolkit {

namespace {

constexpr QImage::Format kFormat = QImage::Format_ARGB32_Premultiplied;
// The most parts of a changed region painted one by one.
constexpr int kMaxChangedParts = 4;

qint64 pixelsIn(const QRegion& region)
{
    qint64 pixels = 0;
    for (const QRect& rect : region)
        pixels += qint64(rect.width()) * rect.height();
    return pixels;
}

} // namespace

ImagePool::ImagePool(int maxEntries, long long maxSpareBytes)
    : m_maxEntries(maxEntries), m_maxSpareBytes(maxSpareBytes)
{}

QImage ImagePool::paint(QSize pixels, double devicePixelRatio,
                        const std::function<void(QPainter&)>& painter, const QRegion& covered,
                        const std::optional<QRect>& reach)
{
    Entry entry = take(pixels);
    if (entry.image.isNull())
        return entry.image;
    const QRegion whole(entry.image.rect());
    return paintInto(std::move(entry), devicePixelRatio, whole, painter, covered, reach);
}

QImage ImagePool::paintChanged(QSize pixels, double devicePixelRatio,
                               const std::function<void(QPainter&)>& painter,
                               const Changes& changes, const QRegion& covered,
                               const std::optional<QRect>& reach)
{
    const auto last = std::find_if(m_images.begin(), m_images.end(), [&](const Entry& entry) {
        return entry.lastOf == changes.owner;
    });
    Entry entry;
    QRegion area;
    if (last != m_images.end() && last->image.isDetached() && last->image.size() == pixels &&
        last->image.devicePixelRatio() == devicePixelRatio) {
        entry = std::move(*last);
        m_images.erase(last);
        area = changes.region & entry.image.rect();
    } else {
        // Held or of another size, it is the owner's no longer: a later frame must not paint
        // into it again as if it held the frame before.
        if (last != m_images.end())
            last->lastOf = nullptr;
        entry = take(pixels);
        if (entry.image.isNull())
            return entry.image;
        area = entry.image.rect();
    }
    entry.lastOf = changes.owner;
    return paintInto(std::move(entry), devicePixelRatio, area, painter, covered, reach);
}

QImage ImagePool::paintInto(Entry entry, double devicePixelRatio, const QRegion& area,
                            const std::function<void(QPainter&)>& painter, const QRegion& covered,
                            const std::optional<QRect>& reach)
{
    QImage& image = entry.image;
    image.setDevicePixelRatio(devicePixelRatio);
    const bool whole = area == QRegion(image.rect());
    // A window-sized clear costs as much as the opaque fills that cover it again: a page of
    // cards writes most of its pixels twice.
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (const QRect& rect : (QRegion(entry.drawn) & area).subtracted(covered)) {
        const std::size_t bytes = std::size_t(rect.width()) * sizeof(QRgb);
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            std::memset(bits + y * stride + qsizetype(rect.left()) * qsizetype(sizeof(QRgb)), 0,
                        bytes);
    }
    {
        // Painting while the pool holds no copy keeps the image from being copied on write.
        QPainter imagePainter(&image);
        imagePainter.setRenderHint(QPainter::Antialiasing);
        if (whole) {
            painter(imagePainter);
        } else {
            // Each part composes the whole picture again, culled to it: a few parts that leave
            // out most of the rectangle around them are painted one by one, else the rectangle.
            const QRect around = area.boundingRect();
            const bool apart = area.rectCount() <= kMaxChangedParts &&
                               2 * pixelsIn(area) < qint64(around.width()) * around.height();
            const QRegion parts = apart ? area : QRegion(around);
            const QTransform world = imagePainter.worldTransform();
            for (const QRect& part : parts) {
                imagePainter.save();
                // The clip is set in device pixels, where the parts are whole.
                imagePainter.setWorldTransform(
                    QTransform::fromScale(1 / devicePixelRatio, 1 / devicePixelRatio));
                imagePainter.setClipRect(part);
                imagePainter.setWorldTransform(world);
                painter(imagePainter);
                imagePainter.restore();
            }
        }
    }
    const QRect reached = reach ? (*reach | covered.boundingRect()) & image.rect() : image.rect();
    // Outside the area the image keeps what it held, transparent beyond what was drawn before.
    entry.drawn = (whole ? QRect() : entry.drawn) | (reached & area.boundingRect());
    keep(entry);
    return image;
}

void ImagePool::lend(QSize pixels, QSize largest, const std::function<void(QImage&)>& use)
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
        // A quarter more on each side keeps the bytes within twice those asked for, so the
        // spare serves the next frames of a growing group.
        const QSize roomy = (pixels + pixels / 4).boundedTo(largest).expandedTo(pixels);
        buffer = QImage(roomy, kFormat);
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
    keep({std::move(buffer), whole, nullptr});
}

ImagePool::Entry ImagePool::take(QSize pixels)
{
    const auto spare = std::find_if(m_images.begin(), m_images.end(), [&](const Entry& entry) {
        return entry.image.isDetached() && entry.image.size() == pixels;
    });
    if (spare == m_images.end()) {
        QImage image(pixels, kFormat);
        const QRect whole = image.rect();
        return {std::move(image), whole, nullptr};
    }
    Entry entry = std::move(*spare);
    m_images.erase(spare);
    entry.lastOf = nullptr;
    return entry;
}

void ImagePool::keep(Entry entry)
{
    // The newest goes last, so that what has waited longest goes first.
    m_images.push_back(std::move(entry));
    trim();
}

bool ImagePool::releaseSpares()
{
    return std::erase_if(m_images, [](const Entry& entry) { return entry.image.isDetached(); }) > 0;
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
