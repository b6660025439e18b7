#pragma once

#include "toolkit/painting/text_style.h"
#include "toolkit/widgets/stateless_component.h"

#include <QString>

#include <optional>

namespace lumiq {

// How a tooltip is asked for. The kit shows every tooltip on hover and on a long press; the
// mode is kept for callers that name it.
enum class TooltipTrigger { LongPress, Tap };

// A short label next to a control when the mouse rests on it or a finger holds it: grey on a
// light theme, white on a dark one, above or below the control as room allows. An empty
// message adds nothing, not even semantics.
class Tooltip final : public toolkit::StatelessComponent {
public:
    Tooltip(QString message, toolkit::ComponentPtr child, bool placeBelow = false,
            TooltipTrigger = TooltipTrigger::LongPress, bool semanticsExcluded = false)
        : m_message(std::move(message)), m_placeBelow(placeBelow),
          m_semanticsExcluded(semanticsExcluded), m_child(std::move(child))
    {}

    [[nodiscard]] const QString& message() const { return m_message; }
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

    // From the target point to the near edge of the box, and the least gap to the overlay's edge.
    static constexpr double kVerticalOffset = 24;
    static constexpr double kMargin = 10;

private:
    QString m_message;
    bool m_placeBelow;
    bool m_semanticsExcluded;
    toolkit::ComponentPtr m_child;
};

// Text of at most `maxLines` lines that shows its whole text in a tooltip above it once cut.
class TooltipLabel final : public toolkit::StatelessComponent {
public:
    TooltipLabel(QString text, std::optional<toolkit::TextStyle> style, int maxLines)
        : m_text(std::move(text)), m_style(std::move(style)), m_maxLines(maxLines)
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    QString m_text;
    std::optional<toolkit::TextStyle> m_style;
    int m_maxLines;
};

} // namespace lumiq
