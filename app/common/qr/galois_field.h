#pragma once

#include <cstdint>

namespace qr::detail {

// GF(256) of the QR standard, built on x^8 + x^4 + x^3 + x^2 + 1.
class GaloisField final {
public:
    // α^power; the power is taken modulo 255.
    [[nodiscard]] static std::uint8_t exp(int power);

    // The product of two field elements; any zero factor gives 0.
    [[nodiscard]] static std::uint8_t multiply(std::uint8_t a, std::uint8_t b);
};

} // namespace qr::detail
