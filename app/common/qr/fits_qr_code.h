#pragma once

#include <string_view>

namespace qr {

// Whether encodeQrMatrix gives a symbol for the UTF-8 text: the dialogs show a code only then.
[[nodiscard]] bool fitsQrCode(std::string_view text);

} // namespace qr
