/*
 * Finds where a picture stored with its repeated lines cut out lies, and draws it back at full
 * size. piecesOf splits each axis into at most three pieces, and drawSlicedImage pairs every row
 * piece with every column piece. Pairs stretched on neither axis are copied as parts of the image;
 * the others are filled as rectangles of one colour. Both ways subtract the hole from what they
 * draw, so the painter's clip is left alone.
 */
#include "toolkit/painting/sliced_image.h"

#include "toolkit/painting/same_thread_blending.h"

#include <algorithm>
#include <vector>

namespace toolkit {
namespace {

// One axis of the drawing: a piece of the copy, drawn one to one or, one line long, stretched.
struct Piece {
    int from;   // in the copy
    int length; // in the copy
    int at;     // in device pixels
    int extent; // in device pixels
    bool stretched;
};

std::vector<Piece> piecesOf(int length, ImageCut cut, int origin)
{
    // Lines repeated at or past the copy's end lie after everything it holds, so nothing moves.
    if (cut.removed <= 0 || cut.at >= length)
        return {Piece{0, length, origin, length, false}};
    // A cut before the copy's first line (one of the clear lines a copy leaves out) moves it all.
    if (cut.at < 0)
        return {Piece{0, length, origin + cut.removed, length, false}};
    std::vector<Piece> pieces{Piece{0, cut.at, origin, cut.at, false},
                              Piece{cut.at, 1, origin + cut.at, cut.removed + 1, true},
                              Piece{cut.at + 1, length - cut.at - 1,
                                    origin + cut.at + 1 + cut.removed, length - cut.at - 1, false}};
    // A cut at the first or last line leaves an empty piece beside it, whose first pixel would be
    // read from outside the copy.
    std::erase_if(pieces, [](const Piece& piece) { return piece.length <= 0; });
    return pieces;
}

QColor colorOf(QRgb premultiplied)
{
    // QColor holds unpremultiplied channels, so without this a translucent pixel would have its
    // alpha applied twice.
    return QColor::fromRgba(qUnpremultiply(premultiplied));
}

} // namespace

QRect slicedImageRect(QPoint origin, QSize size, ImageCut across, ImageCut down)
{
    // Takes the same cases as piecesOf and must change with it, or the rectangle no longer matches
    // what is drawn.
    const auto extent = [](int length, ImageCut cut, int at) {
        if (cut.removed <= 0 || cut.at >= length)
            return std::pair{at, length};
        if (cut.at < 0)
            return std::pair{at + cut.removed, length};
        return std::pair{at, length + cut.removed};
    };
    const auto [left, width] = extent(size.width(), across, origin.x());
    const auto [top, height] = extent(size.height(), down, origin.y());
    return {left, top, width, height};
}

void drawSlicedImage(QPainter& painter, QPoint origin, const QImage& pixels, ImageCut across,
                     ImageCut down, const QRegion& hole)
{
    // Reads 32 bits a pixel, so the copy must be in such a format, premultiplied as colorOf
    // expects.
    const auto pixelAt = [&pixels](int x, int y) {
        return reinterpret_cast<const QRgb*>(pixels.constScanLine(y))[x];
    };
    const auto fillRun = [&](const QRect& rect, QRgb pixel) {
        if (qAlpha(pixel) == 0)
            return;
        if (hole.isEmpty() || !hole.intersects(rect)) {
            fillRectInBands(painter, rect, colorOf(pixel));
            return;
        }
        for (const QRect& part : QRegion(rect) - hole)
            fillRectInBands(painter, part, colorOf(pixel));
    };
    const auto copy = [&](QPoint at, const QRect& source) {
        const QRect placed(at, source.size());
        if (hole.isEmpty() || !hole.intersects(placed)) {
            drawImageInBands(painter, at, pixels, source);
            return;
        }
        // The shift turns device pixels back into the copy's: with source x 5 placed at 125, a
        // part starting at 127 reads from 7.
        for (const QRect& part : QRegion(placed) - hole)
            drawImageInBands(painter, part.topLeft(), pixels,
                             part.translated(source.topLeft() - at));
    };
    for (const Piece& row : piecesOf(pixels.height(), down, origin.y())) {
        for (const Piece& column : piecesOf(pixels.width(), across, origin.x())) {
            if (!column.stretched && !row.stretched) {
                copy(QPoint(column.at, row.at),
                     QRect(column.from, row.from, column.length, row.length));
            } else if (column.stretched && row.stretched) {
                // Where both cuts cross, one pixel of the copy covers the whole block.
                fillRun(QRect(column.at, row.at, column.extent, row.extent),
                        pixelAt(column.from, row.from));
            } else {
                // A stretched column (or row): runs of equal pixels along it, each one rectangle.
                const int length = column.stretched ? row.length : column.length;
                const auto pixelOf = [&](int k) {
                    return column.stretched ? pixelAt(column.from, row.from + k)
                                            : pixelAt(column.from + k, row.from);
                };
                int runStart = 0;
                QRgb runPixel = pixelOf(0);
                for (int k = 1; k <= length; ++k) {
                    // One step past the end, the inverted pixel is sure to differ, so the last run
                    // is drawn by the same code as the others.
                    const QRgb pixel = k < length ? pixelOf(k) : ~runPixel;
                    if (pixel == runPixel)
                        continue;
                    fillRun(column.stretched
                                ? QRect(column.at, row.at + runStart, column.extent, k - runStart)
                                : QRect(column.at + runStart, row.at, k - runStart, row.extent),
                            runPixel);
                    runStart = k;
                    runPixel = pixel;
                }
            }
        }
    }
}

} // namespace toolkit
