#include "toolkit/painting/shadow_image.h"

#include "toolkit/painting/gaussian_blur.h"
#include "toolkit/painting/shown_bounds.h"
#include "toolkit/painting/straight_stretches.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace toolkit {
namespace {

// A blur at least this wide in the pixels it is worked in: covering a worked pixel and returning
// from it bilinearly then add a fiftieth of its variance at most, which the worked blur leaves
// out, and the kernel's shape stays within a few levels of a blur worked at the device's scale.
constexpr double kNarrowestWorkedSigma = 3.5;
// Past this a shadow is as soft as a coarser step makes it, and the steps' rows cost little.
constexpr int kCoarsestStep = 8;

// How many device pixels a side each worked pixel stands for.
int workedStepFor(double sigma)
{
    int step = 1;
    while (step < kCoarsestStep && sigma / (2 * step) >= kNarrowestWorkedSigma)
        step *= 2;
    return step;
}

// The sigma of the blur worked at `step` that, with covering a worked pixel and returning from it
// bilinearly, makes a blur of `sigma` device pixels: each of those widens the blur a little.
double workedSigmaFor(double sigma, int step)
{
    return std::sqrt(std::max(sigma * sigma - step * step / 4.0, 0.0)) / double(step);
}

// The premultiplied colour at every coverage.
std::array<QRgb, 256> colouredCoverage(const QColor& color)
{
    const QRgb premultiplied = qPremultiply(color.rgba());
    std::array<QRgb, 256> table{};
    const auto part = [](int channel, int coverage) { return (channel * coverage + 127) / 255; };
    for (int coverage = 0; coverage < 256; ++coverage)
        table[std::size_t(coverage)] =
            qRgba(part(qRed(premultiplied), coverage), part(qGreen(premultiplied), coverage),
                  part(qBlue(premultiplied), coverage), part(qAlpha(premultiplied), coverage));
    return table;
}

// The least coverage whose colour is not clear.
int faintestShown(const std::array<QRgb, 256>& coloured)
{
    int coverage = 1;
    while (coverage < 255 && coloured[std::size_t(coverage)] == 0)
        ++coverage;
    return coverage;
}

// The pixels of a one-byte image at `least` or above, as a rectangle; empty when there are none.
QRect shownPart(const QImage& coverage, int least)
{
    return shownBounds<std::uint8_t>(coverage,
                                     [least](std::uint8_t level) { return level >= least; });
}

// Lines of a coverage left out of a compact copy of it: after line `kept` come `removed` lines
// equal to it. A blur takes every pixel of a run of equal lines to the same value but for the
// `reach` lines at either end, so a run longer than twice the reach can be blurred as one just
// long enough and the line in its middle repeated afterwards: the pixels come out the same.
struct LeftOut {
    int kept = 0;
    int removed = 0;
};

// The longest run of equal neighbours among `count` lines, as lines left out; `equal(a)` tells
// whether line a equals line a + 1.
template <typename Equal>
LeftOut leftOutOf(int count, int reach, Equal equal)
{
    int bestFirst = 0;
    int bestLength = 0;
    for (int first = 0; first < count;) {
        int last = first;
        while (last + 1 < count && equal(last))
            ++last;
        if (last - first + 1 > bestLength) {
            bestFirst = first;
            bestLength = last - first + 1;
        }
        first = last + 1;
    }
    // Fewer lines than these saved would not pay for the copy.
    constexpr int kWorthLeavingOut = 8;
    const int removed = bestLength - (2 * reach + 1);
    if (removed < kWorthLeavingOut)
        return {};
    return {bestFirst + reach, removed};
}

// Where line `at` of a compact copy comes from in the whole.
int wholeLineOf(int at, const LeftOut& out)
{
    return at <= out.kept ? at : at + out.removed;
}

// Where line `at` of the whole is in a compact copy.
int compactLineOf(int at, const LeftOut& out)
{
    return at <= out.kept ? at : std::max(out.kept, at - out.removed);
}

// The runs of equal columns and rows of a coverage: lines `kept` to `kept + removed`.
struct EqualLines {
    LeftOut columns;
    LeftOut rows;
};

// Whether `line` is one of the equal lines of `run`.
bool within(int line, const LeftOut& run)
{
    return run.removed > 0 && line >= run.kept && line <= run.kept + run.removed;
}

// `coverage` blurred by `sigma`, its runs of equal rows and columns blurred as short ones; the
// runs that stay equal once blurred.
EqualLines blurCoverage(QImage& coverage, double sigma)
{
    const int reach = gaussianBlurReach(sigma);
    const int width = coverage.width();
    const int height = coverage.height();
    std::vector<std::uint8_t> sameAsNext(std::size_t(std::max(width - 1, 0)), 1);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = coverage.constScanLine(y);
        for (int x = 0; x + 1 < width; ++x)
            sameAsNext[std::size_t(x)] &= std::uint8_t(row[x] == row[x + 1]);
    }
    const LeftOut columns =
        leftOutOf(width, reach, [&](int x) { return sameAsNext[std::size_t(x)]; });
    const LeftOut rows = leftOutOf(height, reach, [&](int y) {
        return std::memcmp(coverage.constScanLine(y), coverage.constScanLine(y + 1),
                           std::size_t(width)) == 0;
    });
    if (columns.removed == 0 && rows.removed == 0) {
        gaussianBlur(coverage, sigma);
        return {};
    }
    const int keptLeft = columns.removed ? columns.kept + 1 : width;
    QImage compact(width - columns.removed, height - rows.removed, QImage::Format_Alpha8);
    for (int y = 0; y < compact.height(); ++y) {
        const std::uint8_t* from = coverage.constScanLine(wholeLineOf(y, rows));
        std::uint8_t* to = compact.scanLine(y);
        std::memcpy(to, from, std::size_t(keptLeft));
        std::memcpy(to + keptLeft, from + keptLeft + columns.removed,
                    std::size_t(compact.width() - keptLeft));
    }
    gaussianBlur(compact, sigma);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* from = compact.constScanLine(compactLineOf(y, rows));
        std::uint8_t* to = coverage.scanLine(y);
        std::memcpy(to, from, std::size_t(keptLeft));
        if (columns.removed) {
            std::memset(to + keptLeft, from[columns.kept], std::size_t(columns.removed));
            std::memcpy(to + keptLeft + columns.removed, from + keptLeft,
                        std::size_t(compact.width() - keptLeft));
        }
    }
    return {columns, rows};
}

