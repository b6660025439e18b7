#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace qr {

inline constexpr int kMinVersion = 1;
inline constexpr int kMaxVersion = 40;

// Whether the byte segment is preceded by the ECI header that declares UTF-8.
enum class Eci { No, Yes };

// One group of error-correction blocks that share their sizes.
struct QrBlockGroup {
    int blocks = 0;
    int totalCodewords = 0;
    int dataCodewords = 0;
};

// The level-M blocks of a version: one or two groups, in placement order; an absent second
// group has 0 blocks.
[[nodiscard]] const std::array<QrBlockGroup, 2>& qrBlockGroups(int version);

// Data codewords a version holds at level M: 16 for version 1, 2,334 for version 40.
[[nodiscard]] int qrDataCapacity(int version);

// Modules on one side of the symbol.
[[nodiscard]] constexpr int qrModuleCount(int version)
{
    return 4 * version + 17;
}

// Bits of the byte-count field: 8 up to version 9, 16 from version 10.
[[nodiscard]] constexpr int qrCountBits(int version)
{
    return version <= 9 ? 8 : 16;
}

// The row and column coordinates of the alignment pattern centres; none for version 1.
[[nodiscard]] std::span<const int> qrAlignmentCentres(int version);

// Whether UTF-8 text needs the ECI header: any byte outside ASCII. Latin-1 characters need it
// too, because their UTF-8 bytes would otherwise be read as ISO-8859-1.
[[nodiscard]] Eci qrEciFor(std::string_view text);

// The smallest version whose level-M capacity holds one byte segment of byteCount bytes, or
// nothing when even version 40 is too small.
[[nodiscard]] std::optional<int> qrVersionFor(std::size_t byteCount, Eci eci);

} // namespace qr
