#pragma once

#include "app/common/qr/qr_version.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace qr::detail {

// The data codewords of a symbol holding `bytes` as one byte segment: the optional ECI header
// for UTF-8, mode and count, the bytes, terminator and padding up to the version's capacity.
// The version must hold the segment (see qrVersionFor).
[[nodiscard]] std::vector<std::uint8_t> qrDataCodewords(std::string_view bytes, int version,
                                                        Eci eci);

// The codewords in placement order: data split into the version's blocks, error correction
// added per block, then both interleaved block by block.
[[nodiscard]] std::vector<std::uint8_t> qrInterleavedCodewords(std::span<const std::uint8_t> data,
                                                               int version);

} // namespace qr::detail