// Where each device pixel along an axis samples the worked pixels: the two around it and the
// second one's weight, in 256ths.
struct Taps {
    std::vector<int> before;
    std::vector<int> after;
    std::vector<std::uint32_t> weight;
};

// The taps of device pixels `first` to `first + count - 1` over `worked` pixels `step` device
// pixels wide.
Taps tapsFor(int first, int count, int worked, int step)
{
    Taps taps;
    taps.before.resize(std::size_t(count));
    taps.after.resize(std::size_t(count));
    taps.weight.resize(std::size_t(count));
    for (int at = 0; at < count; ++at) {
        const double along = (first + at + 0.5) / step - 0.5;
        const double floor = std::floor(along);
        const int before = std::clamp(int(floor), 0, worked - 1);
        taps.before[std::size_t(at)] = before;
        taps.after[std::size_t(at)] = std::min(before + 1, worked - 1);
        taps.weight[std::size_t(at)] =
            std::uint32_t(std::clamp(int(std::lround((along - floor) * 256)), 0, 256));
    }
    return taps;
}

// One worked row brought to the device's scale, in 256ths of a coverage level.
void widenRow(const std::uint8_t* worked, const Taps& across, std::uint16_t* wide)
{
    const std::size_t count = across.before.size();
    for (std::size_t x = 0; x < count; ++x)
        wide[x] = std::uint16_t(worked[across.before[x]] * (256 - across.weight[x]) +
                                worked[across.after[x]] * across.weight[x]);
}

// The pixels along an axis, `first` to `last`, that take one value each row or column; none
// when `first` is past `last`.
struct EqualRun {
    int first = 0;
    int last = -1;
};

// The device pixels whose two taps both fall in `run` of equal worked lines: each samples the
// same value there.
EqualRun spanWithin(const Taps& taps, const LeftOut& run)
{
    const auto inRun = [&](std::size_t at) {
        return within(taps.before[at], run) && within(taps.after[at], run);
    };
    const std::size_t count = taps.before.size();
    std::size_t at = 0;
    while (at < count && !inRun(at))
        ++at;
    if (at == count)
        return {};
    EqualRun span{int(at), int(at)};
    while (std::size_t(span.last) + 1 < count && inRun(std::size_t(span.last) + 1))
        ++span.last;
    return span;
}

