/*
 * Turns text bytes into the codeword sequence laid out on the symbol, in two stages that run in
 * order with the same version. qrDataCodewords writes a bit stream and fills it to the version's
 * data capacity. qrInterleavedCodewords relies on that exact length when it cuts the data into
 * blocks, computes correction bytes for each and weaves the blocks together.
 */
#include "app/common/qr/qr_codewords.h"

#include "app/common/qr/bit_writer.h"
#include "app/common/qr/reed_solomon.h"

#include <algorithm>
#include <cassert>

namespace qr::detail {

namespace {

constexpr std::uint32_t kEciMode = 0b0111;
constexpr std::uint32_t kUtf8Designator = 26;
constexpr std::uint32_t kByteMode = 0b0100;
constexpr int kTerminatorBits = 4;
constexpr std::array<std::uint8_t, 2> kPadBytes{236, 17};

struct Block {
    // A view into the caller's data, not a copy, so that buffer must outlive the block.
    std::span<const std::uint8_t> data;
    std::vector<std::uint8_t> correction;
};

std::vector<Block> splitIntoBlocks(std::span<const std::uint8_t> data, int version)
{
    std::vector<Block> blocks;
    std::size_t offset = 0;
    for (const QrBlockGroup& group : qrBlockGroups(version)) {
        if (group.blocks == 0)
            continue;
        const ReedSolomon code(group.totalCodewords - group.dataCodewords);
        const auto count = static_cast<std::size_t>(group.dataCodewords);
        for (int i = 0; i < group.blocks; ++i) {
            const auto blockData = data.subspan(offset, count);
            blocks.push_back({blockData, code.remainder(blockData)});
            offset += count;
        }
    }
    assert(offset == data.size());
    return blocks;
}

} // namespace

std::vector<std::uint8_t> qrDataCodewords(std::string_view bytes, int version, Eci eci)
{
    BitWriter writer(static_cast<std::size_t>(qrDataCapacity(version)));
    if (eci == Eci::Yes) {
        writer.write(kEciMode, 4);
        writer.write(kUtf8Designator, 8);
    }
    writer.write(kByteMode, 4);
    writer.write(static_cast<std::uint32_t>(bytes.size()), qrCountBits(version));
    for (const char byte : bytes)
        writer.write(static_cast<std::uint8_t>(byte), 8);
    // With ECI, 13 bytes in version 1 take 12 + 4 + 8 + 104 = 128 bits, its whole capacity, so no
    // terminator is written.
    if (writer.capacityBits() - writer.bitCount() >= kTerminatorBits)
        writer.write(0, kTerminatorBits);
    // The outer % 8 turns a full 8 into 0, so an aligned stream gets no extra zero byte.
    writer.write(0, static_cast<int>((8 - writer.bitCount() % 8) % 8));
    for (std::size_t pad = 0; writer.bitCount() < writer.capacityBits(); ++pad)
        writer.write(kPadBytes[pad % 2], 8);
    return writer.bytes();
}

std::vector<std::uint8_t> qrInterleavedCodewords(std::span<const std::uint8_t> data, int version)
{
    const std::vector<Block> blocks = splitIntoBlocks(data, version);
    std::size_t longestData = 0;
    for (const Block& block : blocks)
        longestData = std::max(longestData, block.data.size());
    // Groups of one version differ in data length but not in correction length: version 8 has 60 -
    // 38 = 22 and 61 - 39 = 22.
    const std::size_t correctionCount = blocks.front().correction.size();

    std::vector<std::uint8_t> result;
    result.reserve(data.size() + blocks.size() * correctionCount);
    for (std::size_t j = 0; j < longestData; ++j) {
        for (const Block& block : blocks) {
            // In version 8, j = 38 is past the end of the two 38-codeword blocks, so just the two
            // longer ones add a codeword.
            if (j < block.data.size())
                result.push_back(block.data[j]);
        }
    }
    for (std::size_t k = 0; k < correctionCount; ++k) {
        for (const Block& block : blocks)
            result.push_back(block.correction[k]);
    }
    return result;
}

} // namespace qr::detail
