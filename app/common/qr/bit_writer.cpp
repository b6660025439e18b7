#include "app/common/qr/bit_writer.h"

#include <cassert>

namespace qr::detail {

BitWriter::BitWriter(std::size_t capacityBytes) : m_bytes(capacityBytes, 0) {}

void BitWriter::write(std::uint32_t value, int bitCount)
{
    assert(bitCount >= 0 && bitCount <= 32);
    assert(m_bitCount + static_cast<std::size_t>(bitCount) <= capacityBits());
    for (int bit = bitCount - 1; bit >= 0; --bit) {
        if ((value >> bit) & 1U)
            m_bytes[m_bitCount / 8] |= static_cast<std::uint8_t>(0x80U >> (m_bitCount % 8));
        ++m_bitCount;
    }
}

} // namespace qr::detail
