/*
 * Walks a rich-text document and changes text colours that are too hard to read against what lies
 * behind them. The walk goes from the root frame through nested frames, table cells and blocks
 * down to text fragments, handing each level the background composited so far. Translucent
 * backgrounds are replaced by that composite, so the colour drawn is the one the contrast was
 * measured against. Each run starts with an empty cache of colour pairs, which spares repeated
 * searches.
 */
#include "app/xboard/util/html_contrast.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <cmath>
#include <vector>

namespace xbpanel {
namespace {

// A colour that reaches this ratio is left alone. It is the WCAG minimum for normal-size text.
constexpr double kLeastRatio = 4.5;
// Searched colours must clear the least ratio by a margin, so that rounding a reader's
// rendering cannot tip them below it.
constexpr double kSearchedRatio = 4.6;
constexpr int kLightnessSteps = 1000;

// `top` over `bottom` by `top`'s alpha.
QColor composited(QColor top, QColor bottom)
{
    const double a = top.alphaF();
    // The lower colour counts only as far as the upper one lets it through. Half-transparent white
    // over opaque black gives a = 0.5, b = 0.5 and alpha = 1, so each channel is 0.5. Dividing by
    // alpha turns the weighted sum back into a plain channel value, and the check for zero keeps
    // that division valid.
    const double b = bottom.alphaF() * (1 - a);
    const double alpha = a + b;
    if (alpha <= 0)
        return QColor::fromRgbF(0, 0, 0, 0);
    const auto channel = [&](float over, float under) {
        return float((over * a + under * b) / alpha);
    };
    return QColor::fromRgbF(channel(top.redF(), bottom.redF()),
                            channel(top.greenF(), bottom.greenF()),
                            channel(top.blueF(), bottom.blueF()), float(alpha));
}

// The WCAG luminance: channels are made linear, then weighted by how bright the eye finds them,
// from 0 for black to 1 for white. Alpha is ignored, so a translucent colour has to be composited
// first.
double relativeLuminance(QColor color)
{
    const auto linear = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) +
           0.0722 * linear(color.blueF());
}

// An invalid colour means that the element sets no background, which callers must tell apart from
// a transparent one.
QColor backgroundOf(const QTextFormat& format)
{
    if (!format.hasProperty(QTextFormat::BackgroundBrush))
        return {};
    const QBrush brush = format.background();
    return brush.style() == Qt::NoBrush ? QColor() : brush.color();
}

// The background an element sets, laid over the one it sits on.
QColor effectiveBackground(const QTextFormat& format, QColor below)
{
    const QColor own = backgroundOf(format);
    return own.isValid() ? composited(own, below) : below;
}

// Whether an element's own background should be replaced by its opaque composite.
bool paintsBackground(const QTextFormat& format)
{
    // A fully transparent background is left as it is; writing the composite there would turn it
    // into a painted area.
    const QColor own = backgroundOf(format);
    return own.isValid() && own.alpha() != 0;
}

} // namespace

// The arguments are not interchangeable: `a` is the text and is blended over `b`, whose own alpha
// is not considered, so `b` should be opaque. Results run from 1 for equal colours to 21 for black
// on white, (1 + 0.05) / (0 + 0.05).
double contrastRatio(QColor a, QColor b)
{
    const double top = relativeLuminance(composited(a, b));
    const double bottom = relativeLuminance(b);
    const double lighter = std::max(top, bottom);
    const double darker = std::min(top, bottom);
    return (lighter + 0.05) / (darker + 0.05);
}

QColor readableColor(QColor color, QColor background)
{
    if (contrastRatio(color, background) >= kLeastRatio)
        return color;
    // The search starts from the colour as it is seen, with its alpha already blended in, and
    // varies only the lightness so that the hue stays recognisable.
    const QColor start = composited(color, background).toHsl();
    // Greys have no hue and report -1. Zero does as well for them, because their saturation is 0.
    const float hue = std::max(start.hslHueF(), 0.0f);
    const float saturation = start.hslSaturationF();
    const float startLightness = start.lightnessF();
    QColor best;
    // Larger than any possible lightness distance, which is at most 1, so the first candidate that
    // passes is taken.
    double bestDistance = 2;
    for (int step = 0; step <= kLightnessSteps; ++step) {
        const double lightness = double(step) / kLightnessSteps;
        const double distance = std::abs(lightness - startLightness);
        // Skips the costlier contrast test for candidates that cannot win. Steps run from dark to
        // light, so at equal distance the darker colour stays. From lightness 0.5, with passing
        // colours up to 0.3 and from 0.8, the result is 0.3.
        if (distance >= bestDistance)
            continue;
        // Quantised to 8-bit channels, as it will be stored and drawn.
        const QColor candidate = QColor::fromRgba(
            QColor::fromHslF(hue, saturation, float(lightness), start.alphaF()).rgba());
        if (contrastRatio(candidate, background) >= kSearchedRatio) {
            best = candidate;
            bestDistance = distance;
        }
    }
    if (best.isValid())
        return best;
    // The scan's ends are black and white, so this is reached only when both miss 4.6. On an
    // opaque background their two ratios multiply to 21, so the larger is at least about 4.58 and
    // still clears 4.5.
    return contrastRatio(Qt::black, background) >= kLeastRatio ? QColor(Qt::black)
                                                               : QColor(Qt::white);
}

