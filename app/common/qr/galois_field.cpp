#include "app/common/qr/galois_field.h"

#include <array>

namespace qr::detail {

namespace {

struct Tables {
    std::array<std::uint8_t, 256> exp{};
    std::array<std::uint8_t, 256> log{};
};

// α^8 = α^4 + α^3 + α^2 + 1, so each power from the eighth on is the sum of four earlier ones.
constexpr Tables makeTables()
{
    Tables tables;
    for (int i = 0; i < 8; ++i)
        tables.exp[i] = static_cast<std::uint8_t>(1 << i);
    for (int i = 8; i < 256; ++i)
        tables.exp[i] =
            tables.exp[i - 4] ^ tables.exp[i - 5] ^ tables.exp[i - 6] ^ tables.exp[i - 8];
    for (int i = 0; i < 255; ++i)
        tables.log[tables.exp[i]] = static_cast<std::uint8_t>(i);
    return tables;
}

constexpr Tables kTables = makeTables();

} // namespace

std::uint8_t GaloisField::exp(int power)
{
    return kTables.exp[static_cast<std::size_t>(power % 255)];
}

std::uint8_t GaloisField::multiply(std::uint8_t a, std::uint8_t b)
{
    if (a == 0 || b == 0)
        return 0;
    return kTables.exp[(kTables.log[a] + kTables.log[b]) % 255];
}

} // namespace qr::detail
