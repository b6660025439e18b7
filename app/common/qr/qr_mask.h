#pragma once

#include "app/common/qr/qr_matrix.h"

namespace qr::detail {

inline constexpr int kMaskCount = 8;

// Whether mask `mask` (0..7) inverts the module at (row, column).
[[nodiscard]] bool qrMaskInverts(int mask, int row, int column);

// A copy of `placed` with every data module (kUnset in functionPatterns) that the mask covers
// toggled between light and dark.
[[nodiscard]] QrMatrix applyQrMask(const QrMatrix& placed, const QrMatrix& functionPatterns,
                                   int mask);

} // namespace qr::detail
