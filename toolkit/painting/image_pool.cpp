#include "toolkit/painting/image_pool.h"

#include <QPainter>

#include <algorithm>

namespace toolkit {

namespace {

constexpr QImage::Format kFormat = QImage::Format_ARGB32_Premultiplied;

} // namespace

ImagePool::ImagePool(int maxEntries, long long maxSpareBytes)
    : m_maxEntries(maxEntries), m_maxSpareBytes(maxSpareBytes)
{}

QImage ImagePool::paint(QSize pixels, double devicePixelRatio,
                        const std::function<void(QPainter&)>& painter, Covered covered)
{
    const auto spare = std::find_if(m_images.begin(), m_images.end(), [&](const QImage& image) {
        return image.isDetached() && image.size() == pixels;
    });
    QImage image;
    if (spare != m_images.end()) {
        image = std::move(*spare);
        m_images.erase(spare);
    } else {
        image = QImage(pixels, kFormat);
        if (image.isNull())
            return image;
    }
    image.setDevicePixelRatio(devicePixelRatio);
    // A window-sized clear costs as much as the opaque fill that would cover it again.
    if (covered == Covered::No)
        image.fill(Qt::transparent);
    {
        // Painting while the pool holds no copy keeps the image from being copied on write.
        QPainter imagePainter(&image);
        imagePainter.setRenderHint(QPainter::Antialiasing);
        painter(imagePainter);
    }
    // The newest goes last, so that what has waited longest goes first.
    m_images.push_back(image);
    trim();
    return image;
}

void ImagePool::trim()
{
    while (int(m_images.size()) > m_maxEntries)
        m_images.erase(m_images.begin());
    long long spareBytes = 0;
    for (const QImage& image : m_images) {
        if (image.isDetached())
            spareBytes += image.sizeInBytes();
    }
    for (auto it = m_images.begin(); it != m_images.end() && spareBytes > m_maxSpareBytes;) {
        if (!it->isDetached()) {
            ++it;
            continue;
        }
        spareBytes -= it->sizeInBytes();
        it = m_images.erase(it);
    }
}

} // namespace toolkit
