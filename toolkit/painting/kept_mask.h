#pragma once

#include <QImage>
#include <QRegion>
#include <QTransform>

#include <functional>
#include <mutex>
#include <vector>

namespace toolkit {

// The masks a soft-clipping layer made for its groups, kept with the layer for the frames that
// compose it again unchanged: a layer's shape is fixed, so its mask depends only on where the
// group lands on the device, and not at all on a move of both by whole device pixels. A card's
// soft clip and a list's fading edge would otherwise clear and rasterise a mask of their whole
// size in every frame, and a dragged card would fault a new one's pages in. A few places are
// kept, as one layer may mask several parts of itself; masks past a size are made afresh each
// time rather than held. The painting thread may compose a layer the main thread still holds,
// hence the lock.
class KeptMask final {
public:
    using Paint = std::function<void(QPainter&)>;

    // The mask of a group of `size` whose top left is `origin` in device pixels, under the device
    // transform `device`: a transparent premultiplied image painted by `paint`, which gets a
    // painter already placed in the layer's coordinates. It may be larger than `size`; the group's
    // mask is its top left part. Only the pixels of `read` (in the mask's pixels) are cleared and
    // painted, the rest left undefined: a rounded clip reads its mask only along its edges, and
    // would otherwise clear and fill a mask of its whole size in every frame it moves.
    [[nodiscard]] QImage maskFor(const QTransform& device, QPoint origin, QSize size,
                                 const QRegion& read, const Paint& paint) const;

private:
    struct Entry {
        // From the layer's coordinates to the mask's pixels.
        QTransform placed;
        QImage mask;
        // The pixels of the mask that were painted.
        QRegion painted;
    };

    mutable std::mutex m_lock;
    // Newest first.
    mutable std::vector<Entry> m_entries;
};

} // namespace toolkit
