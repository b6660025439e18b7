#pragma once

#include "toolkit/widgets/stateful_component.h"

#include <QSizeF>

#include <optional>

namespace lumiq {

// Holds the place of a view that is shown elsewhere for a while: in place of its child it shows
// an empty box of a given size (the child's element then lives on where it is shown), or keeps
// the child mounted but unseen.
class Hideable final : public toolkit::StatefulComponent {
public:
    explicit Hideable(toolkit::ComponentPtr child, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_child(std::move(child))
    {}

    [[nodiscard]] const toolkit::ComponentPtr& child() const { return m_child; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    toolkit::ComponentPtr m_child;
};

class HideableState final : public toolkit::StateOf<Hideable> {
public:
    [[nodiscard]] std::optional<QSizeF> placeholderSize() const { return m_placeholder; }
    [[nodiscard]] bool isVisible() const { return m_visible; }
    // Each rebuilds the wrapper only when the value changes.
    void setPlaceholderSize(std::optional<QSizeF> size);
    void setVisible(bool visible);

    toolkit::ComponentPtr build(toolkit::BuildContext& context) override;

private:
    std::optional<QSizeF> m_placeholder;
    bool m_visible = true;
};

} // namespace lumiq
