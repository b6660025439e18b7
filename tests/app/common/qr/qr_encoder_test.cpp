#include "app/common/qr/qr_encoder.h"

#include "app/common/qr/fits_qr_code.h"
#include "app/common/qr/qr_codewords.h"
#include "app/common/qr/qr_dark_squares.h"
#include "app/common/qr/qr_format_information.h"
#include "app/common/qr/qr_function_patterns.h"
#include "app/common/qr/qr_mask.h"
#include "app/common/qr/qr_penalty.h"
#include "app/common/qr/qr_version.h"
#include "app/common/qr/reed_solomon.h"
#include "tests/app/common/qr/declared_mask.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using qr::QrMatrix;
using qr_test::declaredMask;

// The first `count` bits of the codeword stream, read back from a finished symbol.
std::string leadingBits(const QrMatrix& matrix, int version, std::size_t count)
{
    const QrMatrix functionPatterns = qr::detail::qrFunctionPatterns(version);
    const auto order = qr::detail::qrDataModuleOrder(functionPatterns);
    const int mask = declaredMask(matrix);
    std::string bits;
    for (std::size_t k = 0; k < count; ++k) {
        const auto [row, column] = order[k];
        const bool dark =
            matrix.isDark(row, column) != qr::detail::qrMaskInverts(mask, row, column);
        bits += dark ? '1' : '0';
    }
    return bits;
}

QrMatrix filledWith(bool (*dark)(int row, int column))
{
    QrMatrix matrix = QrMatrix::filled(21, qr::kLight);
    for (int row = 0; row < 21; ++row) {
        for (int column = 0; column < 21; ++column)
            matrix.set(row, column, dark(row, column) ? qr::kDark : qr::kLight);
    }
    return matrix;
}

// Remainder bits of ISO/IEC 18004 by version: the data modules that no codeword fills.
int remainderBits(int version)
{
    if (version == 1 || (version >= 7 && version <= 13) || version >= 35)
        return 0;
    if (version <= 6)
        return 7;
    return version >= 21 && version <= 27 ? 4 : 3;
}

} // namespace

TEST(QrVersion, CapacitiesAndCountFieldFollowTheStandard)
{
    EXPECT_EQ(qr::qrDataCapacity(1), 16);
    EXPECT_EQ(qr::qrDataCapacity(40), 2334);
    EXPECT_EQ(qr::qrCountBits(9), 8);
    EXPECT_EQ(qr::qrCountBits(10), 16);
    for (int version = qr::kMinVersion; version <= qr::kMaxVersion; ++version)
        EXPECT_EQ(qr::qrModuleCount(version), 4 * version + 17);
}

// The block table, the alignment centres and the function patterns are three separate
// transcriptions of the standard; each version's codewords must exactly fill its data modules.
TEST(QrVersion, BlockTableFillsTheDataModulesOfEveryVersion)
{
    for (int version = qr::kMinVersion; version <= qr::kMaxVersion; ++version) {
        SCOPED_TRACE(version);
        int totalCodewords = 0;
        int correctionPerBlock = -1;
        for (const qr::QrBlockGroup& group : qr::qrBlockGroups(version)) {
            if (group.blocks == 0)
                continue;
            totalCodewords += group.blocks * group.totalCodewords;
            const int correction = group.totalCodewords - group.dataCodewords;
            EXPECT_TRUE(correctionPerBlock == -1 || correctionPerBlock == correction);
            correctionPerBlock = correction;
        }
        const auto dataModules =
            qr::detail::qrDataModuleOrder(qr::detail::qrFunctionPatterns(version)).size();
        EXPECT_EQ(dataModules,
                  static_cast<std::size_t>(8 * totalCodewords + remainderBits(version)));
    }
}

