#include "toolkit/painting/path_clip.h"

#include <QImage>

#include <gtest/gtest.h>

#include <functional>

namespace toolkit {
namespace {

TEST(PathClip, ClipsTheSamePixelsAsThePathWhateverItTakes)
{
    const auto rectangle = [](const QRectF& rect) {
        QPainterPath path;
        path.addRect(rect);
        return path;
    };
    QPainterPath rounded;
    rounded.addRoundedRect(QRectF(4, 4, 40, 30), 8, 8);
    struct Case {
        const char* name;
        QPainterPath clip;
    };
    const Case cases[] = {
        {"a rectangle on whole device pixels", rectangle({3.5, 2, 40, 30.5})},
        {"a rectangle between device pixels", rectangle({3.3, 2.1, 40.2, 30})},
        {"a rounded rectangle", rounded},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto draw = [&](const std::function<void(QPainter&)>& clip) {
            QImage image(120, 90, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            image.setDevicePixelRatio(2);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            clip(painter);
            painter.fillRect(QRectF(0, 0, 60, 45), QColor(20, 90, 200, 140));
            painter.fillRect(QRectF(10, 10, 20, 20), Qt::black);
            return image;
        };
        EXPECT_EQ(draw([&](QPainter& painter) { intersectClip(painter, c.clip); }),
                  draw([&](QPainter& painter) { painter.setClipPath(c.clip); }));
    }
}

} // namespace
} // namespace toolkit
