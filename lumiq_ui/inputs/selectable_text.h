#pragma once

#include "toolkit/painting/text_align.h"
#include "toolkit/painting/text_style.h"
#include "toolkit/widgets/context_menu.h"
#include "toolkit/widgets/stateful_component.h"

#include <QString>

#include <optional>

namespace lumiq {

struct SelectableTextOptions {
    QString text = {};
    // Merged over the ambient default text style.
    std::optional<toolkit::TextStyle> style = {};
    toolkit::TextAlign textAlign = toolkit::TextAlign::Start;
    // None gives the kit's text selection menu.
    toolkit::ContextMenuBuilder contextMenuBuilder = {};
};

// A read-only text the user can select and copy: a bare kit text field without caret that grows
// to show every line. Tab passes it by; a click still focuses it. A new style keeps the user's
// selection, a new text clears it.
class SelectableText final : public toolkit::StatefulComponent {
public:
    explicit SelectableText(SelectableTextOptions options, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_options(std::move(options))
    {}

    [[nodiscard]] const SelectableTextOptions& options() const { return m_options; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    SelectableTextOptions m_options;
};

// Makes every text of its subtree selectable as one run, with the kit's text selection menu
// (copy, select all) unless given a menu of its own.
class SelectionArea final : public toolkit::StatefulComponent {
public:
    explicit SelectionArea(toolkit::ComponentPtr child,
                           toolkit::ContextMenuBuilder contextMenuBuilder = {},
                           toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_child(std::move(child)),
          m_contextMenuBuilder(std::move(contextMenuBuilder))
    {}

    [[nodiscard]] const toolkit::ComponentPtr& child() const { return m_child; }
    [[nodiscard]] const toolkit::ContextMenuBuilder& contextMenuBuilder() const
    {
        return m_contextMenuBuilder;
    }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    toolkit::ComponentPtr m_child;
    toolkit::ContextMenuBuilder m_contextMenuBuilder;
};

} // namespace lumiq
