#pragma once

#include "toolkit/painting/text_style.h"
#include "toolkit/widgets/stateless_component.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace features::form {

// The small add or remove button in front of an optional row.
class EntryButton final : public toolkit::StatelessComponent {
public:
    EntryButton(std::function<void()> onPressed, bool add, toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_onPressed(std::move(onPressed)), m_add(add)
    {}

    [[nodiscard]] bool add() const { return m_add; }
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    std::function<void()> m_onPressed;
    bool m_add;
};

struct FormRowOptions {
    std::optional<toolkit::TextStyle> titleStyle = {};
    std::shared_ptr<const EntryButton> leading = {};
    // The compact input at the row's end: a text field, a switch, a value text.
    toolkit::ComponentPtr trailing = {};
    bool invalid = false;
    std::function<void()> onPressed = {};
};

// One row of an editing form: a label of at most two lines and, at the row's end, its input.
// Beside an input the label keeps to half the row less the gap between them, so a long label
// wraps rather than squeezing the input; alone it takes the whole row.
class FormRow final : public toolkit::StatelessComponent {
public:
    FormRow(QString title, FormRowOptions options = {}, toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_title(std::move(title)),
          m_options(std::move(options))
    {}

    // The row of a flag: a switch at its end, and a tap anywhere on the row flips it.
    [[nodiscard]] static std::shared_ptr<FormRow>
    toggle(QString title, bool value, std::function<void(bool)> onChanged,
           std::shared_ptr<const EntryButton> leading = {});

    [[nodiscard]] const QString& title() const { return m_title; }
    [[nodiscard]] const FormRowOptions& options() const { return m_options; }
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

    static constexpr double kInputGap = 16;
    static constexpr double kMinInputHeight = 56;

private:
    QString m_title;
    FormRowOptions m_options;
};

} // namespace features::form
