/*
 * Parses SVG path data and reports it to a sink as moves, lines, cubic curves and closes. A
 * tokenizer splits the text on demand, and a reader on top of it tracks the pen, turns relative
 * coordinates into absolute ones and reduces quadratic curves and arcs to cubics. Drawing happens
 * while reading, so on malformed input the sink has already received the commands before the
 * error.
 */
#include "lumiq_ui/icons/path_data.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace lumiq {
namespace {

// Splits the text into command letters, numbers and arc flags.
class Tokens {
public:
    explicit Tokens(QStringView text) : m_text(text) {}

    [[nodiscard]] bool atEnd()
    {
        skipSeparators();
        return m_pos >= m_text.size();
    }

    // The next command letter, if the next token is one.
    [[nodiscard]] std::optional<QChar> command()
    {
        skipSeparators();
        // An e belongs to a number's exponent and is no path command, so it is never taken as a
        // letter here.
        if (m_pos < m_text.size() && m_text[m_pos].isLetter() && m_text[m_pos] != u'e' &&
            m_text[m_pos] != u'E')
            return m_text[m_pos++];
        return std::nullopt;
    }

    // Looks only at the first character and consumes nothing but separators; number() can still
    // fail afterwards, as on a lone minus sign.
    [[nodiscard]] bool nextIsNumber()
    {
        skipSeparators();
        if (m_pos >= m_text.size())
            return false;
        const QChar c = m_text[m_pos];
        return c.isDigit() || c == u'-' || c == u'+' || c == u'.';
    }

    // Takes the longest run that forms a number, so separators are optional: "1.5.5" reads as 1.5
    // and 0.5, "10-5" as 10 and -5. After a failure the position may have moved, and the reader
    // gives up rather than retry.
    [[nodiscard]] std::optional<double> number()
    {
        skipSeparators();
        const qsizetype start = m_pos;
        if (m_pos < m_text.size() && (m_text[m_pos] == u'-' || m_text[m_pos] == u'+'))
            ++m_pos;
        const qsizetype digitsStart = m_pos;
        skipDigits();
        if (m_pos < m_text.size() && m_text[m_pos] == u'.') {
            ++m_pos;
            skipDigits();
        }
        // No digits at all, or a lone dot, is not a number.
        if (m_pos == digitsStart || (m_pos == digitsStart + 1 && m_text[digitsStart] == u'.'))
            return std::nullopt;
        if (m_pos < m_text.size() && (m_text[m_pos] == u'e' || m_text[m_pos] == u'E')) {
            const qsizetype mark = m_pos++;
            if (m_pos < m_text.size() && (m_text[m_pos] == u'-' || m_text[m_pos] == u'+'))
                ++m_pos;
            const qsizetype exponentStart = m_pos;
            skipDigits();
            if (m_pos == exponentStart)
                m_pos = mark;
        }
        bool ok = false;
        const double value = m_text.mid(start, m_pos - start).toDouble(&ok);
        return ok && std::isfinite(value) ? std::optional(value) : std::nullopt;
    }

    // An arc flag is one digit, which may run into the next number ("a1 1 0 01.5.5").
    [[nodiscard]] std::optional<bool> flag()
    {
        skipSeparators();
        if (m_pos < m_text.size() && (m_text[m_pos] == u'0' || m_text[m_pos] == u'1'))
            return m_text[m_pos++] == u'1';
        return std::nullopt;
    }

private:
    void skipSeparators()
    {
        while (m_pos < m_text.size() && (m_text[m_pos].isSpace() || m_text[m_pos] == u','))
            ++m_pos;
    }
    void skipDigits()
    {
        while (m_pos < m_text.size() && m_text[m_pos].isDigit())
            ++m_pos;
    }