// Copies row `y` of `image` from the first of the equal rows `rows` and returns true where it is
// one of the others; leaves it be and returns false otherwise.
bool repeatedEqualRow(QImage& image, int y, const EqualRun& rows)
{
    if (y <= rows.first || y > rows.last)
        return false;
    std::memcpy(image.scanLine(y), image.constScanLine(rows.first),
                std::size_t(image.width()) * sizeof(QRgb));
    return true;
}

// Sets pixels 0 to `width` - 1 of a row to `pixelAt(x)`, working out the span of equal ones once.
template <typename PixelAt>
void fillRow(QRgb* row, int width, const EqualRun& equal, PixelAt pixelAt)
{
    const int before = equal.first <= equal.last ? equal.first : width;
    for (int x = 0; x < before; ++x)
        row[x] = pixelAt(x);
    if (before == width)
        return;
    std::fill(row + equal.first, row + equal.last + 1, pixelAt(equal.first));
    for (int x = equal.last + 1; x < width; ++x)
        row[x] = pixelAt(x);
}

// The coloured pixels of `shown` (device pixels of the shadow) from coverage worked at `step`,
// whose runs of equal lines are `equal`.
QImage colouredFromWorked(const QImage& coverage, int step, const QRect& shown,
                          const std::array<QRgb, 256>& coloured, const EqualLines& equal)
{
    QImage image(shown.size(), QImage::Format_ARGB32_Premultiplied);
    const int width = shown.width();
    const int height = shown.height();
    const Taps across = tapsFor(shown.left(), width, coverage.width(), step);
    const Taps down = tapsFor(shown.top(), height, coverage.height(), step);
    const EqualRun equalColumns = spanWithin(across, equal.columns);
    const EqualRun equalRows = spanWithin(down, equal.rows);
    std::vector<std::uint16_t> upper(std::size_t(width), 0);
    std::vector<std::uint16_t> lower(std::size_t(width), 0);
    int upperRow = -1;
    int lowerRow = -1;
    for (int y = 0; y < height; ++y) {
        if (repeatedEqualRow(image, y, equalRows))
            continue;
        auto* to = reinterpret_cast<QRgb*>(image.scanLine(y));
        const int top = down.before[std::size_t(y)];
        const int bottom = down.after[std::size_t(y)];
        const std::uint32_t weight = down.weight[std::size_t(y)];
        // Device rows step through the worked ones in order, so each is widened about once.
        if (top != upperRow) {
            if (top == lowerRow) {
                std::swap(upper, lower);
                std::swap(upperRow, lowerRow);
            } else {
                widenRow(coverage.constScanLine(top), across, upper.data());
                upperRow = top;
            }
        }
        if (bottom != lowerRow) {
            widenRow(coverage.constScanLine(bottom), across, lower.data());
            lowerRow = bottom;
        }
        const std::uint16_t* above = upper.data();
        const std::uint16_t* below = lower.data();
        fillRow(to, width, equalColumns, [&](int x) {
            const std::uint32_t blended =
                std::uint32_t(above[x]) * (256 - weight) + std::uint32_t(below[x]) * weight;
            return coloured[(blended + (1u << 15)) >> 16];
        });
    }
    return image;
}

} // namespace

