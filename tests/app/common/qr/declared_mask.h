#pragma once

#include "app/common/qr/qr_format_information.h"
#include "app/common/qr/qr_mask.h"
#include "app/common/qr/qr_matrix.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace qr_test {

// The mask a finished symbol declares, found by matching its first format copy.
inline int declaredMask(const qr::QrMatrix& matrix)
{
    const auto places = qr::detail::qrFormatPlaces(matrix.size);
    std::uint32_t word = 0;
    for (int i = 0; i < qr::detail::kFormatBits; ++i) {
        if (matrix.isDark(places[i].row, places[i].column))
            word |= 1U << i;
    }
    for (int mask = 0; mask < qr::detail::kMaskCount; ++mask) {
        if (qr::detail::qrFormatWord(mask) == word)
            return mask;
    }
    ADD_FAILURE() << "no format word matches " << word;
    return -1;
}

} // namespace qr_test
