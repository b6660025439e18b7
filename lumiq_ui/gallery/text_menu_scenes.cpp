/*
 * Builds scenes around a text field: a selection with a context menu, a touch edit menu, a loupe
 * and selection handles, with functions that bring the menus and the loupe up. Each scene puts a
 * stateful host on a page inside a navigator, and the touch ones add a theme that reports Android.
 * The hosts own their text controllers and pass plain pointers to them, so a controller lives as
 * long as its state. Widget positions are relative to the scene, while pointer and loupe positions
 * are in window coordinates, which differ by kFrame. The opening functions pump first, because
 * they rely on layout and focus.
 */
#include "lumiq_ui/gallery/text_menu_scenes.h"

#include "lumiq_ui/inputs/input_decoration.h"
#include "lumiq_ui/inputs/selectable_text.h"
#include "lumiq_ui/inputs/text_field.h"
#include "lumiq_ui/inputs/text_loupe.h"
#include "lumiq_ui/inputs/text_selection_controls.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "toolkit/host/headless_view.h"
#include "toolkit/widgets/editable_text.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/focus_node.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/overlay.h"
#include "toolkit/widgets/page_route.h"
#include "toolkit/widgets/stack_components.h"
#include "toolkit/widgets/text_components.h"
#include "toolkit/widgets/text_editing_controller.h"

#include <QClipboard>
#include <QGuiApplication>

namespace lumiq::gallery {
namespace {

using toolkit::ComponentPtr;

// Add this to a scene position to get a window position. The Positioned edges below leave it out;
// the pointer and loupe points include it.
constexpr QPointF kFrame(16, 16);
// In scene coordinates. Only the left, top and width are applied to the field; the height of 56
// serves to place what comes below it.
const QRectF kField(20, 20, 280, 56);

// Owns the controller of the scene's field, which starts focused with a word selected.
class FieldHost final : public toolkit::StatefulComponent {
public:
    // The component under the field may be null, in which case only the field is shown.
    FieldHost(QString text, toolkit::TextSelection selection, ComponentPtr below)
        : m_text(std::move(text)), m_selection(selection), m_below(std::move(below))
    {}

    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

