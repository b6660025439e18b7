/*
 * Shows panel HTML as a drawn text document with live components laid over the places of chosen
 * elements. The view's build cuts those elements out, has the tag builders make a component and a
 * size for each, and joins the HTML again with placeholders of those sizes. Only then, inside a
 * LayoutBuilder, is the document read at the width the constraints allow. The slot number ties it
 * all together: it indexes the built components, the sizes and the document's slot rectangles
 * alike, so their order must not change in between.
 */
#include "app/xboard/widgets/xb_html_view.h"

#include "app/xboard/widgets/xb_tokens.h"

#include "lumiq_ui/theme/theme.h"

#include "toolkit/rendering/custom_painter.h"
#include "toolkit/widgets/default_text_style.h"
#include "toolkit/widgets/gesture_detector.h"
#include "toolkit/widgets/layout_builder.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/stack_components.h"

#include <QTextDocument>

namespace xbpanel {
namespace {

using toolkit::ComponentPtr;

class XbHtmlPainter final : public toolkit::CustomPainter {
public:
    XbHtmlPainter(std::shared_ptr<const XbHtmlDocument> document, toolkit::Color text)
        : m_document(std::move(document)), m_text(text)
    {}

    // Nothing a document holds is drawn outside the view, whatever a run's extent says.
    void paint(toolkit::Canvas& canvas, QSizeF size) const override
    {
        // Save and restore keep the clip from reaching whatever is drawn on this canvas
        // afterwards.
        canvas.save();
        canvas.clipRect(QRectF(QPointF(), size));
        m_document->paint(canvas, QPointF(), m_text);
        canvas.restore();
    }
    [[nodiscard]] bool shouldRepaint(const toolkit::CustomPainter& old) const override
    {
        const auto* previous = dynamic_cast<const XbHtmlPainter*>(&old);
        // Documents are compared by address, so one read anew from the same HTML still repaints.
        return !previous || previous->m_document != m_document || previous->m_text != m_text;
    }

private:
    std::shared_ptr<const XbHtmlDocument> m_document;
    toolkit::Color m_text;
};

// Below an unbounded width the text takes the width it would like.
double layoutWidth(const toolkit::BoxConstraints& constraints, const QString& html,
                   const XbHtmlViewOptions& options, const QFont& font)
{
    if (constraints.hasBoundedWidth())
        return constraints.maxWidth;
    // The probe serves only to measure: it runs no extensions and is dropped, and the caller reads
    // the HTML again at the width found.
    XbHtmlDocument probe(html, options.rules, {}, font, -1);
    return probe.document().idealWidth();
}

// The slots' components over the document, each where its slot sits; with a span, only those
// that meet it. Keyed by slot number, so that a slot coming back into the span, or staying in it
// while others come and go, keeps its state.
ComponentPtr slotLayer(const std::vector<XbHtmlSlot>& built, const std::vector<QRectF>& rects,
                       const std::optional<XbHtmlSpan>& span)
{
    std::vector<ComponentPtr> placed;
    for (std::size_t index = 0; index < built.size() && index < rects.size(); ++index) {
        const QRectF& rect = rects[index];
        // A builder may return no component; its placeholder then just leaves room in the text.
        if (!built[index].child || rect.isNull())
            continue;
        // Touching an edge counts as meeting: with a span from 100 to 500, a slot ending at 100 is
        // placed and one ending at 99 is not.
        if (span && (rect.bottom() < span->top || rect.top() > span->bottom))
            continue;
        toolkit::Positioned::Edges edges;
        edges.left = rect.left();
        edges.top = rect.top();
        edges.width = rect.width();
        edges.height = rect.height();
        placed.push_back(std::make_shared<toolkit::Positioned>(edges, built[index].child,
                                                               toolkit::Key::value(int(index))));
    }
    return std::make_shared<toolkit::Stack>(std::move(placed));
}

} // namespace

ComponentPtr XbHtmlDocumentBox::build(toolkit::BuildContext&) const
{
    return std::make_shared<toolkit::CustomPaint>(
        std::make_shared<XbHtmlPainter>(m_document, m_text), nullptr, nullptr, m_document->size());
}

ComponentPtr XbHtmlView::build(toolkit::BuildContext& context) const
{
    const toolkit::TextStyle style =
        toolkit::DefaultTextStyle::of(context).style.merge(m_options.style);
    const QFont font = style.font(toolkit::MediaScope::textScaleOf(context));
    // Taken from the options and not from the merged style, so a colour set by the ambient default
    // text style has no effect here.
    const toolkit::Color text = m_options.style.color.value_or(XbTokens::of(context).text);
    // Ahead of the caller's rules, so that theirs and the HTML's own colours win; without it the
    // importer takes the application palette's link colour, which knows nothing of the theme.
    XbHtmlViewOptions options = m_options;
    const QColor link = toolkit::Color(lumiq::Theme::of(context).colorScheme().primary).toQColor();
    // Inserted into a copy, so m_options stays as the caller gave it and a rebuild does not pile
    // up link rules.
    options.rules.insert(
        options.rules.begin(),
        {QStringLiteral("a"), QStringLiteral("color: ") + link.name() + QLatin1Char(';')});

    QStringList tags;
    for (const auto& [tag, builder] : m_options.tagBuilders)
        tags.push_back(tag);
    const XbHtmlSlots cut = cutHtmlSlots(m_html, tags);
    std::vector<XbHtmlSlot> built;
    std::vector<QSizeF> sizes;
    for (const XbHtmlElement& element : cut.elements) {
        // The tag comes lower-cased from the cut, and at() throws for a key it does not find, so
        // builders must be registered under lower-case names.
        built.push_back(m_options.tagBuilders.at(element.tag)(element));
        sizes.push_back(built.back().size);
    }
    // The HTML with its placeholders does not depend on the width, so a new layout reads the
    // document again without calling the tag builders again.
    const QString html = cut.joined(sizes);

    return std::make_shared<toolkit::LayoutBuilder>(
        [html, built, font, text, options = std::move(options)](
            toolkit::BuildContext&, const toolkit::BoxConstraints& constraints) -> ComponentPtr {
            const double width = layoutWidth(constraints, html, options, font);
            auto document = std::make_shared<XbHtmlDocument>(html, options.rules,
                                                             options.extensions, font, width);
            toolkit::GestureCallbacks callbacks;
            if (options.onLinkTap) {
                // The callback shares ownership of the document, so a tap is looked up in the very
                // layout that was drawn. The painter draws at the origin, so the local position is
                // a document position as it stands.
                callbacks.onTapUp =
                    [document, onLinkTap = options.onLinkTap](const toolkit::TapDetails& details) {
                        const QString address = document->anchorAt(details.localPosition);
                        if (!address.isEmpty())
                            onLinkTap(address);
                    };
            }
            std::vector<ComponentPtr> layers{std::make_shared<toolkit::GestureDetector>(
                std::move(callbacks), std::make_shared<XbHtmlDocumentBox>(document, text))};
            if (built.empty())
                return std::make_shared<toolkit::Stack>(std::move(layers));
            ComponentPtr placedSlots;
            if (const auto& span = options.slotSpan) {
                // A change of the span rebuilds this layer alone; the document beneath is neither
                // read nor laid out again. The builder holds the document because the slot
                // rectangles live in it.
                placedSlots = std::make_shared<toolkit::ListenableBuilder>(
                    *span, [span, built, document](toolkit::BuildContext&) {
                        return slotLayer(built, document->slotRects(), span->value());
                    });
            } else {
                placedSlots = slotLayer(built, document->slotRects(), std::nullopt);
            }
            layers.push_back(toolkit::Positioned::fill(std::move(placedSlots)));
            return std::make_shared<toolkit::Stack>(std::move(layers));
        });
}

} // namespace xbpanel
