#pragma once

#include <QColor>
#include <QHash>

class QTextDocument;
class QTextFrame;
class QTextBlock;

namespace xbpanel {

// The panel's notices and tutorials are written for a light web page; shown on the panel's own
// cards, dark or light, their text colours can become unreadable. The pass recolours every text
// that lacks contrast against the background it actually sits on, block, cell and character
// backgrounds included, by the nearest readable colour of the same hue.
class XbHtmlContrastExtension final {
public:
    // The card under the document, and the colour of text that sets none.
    XbHtmlContrastExtension(QColor background, QColor text);

    // Recolours the document in place: translucent backgrounds are stored composited over what
    // lies below them, opaque, and every text gets a readable colour.
    void run(QTextDocument& document);

    // How many (text, background) pairs the last run had to work out; repeats come from the
    // run's cache.
    [[nodiscard]] int pairsWorkedOut() const { return m_pairsWorkedOut; }

private:
    void visitFrame(QTextDocument& document, QTextFrame& frame, QColor background);
    void visitBlock(QTextDocument& document, const QTextBlock& block, QColor background);
    [[nodiscard]] QColor readable(QColor text, QColor background);

    QColor m_background;
    QColor m_text;
    QHash<QPair<QRgb, QRgb>, QRgb> m_cache;
    int m_pairsWorkedOut = 0;
};

// (lighter + 0.05) / (darker + 0.05) of the relative luminances of `a` composited over `b` and
// of `b`.
[[nodiscard]] double contrastRatio(QColor a, QColor b);
// `color` when it reaches 4.5 against `background`; else the colour of the same hue and
// saturation whose lightness is nearest and reaches 4.6 (a margin above 4.5); else black or
// white, whichever reads.
[[nodiscard]] QColor readableColor(QColor color, QColor background);

} // namespace xbpanel