TEST(QrVersion, PicksTheSmallestVersionAtTheEdgeSizes)
{
    struct Case {
        const char* name;
        std::size_t bytes;
        qr::Eci eci;
        std::optional<int> version;
    };
    const Case cases[] = {
        {"empty", 0, qr::Eci::No, 1},
        {"14 bytes fill version 1", 14, qr::Eci::No, 1},
        {"15 bytes need version 2", 15, qr::Eci::No, 2},
        {"13 bytes with ECI fill version 1", 13, qr::Eci::Yes, 1},
        {"14 bytes with ECI need version 2", 14, qr::Eci::Yes, 2},
        {"180 bytes fill version 9", 180, qr::Eci::No, 9},
        {"181 bytes need version 10 and its longer count", 181, qr::Eci::No, 10},
        {"2,331 bytes fill version 40", 2331, qr::Eci::No, 40},
        {"2,332 bytes do not fit", 2332, qr::Eci::No, std::nullopt},
        {"2,330 bytes with ECI fill version 40", 2330, qr::Eci::Yes, 40},
        {"2,331 bytes with ECI do not fit", 2331, qr::Eci::Yes, std::nullopt},
        {"a size that would overflow the bit count", SIZE_MAX / 4, qr::Eci::No, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(qr::qrVersionFor(c.bytes, c.eci), c.version);
    }
}

TEST(QrVersion, OnlyTextOutsideAsciiCarriesTheEciHeader)
{
    EXPECT_EQ(qr::qrEciFor(""), qr::Eci::No);
    EXPECT_EQ(qr::qrEciFor("https://pay.example.com/?a=1&b=~"), qr::Eci::No);
    EXPECT_EQ(qr::qrEciFor("caf\xC3\xA9"), qr::Eci::Yes);
    EXPECT_EQ(qr::qrEciFor("\xE2\x82\xAC"), qr::Eci::Yes);
}

TEST(QrCodewords, EmptyTextIsAByteSegmentOfCountZeroThenPadding)
{
    const std::vector<std::uint8_t> expected{0x40, 0x00, 236, 17, 236, 17, 236, 17,
                                             236,  17,   236, 17, 236, 17, 236, 17};
    EXPECT_EQ(qr::detail::qrDataCodewords("", 1, qr::Eci::No), expected);
}

TEST(QrCodewords, NonAsciiTextStartsWithTheUtf8EciSegment)
{
    // 0111 00011010 | 0100 00000010 | 11000011 10101001 | 0000 terminator.
    const std::vector<std::uint8_t> expected{0x71, 0xA4, 0x02, 0xC3, 0xA9, 0x00, 236, 17,
                                             236,  17,   236,  17,   236,  17,   236, 17};
    EXPECT_EQ(qr::detail::qrDataCodewords("\xC3\xA9", 1, qr::Eci::Yes), expected);
}

TEST(QrCodewords, SixteenBitCountFromVersion10)
{
    const auto codewords = qr::detail::qrDataCodewords(std::string(200, 'a'), 10, qr::Eci::No);
    // 0100, then 200 as 0000 0000 1100 1000, then the first 'a'.
    EXPECT_EQ(codewords[0], 0x40);
    EXPECT_EQ(codewords[1], 0x0C);
    EXPECT_EQ(codewords[2], 0x86);
}

TEST(QrCodewords, TerminatorIsLeftOutWhenFewerThanFourBitsRemain)
{
    // 4 + 8 + 14 × 8 = 124 of 128 bits: the terminator just fits, with no pad byte.
    const auto full = qr::detail::qrDataCodewords(std::string(14, 'a'), 1, qr::Eci::No);
    EXPECT_EQ(full.size(), 16U);
    EXPECT_EQ(full.back(), 0x10);
}

TEST(ReedSolomon, MatchesTheWorkedExampleOfTheStandard)
{
    // "01234567" at version 1-M: its data codewords and their error correction.
    const std::vector<std::uint8_t> data{0x10, 0x20, 0x0C, 0x56, 0x61, 0x80, 0xEC, 0x11,
                                         0xEC, 0x11, 0xEC, 0x11, 0xEC, 0x11, 0xEC, 0x11};
    const std::vector<std::uint8_t> correction{0xA5, 0x24, 0xD4, 0xC1, 0xED,
                                               0x36, 0xC7, 0x87, 0x2C, 0x55};
    EXPECT_EQ(qr::detail::ReedSolomon(10).remainder(data), correction);
}

TEST(QrFormatInformation, WordsMatchTheStandardTables)
{
    const std::uint32_t formatWords[] = {0x5412, 0x5125, 0x5E7C, 0x5B4B,
                                         0x45F9, 0x40CE, 0x4F97, 0x4AA0};
    for (int mask = 0; mask < 8; ++mask)
        EXPECT_EQ(qr::detail::qrFormatWord(mask), formatWords[mask]) << "mask " << mask;
    EXPECT_EQ(qr::detail::qrVersionWord(7), 0x07C94U);
    EXPECT_EQ(qr::detail::qrVersionWord(40), 0x28C69U);
}

TEST(QrEncoder, SymbolStructureFollowsTheStandard)
{
    for (int version = qr::kMinVersion; version <= qr::kMaxVersion; ++version) {
        SCOPED_TRACE(version);
        // The most bytes the version holds, so that the version is the one chosen.
        const std::size_t bytes = static_cast<std::size_t>(qr::qrDataCapacity(version)) -
                                  (qr::qrCountBits(version) + 4 + 7) / 8;
        const auto matrix = qr::encodeQrMatrix(std::string(bytes, 'q'));
        ASSERT_TRUE(matrix);
        EXPECT_EQ(matrix->size, 4 * version + 17);
        EXPECT_TRUE(matrix->isDark(matrix->size - 8, 8));
        EXPECT_TRUE(std::all_of(matrix->modules.begin(), matrix->modules.end(),
                                [](std::uint8_t m) { return m == qr::kLight || m == qr::kDark; }));

        const std::uint32_t format = qr::detail::qrFormatWord(declaredMask(*matrix));
        const auto formatPlaces = qr::detail::qrFormatPlaces(matrix->size);
        for (std::size_t i = 0; i < formatPlaces.size(); ++i) {
            EXPECT_EQ(matrix->isDark(formatPlaces[i].row, formatPlaces[i].column),
                      ((format >> (i % 15)) & 1U) != 0);
        }
        // Version information sits in areas that hold data below version 7.
        if (version < 7)
            continue;
        const std::uint32_t versionWord = qr::detail::qrVersionWord(version);
        const auto versionPlaces = qr::detail::qrVersionPlaces(matrix->size);
        for (std::size_t i = 0; i < versionPlaces.size(); ++i) {
            EXPECT_EQ(matrix->isDark(versionPlaces[i].row, versionPlaces[i].column),
                      ((versionWord >> (i % 18)) & 1U) != 0);
        }
    }
}

TEST(QrEncoder, EmptyTextGivesVersion1WithAnEmptyByteSegment)
{
    const auto matrix = qr::encodeQrMatrix("");
    ASSERT_TRUE(matrix);
    EXPECT_EQ(matrix->size, 21);
    // Byte mode 0100, count 00000000, terminator 0000, then the first pad byte 236.
    EXPECT_EQ(leadingBits(*matrix, 1, 24), "010000000000000011101100");
}

TEST(QrEncoder, ChoosesTheLowestPenaltyAndTheLowerMaskOnATie)
{
    struct Case {
        const char* text;
        int lowerMask;
        int higherMask;
    };
    // Version 1 texts whose lowest penalty is shared by two masks.
    const Case cases[] = {{"tie 1217", 4, 7}, {"tie 3553", 0, 7}};
    const QrMatrix functionPatterns = qr::detail::qrFunctionPatterns(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto matrix = qr::encodeQrMatrix(c.text);
        ASSERT_TRUE(matrix);
        const int chosen = declaredMask(*matrix);
        // The candidates as they were scored: unmasked data under each mask, format areas and
        // the dark module light.
        const QrMatrix placed = qr::detail::applyQrMask(*matrix, functionPatterns, chosen);
        std::vector<double> penalties;
        for (int mask = 0; mask < qr::detail::kMaskCount; ++mask) {
            QrMatrix candidate = qr::detail::applyQrMask(placed, functionPatterns, mask);
            for (const qr::QrPosition& place : qr::detail::qrFormatPlaces(21))
                candidate.set(place.row, place.column, qr::kLight);
            candidate.set(13, 8, qr::kLight);
            penalties.push_back(qr::qrPenalty(candidate));
        }
        const double lowest = *std::min_element(penalties.begin(), penalties.end());
        EXPECT_EQ(penalties[c.lowerMask], lowest);
        EXPECT_EQ(penalties[c.higherMask], lowest);
        EXPECT_EQ(chosen, c.lowerMask);
    }
}

TEST(QrEncoder, SameTextGivesTheSameSymbol)
{
    const std::string text = "https://pay.example.com/order/8812?amount=19.90&currency=EUR";
    EXPECT_EQ(qr::encodeQrMatrix(text), qr::encodeQrMatrix(text));
}

TEST(QrEncoder, TextTooLongForVersion40GivesNoSymbol)
{
    EXPECT_TRUE(qr::encodeQrMatrix(std::string(2331, 'x')));
    EXPECT_FALSE(qr::encodeQrMatrix(std::string(2332, 'x')));
    EXPECT_FALSE(qr::encodeQrMatrix(std::string(2329, 'x') + "\xC3\xA9"));
}

TEST(FitsQrCode, AgreesWithTheEncoderAtTheEdges)
{
    const std::string texts[] = {"",
                                 "https://example.com/s/abc",
                                 std::string(2331, 'x'),
                                 std::string(2332, 'x'),
                                 std::string(2328, 'x') + "\xC3\xA9",
                                 std::string(2329, 'x') + "\xC3\xA9"};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.size());
        EXPECT_EQ(qr::fitsQrCode(text), qr::encodeQrMatrix(text).has_value());
    }
    EXPECT_TRUE(qr::fitsQrCode(std::string(2331, 'x')));
    EXPECT_FALSE(qr::fitsQrCode(std::string(2332, 'x')));
}

