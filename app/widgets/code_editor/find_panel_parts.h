#pragma once

#include "lumiq_ui/icons/glyph.h"

#include "toolkit/widgets/stateless_component.h"

#include <QString>

#include <functional>

namespace toolkit {
class FocusNode;
class TextEditingController;
} // namespace toolkit

namespace code_editor {

// One of the panel's two text fields: the kit's search field at bar height with a glyph, a
// hint and what trails the text (the counter and the option toggles).
class FindField final : public toolkit::StatelessComponent {
public:
    FindField(lumiq::GlyphPtr glyph, QString hint, toolkit::TextEditingController* controller,
              toolkit::FocusNode* focusNode, toolkit::ComponentPtr trailing = {})
        : m_glyph(std::move(glyph)), m_hint(std::move(hint)), m_controller(controller),
          m_focusNode(focusNode), m_trailing(std::move(trailing))
    {}
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    lumiq::GlyphPtr m_glyph;
    QString m_hint;
    toolkit::TextEditingController* m_controller;
    toolkit::FocusNode* m_focusNode;
    toolkit::ComponentPtr m_trailing;
};

// A compact icon button inside the query field that switches a search option; filled in the
// primary colour while on.
class FindOptionToggle final : public toolkit::StatelessComponent {
public:
    FindOptionToggle(lumiq::GlyphPtr glyph, QString tooltip, bool selected,
                     std::function<void()> onPressed)
        : m_glyph(std::move(glyph)), m_tooltip(std::move(tooltip)), m_selected(selected),
          m_onPressed(std::move(onPressed))
    {}
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    lumiq::GlyphPtr m_glyph;
    QString m_tooltip;
    bool m_selected;
    std::function<void()> m_onPressed;
};

// A bar-size icon button of the panel; without a callback it is disabled, and selected it is
// filled in the primary colour.
class FindBarButton final : public toolkit::StatelessComponent {
public:
    FindBarButton(lumiq::GlyphPtr glyph, QString tooltip, std::function<void()> onPressed,
                  bool selected = false)
        : m_glyph(std::move(glyph)), m_tooltip(std::move(tooltip)),
          m_onPressed(std::move(onPressed)), m_selected(selected)
    {}
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    lumiq::GlyphPtr m_glyph;
    QString m_tooltip;
    std::function<void()> m_onPressed;
    bool m_selected;
};

} // namespace code_editor
