#pragma once

#include <QImage>

#include <string>
#include <vector>

namespace presentation {

// The texts of every QR code found in the image (no other barcode formats), in the order
// the reader finds them.
[[nodiscard]] std::vector<std::string> scanQrCodes(const QImage& image);

} // namespace presentation
