#include "toolkit/painting/kept_mask.h"

#include <QPainter>
#include <QPainterPath>

#include <gtest/gtest.h>

namespace toolkit {
namespace {

TEST(KeptMask, PaintsOnceForAGroupMovedByWholePixelsOrCutShortAndAgainForAnyOtherPlace)
{
    // A card's soft clip: the group lands where the card does, so both move together.
    const KeptMask kept;
    int painted = 0;
    const auto paint = [&painted](QPainter& shape) {
        ++painted;
        shape.fillRect(QRectF(0, 0, 50, 20), Qt::black);
    };
    const auto at = [](double x, double y) {
        return QTransform::fromScale(2, 2) * QTransform::fromTranslate(x, y);
    };
    const QRect whole(0, 0, 101, 40);
    const QImage first = kept.maskFor(at(10.5, 20), QPoint(10, 20), QSize(101, 40), whole, paint);
    EXPECT_EQ(painted, 1);
    const QImage moved = kept.maskFor(at(34.5, 44), QPoint(34, 44), QSize(101, 40), whole, paint);
    const QImage cutShort =
        kept.maskFor(at(10.5, 20), QPoint(10, 20), QSize(101, 25), QRect(0, 0, 101, 25), paint);
    EXPECT_EQ(painted, 1) << "a whole-pixel move and a group cut short keep the mask";
    EXPECT_EQ(moved, first);
    EXPECT_EQ(cutShort.copy(0, 0, 101, 25), first.copy(0, 0, 101, 25));

    // A fraction of a pixel, a larger group and a new scale each need a mask of their own.
    (void)kept.maskFor(at(34.75, 44), QPoint(34, 44), QSize(101, 40), whole, paint);
    (void)kept.maskFor(at(10.5, 20), QPoint(10, 20), QSize(101, 41), QRect(0, 0, 101, 41), paint);
    (void)kept.maskFor(QTransform::fromScale(3, 3), QPoint(), QSize(150, 60), QRect(0, 0, 150, 60),
                       paint);
    EXPECT_EQ(painted, 4);
}

TEST(KeptMask, PaintsThePixelsItIsReadAtAsAWholeMaskDoesAndAgainWhenMoreAreRead)
{
    // A rounded frame between whole pixels, read along its edges only, as a soft clip reads it.
    QPainterPath frame;
    frame.addRoundedRect(QRectF(0.3, 0.6, 70.45, 40.2), 9.5, 9.5);
    int painted = 0;
    const auto paint = [&](QPainter& shape) {
        ++painted;
        shape.setRenderHint(QPainter::Antialiasing);
        shape.fillPath(frame, Qt::black);
    };
    const QTransform device = QTransform::fromScale(2, 2) * QTransform::fromTranslate(7.25, 3.5);
    const QSize size(150, 86);
    const QRegion edges = QRegion(QRect(QPoint(), size)) - QRect(24, 24, 100, 36);
    const KeptMask whole;
    const QImage reference =
        whole.maskFor(device, QPoint(7, 3), size, QRect(QPoint(), size), paint);
    const KeptMask kept;
    const QImage read = kept.maskFor(device, QPoint(7, 3), size, edges, paint);
    for (const QRect& rect : edges)
        ASSERT_EQ(read.copy(rect), reference.copy(rect)) << rect.x() << "," << rect.y();
    EXPECT_EQ(painted, 2);
    (void)kept.maskFor(device, QPoint(7, 3), size, QRect(0, 0, 20, 20), paint);
    EXPECT_EQ(painted, 2) << "fewer pixels read keep the mask";
    (void)kept.maskFor(device, QPoint(7, 3), size, QRect(QPoint(), size), paint);
    EXPECT_EQ(painted, 3) << "pixels never painted need it painted again";
}

} // namespace
} // namespace toolkit
