/*
 * Builds the text input of a form row, and a password variant that adds a button for hiding and
 * showing the text. The password state wraps the plain row field, so both kinds share one
 * decoration, alignment and shift. Controller, focus node and callbacks pass straight through to
 * the text form field, which leaves the hidden flag as the only state kept here. Pressing the eye
 * flips that flag inside setState, and the build that follows makes field and button anew from it.
 */
#include "app/features/form/form_row_text_field.h"

#include "app/l10n/app_localizations.h"

#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/inputs/input_border.h"
#include "lumiq_ui/inputs/input_decoration.h"
#include "lumiq_ui/inputs/secret_text_form_field.h"
#include "lumiq_ui/inputs/text_form_field.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "toolkit/widgets/direction_scope.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/text_components.h"

namespace features::form {
namespace {

using toolkit::ComponentPtr;

// Hints that turn suggestions and corrections off where the form asks it.
Qt::InputMethodHints formRowInputHints(const FormRowTextFieldOptions& options)
{
    // The caller's keyboard type is the base and the steps below only add flags, so a digits-only
    // hint stays in force. A password field without one ends up with ImhNoPredictiveText,
    // ImhSensitiveData and ImhNoAutoUppercase.
    Qt::InputMethodHints hints = options.keyboardType.value_or(Qt::ImhNone);
    // One flag stands for both switches, so turning off either corrections or suggestions turns
    // off both.
    if (!options.autocorrect || !options.suggestions)
        hints |= Qt::ImhNoPredictiveText;
    if (options.obscureText)
        hints |= Qt::ImhSensitiveData | Qt::ImhNoAutoUppercase;
    return hints;
}

class FormRowSecretTextFieldState final : public toolkit::StateOf<FormRowSecretTextField> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const FormRowSecretTextFieldOptions& options = component().options();
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
        // No initial value is handed on, so a preset password has to come through the controller.
        auto field = std::make_shared<FormRowTextField>(FormRowTextFieldOptions{
            .controller = options.controller,
            .focusNode = options.focusNode,
            .hintText = options.hintText,
            .textInputAction = options.textInputAction,
            .inputFormatters = options.inputFormatters,
            .obscureText = m_obscured,
            .autofocus = false,
            .autocorrect = false,
            .suggestions = false,
            .onChanged = options.onChanged,
            .onSubmitted = options.onSubmitted,
        });
        // Icon and tooltip tell what a press will do, not the present state: hidden text gets the
        // open eye and the "show" wording.
        auto eye = std::make_shared<lumiq::IconButton>(lumiq::IconButtonOptions{
            .onPressed = [this] { setState([this] { m_obscured = !m_obscured; }); },
            .icon = std::make_shared<lumiq::GlyphIcon>(m_obscured ? lumiq::openEyeGlyph()
                                                                  : lumiq::crossedEyeGlyph()),
            .tooltip =
                QString::fromStdString(m_obscured ? words.showPassword() : words.hidePassword()),
        });
        toolkit::FlexOptions line;
        line.mainAxisSize = toolkit::MainAxisSize::Max;
        // The expanded field takes the width the button leaves, which is why the row asks for the
        // maximum main axis size.
        return toolkit::Flex::row({toolkit::Flexible::expanded(std::move(field)), std::move(eye)},
                                  line);
    }

private:
    // Kept in the state rather than the options, so a rebuild with new options does not hide a
    // shown password again.
    bool m_obscured = true;
};

} // namespace

ComponentPtr FormRowTextField::build(toolkit::BuildContext& context) const
{
    using namespace toolkit;
    lumiq::InputDecoration decoration;
    if (m_options.hintText) {
        TextStyle hintStyle = lumiq::resolveTextStyle(lumiq::AppTextStyle::Body, context);
        hintStyle.color = Color(lumiq::colorSchemeOf(context).onSurfaceVariant);
        TextOptions hintLine;
        hintLine.align = TextAlign::End;
        hintLine.maxLines = 1;
        hintLine.overflow = TextOverflow::Ellipsis;
        // In a left-to-right row this inset of 3 offsets the shift of 3 that the whole field gets
        // below.
        decoration.hint = std::make_shared<Padding>(
            EdgeInsets{0, 0, kEndShift, 0},
            std::make_shared<Text>(*m_options.hintText, hintStyle, hintLine));
    }
    decoration.border = std::make_shared<lumiq::NoInputBorder>();
    decoration.isDense = true;
    decoration.contentPadding = EdgeInsets{};
    auto field = std::make_shared<lumiq::TextFormField>(lumiq::TextFormFieldOptions{
        .controller = m_options.controller,
        .decoration = std::move(decoration),
        .initialValue = m_options.initialValue.value_or(QString()),
        .focusNode = m_options.focusNode,
        .inputFormatters = m_options.inputFormatters,
        .textAlign = TextAlign::End,
        .autofocus = m_options.autofocus,
        .obscureText = m_options.obscureText,
        .inputHints = formRowInputHints(m_options),
        .textInputAction = m_options.textInputAction,
        .onChanged = m_options.onChanged,
        .onFieldSubmitted = m_options.onSubmitted,
    });
    // The end is on the left in a right-to-left layout, so the shift of 3 becomes -3 there.
    const double toEnd =
        DirectionScope::of(context) == TextDirection::RightToLeft ? -kEndShift : kEndShift;
    return std::make_shared<Transform>(QTransform::fromTranslate(toEnd, 0), std::move(field));
}

std::unique_ptr<toolkit::State> FormRowSecretTextField::createState() const
{
    return std::make_unique<FormRowSecretTextFieldState>();
}

} // namespace features::form
