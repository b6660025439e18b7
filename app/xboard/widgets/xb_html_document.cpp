/*
 * Lays out HTML with a QTextDocument and paints it through the toolkit's canvas instead of a
 * QPainter. The constructor parses, lets the extensions edit the document, lays it out at a fixed
 * width and notes where the slot images landed. Painting replays recorded pictures, which are
 * recorded on the first paint and again when the text colour changes. The helpers draw a block's
 * backgrounds, list marker, glyphs and text lines.
 */
#include "app/xboard/widgets/xb_html_document.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextList>

namespace xbpanel {
namespace {

// An unset property and an explicit NoBrush both give none, so callers can fall back to the plain
// colour or skip the fill.
std::optional<QColor> brushColor(const QTextFormat& format, QTextFormat::Property property)
{
    if (!format.hasProperty(property))
        return std::nullopt;
    const QBrush brush = format.brushProperty(property);
    if (brush.style() == Qt::NoBrush)
        return std::nullopt;
    return brush.color();
}

// The layout's bounding rectangle is relative to the block; adding its position gives document
// coordinates.
QRectF blockRect(const QTextBlock& block)
{
    const QTextLayout* layout = block.layout();
    return layout->boundingRect().translated(layout->position());
}

// A child is filled before its own children, so nested frames show on top. Only children are
// filled, so the root frame's own background is not painted.
void paintFrameBackgrounds(toolkit::Canvas& canvas, const QTextDocument& document,
                           QTextFrame& frame, QPointF origin)
{
    for (QTextFrame* child : frame.childFrames()) {
        if (const auto color = brushColor(child->frameFormat(), QTextFormat::BackgroundBrush))
            canvas.fillRect(document.documentLayout()->frameBoundingRect(child).translated(origin),
                            toolkit::Color(color->rgba()));
        paintFrameBackgrounds(canvas, document, *child, origin);
    }
}

// A line of the font's thickness at `offset` below the baseline (above when negative).
void paintTextLine(toolkit::Canvas& canvas, const QRectF& run, double baseline, double offset,
                   const QRawFont& font, QColor color)
{
    // Never thinner than 1, so a small font still gets a visible line.
    const double thickness = std::max(1.0, font.lineThickness());
    canvas.fillRect(QRectF(run.left(), baseline + offset, run.width(), thickness),
                    toolkit::Color(color.rgba()));
}

void paintListMarker(toolkit::Canvas& canvas, const QTextBlock& block, QPointF at, QColor color)
{
    const QTextList* list = block.textList();
    const QTextLayout* layout = block.layout();
    if (!list || layout->lineCount() == 0)
        return;
    const QTextLine line = layout->lineAt(0);
    const QFont font = block.charFormat().font();
    const QFontMetricsF metrics(font);
    // The marker's right edge: one space's width to the left of the block's first line.
    const double end = at.x() + line.x() - metrics.horizontalAdvance(QLatin1Char(' '));
    const double baseline = at.y() + line.y() + line.ascent();
    const QTextListFormat::Style style = list->format().style();
    const toolkit::Color marker(color.rgba());
    if (style == QTextListFormat::ListDisc || style == QTextListFormat::ListCircle ||
        style == QTextListFormat::ListSquare) {
        const double side = metrics.ascent() / 3;
        // Centred half an x-height above the baseline. With an ascent of 12 and an x-height of 7,
        // the side is 4 and the box runs from 5.5 to 1.5 above the baseline.
        const QRectF box(end - side, baseline - metrics.xHeight() / 2 - side / 2, side, side);
        QPainterPath path;
        if (style == QTextListFormat::ListSquare)
            path.addRect(box);
        else
            path.addEllipse(box);
        if (style == QTextListFormat::ListCircle)
            canvas.strokePath(path, QPen(color, 1));
        else
            canvas.fillPath(path, marker);
        return;
    }
    // Numbers and letters are text that Qt computes per item, so they get a one-line layout of
    // their own, right-aligned to `end` and set on the item's baseline.
    QTextLayout text(list->itemText(block), font);
    text.beginLayout();
    QTextLine only = text.createLine();
    text.endLayout();
    if (!only.isValid())
        return;
    const QPointF origin(end - only.naturalTextWidth(), baseline - only.ascent());
    for (const QGlyphRun& run : text.glyphRuns())
        canvas.drawGlyphRun(origin, run, marker);
}

// Paints back to front: block background, rule, marker, then each run's background, glyphs and
// lines. `plain` stands in wherever the HTML sets no text colour.
void paintBlock(toolkit::Canvas& canvas, const QTextBlock& block, QColor plain)
{
    const QTextLayout* layout = block.layout();
    const QPointF at = layout->position();
    const QTextBlockFormat blockFormat = block.blockFormat();
    if (const auto background = brushColor(blockFormat, QTextFormat::BackgroundBrush))
        canvas.fillRect(blockRect(block), toolkit::Color(background->rgba()));
    if (blockFormat.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth)) {
        const QRectF rect = blockRect(block);
        canvas.fillRect(QRectF(rect.left(), rect.center().y(), rect.width(), 1),
                        toolkit::Color(plain.rgba()).scaleAlpha(0.3));
    }
    paintListMarker(canvas, block, at,
                    brushColor(block.charFormat(), QTextFormat::ForegroundBrush).value_or(plain));
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const QTextCharFormat format = fragment.charFormat();
        // Images are not drawn, but the layout keeps their room; findSlots records the places of
        // those that are slots.
        if (format.isImageFormat())
            continue;
        const QColor color = brushColor(format, QTextFormat::ForegroundBrush).value_or(plain);
        const auto background = brushColor(format, QTextFormat::BackgroundBrush);
        for (const QGlyphRun& run : fragment.glyphRuns()) {
            const QRectF bounds = run.boundingRect();
            const QRawFont font = run.rawFont();
            if (background) {
                // The height comes from the font, not the glyphs, so runs in one font get equally
                // tall backgrounds.
                const QRectF box(bounds.left(), bounds.top(), bounds.width(),
                                 font.ascent() + font.descent());
                canvas.fillRect(box.translated(at), toolkit::Color(background->rgba()));
            }
            // The lines are drawn below from the run's own place; a run that keeps its
            // flags has the painter draw them again, placed without the canvas transform.
            QGlyphRun glyphs = run;
            glyphs.setUnderline(false);
            glyphs.setOverline(false);
            glyphs.setStrikeOut(false);
            canvas.drawGlyphRun(at, glyphs, toolkit::Color(color.rgba()));
            const QList<QPointF> positions = run.positions();
            if (positions.isEmpty())
                continue;
            // Glyph positions lie on the baseline, so the first one gives it for the whole run.
            const double baseline = at.y() + positions.first().y();
            const QRectF span = bounds.translated(at);
            if (format.fontUnderline() || run.underline())
                paintTextLine(canvas, span, baseline, font.underlinePosition(), font, color);
            // The negative offset puts the strike half an x-height above the baseline.
            if (format.fontStrikeOut() || run.strikeOut())
                paintTextLine(canvas, span, baseline, -font.xHeight() / 2, font, color);
        }
    }
}

} // namespace

