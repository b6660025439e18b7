/*
 * Shows input controls in chosen states, one scene per kind, each from a function without
 * arguments. Text and search fields work on controllers that have to outlast a single build, so
 * each of those groups is a stateful component whose state owns the controllers and lends the
 * fields pointers to them. Dialogs take their text as plain options and banners take just a
 * message, so those scenes hold no state here. The layout helpers at the top keep widths and
 * spacing alike between the scenes.
 */
#include "lumiq_ui/gallery/input_scenes.h"

#include "lumiq_ui/controls/error_banner.h"
#include "lumiq_ui/controls/input_dialog.h"
#include "lumiq_ui/icons/glyph.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/inputs/filled_input_theme.h"
#include "lumiq_ui/inputs/search_field.h"
#include "lumiq_ui/inputs/text_field.h"
#include "lumiq_ui/press/surface_scope.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/stateful_component.h"
#include "toolkit/widgets/text_components.h"
#include "toolkit/widgets/text_editing_controller.h"

#include <array>

namespace lumiq::gallery {
namespace {

using toolkit::ComponentPtr;

// Reaches the fields through sized(), so text and search fields change width together.
constexpr double kFieldWidth = 230;

// Children keep their own widths and line up at the left, because the cross axis is set to start
// and not to stretch. The direction has to be set here, whereas row() leaves it at its default.
ComponentPtr column(std::vector<ComponentPtr> children, double spacing)
{
    toolkit::FlexOptions options;
    options.direction = toolkit::Axis::Vertical;
    options.mainAxisSize = toolkit::MainAxisSize::Min;
    options.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
    options.spacing = spacing;
    return std::make_shared<toolkit::Flex>(options, std::move(children));
}

// Top-aligned, so columns of unequal height still begin on one line.
ComponentPtr row(std::vector<ComponentPtr> children)
{
    toolkit::FlexOptions options;
    options.mainAxisSize = toolkit::MainAxisSize::Min;
    options.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
    options.spacing = 24;
    return std::make_shared<toolkit::Flex>(options, std::move(children));
}

// Fixes the width alone. The height stays free, which leaves room for fields that differ in
// height, such as a dense one or one with an error text.
ComponentPtr sized(ComponentPtr field)
{
    return toolkit::ConstrainedBox::sized(kFieldWidth, std::nullopt, std::move(field));
}

// The same shapes as the search glyph among the gallery's samples, repeated here so that this
// scene does not depend on the order of that list.
const GlyphPtr& magnifierGlyph()
{
    // Made on the first call and shared by the search fields. The handle starts on the circle's
    // rim: 10.3 + 6.9 × 0.7071 is about 15.18.
    static const GlyphPtr kGlyph = std::make_shared<const Glyph>(
        Glyph{{std::make_shared<GlyphCircle>(GlyphRole::Line, 10.3, 10.3, 6.9),
               std::make_shared<GlyphPolyline>(
                   GlyphRole::Line, std::vector<GlyphVertex>{{15.18, 15.18}, {20.6, 20.6}})}});
    return kGlyph;
}

// Owns the controllers its fields show, so that the scene can be built from nothing.
class TextFields final : public toolkit::StatefulComponent {
public:
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;
};

// Lives across rebuilds of the scene, which keeps typed text: controllers made inside build would
// start afresh each time.
class TextFieldsState final : public toolkit::StateOf<TextFields> {
public:
    ComponentPtr build(toolkit::BuildContext&) override
    {
        // Ties a field to the controller at the same index. The index is not checked and has to
        // stay below 8, and two fields given one index would edit the same text.
        const auto field = [this](std::size_t index, TextFieldOptions options) {
            options.controller = &m_text[index];
            return sized(std::make_shared<TextField>(std::move(options)));
        };
        // The FilledInputTheme wraps field 4 alone, so its radius and padding do not reach the
        // other fields. Only field 1 asks for autofocus; a second one would compete with it for
        // the focus.
        return row({
            column({field(0, {.decoration = InputDecoration{.hintText = "Host name"}}),
                    field(1, {.decoration = InputDecoration{.hintText = "Focused"},
                              .autofocus = true}),
                    field(2, {.decoration = InputDecoration{.errorText = "Port must be a number"}}),
                    field(3, {.decoration = InputDecoration{.enabled = false}})},
                   16),
            column(
                {std::make_shared<FilledInputTheme>(
                     toolkit::BorderRadius::circular(20), toolkit::EdgeInsets::symmetric(16, 12),
                     std::nullopt, field(4, {.decoration = InputDecoration{.hintText = "Filled"}})),
                 field(5, {.decoration = InputDecoration{.isDense = true}}),
                 field(6, {.decoration =
                               InputDecoration{.prefixText = "https://", .suffixText = ".org"}}),
                 field(7, {.decoration = InputDecoration{}, .maxLength = 10})},
                16),
        });
    }

private:
    // Starting texts in the order of the indices used in build, so inserting one shifts the fields
    // after it. Index 2 holds "80a" to go with the error about a number, and index 7 holds 12
    // characters against a limit of 10. The fields keep pointers into this array, whose elements
    // do not move while the state lives.
    std::array<toolkit::TextEditingController, 8> m_text{
        toolkit::TextEditingController(),          toolkit::TextEditingController(),
        toolkit::TextEditingController("80a"),     toolkit::TextEditingController("Locked"),
        toolkit::TextEditingController(),          toolkit::TextEditingController("Dense"),
        toolkit::TextEditingController("example"), toolkit::TextEditingController("Twelve chars")};
};

// Defined after the state class, which must be complete before it can be made. Each call gives a
// new state with its own set of controllers.
std::unique_ptr<toolkit::State> TextFields::createState() const
{
    return std::make_unique<TextFieldsState>();
}

class SearchFields final : public toolkit::StatefulComponent {
public:
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;
};

// Follows the same ownership as the text fields: the state holds the controllers and the fields
// borrow them.
class SearchFieldsState final : public toolkit::StateOf<SearchFields> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        // Controller and glyph are set here and overwrite whatever the caller put in those
        // options; the hint and trailing part pass through unchanged.
        const auto field = [this](std::size_t index, SearchFieldOptions options) {
            options.controller = &m_text[index];
            options.glyph = magnifierGlyph();
            return sized(std::make_shared<SearchField>(std::move(options)));
        };
        toolkit::TextStyle caption = resolveTextStyle(AppTextStyle::Footnote, context);
        return column({field(0, {}), field(1, {}),
                       field(2, {.hintText = QString("Find in profile"),
                                 .trailing = std::make_shared<toolkit::Text>("3 of 9", caption)})},
                      12);
    }

private:
    // Only the middle field starts with text. The first and last are both empty but differ in
    // options, as the last has its own hint and a trailing count.
    std::array<toolkit::TextEditingController, 3> m_text{toolkit::TextEditingController(),
                                                         toolkit::TextEditingController("proxy"),
                                                         toolkit::TextEditingController()};
};

