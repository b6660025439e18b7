#pragma once

#include <vector>

namespace qr {

struct QrMatrix;

// Light modules around the symbol on every side, so that readers find its edge.
inline constexpr int kQrQuietZone = 4;

// A unit square in module units whose top-left corner is (x, y), quiet zone included.
struct QrSquare {
    int x = 0;
    int y = 0;

    bool operator==(const QrSquare&) const = default;
};

// One square per dark module, row by row: what a painter fills, scaled by its module size, on
// a light canvas of size + 2 × kQrQuietZone modules.
[[nodiscard]] std::vector<QrSquare> qrDarkSquares(const QrMatrix& matrix);

} // namespace qr
