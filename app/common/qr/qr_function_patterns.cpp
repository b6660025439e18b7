/*
 * Draws the fixed parts of a symbol and derives from them the path that data follows. kUnset is
 * the link between the two: whatever is still unset after drawing is a data module, both for
 * qrDataModuleOrder and for the masking step. Areas whose content is not known yet must therefore
 * be given a value here, or codeword bits would land in them.
 */
#include "app/common/qr/qr_function_patterns.h"

#include "app/common/qr/qr_format_information.h"
#include "app/common/qr/qr_version.h"

#include <algorithm>
#include <cstdlib>
#include <span>

namespace qr::detail {

namespace {

constexpr int kTimingLine = 6;

// Lets drawFinder skip the parts of a separator that fall off the symbol's edge.
bool inside(const QrMatrix& matrix, int row, int column)
{
    return row >= 0 && row < matrix.size && column >= 0 && column < matrix.size;
}

// A 7 × 7 finder at (top, left) together with its light one-module separator.
void drawFinder(QrMatrix& matrix, int top, int left)
{
    for (int r = -1; r <= 7; ++r) {
        for (int c = -1; c <= 7; ++c) {
            if (!inside(matrix, top + r, left + c))
                continue;
            const bool onRing = (r >= 0 && r <= 6 && (c == 0 || c == 6)) ||
                                (c >= 0 && c <= 6 && (r == 0 || r == 6));
            const bool inCore = r >= 2 && r <= 4 && c >= 2 && c <= 4;
            matrix.set(top + r, left + c, onRing || inCore ? kDark : kLight);
        }
    }
}

// Colours by ring distance from the centre: 0 dark, 1 light, 2 dark. There is no bounds check, so
// the centre must lie at least two modules from every edge.
void drawAlignment(QrMatrix& matrix, int centreRow, int centreColumn)
{
    for (int r = -2; r <= 2; ++r) {
        for (int c = -2; c <= 2; ++c) {
            const bool dark = std::max(std::abs(r), std::abs(c)) != 1;
            matrix.set(centreRow + r, centreColumn + c, dark ? kDark : kLight);
        }
    }
}

void drawTiming(QrMatrix& matrix)
{
    // Runs between the finder separators, from 8 to size - 9: modules 8 to 12 in version 1.
    for (int k = 8; k <= matrix.size - 9; ++k) {
        const std::uint8_t value = k % 2 == 0 ? kDark : kLight;
        // Keeps alignment patterns that straddle the timing line as they were drawn.
        if (matrix.at(k, kTimingLine) == kUnset)
            matrix.set(k, kTimingLine, value);
        if (matrix.at(kTimingLine, k) == kUnset)
            matrix.set(kTimingLine, k, value);
    }
}

void reserve(QrMatrix& matrix, std::span<const QrPosition> places)
{
    for (const QrPosition& place : places)
        matrix.set(place.row, place.column, kLight);
}

} // namespace

QrMatrix qrFunctionPatterns(int version)
{
    const int size = qrModuleCount(version);
    QrMatrix matrix = QrMatrix::filled(size, kUnset);
    drawFinder(matrix, 0, 0);
    drawFinder(matrix, size - 7, 0);
    drawFinder(matrix, 0, size - 7);
    // Centres that fall on a finder are skipped: the finder is already there.
    const std::span<const int> centres = qrAlignmentCentres(version);
    for (const int row : centres) {
        for (const int column : centres) {
            if (matrix.at(row, column) == kUnset)
                drawAlignment(matrix, row, column);
        }
    }
    // Must follow the alignment patterns: timing modules drawn first would occupy centres such as
    // (6, 22) in version 7, and those patterns would be skipped as if a finder were there.
    drawTiming(matrix);
    reserve(matrix, qrFormatPlaces(size));
    const QrPosition darkModule = qrDarkModule(size);
    matrix.set(darkModule.row, darkModule.column, kLight);
    if (version >= kFirstVersionWithVersionInformation)
        reserve(matrix, qrVersionPlaces(size));
    return matrix;
}

std::vector<QrPosition> qrDataModuleOrder(const QrMatrix& functionPatterns)
{
    const int size = functionPatterns.size;
    std::vector<QrPosition> order;
    order.reserve(static_cast<std::size_t>(size * size));
    bool upwards = true;
    for (int right = size - 1; right >= 1; right -= 2) {
        // Moving one column left keeps the remaining pairs whole: version 1 visits 20, 18, ... 8,
        // then 5, 3, 1, the last pair being columns 1 and 0.
        if (right == kTimingLine)
            right = kTimingLine - 1;
        for (int step = 0; step < size; ++step) {
            const int row = upwards ? size - 1 - step : step;
            // The right module of a pair comes before the left one in both directions.
            for (const int column : {right, right - 1}) {
                if (functionPatterns.at(row, column) == kUnset)
                    order.push_back({row, column});
            }
        }
        upwards = !upwards;
    }
    return order;
}

} // namespace qr::detail
