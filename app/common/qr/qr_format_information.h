#pragma once

#include "app/common/qr/qr_matrix.h"

#include <array>
#include <cstdint>

namespace qr::detail {

inline constexpr int kFormatBits = 15;
inline constexpr int kVersionBits = 18;
inline constexpr int kFirstVersionWithVersionInformation = 7;

// The 15-bit format word for a mask at level M (level bits 00), BCH-protected and masked with
// 0x5412: mask 0 gives 0x5412 itself.
[[nodiscard]] std::uint32_t qrFormatWord(int mask);

// The 18-bit version word: the version in the top 6 bits over its BCH remainder.
[[nodiscard]] std::uint32_t qrVersionWord(int version);

// Where each format bit goes, least significant first: entries 0..14 are the copy around the
// top-left finder, entries 15..29 the copy split between the other two.
[[nodiscard]] std::array<QrPosition, 2 * kFormatBits> qrFormatPlaces(int size);

// Where each version bit goes, least significant first: entries 0..17 are the 6 × 3 block left
// of the top-right finder, entries 18..35 its transpose above the bottom-left finder.
[[nodiscard]] std::array<QrPosition, 2 * kVersionBits> qrVersionPlaces(int size);

// The dark module beside the bottom-left finder that every symbol carries.
[[nodiscard]] constexpr QrPosition qrDarkModule(int size)
{
    return {size - 8, 8};
}

// Writes the format word of the mask, the dark module and, from version 7, the version word.
void writeQrFormatInformation(QrMatrix& matrix, int version, int mask);

} // namespace qr::detail