ShadowImage shadowImage(const QPainterPath& path, const QTransform& placed, const QRect& bounds,
                        double sigma, const QColor& color)
{
    const int step = workedStepFor(sigma);
    // A worked pixel past the last whole step holds the rest of the bounds.
    const QSize worked = step == 1 ? bounds.size()
                                   : QSize((bounds.width() + step - 1) / step + 1,
                                           (bounds.height() + step - 1) / step + 1);
    QImage coverage(worked, QImage::Format_Alpha8);
    coverage.fill(0);
    {
        QPainter shape(&coverage);
        shape.setRenderHint(QPainter::Antialiasing);
        shape.scale(1.0 / step, 1.0 / step);
        shape.translate(-bounds.topLeft());
        shape.setTransform(placed, true);
        shape.fillPath(path, Qt::black);
    }
    const EqualLines equal = blurCoverage(coverage, workedSigmaFor(sigma, step));

    const std::array<QRgb, 256> coloured = colouredCoverage(color);
    // A faint shadow's blur fades to nothing well inside the three sigmas it is given, and
    // every frame would blend that margin.
    const QRect lit = shownPart(coverage, faintestShown(coloured));
    if (lit.isEmpty())
        return {};
    if (step == 1) {
        QImage image(lit.size(), QImage::Format_ARGB32_Premultiplied);
        const int width = lit.width();
        const Taps across = tapsFor(lit.left(), width, coverage.width(), 1);
        const Taps down = tapsFor(lit.top(), lit.height(), coverage.height(), 1);
        const EqualRun equalColumns = spanWithin(across, equal.columns);
        const EqualRun equalRows = spanWithin(down, equal.rows);
        for (int y = 0; y < lit.height(); ++y) {
            if (repeatedEqualRow(image, y, equalRows))
                continue;
            auto* to = reinterpret_cast<QRgb*>(image.scanLine(y));
            const std::uint8_t* from = coverage.constScanLine(lit.top() + y) + lit.left();
            fillRow(to, width, equalColumns, [&](int x) { return coloured[from[x]]; });
        }
        return {std::move(image), bounds.topLeft() + lit.topLeft()};
    }
    // A device pixel samples the worked pixels around its centre, so those of the shown ones
    // reach it from a step beyond them.
    const QRect shown = QRect(lit.left() * step - step, lit.top() * step - step,
                              (lit.width() + 2) * step, (lit.height() + 2) * step) &
                        QRect(QPoint(), bounds.size());
    return {colouredFromWorked(coverage, step, shown, coloured, equal),
            bounds.topLeft() + shown.topLeft()};
}

SlicedShadowShape sliceForShadow(const QPainterPath& path, const QTransform& placed, double sigma)
{
    // Shapes with more elements than this are rarely straight enough to gain, and looking costs.
    constexpr int kMostElements = 96;
    // Fewer lines than these taken out do not repay drawing the image in pieces.
    constexpr int kLeastRemoved = 16;
    SlicedShadowShape sliced{path, {}, {}};
    const int count = path.elementCount();
    if (placed.type() > QTransform::TxScale || placed.m11() <= 0 || placed.m22() <= 0 ||
        count < 4 || count > kMostElements)
        return sliced;
    std::vector<QPointF> points(static_cast<std::size_t>(count));
    std::vector<QPainterPath::ElementType> types(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        points[std::size_t(i)] = placed.map(QPointF(element.x, element.y));
        types[std::size_t(i)] = element.type;
    }
    // A worked pixel's blur reaches its neighbours' steps, and a device pixel samples the worked
    // pixels on either side of its centre; a cut of whole steps keeps every worked pixel past it
    // where it was within its step.
    const int step = workedStepFor(sigma);
    const int reach = (gaussianBlurReach(workedSigmaFor(sigma, step)) + 2) * step + 1;
    const auto cutAlong = [&](bool horizontal) -> ImageCut {
        const std::optional<std::pair<int, int>> stretch = widestStretch(
            straightBlockers(points, types, horizontal, 0), 2 * reach + kLeastRemoved);
        if (!stretch)
            return {};
        const int at = stretch->first + reach;
        const int removed = (stretch->second - reach - at) / step * step;
        return removed < kLeastRemoved ? ImageCut{} : ImageCut{at, removed};
    };
    sliced.columns = cutAlong(true);
    sliced.rows = cutAlong(false);
    if (sliced.columns.removed == 0 && sliced.rows.removed == 0)
        return sliced;
    // Points past a cut move back over the lines taken out; none lies among them.
    const auto shifted = [&](int i) {
        const QPointF device = points[std::size_t(i)];
        const QPainterPath::Element element = path.elementAt(i);
        const bool right = sliced.columns.removed > 0 && device.x() > sliced.columns.at + 0.5;
        const bool below = sliced.rows.removed > 0 && device.y() > sliced.rows.at + 0.5;
        return QPointF(element.x - (right ? sliced.columns.removed / placed.m11() : 0.0),
                       element.y - (below ? sliced.rows.removed / placed.m22() : 0.0));
    };
    sliced.path = withPointsAt(path, shifted);
    return sliced;
}

} // namespace toolkit
