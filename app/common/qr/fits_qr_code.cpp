#include "app/common/qr/fits_qr_code.h"

#include "app/common/qr/qr_version.h"

namespace qr {

// encodeQrMatrix gives a symbol exactly when a version holds the text, so the answer needs no
// encoding.
bool fitsQrCode(std::string_view text)
{
    return qrVersionFor(text.size(), qrEciFor(text)).has_value();
}

} // namespace qr
