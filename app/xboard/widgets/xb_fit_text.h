#pragma once

#include "toolkit/painting/alignment.h"
#include "toolkit/painting/text_align.h"
#include "toolkit/painting/text_span.h"
#include "toolkit/widgets/stateless_component.h"

#include <QString>

#include <optional>

namespace xbpanel {

struct XbFitTextOptions {
    std::optional<toolkit::TextStyle> style = {};
    std::optional<toolkit::TextAlign> textAlign = {};
    toolkit::Alignment alignment = toolkit::Alignment::centerLeft;
};

// One line of text that shrinks to fit its box rather than wrap: a plain text (drawn as emoji
// text) or a rich span.
class XbFitText final : public toolkit::StatelessComponent {
public:
    XbFitText(QString text, XbFitTextOptions options = {})
        : m_text(std::move(text)), m_options(options)
    {}
    XbFitText(toolkit::TextSpan span, XbFitTextOptions options = {})
        : m_span(std::move(span)), m_options(options)
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    QString m_text;
    std::optional<toolkit::TextSpan> m_span;
    XbFitTextOptions m_options;
};

} // namespace xbpanel
