/*
 * Joins a HexColorField, which holds the rules for the text, to a toolkit text field in which the
 * user types. Typed text passes the formatters, then goes through edit to the host's callback; a
 * changed host colour goes through setColor and from there into the controller. Field and
 * controller both live in the state, so the text survives a rebuild with a new component.
 */
#include "app/widgets/palette/hex_color_input.h"

#include "app/widgets/palette/hex_color_field.h"

#include "app/l10n/app_localizations.h"

#include "lumiq_ui/inputs/filled_input_theme.h"
#include "lumiq_ui/inputs/text_field.h"

#include "toolkit/widgets/state.h"
#include "toolkit/widgets/text_editing_controller.h"
#include "toolkit/widgets/text_input_formatter.h"

#include <optional>

namespace widgets {
namespace {

const toolkit::TextInputFormatters& hexFormatters()
{
    static const toolkit::TextInputFormatters formatters{
        std::make_shared<toolkit::FilteringTextInputFormatter>(
            QRegularExpression("[0-9a-fA-F]"), toolkit::FilteringTextInputFormatter::Mode::Allow),
        std::make_shared<toolkit::LengthLimitingTextInputFormatter>(6),
        std::make_shared<toolkit::UpperCaseTextInputFormatter>(),
    };
    return formatters;
}

class HexColorInputState final : public toolkit::StateOf<HexColorInput> {
public:
    void initState() override
    {
        // Looks up component() on each call, so a report reaches the handler of the current
        // component, not the one present at initState. An empty handler is skipped.
        m_field.emplace(component().color(), [this](lumiq::Argb color) {
            if (component().onChanged())
                component().onChanged()(color);
        });
        m_controller.setText(QString::fromStdString(m_field->text()));
    }

    void didUpdateComponent(const toolkit::Component& old) override
    {
        if (static_cast<const HexColorInput&>(old).color() == component().color())
            return;
        m_field->setColor(component().color());
        const QString text = QString::fromStdString(m_field->text());
        // Writing the value puts the caret at the end, so it happens only when the text differs.
        // When the host echoes a colour just typed, the texts match and the caret stays where the
        // user left it.
        if (text != m_controller.text())
            m_controller.setValue({text, toolkit::TextSelection::collapsed(text.size()), {}});
    }

    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        lumiq::InputDecoration decoration;
        decoration.hintText = QString::fromStdString(l10n::AppLocalizations::of(context).hex());
        decoration.prefixText = QStringLiteral("#");
        lumiq::TextFieldOptions options;
        options.controller = &m_controller;
        options.decoration = decoration;
        options.inputFormatters = hexFormatters();
        options.inputHints = Qt::ImhPreferUppercase | Qt::ImhNoPredictiveText;
        options.onChanged = [this](const QString& text) { m_field->edit(text.toStdString()); };
        return std::make_shared<lumiq::FilledInputTheme>(
            toolkit::BorderRadius::circular(1000), toolkit::EdgeInsets{16, 12, 16, 12},
            std::nullopt, std::make_shared<lumiq::TextField>(std::move(options)));
    }

private:
    toolkit::TextEditingController m_controller;
    // Optional because its constructor needs the component's colour, which is read in initState.
    std::optional<HexColorField> m_field;
};

} // namespace

std::unique_ptr<toolkit::State> HexColorInput::createState() const
{
    return std::make_unique<HexColorInputState>();
}

} // namespace widgets
