/*
 * Converts an image to 8-bit gray and collects the texts of the valid QR codes that ZXing reads
 * from it.
 */
#include "app/presentation/qr_code_scanner.h"

// Has to precede the ZXing include, whose headers read it to make text() return a UTF-8
// std::string.
#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

namespace presentation {

std::vector<std::string> scanQrCodes(const QImage& image)
{
    if (image.isNull())
        return {};
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    // The view borrows gray's pixels, so gray must outlive the read. Rows are padded to four
    // bytes: a width of 10 has a stride of 12.
    const ZXing::ImageView view(gray.constBits(), gray.width(), gray.height(),
                                ZXing::ImageFormat::Lum, static_cast<int>(gray.bytesPerLine()));
    const auto hints = ZXing::DecodeHints().setFormats(ZXing::BarcodeFormat::QRCode);
    std::vector<std::string> texts;
    for (const ZXing::Result& result : ZXing::ReadBarcodes(view, hints)) {
        if (result.isValid())
            texts.push_back(result.text());
    }
    return texts;
}

} // namespace presentation