XbHtmlContrastExtension::XbHtmlContrastExtension(QColor background, QColor text)
    : m_background(background), m_text(text)
{}

void XbHtmlContrastExtension::run(QTextDocument& document)
{
    // Cache and counter describe a single run; the counter ends up as the number of distinct
    // colour pairs that had to be computed.
    m_cache.clear();
    m_pairsWorkedOut = 0;
    visitFrame(document, *document.rootFrame(), m_background);
}

void XbHtmlContrastExtension::visitFrame(QTextDocument& document, QTextFrame& frame,
                                         QColor background)
{
    QTextFrameFormat frameFormat = frame.frameFormat();
    const QColor frameBackground = effectiveBackground(frameFormat, background);
    if (paintsBackground(frameFormat)) {
        frameFormat.setBackground(frameBackground);
        frame.setFrameFormat(frameFormat);
    }
    // Cells carry backgrounds of their own between the table's and their content's, so a table is
    // walked cell by cell.
    if (auto* table = qobject_cast<QTextTable*>(&frame)) {
        for (int row = 0; row < table->rows(); ++row)
            for (int column = 0; column < table->columns(); ++column) {
                QTextTableCell cell = table->cellAt(row, column);
                // A spanning cell is met once, at its top left.
                if (cell.row() != row || cell.column() != column)
                    continue;
                QTextCharFormat cellFormat = cell.format();
                const QColor cellBackground = effectiveBackground(cellFormat, frameBackground);
                if (paintsBackground(cellFormat)) {
                    cellFormat.setBackground(cellBackground);
                    cell.setFormat(cellFormat);
                }
                for (auto it = cell.begin(); !it.atEnd(); ++it) {
                    if (QTextFrame* child = it.currentFrame())
                        visitFrame(document, *child, cellBackground);
                    else
                        visitBlock(document, it.currentBlock(), cellBackground);
                }
            }
        // Without this return, the loop below would visit the cells' content again, this time
        // against the table's background and not the cell's.
        return;
    }
    // The iterator yields either a child frame or a block; currentFrame() is null for a block.
    for (auto it = frame.begin(); !it.atEnd(); ++it) {
        if (QTextFrame* child = it.currentFrame())
            visitFrame(document, *child, frameBackground);
        else
            visitBlock(document, it.currentBlock(), frameBackground);
    }
}

void XbHtmlContrastExtension::visitBlock(QTextDocument& document, const QTextBlock& block,
                                         QColor background)
{
    QTextBlockFormat blockFormat = block.blockFormat();
    const QColor blockBackground = effectiveBackground(blockFormat, background);
    if (paintsBackground(blockFormat)) {
        blockFormat.setBackground(blockBackground);
        QTextCursor(block).setBlockFormat(blockFormat);
    }
    // Formats are changed after the walk: changing one can merge it with its neighbour and
    // move the iterator's fragments.
    struct Change {
        int position;
        int length;
        QTextCharFormat format;
    };
    // Changing formats leaves the text length alone, so the recorded positions stay valid while
    // the changes are applied one after another.
    std::vector<Change> changes;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        QTextCharFormat format = fragment.charFormat();
        const QColor characterBackground = effectiveBackground(format, blockBackground);
        if (paintsBackground(format))
            format.setBackground(characterBackground);
        const QBrush foreground = format.foreground();
        // Text without a colour of its own is measured with the default text colour, the one it is
        // expected to be drawn in.
        const QColor text =
            format.hasProperty(QTextFormat::ForegroundBrush) && foreground.style() != Qt::NoBrush
                ? foreground.color()
                : m_text;
        // The foreground is set on every fragment, even when the colour passes unchanged, so
        // default-coloured text carries an explicit colour afterwards.
        format.setForeground(readable(text, characterBackground));
        changes.push_back({fragment.position(), fragment.length(), format});
    }
    for (const Change& change : changes) {
        QTextCursor cursor(&document);
        cursor.setPosition(change.position);
        cursor.setPosition(change.position + change.length, QTextCursor::KeepAnchor);
        // This replaces the whole character format, which is why each change starts from the
        // fragment's existing format; font, links and other properties survive that way.
        cursor.setCharFormat(change.format);
    }
}

QColor XbHtmlContrastExtension::readable(QColor text, QColor background)
{
    // The key holds both colours as 8-bit channels with alpha. The background belongs in it
    // because the same text colour can pass on one background and fail on another.
    const QPair<QRgb, QRgb> pair{text.rgba(), background.rgba()};
    if (const auto found = m_cache.constFind(pair); found != m_cache.constEnd())
        return QColor::fromRgba(*found);
    ++m_pairsWorkedOut;
    const QColor chosen = readableColor(text, background);
    m_cache.insert(pair, chosen.rgba());
    return chosen;
}

} // namespace xbpanel
