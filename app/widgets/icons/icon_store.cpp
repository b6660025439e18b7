/*
 * Brings icon bytes from disk and then from the network, and turns raster bytes into bounded
 * images kept in least-recently-used order. readRemoteIcon compares each array with m_remote
 * before handing it on; precacheIcons takes the same path with a receiver that decodes, so that a
 * later rasterImage call for the same array finds its image ready. m_images, m_imageIndex and
 * m_imageBytes describe one set and must change together, as they do in rasterImage and dropImage.
 * Coroutines check m_lifetime after a suspension before they touch members.
 */
#include "app/widgets/icons/icon_store.h"

#include "app/common/common_print.h"
#include "app/common/network/network_codes.h"
#include "app/common/network/request.h"
#include "app/models/record/coded_exception.h"
#include "app/widgets/icons/icon_source.h"

#include <QBuffer>
#include <QImageReader>

#include <exception>
#include <vector>

namespace widgets {

IconStore::IconStore(Options options) : m_options(std::move(options))
{
    // Without a directory m_files stays empty, and the disk steps of readRemoteIcon are skipped.
    if (m_options.cacheDirectory)
        m_files.emplace(*m_options.cacheDirectory, m_options.now);
}

IconStore& IconStore::offline()
{
    static IconStore store(Options{});
    return store;
}

QCoro::Task<records::Result<void>> IconStore::readRemoteIcon(QString address,
                                                             std::function<bool(IconBytes)> receive)
{
    std::optional<IconFileCache::File> cached = m_files ? m_files->read(address) : std::nullopt;
    if (cached) {
        auto bytes = std::make_shared<const QByteArray>(std::move(cached->bytes));
        if (!receive(keepUnchangedIcon(m_remote, address, std::move(bytes))))
            co_return {};
        if (!cached->stale)
            co_return {};
    }
    // Having no client counts as success: a stale file stays shown and a missing icon reports no
    // error.
    if (!m_options.request)
        co_return {};
    // Taken before the suspension, because the store may end during the download; the watch lives
    // in the coroutine frame and can still be asked then.
    const reactive::LifetimeToken::Watch alive = m_lifetime.watch();
    network::HttpResponse response;
    try {
        auto downloading =
            m_options.request->getFileResponseForUrl(address.toStdString(), kDownloadLimit);
        response = co_await std::move(downloading);
    } catch (const records::CodedException& failure) {
        co_return records::Result<void>::failure(failure.code(), failure.what());
    } catch (const std::exception& failure) {
        co_return records::Result<void>::failure(network::codes::kUnknown, failure.what());
    }
    if (!alive.isAlive())
        co_return {};
    if (m_files) {
        // A write error is only logged, so that the bytes still reach the receiver. Storing comes
        // before response.body is moved into the shared array below.
        try {
            m_files->store(address, response.body);
        } catch (const std::exception& error) {
            if (m_options.logger)
                m_options.logger->log("Failed to cache icon " + address.toStdString() + ": " +
                                      error.what());
        }
    }
    receive(keepUnchangedIcon(m_remote, address,
                              std::make_shared<const QByteArray>(std::move(response.body))));
    co_return {};
}

QCoro::Task<void> IconStore::precacheIcons(QStringList addresses)
{
    // The tasks start when they are created, so the downloads overlap; awaiting them one after
    // another only collects their ends.
    std::vector<QCoro::Task<void>> loads;
    for (const QString& address : iconsToPrecache(addresses, m_remote))
        loads.push_back(precacheIcon(address));
    for (QCoro::Task<void>& load : loads)
        co_await std::move(load);
}

QCoro::Task<void> IconStore::precacheIcon(QString address)
{
    const reactive::LifetimeToken::Watch alive = m_lifetime.watch();
    const bool vector = isSvgSource(address);
    // The image is discarded here because the entry left in m_images is what counts. Answering
    // true lets a stale file be followed by its download.
    std::function<bool(IconBytes)> decode = [this, vector](IconBytes bytes) {
        if (!vector)
            (void)rasterImage(bytes);
        return true;
    };
    auto reading = readRemoteIcon(address, std::move(decode));
    const records::Result<void> read = co_await std::move(reading);
    if (!read && alive.isAlive() && m_options.logger)
        m_options.logger->log("Failed to precache icon " + address.toStdString() + ": " +
                              read.error().message);
}

std::optional<QImage> IconStore::rasterImage(const IconBytes& bytes)
{
    if (!bytes)
        return std::nullopt;
    if (const auto found = m_imageIndex.find(bytes.get()); found != m_imageIndex.end()) {
        // An address may be reused by a later array once the first has ended.
        if (found->second->bytes.lock() == bytes) {
            // Splicing moves the node to the recent end and keeps the iterator in m_imageIndex
            // valid.
            m_images.splice(m_images.end(), m_images, found->second);
            return m_images.back().image;
        }
        dropImage(found->second);
    }
    std::optional<QImage> image = decodeRasterIcon(*bytes, kRasterBounds);
    // A failed decode is kept too, as an entry of zero bytes, so that the same broken array is not
    // decoded again.
    m_images.push_back({bytes.get(), bytes, image});
    m_imageIndex[bytes.get()] = std::prev(m_images.end());
    m_imageBytes += image ? image->sizeInBytes() : 0;
    // The newest image stays even if it alone exceeds the limit. At four bytes per pixel a 192 ×
    // 192 image takes 147,456 bytes, so 455 of them fit.
    while (m_imageBytes > kImageByteLimit && m_images.size() > 1)
        dropImage(m_images.begin());
    // Sweeps ended arrays from the oldest on and stops at the first one still held; later ones
    // wait their turn. The iterator steps on before its node is erased.
    for (auto it = m_images.begin(); it != std::prev(m_images.end()) && it->bytes.expired();)
        dropImage(it++);
    return image;
}

void IconStore::dropImage(std::list<DecodedImage>::iterator image)
{
    // Takes off exactly what rasterImage added, while the node still exists. The index entry goes
    // only if it points at this node.
    m_imageBytes -= image->image ? image->image->sizeInBytes() : 0;
    if (const auto indexed = m_imageIndex.find(image->key);
        indexed != m_imageIndex.end() && indexed->second == image)
        m_imageIndex.erase(indexed);
    m_images.erase(image);
}

std::optional<QImage> decodeRasterIcon(const QByteArray& bytes, QSize bounds)
{
    QBuffer buffer;
    // The data goes in before opening, since an open QBuffer ignores setData.
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    // Past the reader's allocation limit the image would not decode anyway; refusing it from
    // its header spares reading the rest.
    constexpr qint64 kBytesPerPixel = 4;
    constexpr qint64 kMebibyte = 1024 * 1024;
    const qint64 allowed = qint64(QImageReader::allocationLimit()) * kMebibyte;
    // An unknown size is refused as well. With 256 MiB allowed, a 10000 × 10000 header needs
    // 400,000,000 bytes against 268,435,456 and is turned away; an allowance of 0 means no limit.
    // Widening before multiplying avoids int overflow.
    if (!size.isValid() || size.isEmpty() ||
        (allowed > 0 && qint64(size.width()) * size.height() * kBytesPerPixel > allowed))
        return std::nullopt;
    // Only scales down: 512 × 256 becomes 192 × 96, while 48 × 48 stays as it is.
    if (size.width() > bounds.width() || size.height() > bounds.height())
        reader.setScaledSize(size.scaled(bounds, Qt::KeepAspectRatio));
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    return image;
}

} // namespace widgets