XbHtmlDocument::XbHtmlDocument(const QString& html, const std::vector<XbHtmlRule>& rules,
                               const std::vector<XbHtmlExtension>& extensions, const QFont& font,
                               double width)
{
    m_document.setDocumentMargin(0);
    m_document.setDefaultFont(font);
    // Must come before setHtml, since Qt applies the default style sheet while it reads the HTML
    // and does not restyle existing content.
    m_document.setDefaultStyleSheet(styleSheet(rules));
    // Nothing is fetched: images and style sheets the HTML names stay unloaded.
    m_document.setUndoRedoEnabled(false);
    m_document.setHtml(html);
    // Run before the layout is finished, so what the extensions change counts in the line
    // positions and in the slot search.
    for (const XbHtmlExtension& extension : extensions)
        extension(m_document);
    m_document.setTextWidth(width);
    // The layout is lazy; asking for the size finishes it, so that lines exist from here on.
    (void)m_document.size();
    findSlots();
}

// Joins the rules in the order given: selector "p" with "color: red" becomes "p { color: red }" on
// a line of its own.
QString XbHtmlDocument::styleSheet(const std::vector<XbHtmlRule>& rules)
{
    QString sheet;
    for (const XbHtmlRule& rule : rules)
        sheet += rule.selector + QStringLiteral(" { ") + rule.declarations + QStringLiteral(" }\n");
    return sheet;
}

