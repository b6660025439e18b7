#include "toolkit/painting/recycled_image_memory.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <thread>

namespace toolkit {
namespace {

constexpr qsizetype kBytesOf100x100 = 100 * 100 * 4;

TEST(RecycledImageMemory, AnImageLetGoOfLendsItsMemoryToTheNextThatFitsIt)
{
    RecycledImageMemory memory(4 * kBytesOf100x100);
    const uchar* first = nullptr;
    {
        QImage image = memory.take({100, 100});
        ASSERT_FALSE(image.isNull());
        image.fill(Qt::red);
        first = image.constBits();
        // Held, it lends nothing.
        EXPECT_NE(memory.take({100, 100}).constBits(), first);
    }
    // The one taken while it was held was let go of too: the smaller of the two that fit serves.
    EXPECT_EQ(memory.spareBytes(), 2 * kBytesOf100x100);
    QImage smaller = memory.take({120, 60});
    EXPECT_EQ(smaller.size(), QSize(120, 60));
    EXPECT_EQ(smaller.bytesPerLine(), 120 * 4);
    EXPECT_EQ(memory.spareBytes(), kBytesOf100x100);
    // It paints as any image does.
    smaller.fill(Qt::transparent);
    {
        QPainter painter(&smaller);
        painter.fillRect(QRect(10, 10, 5, 5), Qt::blue);
    }
    EXPECT_EQ(smaller.pixelColor(12, 12), QColor(Qt::blue));
    EXPECT_EQ(smaller.pixelColor(0, 0), QColor(Qt::transparent));
    // One more than twice as small, or larger, is not lent the memory.
    const QImage tiny = memory.take({10, 10});
    const QImage larger = memory.take({101, 100});
    EXPECT_EQ(memory.spareBytes(), kBytesOf100x100);
}

TEST(RecycledImageMemory, KeepsNoMoreThanItsBudgetDroppingTheOldestAndServesAnyThread)
{
    RecycledImageMemory memory(2 * kBytesOf100x100);
    {
        const QImage a = memory.take({100, 100});
        const QImage b = memory.take({100, 100});
        const QImage c = memory.take({100, 100});
    }
    EXPECT_EQ(memory.spareBytes(), 2 * kBytesOf100x100);
    // An image taken on one thread and let go of on another gives its memory back all the same.
    QImage moved = memory.take({100, 100});
    EXPECT_EQ(memory.spareBytes(), kBytesOf100x100);
    std::thread([image = std::move(moved)]() mutable { image = QImage(); }).join();
    EXPECT_EQ(memory.spareBytes(), 2 * kBytesOf100x100);
    EXPECT_TRUE(memory.take({0, 10}).isNull());
}

TEST(RecycledImageMemory, AnImageOutlivingItsMemoryStillGoesSafely)
{
    QImage kept;
    {
        RecycledImageMemory memory(kBytesOf100x100);
        kept = memory.take({50, 50});
        kept.fill(Qt::green);
    }
    EXPECT_EQ(kept.pixelColor(49, 49), QColor(Qt::green));
    kept = QImage();
}

} // namespace
} // namespace toolkit
