#pragma once

#include <cassert>
#include <cstdint>
#include <vector>

namespace qr {

// Module values. kUnset only appears while a symbol is being built: it marks the modules that
// data will fill.
inline constexpr std::uint8_t kUnset = 0;
inline constexpr std::uint8_t kLight = 1;
inline constexpr std::uint8_t kDark = 2;

struct QrPosition {
    int row = 0;
    int column = 0;

    bool operator==(const QrPosition&) const = default;
};

// A square grid of modules, row-major, one byte per module. A finished symbol holds only
// kLight and kDark.
struct QrMatrix {
    int size = 0;
    std::vector<std::uint8_t> modules;

    [[nodiscard]] static QrMatrix filled(int size, std::uint8_t value)
    {
        return {size, std::vector<std::uint8_t>(static_cast<std::size_t>(size * size), value)};
    }

    [[nodiscard]] std::uint8_t at(int row, int column) const { return modules[index(row, column)]; }
    [[nodiscard]] bool isDark(int row, int column) const { return at(row, column) == kDark; }
    void set(int row, int column, std::uint8_t value) { modules[index(row, column)] = value; }

    bool operator==(const QrMatrix&) const = default;

private:
    [[nodiscard]] std::size_t index(int row, int column) const
    {
        assert(row >= 0 && row < size && column >= 0 && column < size);
        return static_cast<std::size_t>(row * size + column);
    }
};

} // namespace qr
