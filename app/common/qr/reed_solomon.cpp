/*
 * Computes error-correction bytes by polynomial division over GF(256). The constructor builds the
 * generator once, highest power first, and remainder divides by it without changing it, so one
 * object serves many blocks.
 */
#include "app/common/qr/reed_solomon.h"

#include "app/common/qr/galois_field.h"

#include <cassert>

namespace qr::detail {

ReedSolomon::ReedSolomon(int degree) : m_generator{1}
{
    assert(degree > 0 && degree < 255);
    // Multiplies by (x + α^k) in turn: subtraction is addition in GF(256).
    for (int k = 0; k < degree; ++k) {
        const std::uint8_t root = GaloisField::exp(k);
        m_generator.push_back(0);
        // Runs downwards so that each step reads its neighbour before it changes. Degree 2 goes
        // {1}, {1, 1}, {1, 3, 2}.
        for (std::size_t i = m_generator.size() - 1; i > 0; --i)
            m_generator[i] ^= GaloisField::multiply(m_generator[i - 1], root);
    }
}

std::vector<std::uint8_t> ReedSolomon::remainder(std::span<const std::uint8_t> data) const
{
    const std::size_t degree = m_generator.size() - 1;
    std::vector<std::uint8_t> work(data.begin(), data.end());
    work.resize(data.size() + degree, 0);
    for (std::size_t i = 0; i < data.size(); ++i) {
        const std::uint8_t factor = work[i];
        if (factor == 0)
            continue;
        // The generator's leading 1 clears work[i], leaving the remainder in the last degree
        // bytes.
        for (std::size_t k = 0; k <= degree; ++k)
            work[i + k] ^= GaloisField::multiply(m_generator[k], factor);
    }
    return {work.end() - static_cast<std::ptrdiff_t>(degree), work.end()};
}

} // namespace qr::detail
