#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace qr::detail {

// Reed-Solomon error correction over GF(256) with the generator of the QR standard.
class ReedSolomon final {
public:
    // Prepares the generator polynomial for `degree` error-correction codewords.
    explicit ReedSolomon(int degree);

    // The error-correction codewords of one block: the remainder of data · x^degree divided by
    // the generator.
    [[nodiscard]] std::vector<std::uint8_t> remainder(std::span<const std::uint8_t> data) const;

    // The product of (x − α^k) for k = 0 .. degree − 1, highest degree first; the leading
    // coefficient is 1.
    [[nodiscard]] const std::vector<std::uint8_t>& generator() const { return m_generator; }

private:
    std::vector<std::uint8_t> m_generator;
};

} // namespace qr::detail
