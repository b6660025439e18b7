#pragma once

#include "app/xboard/widgets/xb_html_document.h"
#include "app/xboard/widgets/xb_html_slots.h"

#include "toolkit/foundation/value_notifier.h"
#include "toolkit/painting/text_style.h"
#include "toolkit/widgets/stateless_component.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace xbpanel {

// A component shown in place of an element, and the room it takes in the text.
struct XbHtmlSlot {
    toolkit::ComponentPtr child;
    QSizeF size;
};

// A stretch of the view from `top` to `bottom`, in its own coordinates.
struct XbHtmlSpan {
    double top = 0;
    double bottom = 0;
    friend bool operator==(const XbHtmlSpan&, const XbHtmlSpan&) = default;
};

// Makes the component of one element of a tag (the tutorial's images and buttons).
using XbHtmlTagBuilder = std::function<XbHtmlSlot(const XbHtmlElement& element)>;

struct XbHtmlViewOptions {
    // The style sheet, one rule per selector. Links that set no colour take the theme scheme's
    // primary.
    std::vector<XbHtmlRule> rules = {};
    // Run in order on the styled tree before it is laid out.
    std::vector<XbHtmlExtension> extensions = {};
    // Called with the address of a tapped link as written (never resolved here).
    std::function<void(const QString& address)> onLinkTap = {};
    // By lower-case tag name; elements of other tags are drawn as text.
    std::map<QString, XbHtmlTagBuilder> tagBuilders = {};
    // Where set, slots are built only while they meet this span: a long guide has thousands of
    // buttons, and the body scrolling around the view keeps the span to what is near the screen.
    std::shared_ptr<toolkit::ValueNotifier<XbHtmlSpan>> slotSpan = {};
    // Merged over the ambient default text style for the font. Its colour is that of text that
    // sets none; without one, the tokens' text colour.
    toolkit::TextStyle style = {};
};

// Panel HTML (notices, plan descriptions, guides) laid out at the width it is given, as tall as
// its text, drawn in the panel's own font and colours.
class XbHtmlView final : public toolkit::StatelessComponent {
public:
    XbHtmlView(QString html, XbHtmlViewOptions options = {}, toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_html(std::move(html)), m_options(std::move(options))
    {}

    [[nodiscard]] const QString& html() const { return m_html; }
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    QString m_html;
    XbHtmlViewOptions m_options;
};

// The box that draws one laid-out document; the view places it.
class XbHtmlDocumentBox final : public toolkit::StatelessComponent {
public:
    XbHtmlDocumentBox(std::shared_ptr<const XbHtmlDocument> document, toolkit::Color text)
        : m_document(std::move(document)), m_text(text)
    {}

    [[nodiscard]] const XbHtmlDocument& document() const { return *m_document; }
    [[nodiscard]] toolkit::Color text() const { return m_text; }
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    std::shared_ptr<const XbHtmlDocument> m_document;
    toolkit::Color m_text;
};

} // namespace xbpanel
