/*
 * Turns asset paths into pictures at a requested pixel size through two levels: parsed sources,
 * kept as long as the cache, and rasterised pictures, held in a list ordered by use with a map of
 * iterators into it. A request for a picture tries that map first and goes to the source only on a
 * miss, while a request for the natural size touches sources alone. The list, the map and the byte
 * total describe the same entries, so they must change together.
 */
#include "toolkit/painting/asset_image_cache.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

namespace toolkit {
namespace {

bool isSvg(const QString& asset)
{
    return asset.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive);
}

} // namespace

AssetImageCache::AssetImageCache(qint64 byteLimit) : m_byteLimit(byteLimit) {}

AssetImageCache::~AssetImageCache() = default;

AssetImageCache& AssetImageCache::shared()
{
    static AssetImageCache cache;
    return cache;
}

const AssetImageCache::Source& AssetImageCache::sourceOf(const QString& asset)
{
    // A failed asset is found here too, with an empty natural size, so it is not tried again. Map
    // references survive later insertions, so the returned one stays valid.
    if (const auto found = m_sources.find(asset); found != m_sources.end())
        return found->second;
    ++m_reads;
    Source source;
    QFile file(asset);
    if (file.open(QIODevice::ReadOnly) && file.size() <= kFileLimit) {
        const QByteArray bytes = file.read(kFileLimit);
        if (isSvg(asset)) {
            auto renderer = std::make_shared<QSvgRenderer>(bytes);
            // An SVG without a usable default size counts as failed, since an empty `natural` is
            // what marks failure.
            if (renderer->isValid() && !renderer->defaultSize().isEmpty()) {
                source.natural = renderer->defaultSize();
                source.vector = std::move(renderer);
            }
        } else {
            QBuffer buffer;
            buffer.setData(bytes);
            QImageReader reader(&buffer);
            // The size is asked for before decoding, so an oversized picture is refused before its
            // pixels are allocated; one that reports no size is refused too.
            const QSize declared = reader.size();
            if (declared.isValid() && declared.width() <= kMaxSide &&
                declared.height() <= kMaxSide) {
                QImage decoded = reader.read();
                if (!decoded.isNull()) {
                    source.natural = decoded.size();
                    source.raster =
                        std::move(decoded).convertToFormat(QImage::Format_ARGB32_Premultiplied);
                }
            }
        }
    }
    return m_sources.emplace(asset, std::move(source)).first->second;
}

std::optional<QSizeF> AssetImageCache::naturalSize(const QString& asset)
{
    const Source& source = sourceOf(asset);
    if (source.natural.isEmpty())
        return std::nullopt;
    return source.natural;
}

QImage AssetImageCache::rasterise(const Source& source, QSize pixels) const
{
    // Callers must have ruled out a failed source: with no raster, the vector is dereferenced
    // unchecked below.
    if (!source.raster.isNull())
        return source.raster.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, and the drawing may leave some untouched.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    source.vector->render(&painter, QRectF(QPointF(), QSizeF(pixels)));
    return picture;
}

QImage AssetImageCache::image(const QString& asset, QSizeF size, double devicePixelRatio)
{
    // Written as a negation so that a NaN ratio is refused as well.
    if (size.isEmpty() || !(devicePixelRatio > 0))
        return {};
    const Key key{asset, size.width(), size.height(), devicePixelRatio};
    if (const auto found = m_index.find(key); found != m_index.end()) {
        // Splicing marks the entry as most recently used without invalidating the iterator the
        // index holds.
        m_entries.splice(m_entries.end(), m_entries, found->second);
        return found->second->image;
    }
    const Source& source = sourceOf(asset);
    if (source.natural.isEmpty())
        return {};
    // At ratio 1.5 a width of 10.4 gives 15.6, so 16 pixels; a tiny one still gets 1.
    const QSize pixels(std::clamp(int(std::lround(size.width() * devicePixelRatio)), 1, kMaxSide),
                       std::clamp(int(std::lround(size.height() * devicePixelRatio)), 1, kMaxSide));
    ++m_rasterisations;
    QImage picture = rasterise(source, pixels);
    picture.setDevicePixelRatio(devicePixelRatio);
    const qint64 bytes = picture.sizeInBytes();
    m_entries.push_back({key, picture});
    m_index.emplace(key, std::prev(m_entries.end()));
    m_totalBytes += bytes;
    // The newest entry stays even past the budget: it is about to be drawn.
    while (m_totalBytes > m_byteLimit && m_entries.size() > 1) {
        // The size and key are read from the front entry, so it is removed last.
        m_totalBytes -= m_entries.front().image.sizeInBytes();
        m_index.erase(m_entries.front().key);
        m_entries.pop_front();
    }
    return picture;
}

} // namespace toolkit
