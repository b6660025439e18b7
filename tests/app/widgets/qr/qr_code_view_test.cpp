/*
 * Renders QrCodeView off screen and judges the result from outside. One test reads the picture
 * back with ZXing and samples single pixels, one replays the view's painter into a display list to
 * inspect its commands, and one searches the accessibility tree. The view sits in the top left
 * corner of a dark backdrop, so pixel positions count from the card's own corner.
 */
#include "app/widgets/qr/qr_code_view.h"

#include "app/common/qr/qr_dark_squares.h"
#include "app/common/qr/qr_encoder.h"
#include "app/common/qr/qr_matrix.h"

#include "tests/support/lumiq_ui/kit_scene.h"

#include "lumiq_ui/theme/theme.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/painting/canvas.h"
#include "toolkit/painting/display_list.h"
#include "toolkit/rendering/render_custom_paint.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/paint_components.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QImage>

// Has to come before the ZXing header: it makes Result::text() return UTF-8 in a std::string,
// which readQr passes on as it is.
#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace widgets {
namespace {

const toolkit::Color kDarkBackdrop(0xFF121318);

std::optional<std::string> readQr(const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_Grayscale8);
    // The view borrows the pixels, so image must outlive the read. Qt pads each row to a multiple
    // of four bytes, so the stride can exceed the width: 321 gray pixels take 324 bytes.
    const ZXing::ImageView view(image.constBits(), image.width(), image.height(),
                                ZXing::ImageFormat::Lum, static_cast<int>(image.bytesPerLine()));
    const auto hints = ZXing::DecodeHints().setFormats(ZXing::BarcodeFormat::QRCode);
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    if (!result.isValid())
        return std::nullopt;
    return result.text();
}

// The first node below `node` of the role, depth first.
QAccessibleInterface* findRole(QAccessibleInterface* node, QAccessible::Role role)
{
    if (!node)
        return nullptr;
    // The starting node counts too, so a match there is returned before its children are searched.
    if (node->role() == role)
        return node;
    for (int i = 0; i < node->childCount(); ++i)
        if (QAccessibleInterface* found = findRole(node->child(i), role))
            return found;
    return nullptr;
}

toolkit::ComponentPtr onBackdrop(QString data, double width)
{
    return toolkit::DecoratedBox::colored(
        kDarkBackdrop,
        std::make_shared<toolkit::Align>(std::make_shared<QrCodeView>(std::move(data), width),
                                         toolkit::Alignment::topLeft));
}

TEST(QrCodeView, DrawsALinkThatReadsBackAtEveryPixelRatio)
{
    const QString link = "https://panel.example.com/s/4f2a9c?token=Zm9vYmFy&flag=meta";
    for (const double dpr : {1.0, 2.0}) {
        SCOPED_TRACE(dpr);
        toolkit::HeadlessView view({320, 320}, dpr);
        view.setContent(onBackdrop(link, 240));
        const QImage picture = view.render();
        EXPECT_EQ(readQr(picture), link.toStdString());
        // Black on a white card, over whatever lies behind it.
        EXPECT_EQ(picture.pixelColor(QPoint(120, 4) * dpr), QColor(Qt::white));
        EXPECT_EQ(picture.pixelColor(QPoint(300, 300) * dpr), kDarkBackdrop.toQColor());
        // The finder pattern's outer ring starts after four modules of quiet zone.
        const int modules = qr::encodeQrMatrix(link.toStdString())->size;
        // With 33 modules, for instance, one is 240 / 41 = 5.85 wide, and 4.5 of them reach 26.3,
        // the middle of the ring's corner module, which spans 23.4 to 29.3.
        const double module = 240.0 / (modules + 2 * qr::kQrQuietZone);
        EXPECT_EQ(picture.pixelColor(QPointF(4.5 * module, 4.5 * module).toPoint() * dpr),
                  QColor(Qt::black));
    }
}

TEST(QrCodeView, FillsItsDarkModulesInOneBlackDrawOnAWhiteCardInBothThemes)
{
    for (const lumiq::Brightness brightness : {lumiq::Brightness::Light, lumiq::Brightness::Dark}) {
        SCOPED_TRACE(brightness == lumiq::Brightness::Light ? "light" : "dark");
        toolkit::HeadlessView view({320, 320});
        view.setContent(std::make_shared<lumiq::Theme>(lumiq::testing::kitTheme(brightness),
                                                       onBackdrop("https://example.com", 240)));
        const QImage picture = view.render();
        EXPECT_EQ(picture.pixelColor(QPoint(120, 4)), QColor(Qt::white));

        auto* modules =
            lumiq::testing::findRender<toolkit::RenderCustomPaint>(view.root().renderView());
        ASSERT_TRUE(modules && modules->painter());
        // Painting again into a list of the test's own lets it count the commands: one draw per
        // module would add many, a single path adds one.
        toolkit::DisplayList list;
        toolkit::Canvas canvas(list);
        modules->painter()->paint(canvas, modules->size());
        ASSERT_EQ(list.commands().size(), 1u);
        const auto* fill = std::get_if<toolkit::DisplayList::FillPath>(&list.commands().front());
        ASSERT_NE(fill, nullptr);
        EXPECT_EQ(fill->brush.color(), QColor(Qt::black));
    }
}

TEST(QrCodeView, IsAnImageNamedByItsTextOrTheTextWhenNoSymbolHoldsIt)
{
    toolkit::HeadlessView view({320, 320});
    view.setContent(onBackdrop("https://example.com", 200));
    view.pump();
    QAccessibleInterface* image = findRole(view.accessibleRoot(), QAccessible::Graphic);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->text(QAccessible::Name), "https://example.com");

    // 2,331 bytes is the most a symbol holds.
    const QString tooLong(2'332, 'a');
    // The text is one byte over that limit: a lower-case letter falls outside QR's alphanumeric
    // mode and takes a whole byte, so characters and bytes match.
    view.setContent(onBackdrop(tooLong, 200));
    view.pump();
    // The tree is searched afresh, because the node found earlier belonged to the replaced
    // content.
    EXPECT_EQ(findRole(view.accessibleRoot(), QAccessible::Graphic), nullptr);
    QAccessibleInterface* text = findRole(view.accessibleRoot(), QAccessible::EditableText);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(QAccessible::Value), tooLong);
}

} // namespace
} // namespace widgets
