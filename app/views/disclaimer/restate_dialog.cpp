/*
 * Builds the dialog that lets the user confirm only after retyping a given statement. The state
 * owns the text controller, and each change the controller reports triggers a rebuild. build()
 * then derives everything shown from the controller's current value: restatementOf compares it
 * with the statement, and the result decides both the error text and whether Confirm has a
 * callback. No verdict is stored between builds, so the message and the button always come from
 * the same comparison. Both buttons leave through one closure that pops the navigator with a bool.
 */
#include "app/views/disclaimer/restate_dialog.h"

#include "app/l10n/app_localizations.h"
#include "app/views/disclaimer/restatement.h"

#include "lumiq_ui/controls/alert_dialog.h"
#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/inputs/filled_input_theme.h"
#include "lumiq_ui/inputs/input_decoration.h"
#include "lumiq_ui/inputs/selectable_text.h"
#include "lumiq_ui/inputs/text_field.h"
#include "lumiq_ui/press/surface_scope.h"
#include "lumiq_ui/theme/surface_level.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"
#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/state.h"
#include "toolkit/widgets/text_components.h"
#include "toolkit/widgets/text_editing_controller.h"

#include <any>

namespace views::disclaimer {
namespace {

using toolkit::ComponentPtr;

// Both texts start from the same base style and differ in colour: the tip takes the variant, the
// statement the plain onSurface.
toolkit::TextStyle restateStyle(toolkit::BuildContext& context, bool variant)
{
    toolkit::TextStyle style = lumiq::resolveTextStyle(lumiq::AppTextStyle::Subheadline, context);
    const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
    style.color = toolkit::Color(variant ? scheme.onSurfaceVariant : scheme.onSurface);
    return style;
}

class RestateDialogState final : public toolkit::StateOf<RestateDialog> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
        const QString statement = QString::fromStdString(words.disclaimerNoServiceStatement());
        // Text and composing range are read from one value, so the positions belong to this very
        // text. The range is passed on unchecked, because restatementOf ignores one that does not
        // fit.
        const toolkit::TextEditingValue& value = m_input.value();
        const disclaimer::Restatement state = disclaimer::restatementOf(
            statement, value.text,
            disclaimer::ComposingRange{int(value.composing.start), int(value.composing.end)});
        const bool complete = state == disclaimer::Restatement::Complete;

        toolkit::TextStyle statementStyle = restateStyle(context, false);
        statementStyle.height = 1.6;
        // One level serves twice: it fills the box and is handed to the SurfaceScope, so what is
        // built inside refers to the same surface that the box paints.
        const lumiq::SurfaceLevel raised = lumiq::raisedSurfaceLevelOf(context);
        ComponentPtr statementBox = std::make_shared<toolkit::DecoratedBox>(
            toolkit::ShapeDecoration{
                toolkit::Color(lumiq::colorIn(raised, lumiq::colorSchemeOf(context))),
                {},
                std::make_shared<toolkit::RoundedSuperellipseBorder>(
                    toolkit::BorderRadius::circular(20)),
                {}},
            std::make_shared<toolkit::Padding>(
                toolkit::EdgeInsets::symmetric(16, 12),
                std::make_shared<lumiq::SurfaceScope>(
                    raised, std::make_shared<lumiq::SelectableText>(lumiq::SelectableTextOptions{
                                .text = statement, .style = statementStyle}))));

        lumiq::InputDecoration decoration;
        decoration.hintText = QString::fromStdString(words.disclaimerRestateHint());
        // A partial input keeps Confirm off as well, but silently, so a freshly opened dialog
        // shows the hint and no complaint.
        if (state == disclaimer::Restatement::Diverged)
            decoration.errorText = QString::fromStdString(words.disclaimerRestateMismatch());
        // Radius and padding repeat those of the statement box, so change them together to keep
        // the two alike. With three lines at least and no upper limit, the field grows with the
        // text.
        ComponentPtr field = std::make_shared<lumiq::FilledInputTheme>(
            toolkit::BorderRadius::circular(20), toolkit::EdgeInsets::symmetric(16, 12),
            std::nullopt,
            std::make_shared<lumiq::TextField>(
                lumiq::TextFieldOptions{.controller = &m_input,
                                        .decoration = decoration,
                                        .maxLines = std::nullopt,
                                        .minLines = 3,
                                        .inputHints = Qt::ImhMultiLine}));

        toolkit::FlexOptions column;
        column.direction = toolkit::Axis::Vertical;
        column.mainAxisSize = toolkit::MainAxisSize::Min;
        column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
        ComponentPtr content = std::make_shared<toolkit::Flex>(
            column, std::vector<ComponentPtr>{
                        std::make_shared<toolkit::Text>(
                            QString::fromStdString(words.disclaimerRestateTip()),
                            restateStyle(context, true)),
                        toolkit::ConstrainedBox::sized(std::nullopt, 12), std::move(statementBox),
                        toolkit::ConstrainedBox::sized(std::nullopt, 16), std::move(field)});

        // The navigator is looked up at the press, and without one the press does nothing. The
        // result is stored in the std::any as a bool, so the receiver has to cast to exactly that
        // type.
        auto close = [this](bool confirmed) {
            if (toolkit::NavigatorState* navigator = toolkit::Navigator::of(this->context()))
                navigator->pop(std::any(confirmed));
        };
        // Left empty unless the statement is complete: an empty onPressed is what turns Confirm
        // off. The press itself does not compare again, since an edit rebuilds the dialog and
        // replaces this callback.
        std::function<void()> confirm;
        if (complete)
            confirm = [close] { close(true); };
        return std::make_shared<lumiq::AlertDialog>(lumiq::AlertDialogOptions{
            .title = QString::fromStdString(words.disclaimerRestateTitle()),
            .content = std::move(content),
            .actions = {
                std::make_shared<lumiq::TextButton>(
                    lumiq::LabelButtonOptions{.onPressed = [close] { close(false); }},
                    std::make_shared<toolkit::Text>(QString::fromStdString(words.cancel()))),
                std::make_shared<lumiq::TextButton>(
                    lumiq::LabelButtonOptions{.onPressed = std::move(confirm)},
                    std::make_shared<toolkit::Text>(QString::fromStdString(words.confirm())))}});
    }

protected:
    void initState() override
    {
        // The returned id is kept because dispose needs it to remove this very listener.
        m_inputListener = m_input.addListener([this] { setState(); });
    }
    // The listener captured `this`, so it has to go before the state does; otherwise a later
    // change could call setState on a dead state.
    void dispose() override { m_input.removeListener(m_inputListener); }

private:
    // Lent to the text field by pointer. As a member of the state it keeps the typed text across
    // rebuilds, which replace the field itself.
    toolkit::TextEditingController m_input;
    toolkit::ListenerId m_inputListener = 0;
};

} // namespace

std::unique_ptr<toolkit::State> RestateDialog::createState() const
{
    return std::make_unique<RestateDialogState>();
}

} // namespace views::disclaimer
