#pragma once

#include "app/models/record/result.h"
#include "app/widgets/icons/icon_bytes_cache.h"
#include "app/widgets/icons/icon_file_cache.h"
#include "app/widgets/icons/scaled_icon_cache.h"

#include "reactive/lifetime_token.h"

#include <QCoroTask>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <unordered_map>

namespace common {
class CommonPrint;
}
namespace network {
class Request;
}

namespace widgets {

// Where the icon views get their bytes: the downloaded icons and the decoded data URIs in
// memory, the downloads on disk, the images decoded from them and those scaled for drawing. One
// serves the whole run, owned by what owns its download client and logger, and ending before
// them.
class IconStore final {
public:
    // The most one icon download may bring; the download stops as soon as more arrives.
    static constexpr qint64 kDownloadLimit = 16'777'216;
    // Raster icons are kept no larger than this, aspect kept.
    static constexpr QSize kRasterBounds{192, 192};
    // The decoded images kept, in pixel bytes: a grid of a few hundred icons decodes once.
    static constexpr qint64 kImageByteLimit = 64 * 1024 * 1024;

    struct Options {
        // Where downloaded icons are kept; none keeps them in memory only.
        std::optional<QString> cacheDirectory;
        // None downloads nothing (an icon not in the caches then shows its placeholder).
        // Both must outlive the store.
        network::Request* request = nullptr;
        common::CommonPrint* logger = nullptr;
        IconFileCache::Clock now = &QDateTime::currentDateTimeUtc;
    };

    explicit IconStore(Options options);
    IconStore(const IconStore&) = delete;
    IconStore& operator=(const IconStore&) = delete;

    // The store of views outside any store scope: memory only, without downloads, so that it
    // points at nothing that could end before it.
    [[nodiscard]] static IconStore& offline();

    [[nodiscard]] IconBytesCache& remoteIcons() { return m_remote; }
    [[nodiscard]] IconBytesCache& decodedIcons() { return m_decoded; }
    // The raster images below at the device sizes the views draw them at.
    [[nodiscard]] ScaledIconCache& scaledIcons() { return m_scaled; }
    [[nodiscard]] common::CommonPrint* logger() const { return m_options.logger; }

    // Each array of the icon at address as it becomes known: the file on disk first when there
    // is one, then a fresh download when there is none or it is stale. An array with the bytes
    // already held is replaced by the held one, so that views can skip the repaint. A failed
    // download is the error, with its code and text for the log; nothing is given after the
    // receiver answers false, nor once the store has ended.
    [[nodiscard]] QCoro::Task<records::Result<void>>
    readRemoteIcon(QString address, std::function<bool(IconBytes)> receive);

    // Fetches ahead the icons not yet held and decodes the raster ones, all at once; a failure
    // is logged and ends only its own icon.
    QCoro::Task<void> precacheIcons(QStringList addresses);

    // The raster image of the bytes, within the bounds; none when they do not decode (broken,
    // or larger than the image reader allows). Decoded once per array while it stays held.
    [[nodiscard]] std::optional<QImage> rasterImage(const IconBytes& bytes);

private:
    QCoro::Task<void> precacheIcon(QString address);

    Options m_options;
    std::optional<IconFileCache> m_files;
    IconBytesCache m_remote;
    IconBytesCache m_decoded;
    ScaledIconCache m_scaled;
    // Decoded images by the array they came from, most recent last; an entry whose array has
    // ended is dropped when met.
    struct DecodedImage {
        const QByteArray* key;
        std::weak_ptr<const QByteArray> bytes;
        std::optional<QImage> image;
    };
    void dropImage(std::list<DecodedImage>::iterator image);

    std::list<DecodedImage> m_images;
    std::unordered_map<const QByteArray*, std::list<DecodedImage>::iterator> m_imageIndex;
    qint64 m_imageBytes = 0;
    reactive::LifetimeToken m_lifetime;
};

// Decodes raster bytes scaled to fit the bounds; none for bytes the image reader refuses.
[[nodiscard]] std::optional<QImage> decodeRasterIcon(const QByteArray& bytes, QSize bounds);

} // namespace widgets