std::unique_ptr<toolkit::State> SearchFields::createState() const
{
    return std::make_unique<SearchFieldsState>();
}

// On the surface level showAlert gives a dialog.
class DialogLevel final : public toolkit::StatelessComponent {
public:
    explicit DialogLevel(ComponentPtr child) : m_child(std::move(child)) {}

    // A component and not a plain helper, because the level depends on the scheme and the scheme
    // can be read only from a build context. A dark scheme gives Block, a light one Card.
    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) const override
    {
        return std::make_shared<SurfaceScope>(
            colorSchemeOf(context).isDark() ? SurfaceLevel::Block : SurfaceLevel::Card, m_child);
    }

private:
    ComponentPtr m_child;
};

// Stands in for the room a dialog is given on screen: each one gets a box of 400 by 260, whatever
// its content.
ComponentPtr inputDialog(InputDialogOptions options)
{
    return toolkit::ConstrainedBox::sized(
        400, 260, std::make_shared<DialogLevel>(std::make_shared<InputDialog>(std::move(options))));
}

} // namespace

ComponentPtr textFieldScene()
{
    return std::make_shared<TextFields>();
}

ComponentPtr searchFieldScene()
{
    return std::make_shared<SearchFields>();
}

// Three dialogs with no spacing between them, 3 × 400 = 1200 in all. The second has a value of 24
// and a reset value of 12; keep the two different, so that there is something to reset.
ComponentPtr inputDialogScene()
{
    toolkit::FlexOptions options;
    options.mainAxisSize = toolkit::MainAxisSize::Min;
    return std::make_shared<toolkit::Flex>(options,
                                           std::vector<ComponentPtr>{
                                               inputDialog({.title = "Rename profile",
                                                            .value = "Home network",
                                                            .label = QString("Name"),
                                                            .selectAll = true}),
                                               inputDialog({.title = "Update interval",
                                                            .value = "24",
                                                            .suffixText = QString("hours"),
                                                            .resetValue = QString("12"),
                                                            .keyboardType = Qt::ImhDigitsOnly}),
                                               inputDialog({.title = "Proxy password",
                                                            .value = "correct horse",
                                                            .label = QString("Password"),
                                                            .obscure = true}),
                                           });
}

// The width of 360 is what makes the long message wrap. The last banner has no message at all, and
// with a spacing of 0 the column adds no gap on its account.
ComponentPtr errorBannerScene()
{
    return toolkit::ConstrainedBox::sized(
        360, std::nullopt,
        column({std::make_shared<ErrorBanner>(QString("The port must be a number.")),
                std::make_shared<ErrorBanner>(
                    QString("The subscription could not be loaded: the server answered 403 "
                            "Forbidden. Check the address and the token, then try again.")),
                std::make_shared<ErrorBanner>(std::nullopt)},
               0));
}

} // namespace lumiq::gallery