    QStringView m_text;
    qsizetype m_pos = 0;
};

struct Arc {
    QPointF radii;
    // In degrees, as written in the data.
    double rotation;
    bool large;
    bool sweep;
};

// The signed angle from u to v, between -π and π, from their cross and dot products; positive is
// clockwise on screen, with y down.
double angleBetween(QPointF u, QPointF v)
{
    return std::atan2(u.x() * v.y() - u.y() * v.x(), u.x() * v.x() + u.y() * v.y());
}

// An elliptical arc from its end points, as cubic curves of at most a quarter turn each.
void arcTo(PathDataSink& sink, QPointF from, QPointF to, const Arc& arc)
{
    double rx = std::abs(arc.radii.x());
    double ry = std::abs(arc.radii.y());
    // Coinciding ends draw nothing. Going on would also make x1 and y1 zero, and with them the
    // denominator below.
    if (from == to)
        return;
    if (rx == 0 || ry == 0) {
        sink.lineTo(to);
        return;
    }
    const double phi = arc.rotation * std::numbers::pi / 180.0;
    const double cosPhi = std::cos(phi);
    const double sinPhi = std::sin(phi);
    // From here the work is done in a frame centred between the end points and turned with the
    // ellipse, where they lie at (x1, y1) and (-x1, -y1).
    const QPointF half = (from - to) / 2.0;
    const double x1 = cosPhi * half.x() + sinPhi * half.y();
    const double y1 = -sinPhi * half.x() + cosPhi * half.y();
    // Radii too small to reach are scaled up until the arc just does.
    const double lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
    if (lambda > 1) {
        rx *= std::sqrt(lambda);
        ry *= std::sqrt(lambda);
    }
    // Finds the centre. From (0, 0) to (10, 10) with radii 10, no rotation, large off and sweep
    // on, x1 and y1 are -5, both terms are 5000 and the coefficient is 1. That gives (cx1, cy1) =
    // (-5, 5) and the centre (0, 10), with a start of -π/2 and a sweep of π/2.
    const double numerator = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
    const double denominator = rx * rx * y1 * y1 + ry * ry * x1 * x1;
    // Two ellipses fit the end points, and the flags choose between their centres through the
    // sign. After the radii were scaled up the numerator is about zero, and rounding could make it
    // negative, hence the floor before the root.
    const double coefficient =
        (arc.large == arc.sweep ? -1.0 : 1.0) * std::sqrt(std::max(0.0, numerator / denominator));
    const double cx1 = coefficient * rx * y1 / ry;
    const double cy1 = -coefficient * ry * x1 / rx;
    const QPointF centre(cosPhi * cx1 - sinPhi * cy1 + (from.x() + to.x()) / 2.0,
                         sinPhi * cx1 + cosPhi * cy1 + (from.y() + to.y()) / 2.0);
    const double start = angleBetween({1, 0}, {(x1 - cx1) / rx, (y1 - cy1) / ry});
    double sweep =
        angleBetween({(x1 - cx1) / rx, (y1 - cy1) / ry}, {(-x1 - cx1) / rx, (-y1 - cy1) / ry});
    // The angle found is the shorter way round; when its sign disagrees with the sweep flag, a
    // full turn is added or taken away to go the other way.
    if (!arc.sweep && sweep > 0)
        sweep -= 2 * std::numbers::pi;
    else if (arc.sweep && sweep < 0)
        sweep += 2 * std::numbers::pi;

    // Maps a point of the unit circle onto the rotated ellipse.
    const auto place = [&](double x, double y) {
        return QPointF(centre.x() + rx * cosPhi * x - ry * sinPhi * y,
                       centre.y() + rx * sinPhi * x + ry * cosPhi * y);
    };
    // The small allowance keeps an exact quarter turn, whose quotient may round to just above 1,
    // from being split in two.
    const int segments =
        std::max(1, int(std::ceil(std::abs(sweep) / (std::numbers::pi / 2) - 1e-9)));
    const double step = sweep / segments;
    // The length of the control handles on the unit circle, about 0.552 for a quarter turn.
    const double handle = 4.0 / 3.0 * std::tan(step / 4.0);
    for (int i = 0; i < segments; ++i) {
        const double a = start + step * i;
        const double b = a + step;
        // The last curve ends on the given point itself, so rounding leaves no gap before the next
        // command.
        const QPointF end = i == segments - 1 ? to : place(std::cos(b), std::sin(b));
        sink.cubicTo(place(std::cos(a) - handle * std::sin(a), std::sin(a) + handle * std::cos(a)),
                     place(std::cos(b) + handle * std::sin(b), std::sin(b) - handle * std::cos(b)),
                     end);
    }
}

// Reads commands and keeps the pen: the current point, where the subpath began and the last
// control point, which smooth curves reflect.
class Reader {
public:
    Reader(QStringView data, PathDataSink& sink) : m_tokens(data), m_sink(sink) {}

    // Returns false at the first thing it can't read; blank data is fine and draws nothing. "M0 0
    // 5 5" moves to (0, 0) and, with the command switched to L, draws a line to (5, 5). Numbers
    // straight after a close are an error, as it takes none.
    bool read()
    {
        std::optional<QChar> command = m_tokens.command();
        // Data must start with a move.
        if (!command || command->toUpper() != u'M')
            return m_tokens.atEnd();
        while (command) {
            if (!readCommand(*command))
                return false;
            if (m_tokens.atEnd())
                return true;
            if (auto next = m_tokens.command())
                command = next;
            else if (!m_tokens.nextIsNumber() || command->toUpper() == u'Z')
                return false;
            else if (command->toUpper() == u'M')
                // Numbers after a move's first pair are implicit lines.
                command = command->isLower() ? u'l' : u'L';
        }
        return true;
    }

private:
    // Relative points are offsets from the current point, which moves only once a command's
    // arguments are complete, so all the points of a relative curve are measured from its start.
    std::optional<QPointF> point(bool relative)
    {
        const auto x = m_tokens.number();
        if (!x)
            return std::nullopt;
        const auto y = m_tokens.number();
        if (!y)
            return std::nullopt;
        return relative ? m_current + QPointF(*x, *y) : QPointF(*x, *y);
    }

