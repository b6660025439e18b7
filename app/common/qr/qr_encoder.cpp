/*
 * Runs the whole path from text to finished symbol. The text's bytes decide the ECI header and the
 * version, which fixes the size of everything after it; codewords are then placed into the modules
 * that the function patterns leave unset. Eight masked copies of that one placement are scored,
 * and the format information is written last because it records the winning mask.
 */
#include "app/common/qr/qr_encoder.h"

#include "app/common/qr/qr_codewords.h"
#include "app/common/qr/qr_format_information.h"
#include "app/common/qr/qr_function_patterns.h"
#include "app/common/qr/qr_mask.h"
#include "app/common/qr/qr_penalty.h"
#include "app/common/qr/qr_version.h"

#include <utility>

namespace qr {

namespace {

// Needs the function patterns still holding kUnset, since those modules define the path. Version 2
// has 359 such modules for 44 × 8 = 352 bits, so 7 are remainder bits, which the mask later
// toggles like data.
QrMatrix placeCodewords(const QrMatrix& functionPatterns, std::span<const std::uint8_t> codewords)
{
    QrMatrix placed = functionPatterns;
    const std::size_t bitCount = 8 * codewords.size();
    std::size_t bit = 0;
    // Modules past the last codeword bit are the remainder bits; they stay light.
    for (const QrPosition& place : detail::qrDataModuleOrder(functionPatterns)) {
        // Bits leave each codeword from the most significant down: bit 10 is codeword 1 shifted
        // right by 5.
        const bool dark = bit < bitCount && ((codewords[bit / 8] >> (7 - bit % 8)) & 1U);
        placed.set(place.row, place.column, dark ? kDark : kLight);
        ++bit;
    }
    return placed;
}

} // namespace

std::optional<QrMatrix> encodeQrMatrix(std::string_view text)
{
    const Eci eci = qrEciFor(text);
    const std::optional<int> version = qrVersionFor(text.size(), eci);
    if (!version)
        return std::nullopt;

    const auto data = detail::qrDataCodewords(text, *version, eci);
    const auto codewords = detail::qrInterleavedCodewords(data, *version);
    const QrMatrix functionPatterns = detail::qrFunctionPatterns(*version);
    const QrMatrix placed = placeCodewords(functionPatterns, codewords);

    // Scored with the format and version areas and the dark module still light.
    QrMatrix best = detail::applyQrMask(placed, functionPatterns, 0);
    double bestPenalty = qrPenalty(best);
    int bestMask = 0;
    for (int mask = 1; mask < detail::kMaskCount; ++mask) {
        QrMatrix candidate = detail::applyQrMask(placed, functionPatterns, mask);
        const double penalty = qrPenalty(candidate);
        if (penalty < bestPenalty) {
            best = std::move(candidate);
            bestPenalty = penalty;
            bestMask = mask;
        }
    }
    detail::writeQrFormatInformation(best, *version, bestMask);
    return best;
}

} // namespace qr
