/*
 * Builds a search input by filling in a decoration and options for the kit's TextField, which does
 * the editing itself. The state keeps no copy of the text: it listens to the caller's controller
 * and to the shared FocusMovedByKey instance, and either one rebuilds it. Each build derives the
 * clear button from the controller's text and the focus ring from how focus last moved. The text
 * listener moves along when an update swaps the controller, and both listeners are removed on
 * disposal.
 */
#include "lumiq_ui/inputs/search_field.h"

#include "lumiq_ui/controls/button_style.h"
#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/inputs/text_field.h"
#include "lumiq_ui/kit/l10n.h"
#include "lumiq_ui/press/focus_border_side.h"
#include "lumiq_ui/press/focus_moved_by_key.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"
#include "lumiq_ui/tonal/tonal_button_size.h"

#include "toolkit/widgets/direction_scope.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/text_editing_controller.h"

namespace lumiq {
namespace {

constexpr int kMaxSearchLength = 256;

const GlyphPtr& clearGlyph()
{
    // Built on the first call and shared afterwards. Both strokes cross at the circle's centre:
    // 9.3 and 14.7 lie 2.7 either side of 12.
    static const GlyphPtr kGlyph = std::make_shared<const Glyph>(Glyph{{
        std::make_shared<GlyphCircle>(GlyphRole::Body, 12, 12, 8.8),
        std::make_shared<GlyphPolyline>(GlyphRole::Detail,
                                        std::vector<GlyphVertex>{{9.3, 9.3}, {14.7, 14.7}}),
        std::make_shared<GlyphPolyline>(GlyphRole::Detail,
                                        std::vector<GlyphVertex>{{14.7, 9.3}, {9.3, 14.7}}),
    }});
    return kGlyph;
}

class SearchFieldState final : public toolkit::StateOf<SearchField> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override;

protected:
    void initState() override
    {
        m_textListener = component().options().controller->addListener([this] { setState(); });
        m_keyListener = FocusMovedByKey::instance().addListener([this] { setState(); });
    }
    void didUpdateComponent(const toolkit::Component& old) override
    {
        auto* before = static_cast<const SearchField&>(old).options().controller;
        if (before == component().options().controller)
            return;
        // The listener id belongs to the controller that issued it, so it is removed there before
        // the new controller's id overwrites it.
        before->removeListener(m_textListener);
        m_textListener = component().options().controller->addListener([this] { setState(); });
    }
    void dispose() override
    {
        // The controller and the focus notifier both outlive this state, and a listener left
        // behind would call setState on a destroyed object.
        component().options().controller->removeListener(m_textListener);
        FocusMovedByKey::instance().removeListener(m_keyListener);
    }

private:
    void clear()
    {
        // The controller is emptied before onChanged runs, so a handler that reads the controller
        // already finds the cleared text.
        component().options().controller->setValue({});
        if (component().options().onChanged)
            component().options().onChanged(QString());
    }

    toolkit::ListenerId m_textListener{};
    toolkit::ListenerId m_keyListener{};
};

toolkit::ComponentPtr SearchFieldState::build(toolkit::BuildContext& context)
{
    using namespace toolkit;
    const SearchFieldOptions& options = component().options();
    const ColorScheme& scheme = colorSchemeOf(context);
    const UiLocalizations& words = UiLocalizations::of(context);
    const bool empty = options.controller->text().isEmpty();
    const bool keyFocus = FocusMovedByKey::instance().value();

    const AppInputBorder pill(BorderSide::none(), BorderRadius::circular(1000));
    InputDecoration decoration;
    decoration.border = std::make_shared<AppInputBorder>(pill);
    decoration.enabledBorder = pill;
    // Focus gained by pointer uses the same border as the enabled state, so a click changes
    // nothing in the outline.
    decoration.focusedBorder =
        keyFocus ? pill.copyWith(std::nullopt, focusBorderSide(scheme)) : pill;
    decoration.prefixIcon = std::make_shared<Padding>(
        EdgeInsets{12, 0, 0, 0},
        std::make_shared<GlyphIcon>(options.glyph, GlyphIconOptions{.size = 20.0}));
    // Equal minimum and maximum fix the slot at 41, of which the inset takes 12 and the glyph 20,
    // leaving 9 before the text.
    decoration.prefixIconConstraints = BoxConstraints{.minWidth = 41, .maxWidth = 41};
    // An empty field without a trailing component gets no suffix at all. With one, the row is that
    // component and a gap of 8; once there is text, a clear button 49 wide takes the place of the
    // gap.
    if (!empty || options.trailing) {
        std::vector<ComponentPtr> suffix;
        if (options.trailing)
            suffix.push_back(options.trailing);
        if (empty) {
            suffix.push_back(ConstrainedBox::sized(8, std::nullopt));
        } else {
            ButtonStyleValues style;
            style.foregroundColor = Color(scheme.onSurface);
            suffix.push_back(ConstrainedBox::sized(
                49, std::nullopt,
                std::make_shared<IconButton>(IconButtonOptions{
                    .onPressed = [this] { clear(); },
                    .icon =
                        std::make_shared<GlyphIcon>(clearGlyph(), GlyphIconOptions{.size = 24.0}),
                    .isSelected = false,
                    .tooltip = words.clearSearch(),
                    .style = std::make_shared<ButtonStyle>(styleFrom(style)),
                })));
        }
        decoration.suffixIcon =
            std::make_shared<Flex>(FlexOptions{.mainAxisSize = MainAxisSize::Min,
                                               .textDirection = DirectionScope::of(context)},
                                   std::move(suffix));
        // Set explicitly because unset constraints would bring in the icon slot's default minimum
        // of 48; this way the row's own width counts.
        decoration.suffixIconConstraints = BoxConstraints{};
    }
    // Without a suffix the text keeps 12 from the end of the pill; otherwise the suffix row
    // provides the spacing.
    decoration.contentPadding = DirectionalInsets{0, 0, decoration.suffixIcon ? 0.0 : 12.0, 0};
    const double height = options.height.value_or(extentOf(TonalButtonSize::Bar));
    decoration.constraints = BoxConstraints{.minHeight = height, .maxHeight = height};
    decoration.hintText = options.hintText.value_or(words.search());
    decoration.filled = false;

    TextFieldOptions field;
    field.controller = options.controller;
    field.focusNode = options.focusNode;
    field.autofocus = options.autofocus;
    field.decoration = std::move(decoration);
    field.style = resolveTextStyle(AppTextStyle::Body, context);
    field.textAlignVertical = 0.0;
    field.inputFormatters = {std::make_shared<LengthLimitingTextInputFormatter>(kMaxSearchLength)};
    field.onChanged = options.onChanged;
    // The wrapper drops the text argument and holds its own copy of the callback. Without a
    // handler the field's callback stays unset.
    if (options.onSubmitted)
        field.onSubmitted = [submitted = options.onSubmitted](const QString&) { submitted(); };
    return std::make_shared<TextField>(std::move(field));
}

} // namespace

std::unique_ptr<toolkit::State> SearchField::createState() const
{
    return std::make_unique<SearchFieldState>();
}

} // namespace lumiq
