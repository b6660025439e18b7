#pragma once

#include <QPointF>
#include <QSizeF>

namespace toolkit {

class Canvas;
class Listenable;

// Paints into a box of a given size. A painter that animates names a listenable whose
// notifications repaint it without rebuilding anything; the listenable must outlive every box
// that uses the painter.
class CustomPainter {
public:
    explicit CustomPainter(Listenable* repaint = nullptr) : m_repaint(repaint) {}
    virtual ~CustomPainter() = default;

    virtual void paint(Canvas& canvas, QSizeF size) const = 0;
    // Whether this painter draws differently from the old one, which may be of another type.
    [[nodiscard]] virtual bool shouldRepaint(const CustomPainter& old) const = 0;
    // Whether a position inside the box hits what the painter drew.
    [[nodiscard]] virtual bool hitTest(QPointF) const { return true; }

    [[nodiscard]] Listenable* repaint() const { return m_repaint; }

private:
    Listenable* m_repaint;
};

} // namespace toolkit
