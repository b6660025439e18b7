#pragma once

#include "toolkit/painting/color_matrix.h"

#include <QBrush>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QTransform>

#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace toolkit {

// Recorded painting commands that can be replayed any number of times into any painter, at any
// transform and device pixel ratio. Recording keeps values, never references, so a list stays
// valid after its recorder is gone; tests inspect the commands directly.
class DisplayList final {
public:
    struct Save {};
    // Like Save, but what is drawn until the matching Restore is drawn into a transparent group
    // over `bounds` (in the current coordinates) and composited at `opacity` when it closes, so
    // that overlapping strokes inside do not darken and clear blending erases only the group.
    // Before that the group passes through the colour matrix, then through a Gaussian blur of
    // `blurSigma` logical units whose edges repeat the group's edge pixels.
    struct SaveLayer {
        QRectF bounds;
        double opacity = 1.0;
        std::optional<ColorMatrix> colorMatrix;
        double blurSigma = 0.0;
    };
    struct Restore {};
    struct Transform {
        QTransform matrix;
    };
    struct ClipPath {
        QPainterPath path;
    };
    struct FillPath {
        QPainterPath path; // its fill rule (winding or even-odd) applies
        QBrush brush;
        QPainter::CompositionMode blend = QPainter::CompositionMode_SourceOver;
    };
    struct StrokePath {
        QPainterPath path;
        QPen pen;
    };
    // How an image's pixels are sampled where it is drawn at another scale: as the painter it is
    // replayed into is set up, or as the drawing needs whatever the painter does (a blurred
    // backdrop scaled up must stay smooth, a copy of pixels must stay exact).
    enum class Sampling { Painter, Nearest, Bilinear };
    // The `source` rectangle of the image (in image pixels; all of it when null) drawn into
    // `target`, its colours passed through the matrix, at an opacity and in a blend mode.
    struct DrawImage {
        QRectF target;
        QImage image;
        QRectF source;
        std::optional<ColorMatrix> colorMatrix;
        double opacity = 1.0;
        QPainter::CompositionMode blend = QPainter::CompositionMode_SourceOver;
        Sampling sampling = Sampling::Painter;
    };
    // A shape's shadow: the path filled with the colour and blurred with the Gaussian sigma, in
    // device pixels at replay so that it stays smooth at any scale.
    struct DrawShadow {
        QPainterPath path;
        QColor color;
        double sigma = 0.0;
        // Where the opaque fill drawn next hides the shadow wholly, in the list's coordinates:
        // the shadow is left out there. Empty when nothing hides it.
        QRectF hidden;
    };
    // Shaped glyphs, placed relative to the origin, in one colour.
    struct DrawGlyphRun {
        QPointF origin;
        QGlyphRun glyphs;
        QColor color;
    };
    // Another list replayed in place. It is shared, not copied, so that whoever drew it can tell
    // later whether the same list was drawn again. A `repeated` picture is one drawn again and
    // again (an icon) that composes as one group: whatever it draws outside its own layers is
    // source-over, so drawing its pixels at once looks as replaying it does, and replay may keep
    // its pixels (PictureRasterCache).
    struct DrawPicture {
        std::shared_ptr<const DisplayList> picture;
        bool repeated = false;
    };
    using Command = std::variant<Save, SaveLayer, Restore, Transform, ClipPath, FillPath,
                                 StrokePath, DrawImage, DrawShadow, DrawGlyphRun, DrawPicture>;

    void append(Command command);
    [[nodiscard]] const std::vector<Command>& commands() const { return m_commands; }
    [[nodiscard]] bool isEmpty() const { return m_commands.empty(); }

    // The rectangle, in the list's own coordinates, outside which replaying it changes no pixel:
    // what it draws under its transforms, cut by its clips and groups. Null when it draws nothing.
    [[nodiscard]] QRectF bounds() const;
    // Whether replaying it blurs a group, itself or in a picture it draws.
    [[nodiscard]] bool blursGroups() const;

    // Draws what reaches the painter's clip and device: commands and pictures drawn wholly
    // outside them are passed over unrasterised, as they would change no pixel.
    void replay(QPainter& painter) const;

    // How many shadows this thread has blurred: one kept from an earlier replay is drawn again
    // without a blur (counted by benchmarks and tests).
    [[nodiscard]] static long long shadowsBlurred();

private:
    // Replays commands from `begin` up to the Restore that closes the level it starts at (or the
    // end); returns the index after that Restore. `reach` is the device rectangle outside which
    // nothing can be drawn, absent where it is not known.
    std::size_t replayLevel(QPainter& painter, std::size_t begin,
                            std::optional<QRectF> reach) const;
    void replayWithin(QPainter& painter, const std::optional<QRectF>& reach) const;
    // The index after the Restore that closes the level starting at `begin`.
    [[nodiscard]] std::size_t skipLevel(std::size_t begin) const;

    std::vector<Command> m_commands;
    // Computed on first use: lists are replayed and tested far more often than they change.
    mutable std::optional<QRectF> m_bounds;
    mutable std::optional<bool> m_blursGroups;
};

} // namespace toolkit
