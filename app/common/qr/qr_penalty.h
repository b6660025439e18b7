#pragma once

namespace qr {

struct QrMatrix;

// The score by which a mask is chosen; lower is better. It is this system's own weighting, not
// the standard's evaluation: crowded neighbourhoods, 2 × 2 blocks, finder-like runs and the
// imbalance of dark and light all add to it. Modules compare by value, so a module still
// kUnset counts as a colour of its own.
[[nodiscard]] double qrPenalty(const QrMatrix& matrix);

} // namespace qr
