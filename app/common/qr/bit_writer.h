#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qr::detail {

// A zero-filled buffer of fixed size written bit by bit, most significant bit first: bit k of
// the stream is bit 7 − k mod 8 of byte k div 8.
class BitWriter final {
public:
    explicit BitWriter(std::size_t capacityBytes);

    // Appends the low `bitCount` bits of value, highest first. The caller keeps within the
    // capacity.
    void write(std::uint32_t value, int bitCount);

    [[nodiscard]] std::size_t bitCount() const { return m_bitCount; }
    [[nodiscard]] std::size_t capacityBits() const { return 8 * m_bytes.size(); }
    [[nodiscard]] const std::vector<std::uint8_t>& bytes() const { return m_bytes; }

private:
    std::vector<std::uint8_t> m_bytes;
    std::size_t m_bitCount = 0;
};

} // namespace qr::detail