TEST(QrPenalty, SumsItsFourRulesOnHandMadeSymbols)
{
    struct Case {
        const char* name;
        bool (*dark)(int row, int column);
        double expected;
    };
    // Rule 4 never vanishes on 441 modules: it adds 2 × |100 × dark − 22,050| / 441.
    const Case cases[] = {
        {"all light: crowded interior, every 2 x 2 block, no dark at all",
         [](int, int) { return false; }, 361 * 6 + 400 * 3 + 100},
        {"checkerboard: balance only", [](int r, int c) { return (r + c) % 2 == 0; },
         2.0 * 50 / 441},
        {"two-wide stripes: 2 x 2 blocks only", [](int, int c) { return (c / 2) % 2 == 0; },
         200 * 3 + 2.0 * 1050 / 441},
        // Each light module the run turns dark also completes a run across it: 1 + 4 runs.
        {"checkerboard with one finder-like run in row 10",
         [](int r, int c) {
             if (r == 10 && c >= 7 && c <= 13)
                 return c != 8 && c != 12;
             return (r + c) % 2 == 0;
         },
         4 + 5 * 40 + 2.0 * 250 / 441},
        {"the same run down column 10",
         [](int r, int c) {
             if (c == 10 && r >= 7 && r <= 13)
                 return r != 8 && r != 12;
             return (r + c) % 2 == 0;
         },
         4 + 5 * 40 + 2.0 * 250 / 441},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(qr::qrPenalty(filledWith(c.dark)), c.expected, 1e-9);
    }
}

TEST(QrDarkSquares, OneUnitSquarePerDarkModuleInsideTheQuietZone)
{
    const auto matrix = qr::encodeQrMatrix("squares");
    ASSERT_TRUE(matrix);
    const auto squares = qr::qrDarkSquares(*matrix);
    EXPECT_EQ(squares.size(), static_cast<std::size_t>(std::count(
                                  matrix->modules.begin(), matrix->modules.end(), qr::kDark)));
    for (const qr::QrSquare& square : squares) {
        EXPECT_TRUE(square.x >= 4 && square.x < 25 && square.y >= 4 && square.y < 25);
        EXPECT_TRUE(matrix->isDark(square.y - 4, square.x - 4));
    }
    // The top-left finder's corner is the first square.
    EXPECT_EQ(squares.front(), (qr::QrSquare{4, 4}));
}