// Takes document coordinates, so a caller that painted at an origin subtracts it first. Away from
// a link the result is empty.
QString XbHtmlDocument::anchorAt(QPointF position) const
{
    return m_document.documentLayout()->anchorAt(position);
}

// A slot is an image whose name is the slot prefix followed by a whole number, which is the slot's
// index. Other images are passed over. Needs a finished layout, as it reads lines.
void XbHtmlDocument::findSlots()
{
    const QString prefix = QLatin1String(kSlotScheme) + QLatin1Char(':');
    for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat())
                continue;
            const QTextImageFormat image = fragment.charFormat().toImageFormat();
            if (!image.name().startsWith(prefix))
                continue;
            bool ok = false;
            const int index = image.name().mid(prefix.size()).toInt(&ok);
            if (!ok || index < 0)
                continue;
            // The layout counts characters from the start of its block, the fragment from the
            // start of the document.
            const int offset = fragment.position() - block.position();
            const QTextLine line = layout->lineForTextPosition(offset);
            if (!line.isValid())
                continue;
            const double x = line.cursorToX(offset);
            // The image stands on the baseline: on a line at y 100 with ascent 40, an image 30
            // high runs from 110 to 140, before the block's position is added.
            const QRectF rect(layout->position() +
                                  QPointF(x, line.y() + line.ascent() - image.height()),
                              QSizeF(image.width(), image.height()));
            if (std::size_t(index) >= m_slotRects.size())
                m_slotRects.resize(std::size_t(index) + 1);
            m_slotRects[std::size_t(index)] = rect;
        }
    }
}

// Rebuilds the whole cache for one text colour, since that colour is fixed in the recorded
// pictures.
void XbHtmlDocument::recordBands(QColor plain) const
{
    // Tall enough that a frame records a handful of pictures, short enough that a view replays
    // little more than it shows.
    constexpr double kBandHeight = 512;
    m_bands.clear();
    auto backgrounds = std::make_shared<toolkit::DisplayList>();
    toolkit::Canvas backgroundCanvas(*backgrounds);
    // Kept in a picture of its own, drawn first, because a frame can reach over several bands and
    // must lie under all their text.
    paintFrameBackgrounds(backgroundCanvas, m_document, *m_document.rootFrame(), QPointF());
    if (!backgrounds->isEmpty())
        m_bands.push_back(std::move(backgrounds));
    std::shared_ptr<toolkit::DisplayList> band;
    std::optional<toolkit::Canvas> canvas;
    double bandTop = 0;
    for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next()) {
        if (!block.isVisible())
            continue;
        const double top = block.layout()->position().y();
        // Bands break only between blocks. Blocks at 0, 300, 600 and 1200 give bands starting at 0
        // (with the first two), 600 and 1200. A block that lies higher than the one before, as in
        // a table's next cell, stays in the current band.
        if (!band || top >= bandTop + kBandHeight) {
            if (band)
                m_bands.push_back(std::move(band));
            band = std::make_shared<toolkit::DisplayList>();
            // A canvas writes into one display list, so each band needs a new one.
            canvas.emplace(*band);
            bandTop = top;
        }
        paintBlock(*canvas, block, plain);
    }
    if (band)
        m_bands.push_back(std::move(band));
    m_bandsText = plain.rgba();
}

void XbHtmlDocument::paint(toolkit::Canvas& canvas, QPointF origin, toolkit::Color text) const
{
    const QColor plain = text.toQColor();
    // Compares the colour with its alpha; a new origin alone replays the same pictures.
    if (m_bandsText != plain.rgba())
        recordBands(plain);
    // At a zero origin the save, translate and restore are left out together, which keeps the
    // canvas state balanced.
    const bool moved = !origin.isNull();
    if (moved) {
        canvas.save();
        canvas.translate(origin);
    }
    for (const auto& band : m_bands)
        canvas.drawPicture(band);
    if (moved)
        canvas.restore();
}

} // namespace xbpanel