    // Only the control point of the same kind of curve is remembered, so a smooth cubic after a
    // quadratic curve, or the reverse, has nothing to reflect.
    void cubic(QPointF c1, QPointF c2, QPointF end)
    {
        m_sink.cubicTo(c1, c2, end);
        m_lastCubic = c2;
        m_lastQuad.reset();
        m_current = end;
    }

    void quad(QPointF control, QPointF end)
    {
        // The same curve raised to a cubic, each control point lying two thirds of the way from an
        // end to the quadratic one: from (0, 0) over (3, 3) to (6, 0) gives (2, 2) and (4, 2).
        m_sink.cubicTo(m_current + 2.0 / 3.0 * (control - m_current),
                       end + 2.0 / 3.0 * (control - end), end);
        m_lastQuad = control;
        m_lastCubic.reset();
        m_current = end;
    }

    void line(QPointF end)
    {
        m_sink.lineTo(end);
        m_current = end;
        m_lastCubic.reset();
        m_lastQuad.reset();
    }

    // One command with its first set of arguments; repeated sets loop here too.
    bool readCommand(QChar command)
    {
        const bool relative = command.isLower();
        const char16_t kind = command.toUpper().unicode();
        if (kind == u'Z') {
            m_sink.close();
            // Closing takes the pen back to the subpath's start, from which a following relative
            // command is measured.
            m_current = m_subpathStart;
            m_lastCubic.reset();
            m_lastQuad.reset();
            return true;
        }
        do {
            if (!readArguments(kind, relative))
                return false;
            // A move stops after one pair, so that read() can treat any further pairs as lines.
            if (kind == u'M')
                return true;
        } while (m_tokens.nextIsNumber());
        return true;
    }

    // Reads one full set of arguments and draws only when it is complete, so a broken set sends
    // nothing to the sink. In the chained reads, the first failure skips the rest.
    bool readArguments(char16_t kind, bool relative)
    {
        switch (kind) {
        case u'M': {
            const auto to = point(relative);
            if (!to)
                return false;
            m_sink.moveTo(*to);
            m_current = m_subpathStart = *to;
            m_lastCubic.reset();
            m_lastQuad.reset();
            return true;
        }
        case u'L': {
            const auto to = point(relative);
            if (to)
                line(*to);
            return to.has_value();
        }
        case u'H':
        case u'V': {
            const auto value = m_tokens.number();
            if (!value)
                return false;
            QPointF to = m_current;
            if (kind == u'H')
                to.setX(relative ? to.x() + *value : *value);
            else
                to.setY(relative ? to.y() + *value : *value);
            line(to);
            return true;
        }
        case u'C': {
            const auto c1 = point(relative);
            const auto c2 = c1 ? point(relative) : std::nullopt;
            const auto to = c2 ? point(relative) : std::nullopt;
            if (to)
                cubic(*c1, *c2, *to);
            return to.has_value();
        }
        case u'S': {
            const auto c2 = point(relative);
            const auto to = c2 ? point(relative) : std::nullopt;
            // Mirrors the last control point in the current point, to continue the curve smoothly:
            // at (10, 10) after a control point of (8, 6), the new one is (12, 14). Without a
            // cubic just before, the current point serves instead.
            if (to)
                cubic(m_lastCubic ? 2 * m_current - *m_lastCubic : m_current, *c2, *to);
            return to.has_value();
        }
        case u'Q': {
            const auto control = point(relative);
            const auto to = control ? point(relative) : std::nullopt;
            if (to)
                quad(*control, *to);
            return to.has_value();
        }
        case u'T': {
            const auto to = point(relative);
            // The mirrored control point is stored in turn, so a run of T commands keeps
            // reflecting the one before.
            if (to)
                quad(m_lastQuad ? 2 * m_current - *m_lastQuad : m_current, *to);
            return to.has_value();
        }
        case u'A': {
            const auto rx = m_tokens.number();
            const auto ry = rx ? m_tokens.number() : std::nullopt;
            const auto rotation = ry ? m_tokens.number() : std::nullopt;
            const auto large = rotation ? m_tokens.flag() : std::nullopt;
            const auto sweep = large ? m_tokens.flag() : std::nullopt;
            const auto to = sweep ? point(relative) : std::nullopt;
            if (!to)
                return false;
            arcTo(m_sink, m_current, *to, {{*rx, *ry}, *rotation, *large, *sweep});
            // arcTo() doesn't know the pen, so it is moved here, even when the arc itself drew
            // nothing.
            m_current = *to;
            m_lastCubic.reset();
            m_lastQuad.reset();
            return true;
        }
        default:
            return false;
        }
    }

    Tokens m_tokens;
    PathDataSink& m_sink;
    QPointF m_current;
    QPointF m_subpathStart;
    // At most one of these two is set, and any command other than a curve clears both.
    std::optional<QPointF> m_lastCubic;
    std::optional<QPointF> m_lastQuad;
};

} // namespace

bool parsePathData(QStringView data, PathDataSink& sink)
{
    return Reader(data, sink).read();
}

} // namespace lumiq
