#pragma once

#include "toolkit/painting/text_align.h"
#include "toolkit/painting/text_span.h"
#include "toolkit/widgets/stateless_component.h"

#include <QString>

#include <optional>

namespace xbpanel {

// The family the panel's emoji are drawn in, so that they look the same on every system.
inline constexpr const char* kXbEmojiFamily = "Twemoji";

// The text cut into plain runs and emoji runs, each emoji sequence (flags and joined sequences
// whole) one run in the emoji family; an empty text gives no run.
[[nodiscard]] toolkit::TextSpan xbEmojiSpan(const QString& text);

struct XbEmojiTextOptions {
    // Merged over the ambient default text style.
    std::optional<toolkit::TextStyle> style = {};
    // None: as many lines as it takes.
    std::optional<int> maxLines = {};
    // None: clipped.
    std::optional<toolkit::TextOverflow> overflow = {};
    // None: the start of the line.
    std::optional<toolkit::TextAlign> textAlign = {};
    // False keeps the text on one line whatever its width.
    bool softWrap = true;
};

// Panel data that may hold emoji (plan names, notices, node names), with its emoji drawn in the
// panel's emoji font.
class XbEmojiText final : public toolkit::StatelessComponent {
public:
    XbEmojiText(QString text, XbEmojiTextOptions options = {}, toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_text(std::move(text)), m_options(options)
    {}

    [[nodiscard]] const QString& text() const { return m_text; }
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    QString m_text;
    XbEmojiTextOptions m_options;
};

} // namespace xbpanel
