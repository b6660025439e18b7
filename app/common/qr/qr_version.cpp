/*
 * Holds the size tables for versions 1 to 40 and answers questions about them. Block groups are
 * the base figure: capacity is summed from them, and the version search compares that capacity
 * with the bits a segment needs. The search and the code that writes the segment must agree on
 * header sizes, since the writer is handed the chosen version and does not search again. The
 * tables are indexed by version - 1, and lookups return views into them rather than copies.
 */
#include "app/common/qr/qr_version.h"

#include <algorithm>
#include <cassert>

namespace qr {

namespace {

using VersionBlocks = std::array<QrBlockGroup, 2>;

// Level-M error correction of ISO/IEC 18004, by version: blocks, total and data codewords per
// block of each group.
constexpr std::array<VersionBlocks, kMaxVersion> kBlocks{{
    {{{1, 26, 16}, {0, 0, 0}}},     // 1
    {{{1, 44, 28}, {0, 0, 0}}},     // 2
    {{{1, 70, 44}, {0, 0, 0}}},     // 3
    {{{2, 50, 32}, {0, 0, 0}}},     // 4
    {{{2, 67, 43}, {0, 0, 0}}},     // 5
    {{{4, 43, 27}, {0, 0, 0}}},     // 6
    {{{4, 49, 31}, {0, 0, 0}}},     // 7
    {{{2, 60, 38}, {2, 61, 39}}},   // 8
    {{{3, 58, 36}, {2, 59, 37}}},   // 9
    {{{4, 69, 43}, {1, 70, 44}}},   // 10
    {{{1, 80, 50}, {4, 81, 51}}},   // 11
    {{{6, 58, 36}, {2, 59, 37}}},   // 12
    {{{8, 59, 37}, {1, 60, 38}}},   // 13
    {{{4, 64, 40}, {5, 65, 41}}},   // 14
    {{{5, 65, 41}, {5, 66, 42}}},   // 15
    {{{7, 73, 45}, {3, 74, 46}}},   // 16
    {{{10, 74, 46}, {1, 75, 47}}},  // 17
    {{{9, 69, 43}, {4, 70, 44}}},   // 18
    {{{3, 70, 44}, {11, 71, 45}}},  // 19
    {{{3, 67, 41}, {13, 68, 42}}},  // 20
    {{{17, 68, 42}, {0, 0, 0}}},    // 21
    {{{17, 74, 46}, {0, 0, 0}}},    // 22
    {{{4, 75, 47}, {14, 76, 48}}},  // 23
    {{{6, 73, 45}, {14, 74, 46}}},  // 24
    {{{8, 75, 47}, {13, 76, 48}}},  // 25
    {{{19, 74, 46}, {4, 75, 47}}},  // 26
    {{{22, 73, 45}, {3, 74, 46}}},  // 27
    {{{3, 73, 45}, {23, 74, 46}}},  // 28
    {{{21, 73, 45}, {7, 74, 46}}},  // 29
    {{{19, 75, 47}, {10, 76, 48}}}, // 30
    {{{2, 74, 46}, {29, 75, 47}}},  // 31
    {{{10, 74, 46}, {23, 75, 47}}}, // 32
    {{{14, 74, 46}, {21, 75, 47}}}, // 33
    {{{14, 74, 46}, {23, 75, 47}}}, // 34
    {{{12, 75, 47}, {26, 76, 48}}}, // 35
    {{{6, 75, 47}, {34, 76, 48}}},  // 36
    {{{29, 74, 46}, {14, 75, 47}}}, // 37
    {{{13, 74, 46}, {32, 75, 47}}}, // 38
    {{{40, 75, 47}, {7, 76, 48}}},  // 39
    {{{18, 75, 47}, {31, 76, 48}}}, // 40
}};

// The count says how many of the seven slots are in use. The unused ones are zero and must not be
// read as coordinates.
struct AlignmentCentres {
    int count = 0;
    std::array<int, 7> centres{};
};

// Alignment pattern centre coordinates of ISO/IEC 18004, by version.
constexpr std::array<AlignmentCentres, kMaxVersion> kAlignment{{
    {0, {}},                             // 1
    {2, {6, 18}},                        // 2
    {2, {6, 22}},                        // 3
    {2, {6, 26}},                        // 4
    {2, {6, 30}},                        // 5
    {2, {6, 34}},                        // 6
    {3, {6, 22, 38}},                    // 7
    {3, {6, 24, 42}},                    // 8
    {3, {6, 26, 46}},                    // 9
    {3, {6, 28, 50}},                    // 10
    {3, {6, 30, 54}},                    // 11
    {3, {6, 32, 58}},                    // 12
    {3, {6, 34, 62}},                    // 13
    {4, {6, 26, 46, 66}},                // 14
    {4, {6, 26, 48, 70}},                // 15
    {4, {6, 26, 50, 74}},                // 16
    {4, {6, 30, 54, 78}},                // 17
    {4, {6, 30, 56, 82}},                // 18
    {4, {6, 30, 58, 86}},                // 19
    {4, {6, 34, 62, 90}},                // 20
    {5, {6, 28, 50, 72, 94}},            // 21
    {5, {6, 26, 50, 74, 98}},            // 22
    {5, {6, 30, 54, 78, 102}},           // 23
    {5, {6, 28, 54, 80, 106}},           // 24
    {5, {6, 32, 58, 84, 110}},           // 25
    {5, {6, 30, 58, 86, 114}},           // 26
    {5, {6, 34, 62, 90, 118}},           // 27
    {6, {6, 26, 50, 74, 98, 122}},       // 28
    {6, {6, 30, 54, 78, 102, 126}},      // 29
    {6, {6, 26, 52, 78, 104, 130}},      // 30
    {6, {6, 30, 56, 82, 108, 134}},      // 31
    {6, {6, 34, 60, 86, 112, 138}},      // 32
    {6, {6, 30, 58, 86, 114, 142}},      // 33
    {6, {6, 34, 62, 90, 118, 146}},      // 34
    {7, {6, 30, 54, 78, 102, 126, 150}}, // 35
    {7, {6, 24, 50, 76, 102, 128, 154}}, // 36
    {7, {6, 28, 54, 80, 106, 132, 158}}, // 37
    {7, {6, 32, 58, 84, 110, 136, 162}}, // 38
    {7, {6, 26, 54, 82, 110, 138, 166}}, // 39
    {7, {6, 30, 58, 86, 114, 142, 170}}, // 40
}};

constexpr int kModeBits = 4;
// The ECI mode (4), its designator (8) and the byte mode that follows (4), matching what
// qrDataCodewords writes before the count.
constexpr int kEciHeaderBits = 16;

} // namespace

// The version must be within 1 to 40; the assert is the only check. The reference stays valid for
// the whole program because the table is static.
const std::array<QrBlockGroup, 2>& qrBlockGroups(int version)
{
    assert(version >= kMinVersion && version <= kMaxVersion);
    return kBlocks[static_cast<std::size_t>(version - 1)];
}

// An absent group adds 0 × 0. Version 8 gives 2 × 38 + 2 × 39 = 154.
int qrDataCapacity(int version)
{
    int capacity = 0;
    for (const QrBlockGroup& group : qrBlockGroups(version))
        capacity += group.blocks * group.dataCodewords;
    return capacity;
}

std::span<const int> qrAlignmentCentres(int version)
{
    assert(version >= kMinVersion && version <= kMaxVersion);
    const AlignmentCentres& entry = kAlignment[static_cast<std::size_t>(version - 1)];
    // Covers just the used slots, so version 1 yields an empty span and loops over it do nothing.
    return {entry.centres.data(), static_cast<std::size_t>(entry.count)};
}

Eci qrEciFor(std::string_view text)
{
    const bool ascii = std::all_of(text.begin(), text.end(), [](char byte) {
        // Where char is signed, a byte such as 0xC3 is negative and would pass as ASCII without
        // the cast. Empty text counts as ASCII.
        return static_cast<unsigned char>(byte) < 0x80;
    });
    return ascii ? Eci::No : Eci::Yes;
}

std::optional<int> qrVersionFor(std::size_t byteCount, Eci eci)
{
    // Beyond the largest capacity, and before 8 × byteCount could overflow.
    if (byteCount > static_cast<std::size_t>(qrDataCapacity(kMaxVersion)))
        return std::nullopt;
    const std::size_t headerBits = eci == Eci::Yes ? kEciHeaderBits : kModeBits;
    for (int version = kMinVersion; version <= kMaxVersion; ++version) {
        // Capacity is counted in codewords, the segment in bits.
        const std::size_t capacityBits = 8 * static_cast<std::size_t>(qrDataCapacity(version));
        // The count width is looked up per version because it grows at version 10. Without ECI, 14
        // bytes need 112 + 4 + 8 = 124 of version 1's 128 bits, while 15 need 132 and move to
        // version 2. The terminator is not counted, as it is dropped when there is no room.
        if (8 * byteCount + headerBits + qrCountBits(version) <= capacityBits)
            return version;
    }
    // Reached when the bytes alone would fit version 40 but not with their header: 2,332 bytes
    // need 18,656 + 20 bits of 18,672.
    return std::nullopt;
}

} // namespace qr
