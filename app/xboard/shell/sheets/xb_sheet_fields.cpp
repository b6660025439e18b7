#include "app/xboard/shell/sheets/xb_sheet_fields.h"

#include "app/xboard/widgets/xb_spinner.h"

#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/inputs/secret_text_form_field.h"
#include "lumiq_ui/inputs/text_field.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/text_components.h"

namespace xbpanel {

namespace {

std::function<void(const QString&)> enterHandler(std::function<void()> onEnter)
{
    if (!onEnter)
        return {};
    return [onEnter = std::move(onEnter)](const QString&) { onEnter(); };
}

} // namespace

toolkit::ComponentPtr xbSheetTextField(toolkit::TextEditingController& controller,
                                       const QString& label, Qt::InputMethodHints hints,
                                       std::function<void()> onEnter)
{
    lumiq::InputDecoration decoration;
    decoration.hintText = label;
    return std::make_shared<lumiq::TextField>(
        lumiq::TextFieldOptions{.controller = &controller,
                                .decoration = decoration,
                                .onSubmitted = enterHandler(std::move(onEnter)),
                                .inputHints = hints});
}

toolkit::ComponentPtr xbSheetPasswordField(toolkit::TextEditingController& controller,
                                           const QString& label, bool hidden,
                                           std::function<void()> onToggle,
                                           std::function<void()> onEnter)
{
    lumiq::InputDecoration decoration;
    decoration.hintText = label;
    decoration.suffixIcon = std::make_shared<lumiq::IconButton>(lumiq::IconButtonOptions{
        .onPressed = std::move(onToggle),
        .icon = std::make_shared<lumiq::GlyphIcon>(hidden ? lumiq::crossedEyeGlyph()
                                                          : lumiq::openEyeGlyph()),
        .tooltip = hidden ? QStringLiteral("显示密码") : QStringLiteral("隐藏密码")});
    return std::make_shared<lumiq::TextField>(
        lumiq::TextFieldOptions{.controller = &controller,
                                .decoration = decoration,
                                .obscureText = hidden,
                                .onSubmitted = enterHandler(std::move(onEnter)),
                                .inputHints = Qt::ImhHiddenText | Qt::ImhNoPredictiveText});
}

std::function<void()> xbSheetEnterAction(XbSheetButtonState state, std::function<void()> submit)
{
    if (!state.ready || state.submitting || state.held)
        return {};
    return submit;
}

toolkit::ComponentPtr xbSheetMainButton(toolkit::BuildContext& context, const QString& label,
                                        XbSheetButtonState state, std::function<void()> onPressed)
{
    const bool enabled = state.ready && !state.submitting && !state.held;
    toolkit::ComponentPtr content;
    if (state.submitting)
        content = std::make_shared<XbSpinner>(toolkit::Color(lumiq::colorSchemeOf(context).primary),
                                              20, 2);
    else
        content = std::make_shared<toolkit::Text>(
            state.ready ? label : QString::fromUtf8(kXbSheetPreparing));
    lumiq::LabelButtonOptions options;
    if (enabled)
        options.onPressed = std::move(onPressed);
    return toolkit::ConstrainedBox::sized(
        std::nullopt, 48, std::make_shared<lumiq::FilledButton>(std::move(options), content));
}

} // namespace xbpanel
