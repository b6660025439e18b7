#pragma once

#include "app/common/qr/qr_matrix.h"

#include <vector>

namespace qr::detail {

// The modules of a version that carry no data: finders with their separators, alignment and
// timing patterns, and the format and version areas reserved as light. Every other module is
// kUnset, ready for data.
[[nodiscard]] QrMatrix qrFunctionPatterns(int version);

// The data modules of a function-pattern matrix in the order codeword bits fill them: column
// pairs from the right edge, alternately upwards and downwards, skipping the vertical timing
// column.
[[nodiscard]] std::vector<QrPosition> qrDataModuleOrder(const QrMatrix& functionPatterns);

} // namespace qr::detail
