#pragma once

#include "toolkit/painting/canvas.h"
#include "toolkit/painting/color.h"

#include <QFont>
#include <QRectF>
#include <QString>
#include <QTextDocument>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace xbpanel {

// One rule of the style sheet the document is read with: a selector and its declarations, as
// in CSS ("h2", "font-size: 17px; font-weight: bold").
struct XbHtmlRule {
    QString selector;
    QString declarations;
};

// A pass over the styled element tree, run once per document after it was read and before it
// is laid out (the readable-colour pass is one).
using XbHtmlExtension = std::function<void(QTextDocument&)>;

// Panel HTML read into a text document and laid out at one width, drawn as glyph runs and fills
// into a display list.
//
// What it draws: text in its colours, weights, sizes and families, underlines and strike-outs,
// text and block backgrounds, horizontal rules, list markers, and the rectangles of slotted
// elements (which the view fills with components). What the text document cannot take or this
// painting leaves out, so that a sheet asking for it has no effect: borders and border radii of
// blocks and spans (Qt's importer keeps borders of tables only, and tables are drawn without
// their borders and cell backgrounds), box shadows, floats and positioning, background images,
// opacity, transforms and transitions, and any image not handed to a slot.
class XbHtmlDocument final {
public:
    // An element taken out of the HTML to be shown by a component, at the size given for it.
    static constexpr const char* kSlotScheme = "xbslot";

    XbHtmlDocument(const QString& html, const std::vector<XbHtmlRule>& rules,
                   const std::vector<XbHtmlExtension>& extensions, const QFont& font, double width);

    [[nodiscard]] QSizeF size() const { return m_document.size(); }
    [[nodiscard]] const QTextDocument& document() const { return m_document; }
    [[nodiscard]] QTextDocument& document() { return m_document; }

    // The address of the link at a point of the document, empty where there is none.
    [[nodiscard]] QString anchorAt(QPointF position) const;
    // Where each slot sits in the document, by the slot's number.
    [[nodiscard]] const std::vector<QRectF>& slotRects() const { return m_slotRects; }

    // Draws the document at `origin`; text that sets no colour is drawn in `text`. The drawing
    // is kept between frames as pictures of bands of blocks, so that a scrolled view records a
    // few commands a frame and its replay passes over the bands outside the clip.
    void paint(toolkit::Canvas& canvas, QPointF origin, toolkit::Color text) const;

    // The style sheet the rules make.
    [[nodiscard]] static QString styleSheet(const std::vector<XbHtmlRule>& rules);

private:
    void findSlots();
    void recordBands(QColor plain) const;

    QTextDocument m_document;
    std::vector<QRectF> m_slotRects;
    // The frames' backgrounds first, then the bands top to bottom, for the text colour they were
    // drawn with; a document does not change once read, so only that colour makes them stale.
    mutable std::vector<std::shared_ptr<const toolkit::DisplayList>> m_bands;
    mutable std::optional<QRgb> m_bandsText;
};

} // namespace xbpanel
