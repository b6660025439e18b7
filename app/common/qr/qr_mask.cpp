/*
 * Applies one of the eight mask patterns to the data modules of a placed symbol, leaving function
 * patterns and reserved areas alone. The formulas use zero-based rows and columns.
 */
#include "app/common/qr/qr_mask.h"

#include <cassert>

namespace qr::detail {

bool qrMaskInverts(int mask, int row, int column)
{
    const int i = row;
    const int j = column;
    switch (mask) {
    case 0:
        return (i + j) % 2 == 0;
    case 1:
        return i % 2 == 0;
    case 2:
        return j % 3 == 0;
    case 3:
        return (i + j) % 3 == 0;
    case 4:
        return (i / 2 + j / 3) % 2 == 0;
    case 5:
        // Both remainders must be 0 here, while mask 6 needs just an even sum: at (1, 1) the sum
        // is 1 + 1 = 2, so mask 6 inverts and mask 5 does not.
        return (i * j) % 2 + (i * j) % 3 == 0;
    case 6:
        return ((i * j) % 2 + (i * j) % 3) % 2 == 0;
    case 7:
        return ((i + j) % 2 + (i * j) % 3) % 2 == 0;
    }
    assert(false && "mask out of range");
    return false;
}

QrMatrix applyQrMask(const QrMatrix& placed, const QrMatrix& functionPatterns, int mask)
{
    QrMatrix masked = placed;
    for (int row = 0; row < placed.size; ++row) {
        for (int column = 0; column < placed.size; ++column) {
            // The test reads functionPatterns because placed no longer has kUnset modules to tell
            // data from patterns.
            if (functionPatterns.at(row, column) != kUnset || !qrMaskInverts(mask, row, column))
                continue;
            masked.set(row, column, placed.isDark(row, column) ? kLight : kDark);
        }
    }
    return masked;
}

} // namespace qr::detail
