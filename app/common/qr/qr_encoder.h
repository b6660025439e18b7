#pragma once

#include "app/common/qr/qr_matrix.h"

#include <optional>
#include <string_view>

namespace qr {

// Encodes UTF-8 text as a QR code symbol (ISO/IEC 18004, Model 2): one byte segment at
// error-correction level M in the smallest version that holds it, with the mask of lowest
// qrPenalty (the lower mask number on a tie). Text with any byte outside ASCII is declared
// UTF-8 by an ECI header, since readers otherwise take bytes as ISO-8859-1. Gives nothing when
// the text is too long for version 40.
[[nodiscard]] std::optional<QrMatrix> encodeQrMatrix(std::string_view text);

} // namespace qr
