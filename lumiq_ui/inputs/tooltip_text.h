#pragma once

#include "toolkit/widgets/stateful_component.h"

#include <QString>

#include <memory>

namespace toolkit {
class Text;
}

namespace lumiq {

// A text that shows its whole string in a tooltip above it, but only while its line limit
// actually cuts it: a cut reported during a paint adds or removes the tooltip at the end of that
// frame, at most once a frame. Text that fits builds no tooltip.
class TooltipText final : public toolkit::StatefulComponent {
public:
    explicit TooltipText(std::shared_ptr<const toolkit::Text> text, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_text(std::move(text))
    {}

    [[nodiscard]] const std::shared_ptr<const toolkit::Text>& text() const { return m_text; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    std::shared_ptr<const toolkit::Text> m_text;
};

// A child that builds its tooltip only once the pointer first enters it; until then the message
// reaches assistive technology as the child's tooltip.
class HoverTooltip final : public toolkit::StatefulComponent {
public:
    HoverTooltip(QString message, toolkit::ComponentPtr child, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_message(std::move(message)),
          m_child(std::move(child))
    {}

    [[nodiscard]] const QString& message() const { return m_message; }
    [[nodiscard]] const toolkit::ComponentPtr& child() const { return m_child; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    QString m_message;
    toolkit::ComponentPtr m_child;
};

} // namespace lumiq
