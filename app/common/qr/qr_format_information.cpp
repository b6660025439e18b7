/*
 * Builds the two protected words that tell a reader the mask and the version, and knows where
 * their bits sit. The place functions serve two users: the function patterns reserve these modules
 * before data is placed, and writeQrFormatInformation fills them once the mask is chosen. Both
 * must use the same places, or data would be overwritten.
 */
#include "app/common/qr/qr_format_information.h"

#include <bit>
#include <cassert>

namespace qr::detail {

namespace {

constexpr std::uint32_t kFormatGenerator = 0x537;
constexpr std::uint32_t kFormatMask = 0x5412;
constexpr std::uint32_t kVersionGenerator = 0x1F25;

// The remainder of `data` shifted past the generator's degree, divided by the generator over
// GF(2).
std::uint32_t bchRemainder(std::uint32_t data, std::uint32_t generator)
{
    const auto width = [](std::uint32_t value) { return static_cast<int>(std::bit_width(value)); };
    const int generatorWidth = width(generator);
    // Makes room for the check bits: 10 for the 11-bit format generator, 12 for the 13-bit version
    // generator.
    std::uint32_t remainder = data << (generatorWidth - 1);
    // Each step cancels the top set bit, so the width shrinks until it is below the generator's.
    // For mask 1, 0x400 ^ 0x537 = 0x137 ends the loop; zero data never enters it.
    while (width(remainder) >= generatorWidth)
        remainder ^= generator << (width(remainder) - generatorWidth);
    return remainder;
}

} // namespace

std::uint32_t qrFormatWord(int mask)
{
    assert(mask >= 0 && mask < 8);
    const auto data = static_cast<std::uint32_t>(mask);
    // Mask 1 gives (0x400 | 0x137) ^ 0x5412 = 0x5125.
    return ((data << 10) | bchRemainder(data, kFormatGenerator)) ^ kFormatMask;
}

std::uint32_t qrVersionWord(int version)
{
    const auto data = static_cast<std::uint32_t>(version);
    // Version 7 gives 0x7000 | 0xC94 = 0x7C94.
    return (data << 12) | bchRemainder(data, kVersionGenerator);
}

std::array<QrPosition, 2 * kFormatBits> qrFormatPlaces(int size)
{
    std::array<QrPosition, 2 * kFormatBits> places;
    for (int i = 0; i < kFormatBits; ++i) {
        // Around the top-left finder: down column 8 skipping the timing row, then left along
        // row 8 skipping the timing column.
        if (i <= 5)
            places[i] = {i, 8};
        else if (i <= 7)
            places[i] = {i + 1, 8};
        else if (i == 8)
            places[i] = {8, 7};
        else
            places[i] = {8, 14 - i};
        // Under the top-right finder, then beside the bottom-left one.
        places[kFormatBits + i] =
            i <= 7 ? QrPosition{8, size - 1 - i} : QrPosition{size - 15 + i, 8};
    }
    return places;
}

std::array<QrPosition, 2 * kVersionBits> qrVersionPlaces(int size)
{
    std::array<QrPosition, 2 * kVersionBits> places;
    for (int i = 0; i < kVersionBits; ++i) {
        // For version 7 (size 45), bit 4 goes to row 1, column 35, and its twin to row 35, column
        // 1.
        places[i] = {i / 3, size - 11 + i % 3};
        places[kVersionBits + i] = {size - 11 + i % 3, i / 3};
    }
    return places;
}

void writeQrFormatInformation(QrMatrix& matrix, int version, int mask)
{
    const std::uint32_t format = qrFormatWord(mask);
    const auto formatPlaces = qrFormatPlaces(matrix.size);
    for (std::size_t i = 0; i < formatPlaces.size(); ++i) {
        // The modulo restarts at bit 0 for the second copy, so both copies carry the same word.
        const bool dark = (format >> (i % kFormatBits)) & 1U;
        matrix.set(formatPlaces[i].row, formatPlaces[i].column, dark ? kDark : kLight);
    }
    const QrPosition darkModule = qrDarkModule(matrix.size);
    // Placement and masking left this module light, so it has to be set here whatever the mask.
    matrix.set(darkModule.row, darkModule.column, kDark);
    if (version < kFirstVersionWithVersionInformation)
        return;
    const std::uint32_t versionWord = qrVersionWord(version);
    const auto versionPlaces = qrVersionPlaces(matrix.size);
    for (std::size_t i = 0; i < versionPlaces.size(); ++i) {
        const bool dark = (versionWord >> (i % kVersionBits)) & 1U;
        matrix.set(versionPlaces[i].row, versionPlaces[i].column, dark ? kDark : kLight);
    }
}

} // namespace qr::detail
