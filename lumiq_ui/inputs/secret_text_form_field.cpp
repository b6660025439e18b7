/*
 * Builds a TextFormField whose text can be hidden or shown through an eye button in its suffix
 * icon. The only state is one flag: a press flips it through setState, and the next build takes
 * the glyph, the tooltip, the hiding and the line limit from it together. The text stays in the
 * caller's controller, so toggling does not touch it.
 */
#include "lumiq_ui/inputs/secret_text_form_field.h"

#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/icons/glyph.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/inputs/text_form_field.h"
#include "lumiq_ui/kit/l10n.h"

#include <numbers>

namespace lumiq {
namespace {

// The keyboard of a password the user may read: no suggestions, corrections or capitals.
constexpr Qt::InputMethodHints kVisiblePasswordKeyboard =
    Qt::ImhSensitiveData | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase;

class SecretTextFormFieldState final : public toolkit::StateOf<SecretTextFormField> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const SecretTextFormFieldOptions& options = component().options();
        const UiLocalizations& words = UiLocalizations::of(context);
        // A copy, because the suffix icon is replaced and the component's options are constant.
        InputDecoration decoration = options.decoration;
        // Glyph and tooltip name what a press will do, not the present state: hidden text gets the
        // open eye and the "show" wording.
        decoration.suffixIcon = std::make_shared<IconButton>(IconButtonOptions{
            .onPressed = [this] { setState([this] { m_obscured = !m_obscured; }); },
            .icon = std::make_shared<GlyphIcon>(m_obscured ? openEyeGlyph() : crossedEyeGlyph()),
            .tooltip = m_obscured ? words.showPassword() : words.hidePassword(),
        });
        // Hidden text is held to exactly one line. Shown text has no upper limit, while the
        // minimum of 1 lets the field start at a single line.
        return std::make_shared<TextFormField>(TextFormFieldOptions{
            .controller = options.controller,
            .decoration = std::move(decoration),
            .inputFormatters = withLengthLimit(options.inputFormatters, options.maxLength),
            .autofocus = options.autofocus,
            .obscureText = m_obscured,
            .maxLines = m_obscured ? std::optional<int>(1) : std::nullopt,
            .minLines = 1,
            .inputHints = kVisiblePasswordKeyboard,
            .onFieldSubmitted = options.onSubmitted,
            .validator = options.validator,
        });
    }

private:
    // Kept in the state rather than the options, so a rebuild with new options leaves shown text
    // shown.
    bool m_obscured = true;
};

} // namespace

const GlyphPtr& openEyeGlyph()
{
    static const GlyphPtr kGlyph = std::make_shared<const Glyph>(Glyph{{
        std::make_shared<GlyphPath>(GlyphRole::Body,
                                    "M3.01 11.32A10.08 10.08 0 0 1 20.99 11.32A1.5 1.5 0 0 1 "
                                    "20.99 12.68A10.08 10.08 0 0 1 3.01 12.68A1.5 1.5 0 0 1 "
                                    "3.01 11.32Z"),
        std::make_shared<GlyphCircle>(GlyphRole::Detail, 12, 12, 2.8),
    }});
    return kGlyph;
}

const GlyphPtr& crossedEyeGlyph()
{
    // The lower left outline ends on the stroke, at 7.08 and 16.92 on the diagonal. The upper
    // right outline ends where x exceeds y by 5.09, which leaves a gap on that side of the stroke.
    static const GlyphPtr kGlyph = std::make_shared<const Glyph>(Glyph{{
        std::make_shared<GlyphPath>(GlyphRole::Line,
                                    "M10.95 5.86A10.08 10.08 0 0 1 20.99 11.32A1.5 1.5 0 0 1 "
                                    "20.99 12.68A10.08 10.08 0 0 1 19.71 14.62"),
        std::make_shared<GlyphPath>(GlyphRole::Line,
                                    "M16.92 16.92A10.08 10.08 0 0 1 3.01 12.68A1.5 1.5 0 0 1 "
                                    "3.01 11.32A10.08 10.08 0 0 1 7.08 7.08"),
        std::make_shared<GlyphArc>(GlyphRole::Line, 12, 12, 2.8, std::numbers::pi / 4,
                                   std::numbers::pi),
        std::make_shared<GlyphPolyline>(GlyphRole::Line,
                                        std::vector<GlyphVertex>{{4, 4}, {20, 20}}),
    }});
    return kGlyph;
}

toolkit::TextInputFormatters withLengthLimit(toolkit::TextInputFormatters formatters,
                                             std::optional<int> maxLength)
{
    // The limit goes last, so with formatters applied in list order it counts what the others have
    // left over. Without a limit the list comes back unchanged.
    if (maxLength)
        formatters.push_back(
            std::make_shared<toolkit::LengthLimitingTextInputFormatter>(*maxLength));
    return formatters;
}

std::unique_ptr<toolkit::State> SecretTextFormField::createState() const
{
    return std::make_unique<SecretTextFormFieldState>();
}

} // namespace lumiq