    // The text and selection are starting values, read once in initState; a later component with
    // other values doesn't reach the controller.
    QString m_text;
    toolkit::TextSelection m_selection;
    ComponentPtr m_below;
};

class FieldHostState final : public toolkit::StateOf<FieldHost> {
public:
    ComponentPtr build(toolkit::BuildContext&) override
    {
        toolkit::Positioned::Edges field;
        field.left = kField.left();
        field.top = kField.top();
        field.width = kField.width();
        // The text field receives the address of a member of this state, so the controller and the
        // user's edits survive a rebuild.
        std::vector<ComponentPtr> layers{std::make_shared<toolkit::Positioned>(
            field, std::make_shared<TextField>(TextFieldOptions{.controller = &m_controller,
                                                                .focusNode = nullptr,
                                                                .decoration = InputDecoration{},
                                                                .autofocus = true}))};
        // The field's bottom is 20 + 56 = 76, so the lower component starts at 100. That assumes
        // the field is no taller than kField says.
        if (component().m_below) {
            toolkit::Positioned::Edges below;
            below.left = kField.left();
            below.top = kField.bottom() + 24;
            below.width = kField.width();
            layers.push_back(std::make_shared<toolkit::Positioned>(below, component().m_below));
        }
        return std::make_shared<toolkit::Stack>(std::move(layers), toolkit::Alignment::topLeft,
                                                toolkit::StackFit::Expand);
    }

protected:
    void initState() override
    {
        // The text goes in before the selection, since the offsets refer to characters that must
        // already be there.
        m_controller.setText(component().m_text);
        m_controller.setSelection(component().m_selection);
    }

private:
    toolkit::TextEditingController m_controller;
};

std::unique_ptr<toolkit::State> FieldHost::createState() const
{
    return std::make_unique<FieldHostState>();
}

// The route's builder holds the content by shared pointer and returns the same component on each
// call.
ComponentPtr pageWith(ComponentPtr content)
{
    toolkit::NavigatorOptions options;
    options.initialRouteObject =
        std::make_shared<toolkit::PageRoute>([content](toolkit::BuildContext&) { return content; });
    return std::make_shared<toolkit::Navigator>(options);
}

// The ambient theme on a touch platform.
class TouchTheme final : public toolkit::StatelessComponent {
public:
    explicit TouchTheme(ComponentPtr child) : m_child(std::move(child)) {}

    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) const override
    {
        // Only the platform is replaced; colours and the rest of the ambient theme carry over.
        return std::make_shared<Theme>(
            Theme::of(context).copyWith({.platform = TargetPlatform::Android}), m_child);
    }

private:
    ComponentPtr m_child;
};

// A field whose caret line a loupe magnifies, the finger a little right of the caret.
class LoupeHost final : public toolkit::StatefulComponent {
public:
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;
};

class LoupeHostState final : public toolkit::StateOf<LoupeHost> {
public:
    ComponentPtr build(toolkit::BuildContext&) override
    {
        toolkit::Positioned::Edges field;
        field.left = kField.left();
        field.top = kLoupeFieldTop;
        field.width = kField.width();
        return std::make_shared<toolkit::Stack>(
            std::vector<ComponentPtr>{std::make_shared<toolkit::Positioned>(
                field,
                std::make_shared<TextField>(TextFieldOptions{.controller = &m_controller,
                                                             .focusNode = nullptr,
                                                             .decoration = InputDecoration{}}))},
            toolkit::Alignment::topLeft, toolkit::StackFit::Expand);
    }

protected:
    // Showing the loupe adds to an overlay higher up in the tree, which can't be done while that
    // tree is still being built, so it waits until the frame is over. If no overlay is found, the
    // scene shows the field alone.
    void initState() override
    {
        scheduler().addPostFrameCallback([this](toolkit::FrameTime) {
            if (toolkit::OverlayState* overlay = toolkit::Overlay::of(context()))
                m_loupe.show(*overlay, [this](toolkit::BuildContext& at) {
                    // The builder refers to this state's controller and notifier, so the loupe
                    // depends on this state staying alive.
                    return textLoupeFor(at, m_loupe, m_info);
                });
        });
    }

private:
    // The field sits at 110 here, not at kField's 20, and both points in m_info are computed from
    // this constant so they move with it. The finger is at (16 + 100, 16 + 110 + 28) = (116, 154).
    // The caret rectangle starts at (16 + 20 + 56, 16 + 110 + 18) = (92, 144) and is 20 high, so
    // its middle is also at 154 and the finger is 24 to the right of its left edge.
    static constexpr double kLoupeFieldTop = 110;
    toolkit::TextEditingController m_controller{"Home broadband"};
    TextLoupeController m_loupe;
    // The caret after "Home", on the field's line, in the window's coordinates.
    std::shared_ptr<toolkit::ValueNotifier<TextLoupeInfo>> m_info =
        std::make_shared<toolkit::ValueNotifier<TextLoupeInfo>>(TextLoupeInfo{
            .globalGesturePosition = kFrame + QPointF(100, kLoupeFieldTop + 28),
            .caretRect =
                QRectF(kFrame + QPointF(kField.left() + 56, kLoupeFieldTop + 18), QSizeF(2, 20)),
            .fieldBounds = {}});
};

std::unique_ptr<toolkit::State> LoupeHost::createState() const
{
    return std::make_unique<LoupeHostState>();
}

// A focused text with a word selected by touch: the kit's handles hang from its ends.
class HandlesHost final : public toolkit::StatefulComponent {
public:
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;
};

class HandlesHostState final : public toolkit::StateOf<HandlesHost> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const ColorScheme& scheme = colorSchemeOf(context);
        // This host uses EditableText directly and not the kit's TextField, so the text style,
        // colours and selection controls have to be supplied here.
        toolkit::EditableTextOptions options;
        options.controller = &m_controller;
        options.focusNode = &m_node;
        options.autofocus = true;
        options.style = resolveTextStyle(AppTextStyle::Body, context);
        options.style.color = toolkit::Color(scheme.onSurface);
        options.selectionColor = toolkit::Color(scheme.selectionTint());
        options.cursorColor = toolkit::Color(scheme.primary);
        // The touch controls are named outright, so the handles don't depend on a choice by
        // platform. They also need showSelectionHandles, and the selection made in initState gives
        // them two ends to hang from.
        options.selectionControls = touchTextSelectionControls();
        options.showSelectionHandles = true;
        toolkit::Positioned::Edges field;
        // Insets the bare text by 16 on each side, giving a left edge of 36 and a width of 248.
        // This stands in for the padding a decorated field would add.
        field.left = kField.left() + 16;
        field.top = kField.top() + 16;
        field.width = kField.width() - 32;
        return std::make_shared<toolkit::Stack>(
            std::vector<ComponentPtr>{std::make_shared<toolkit::Positioned>(
                field, std::make_shared<toolkit::EditableText>(std::move(options)))},
            toolkit::Alignment::topLeft, toolkit::StackFit::Expand);
    }

