#pragma once

#include <QBrush>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QTransform>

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
    struct SaveLayer {
        QRectF bounds;
        double opacity = 1.0;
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
    struct DrawImage {
        QRectF target;
        QImage image;
    };
    // A shape's shadow: the path filled with the colour and blurred with the Gaussian sigma, in
    // device pixels at replay so that it stays smooth at any scale.
    struct DrawShadow {
        QPainterPath path;
        QColor color;
        double sigma = 0.0;
    };
    // Shaped glyphs, placed relative to the origin, in one colour.
    struct DrawGlyphRun {
        QPointF origin;
        QGlyphRun glyphs;
        QColor color;
    };
    using Command = std::variant<Save, SaveLayer, Restore, Transform, ClipPath, FillPath,
                                 StrokePath, DrawImage, DrawShadow, DrawGlyphRun>;

    void append(Command command) { m_commands.push_back(std::move(command)); }
    [[nodiscard]] const std::vector<Command>& commands() const { return m_commands; }
    [[nodiscard]] bool isEmpty() const { return m_commands.empty(); }

    void replay(QPainter& painter) const;

private:
    // Replays commands from `begin` up to the Restore that closes the level it starts at (or the
    // end); returns the index after that Restore.
    std::size_t replayLevel(QPainter& painter, std::size_t begin) const;
    // The index after the Restore that closes the level starting at `begin`.
    [[nodiscard]] std::size_t skipLevel(std::size_t begin) const;

    std::vector<Command> m_commands;
};

} // namespace toolkit
