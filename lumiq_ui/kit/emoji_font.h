#pragma once

#include "toolkit/painting/text_align.h"
#include "toolkit/painting/text_span.h"
#include "toolkit/widgets/inherited_component.h"
#include "toolkit/widgets/stateless_component.h"

#include <QRegularExpression>

#include <memory>
#include <optional>

namespace lumiq {

// The family emoji are drawn in and the pattern that finds one emoji sequence. Text that may
// hold emoji is split so that only the emoji runs take the family, and look the same on every
// machine.
class EmojiFont final : public toolkit::InheritedComponent {
public:
    EmojiFont(QString family, std::shared_ptr<const QRegularExpression> pattern,
              toolkit::ComponentPtr child)
        : InheritedComponent(std::move(child)), m_family(std::move(family)),
          m_pattern(std::move(pattern))
    {}

    [[nodiscard]] const QString& family() const { return m_family; }
    [[nodiscard]] const QRegularExpression& pattern() const { return *m_pattern; }

    // The nearest scope, whose dependant the context becomes; none without one.
    [[nodiscard]] static const EmojiFont* maybeOf(toolkit::BuildContext& context);

    // The application's pattern: flags, keycaps, and emoji with their modifiers, variation
    // selectors, tag sequences and joined continuations. Made once.
    [[nodiscard]] static const std::shared_ptr<const QRegularExpression>& standardPattern();
    static constexpr const char* kFamily = "Twemoji";

    [[nodiscard]] bool updateShouldNotify(const InheritedComponent& old) const override
    {
        const auto& previous = static_cast<const EmojiFont&>(old);
        return previous.m_family != m_family || previous.m_pattern != m_pattern;
    }

private:
    QString m_family;
    std::shared_ptr<const QRegularExpression> m_pattern;
};

// The text as a span whose emoji runs take the font's family; one plain span without a font.
[[nodiscard]] toolkit::TextSpan buildEmojiSpan(const QString& text,
                                               const std::optional<toolkit::TextStyle>& style,
                                               const EmojiFont* font);

// Text whose emoji are drawn in the ambient emoji font.
class EmojiText final : public toolkit::StatelessComponent {
public:
    EmojiText(QString text, std::optional<toolkit::TextStyle> style = std::nullopt,
              std::optional<int> maxLines = 1,
              std::optional<toolkit::TextOverflow> overflow = std::nullopt)
        : m_text(std::move(text)), m_style(std::move(style)), m_maxLines(maxLines),
          m_overflow(overflow)
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    QString m_text;
    std::optional<toolkit::TextStyle> m_style;
    std::optional<int> m_maxLines;
    std::optional<toolkit::TextOverflow> m_overflow;
};

} // namespace lumiq
