/*
 * Scores a symbol by adding four independent measures, each of which reads the whole matrix and
 * changes nothing. Fixed patterns are scored along with the data, but they look the same under
 * every mask, so what separates candidates is the data and how it meets those patterns. Only
 * comparisons between scores of the same symbol matter to the encoder.
 */
#include "app/common/qr/qr_penalty.h"

#include "app/common/qr/qr_matrix.h"

#include <array>
#include <cmath>

namespace qr {

namespace {

constexpr int kCrowdedNeighbours = 5;
constexpr double kBlockPenalty = 3;
constexpr double kFinderRunPenalty = 40;
// Dark, light, dark, dark, dark, light, dark: the 1:1:3:1:1 ratio of a finder.
constexpr std::array<bool, 7> kFinderRun{true, false, true, true, true, false, true};

// Compares each module with its up to eight neighbours. Corner modules have 3 neighbours and edge
// modules 5, so neither can pass the threshold.
double crowdedNeighbourhoods(const QrMatrix& matrix)
{
    const int n = matrix.size;
    double penalty = 0;
    for (int row = 0; row < n; ++row) {
        for (int column = 0; column < n; ++column) {
            const std::uint8_t value = matrix.at(row, column);
            int same = 0;
            for (int dr = -1; dr <= 1; ++dr) {
                for (int dc = -1; dc <= 1; ++dc) {
                    const int r = row + dr;
                    const int c = column + dc;
                    if ((dr != 0 || dc != 0) && r >= 0 && r < n && c >= 0 && c < n &&
                        matrix.at(r, c) == value)
                        ++same;
                }
            }
            // Six, seven or eight equal neighbours cost 4, 5 or 6.
            if (same > kCrowdedNeighbours)
                penalty += same - 2;
        }
    }
    return penalty;
}

// Blocks may overlap: a 3 × 3 area of one colour contains four of them and costs 12.
double sameColourBlocks(const QrMatrix& matrix)
{
    double penalty = 0;
    for (int row = 0; row + 1 < matrix.size; ++row) {
        for (int column = 0; column + 1 < matrix.size; ++column) {
            const std::uint8_t value = matrix.at(row, column);
            if (matrix.at(row, column + 1) == value && matrix.at(row + 1, column) == value &&
                matrix.at(row + 1, column + 1) == value)
                penalty += kBlockPenalty;
        }
    }
    return penalty;
}

// Whether the seven modules from (row, column) onwards in the given direction read as a finder.
bool startsFinderRun(const QrMatrix& matrix, int row, int column, int rowStep, int columnStep)
{
    for (std::size_t k = 0; k < kFinderRun.size(); ++k) {
        const int offset = static_cast<int>(k);
        if (matrix.isDark(row + offset * rowStep, column + offset * columnStep) != kFinderRun[k])
            return false;
    }
    return true;
}

// Checks rows, then columns, without asking for a light margin around a run. A real finder matches
// in its three middle rows and three middle columns, so the three finders add 18 × 40 = 720 to
// every candidate alike.
double finderLikeRuns(const QrMatrix& matrix)
{
    // The last start at which seven modules still fit: 14 for size 21. Going further would index
    // outside the matrix.
    const int last = matrix.size - static_cast<int>(kFinderRun.size());
    double penalty = 0;
    for (int row = 0; row < matrix.size; ++row) {
        for (int column = 0; column <= last; ++column) {
            if (startsFinderRun(matrix, row, column, 0, 1))
                penalty += kFinderRunPenalty;
        }
    }
    for (int row = 0; row <= last; ++row) {
        for (int column = 0; column < matrix.size; ++column) {
            if (startsFinderRun(matrix, row, column, 1, 0))
                penalty += kFinderRunPenalty;
        }
    }
    return penalty;
}

double darkImbalance(const QrMatrix& matrix)
{
    double dark = 0;
    for (const std::uint8_t module : matrix.modules)
        dark += module == kDark ? 1 : 0;
    const double modules = static_cast<double>(matrix.size) * matrix.size;
    // Costs 2 points per percentage point away from half dark, without rounding: 60% dark gives 10
    // / 5 * 10 = 20, and so does 40%.
    return std::abs(100 * dark / modules - 50) / 5 * 10;
}

} // namespace

double qrPenalty(const QrMatrix& matrix)
{
    return crowdedNeighbourhoods(matrix) + sameColourBlocks(matrix) + finderLikeRuns(matrix) +
           darkImbalance(matrix);
}

} // namespace qr