protected:
    // Selects "broadband", so the start and end handles are at different places.
    void initState() override { m_controller.setSelection({5, 14}); }

private:
    toolkit::TextEditingController m_controller{"Home broadband"};
    toolkit::FocusNode m_node{"handles"};
};

std::unique_ptr<toolkit::State> HandlesHost::createState() const
{
    return std::make_unique<HandlesHostState>();
}

// Where the field's second word lies, its text starting 16 in from the field's left edge.
const QPointF kSecondWord = kFrame + kField.topLeft() + QPointF(80, 28);

} // namespace

ComponentPtr selectionMenuScene()
{
    // "Home " fills offsets 0 to 4, so the range 5 to 14 covers the nine letters of "broadband",
    // with the end exclusive. Changing the text means changing the range, and kSecondWord as well.
    return pageWith(std::make_shared<FieldHost>(
        "Home broadband", toolkit::TextSelection{5, 14},
        std::make_shared<SelectionArea>(std::make_shared<toolkit::Text>(
            "Right-click a selection to copy it, or to cut and paste in a field."))));
}

void openSelectionMenu(toolkit::HeadlessView& view)
{
    // Puts text on the clipboard so that there is something to paste. This is the application-wide
    // clipboard: it needs a running QGuiApplication, and whatever it held is replaced.
    QGuiApplication::clipboard()->setText("Office");
    view.pump();
    // The click lands at (16 + 20 + 80, 16 + 20 + 28) = (116, 64). The text starts at x = 52, so
    // this is 64 into it, on the word that is already selected.
    view.pointerDown(kSecondWord, toolkit::PointerDeviceKind::Mouse, 0, Qt::RightButton);
    view.pointerUp(kSecondWord, toolkit::PointerDeviceKind::Mouse, 0, Qt::RightButton);
}

ComponentPtr editMenuScene()
{
    // The theme goes around the navigator and not inside the page, so whatever the navigator
    // builds is under the touch platform too.
    return std::make_shared<TouchTheme>(pageWith(
        std::make_shared<FieldHost>("Home broadband", toolkit::TextSelection{5, 14}, nullptr)));
}

ComponentPtr loupeScene()
{
    return std::make_shared<TouchTheme>(pageWith(std::make_shared<LoupeHost>()));
}

ComponentPtr selectionHandlesScene()
{
    return std::make_shared<TouchTheme>(pageWith(std::make_shared<HandlesHost>()));
}

void showLoupe(toolkit::HeadlessView& view)
{
    // One frame is enough to trigger the loupe: LoupeHostState shows it from a callback that runs
    // when this frame ends.
    view.pump();
}

void openEditMenu(toolkit::HeadlessView& view)
{
    QGuiApplication::clipboard()->setText("Office");
    view.pump();
    // The key goes to whatever has focus, so no position is needed, but the pump before it must
    // have let the field's autofocus take effect.
    view.pressKey(Qt::Key_Menu);
}

} // namespace lumiq::gallery
