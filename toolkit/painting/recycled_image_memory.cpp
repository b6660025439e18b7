/*
 * Hands out 32-bit images whose memory returns to a pool once their last copy is let go of, so
 * that later images of a similar size reuse it. Taking an image looks for a fitting spare block
 * first and falls back to malloc; the image's cleanup callback brings the block back, from
 * whichever thread drops it, hence the mutex. The pixels come uninitialised, so callers must fill
 * them before reading.
 */
#include "toolkit/painting/recycled_image_memory.h"

#include "toolkit/foundation/toolkit_defaults.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <mutex>
#include <optional>
#include <vector>

namespace toolkit {

struct RecycledImageMemory::Pool {
    struct Block {
        uchar* data;
        qsizetype bytes;
    };

    explicit Pool(qsizetype maxSpare) : maxSpareBytes(maxSpare) {}
    ~Pool()
    {
        for (const Block& block : spare)
            std::free(block.data);
    }

    // Keeps the memory of an image let go of, dropping the oldest beyond the budget.
    void giveBack(Block block)
    {
        const std::lock_guard lock(mutex);
        spare.push_back(block);
        spareBytes += block.bytes;
        // A block larger than the whole budget empties the pool and is then freed itself.
        while (spareBytes > maxSpareBytes && !spare.empty()) {
            spareBytes -= spare.front().bytes;
            std::free(spare.front().data);
            spare.erase(spare.begin());
        }
    }

    // The smallest kept block of at least `bytes` and at most twice them, taken from the pool.
    std::optional<Block> takeFitting(qsizetype bytes)
    {
        const std::lock_guard lock(mutex);
        // For 1000 bytes, spare blocks of 900 and 3000 are passed over, and of 1200 and 1800 the
        // 1200 is taken.
        auto best = spare.end();
        for (auto it = spare.begin(); it != spare.end(); ++it)
            if (it->bytes >= bytes && it->bytes / 2 <= bytes &&
                (best == spare.end() || it->bytes < best->bytes))
                best = it;
        if (best == spare.end())
            return std::nullopt;
        const Block block = *best;
        spare.erase(best);
        spareBytes -= block.bytes;
        return block;
    }

    mutable std::mutex mutex;
    const qsizetype maxSpareBytes;
    // Oldest first.
    std::vector<Block> spare;
    qsizetype spareBytes = 0;
};

// Sharing the pool lets an image outlive the object that lent it: the pool goes with its last
// holder.
struct RecycledImageMemory::Lent {
    std::shared_ptr<Pool> pool;
    uchar* data;
    qsizetype bytes;
};

void RecycledImageMemory::giveBack(void* lent)
{
    const std::unique_ptr<Lent> owned(static_cast<Lent*>(lent));
    owned->pool->giveBack({owned->data, owned->bytes});
}

RecycledImageMemory::RecycledImageMemory(qsizetype maxSpareBytes)
    : m_pool(std::make_shared<Pool>(maxSpareBytes))
{}

RecycledImageMemory::~RecycledImageMemory() = default;

QImage RecycledImageMemory::take(QSize pixels)
{
    if (pixels.isEmpty() || pixels.width() > std::numeric_limits<int>::max() / 4)
        return {};
    const qsizetype stride = qsizetype(pixels.width()) * 4;
    const qsizetype bytes = stride * pixels.height();
    std::optional<Pool::Block> block = m_pool->takeFitting(bytes);
    if (!block) {
        auto* data = static_cast<uchar*>(std::malloc(std::size_t(bytes)));
        if (!data)
            return {};
        block = Pool::Block{data, bytes};
    }
    // Records the block's full size, not the bytes asked for, so that a larger block keeps its
    // capacity when it returns.
    auto lent = std::make_unique<Lent>(Lent{m_pool, block->data, block->bytes});
    QImage image(block->data, pixels.width(), pixels.height(), stride,
                 QImage::Format_ARGB32_Premultiplied, giveBack, lent.get());
    // A null image has not taken the buffer over, so the block goes back by hand; otherwise the
    // cleanup callback owns the record, which is why it is released below.
    if (image.isNull()) {
        m_pool->giveBack(*block);
        return {};
    }
    (void)lent.release();
    return image;
}

qsizetype RecycledImageMemory::spareBytes() const
{
    const std::lock_guard lock(m_pool->mutex);
    return m_pool->spareBytes;
}

RecycledImageMemory& RecycledImageMemory::shared()
{
    static RecycledImageMemory memory(defaults::kRecycledImageSpareBytes);
    return memory;
}

} // namespace toolkit
