/*
 * Scans the matrix row by row and emits a square for each dark module, with column as x and row as
 * y, shifted by the quiet zone.
 */
#include "app/common/qr/qr_dark_squares.h"

#include "app/common/qr/qr_matrix.h"

namespace qr {

std::vector<QrSquare> qrDarkSquares(const QrMatrix& matrix)
{
    std::vector<QrSquare> squares;
    for (int row = 0; row < matrix.size; ++row) {
        for (int column = 0; column < matrix.size; ++column) {
            if (matrix.isDark(row, column))
                squares.push_back({column + kQrQuietZone, row + kQrQuietZone});
        }
    }
    return squares;
}

} // namespace qr
