/*
 * Builds the kit's text input: an EditableText for the typing, an optional InputDecorator around
 * it, and outer layers for presses, semantics, tap grouping and hover. The state listens to the
 * focus node and the controller, and derives colours and decoration afresh in each build. The
 * focus node is the caller's or one the state owns, and listen and unlisten must be paired on the
 * same two objects. Accessibility and menu actions are closures that check whether the state is
 * still alive. The rules for the counter and the selection handles are free functions that need no
 * state.
 */
#include "lumiq_ui/inputs/text_field.h"

#include "lumiq_ui/controls/elastic_press.h"
#include "lumiq_ui/inputs/input_decorator.h"
#include "lumiq_ui/inputs/text_loupe.h"
#include "lumiq_ui/inputs/text_selection_controls.h"
#include "lumiq_ui/inputs/text_selection_menu.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "toolkit/rendering/render_editable.h"
#include "toolkit/widgets/editable_text.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/focus_node.h"
#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/pointer_components.h"
#include "toolkit/widgets/selection_style.h"
#include "toolkit/widgets/semantics.h"
#include "toolkit/widgets/state_lifetime.h"
#include "toolkit/widgets/tap_region.h"
#include "toolkit/widgets/text_editing_controller.h"

namespace lumiq {
namespace {

// An explicit flag in the options wins over the decoration's, so enabled = true over a disabled
// decoration gives an enabled field. With neither, the field is enabled.
[[nodiscard]] bool isEnabled(const TextFieldOptions& options)
{
    if (options.enabled)
        return *options.enabled;
    return options.decoration ? options.decoration->enabled : true;
}

// Uses the formatter's own count, so that the counter and the limit agree. It can be lower than
// QString::size(), which counts an emoji made of two UTF-16 units as 2.
[[nodiscard]] int lengthOf(const QString& text)
{
    return toolkit::LengthLimitingTextInputFormatter::characterCount(text);
}

// A limit of zero or less is never exceeded. With a limit of 10, ten characters still fit and
// eleven are over.
[[nodiscard]] bool isOverLimit(const TextFieldOptions& options, const QString& text)
{
    return options.maxLength && *options.maxLength > 0 && lengthOf(text) > *options.maxLength;
}

class TextFieldState final : public toolkit::StateLifetime<TextField> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override;

protected:
    void initState() override
    {
        // Must come before listen(), because focusNode() dereferences the owned node when the
        // options bring none.
        if (!component().options().focusNode)
            m_ownFocusNode = std::make_unique<toolkit::FocusNode>("text field");
        listen();
    }
    // The navigation mode comes from the surrounding media scope, so a change there has to be
    // applied to the focus node here; changed options are handled in didUpdateComponent.
    void didChangeDependencies() override { focusNode().setCanRequestFocus(canRequestFocus()); }
    void didUpdateComponent(const toolkit::Component& old) override
    {
        const TextFieldOptions& before = static_cast<const TextField&>(old).options();
        if (before.focusNode != component().options().focusNode ||
            before.controller != component().options().controller) {
            // focusNode() already resolves against the new options at this point, so the old pair
            // is taken from the previous ones. Both listeners move even if only one object
            // changed, since listen() overwrites both ids.
            unlisten(before.focusNode ? *before.focusNode : *ownFocusNode(), *before.controller);
            // An owned node made earlier is kept while the caller supplies one, and is used again
            // if the caller's is later withdrawn.
            if (!component().options().focusNode && !m_ownFocusNode)
                m_ownFocusNode = std::make_unique<toolkit::FocusNode>("text field");
            listen();
        }
        focusNode().setCanRequestFocus(canRequestFocus());
    }
    void dispose() override
    {
        m_menu.release();
        // The node and the controller may belong to the caller and live on, and their listeners
        // capture this state.
        unlisten(focusNode(), *component().options().controller);
    }

private:
    [[nodiscard]] toolkit::FocusNode* ownFocusNode() { return m_ownFocusNode.get(); }
    [[nodiscard]] toolkit::FocusNode& focusNode()
    {
        return component().options().focusNode ? *component().options().focusNode : *m_ownFocusNode;
    }
    // Under directional navigation even a disabled field can take the focus; in other modes only
    // an enabled one can.
    [[nodiscard]] bool canRequestFocus()
    {
        return toolkit::MediaScope::navigationModeOf(context()) ==
                   toolkit::NavigationMode::Directional ||
               isEnabled(component().options());
    }
    void listen()
    {
        // Focus and text both change what the decoration and the selection look like.
        m_focusListener = focusNode().addListener([this] { setState(); });
        // Hint, counter and error line depend on the text, so an edit rebuilds a decorated field.
        // A bare field skips this, as its EditableText works on the same controller.
        m_textListener = component().options().controller->addListener([this] {
            if (component().options().decoration)
                setState();
        });
    }
    void unlisten(toolkit::FocusNode& node, toolkit::TextEditingController& controller)
    {
        node.removeListener(m_focusListener);
        controller.removeListener(m_textListener);
    }
    // Only a real change rebuilds the field.
    void setHovering(bool hovering)
    {
        if (hovering != m_hovering)
            setState([&] { m_hovering = hovering; });
    }

    void selectionChanged(toolkit::TextSelection selection, toolkit::ChangeCause cause);
    [[nodiscard]] toolkit::ContextMenuBuilder kitMenuBuilder();
    [[nodiscard]] toolkit::SemanticsData semantics();
    [[nodiscard]] EditableTextMenuFacts menuFacts();

    // Stays null until the options first come without a focus node.
    std::unique_ptr<toolkit::FocusNode> m_ownFocusNode;
    toolkit::GlobalKey m_editableKey;
    TextMenuSlot m_menu;
    toolkit::ListenerId m_focusListener{};
    toolkit::ListenerId m_textListener{};
    bool m_hovering = false;
    bool m_showSelectionHandles = false;
    // Device kind of the latest press, with a stylus counted as touch. A selection change reports
    // only its cause, so selectionChanged takes the device from here.
    bool m_pressedByTouch = false;
    TextLoupeMagnifier m_loupe;
};

toolkit::ComponentPtr TextFieldState::build(toolkit::BuildContext& context)
{
    using namespace toolkit;
    const TextFieldOptions& options = component().options();
    const ColorScheme& scheme = colorSchemeOf(context);
    const bool enabled = isEnabled(options);
    const QString& text = options.controller->text();
    const bool focused = focusNode().hasFocus();
    // This looks at the caller's decoration, before textFieldDecoration adds an error of its own,
    // so the limit is tested here as well; that way the cursor turns to the error colour along
    // with the counter.
    const bool hasError =
        (options.decoration && options.decoration->errorText) || isOverLimit(options, text);

    TextStyle style = resolveTextStyle(AppTextStyle::Body, context);
    style.color = enabled ? Color(scheme.onSurface) : Color(scheme.onSurface).withAlpha(0.38);
    // Merged last, so a colour given in the options also replaces the dimmed colour of a disabled
    // field.
    style = style.merge(options.style);

    const SelectionStyle::Data selection = SelectionStyle::of(context);
    EditableTextOptions editable;
    editable.controller = options.controller;
    editable.focusNode = &focusNode();
    editable.style = style;
    editable.align = options.textAlign;
    editable.maxLines = options.maxLines;
    editable.minLines = options.minLines;
    editable.obscureText = options.obscureText;
    editable.obscuringCharacter = options.obscuringCharacter;
    editable.readOnly = options.readOnly || !enabled;
    editable.showCursor = options.showCursor;
    editable.autofocus = options.autofocus;
    editable.enableInteractiveSelection = options.enableInteractiveSelection;
    editable.formatters = options.inputFormatters;
    editable.maxLength = options.maxLength;
    // An error outranks the ambient selection style, whose cursor colour in turn outranks the
    // scheme's primary.
    editable.cursorColor =
        hasError ? Color(scheme.error) : selection.cursorColor.value_or(Color(scheme.primary));
    editable.cursorWidth = options.cursorWidth;
    // Without focus the highlight is transparent, while the controller keeps its selection, which
    // shows again when the focus returns.
    editable.selectionColor =
        focused ? selection.selectionColor.value_or(Color(scheme.selectionTint())) : Color(0);
    editable.inputHints = options.inputHints;
    editable.inputAction = options.textInputAction;
    editable.onChanged = options.onChanged;
    editable.onSubmitted = options.onSubmitted;
    editable.contextMenuBuilder =
        options.contextMenuBuilder ? options.contextMenuBuilder : kitMenuBuilder();
    // The program follows Windows wherever it runs: its fields select with the pointer.
    if (options.enableInteractiveSelection)
        editable.selectionControls = textSelectionControlsFor(TargetPlatform::Windows);
    editable.showSelectionHandles = m_showSelectionHandles;
    editable.onSelectionChanged = [this](TextSelection selection, ChangeCause cause) {
        selectionChanged(selection, cause);
    };
    editable.magnifier = &m_loupe;
    // A long press that starts selecting lets a pressed surface around the field spring back.
    editable.onLongPressStart = [this] {
        if (ElasticPressState* press = ElasticPress::maybeStateOf(this->context()))
            press->release();
    };
    // The decoration restructures itself when an error line comes or goes; the key carries the
    // editable text across, so the field keeps its focus, caret and input method while typing.
    ComponentPtr child = std::make_shared<RepaintBoundary>(
        std::make_shared<EditableText>(std::move(editable)), m_editableKey.key());

    if (options.decoration) {
        // The copy receives the resolved enabled state, so the decorator and the editable text
        // agree even when the options override the decoration's flag.
        InputDecoration decoration = *options.decoration;
        decoration.enabled = enabled;
        child = std::make_shared<InputDecorator>(
            InputDecorator::Options{
                .decoration = textFieldDecoration(decoration, options, text, scheme.error),
                .baseStyle = options.style,
                .textAlign = options.textAlign,
                .textAlignVertical = options.textAlignVertical,
                .isFocused = focused,
                .isHovering = m_hovering,
                .isEmpty = text.isEmpty(),
            },
            std::move(child));
    }
    // A press anywhere on the field, its decoration included, puts the caret in it.
    PointerListenerCallbacks press;
    press.onDown = [this](const PointerEvent& event) {
        // Stored before the focus request, so that a selection change it sets off is judged by
        // this press and not the one before.
        m_pressedByTouch =
            event.kind == PointerDeviceKind::Touch || event.kind == PointerDeviceKind::Stylus;
        if ((event.buttons & buttons::kPrimary) && !focusNode().hasFocus())
            focusNode().requestFocus();
    };
    child = std::make_shared<Listener>(std::move(press), std::move(child),
                                       HitTestBehavior::Translucent);
    // The semantics carry the text length and must follow each edit, even in a bare field where
    // the text listener causes no rebuild. The child is built beforehand and captured, so an edit
    // renews only the semantics around it.
    child = std::make_shared<ListenableBuilder>(
        *options.controller, [this, child](BuildContext&) -> ComponentPtr {
            return std::make_shared<Semantics>(semantics(), child);
        });
    // Placed outside the press listener and inside the mouse region, so a disabled field does not
    // take the focus from a press while the region around it keeps its own cursor.
    if (!enabled)
        child = std::make_shared<PointerBarrier>(PointerPolicy::Ignore, std::move(child));
    // The decoration's buttons belong to the field: pressing one keeps the focus in it.
    child = std::make_shared<TapRegion>(kEditableTextTapGroup, nullptr, std::move(child));
    const MouseCursor cursor =
        options.mouseCursor.value_or(enabled ? MouseCursor::Text : MouseCursor::Basic);
    return std::make_shared<MouseRegion>(
        MouseRegionCallbacks{.onEnter = [this](const PointerEvent&) { setHovering(true); },
                             .onHover = {},
                             .onExit = [this](const PointerEvent&) { setHovering(false); }},
        cursor, std::move(child));
}

// What the field adds to its editable text's own meaning: whether it is enabled, its length
// against the limit, and the tap and focus actions.
toolkit::SemanticsData TextFieldState::semantics()
{
    const TextFieldOptions& options = component().options();
    const bool enabled = isEnabled(options);
    toolkit::SemanticsData data;
    data.isEnabled = enabled;
    // Matches isOverLimit: a limit of zero or less is not announced as a maximum.
    if (options.maxLength && *options.maxLength > 0)
        data.maxValueLength = *options.maxLength;
    data.currentValueLength = lengthOf(options.controller->text());
    // The actions may be called after the state is gone, so each one holds the liveness token and
    // checks it before using this.
    const auto whileAlive = [alive = alive()](std::function<void()> action) {
        return [alive, action = std::move(action)] {
            if (alive.isAlive())
                action();
        };
    };
    if (!options.readOnly) {
        data.onTap = whileAlive([this] {
            // Without a valid selection there would be no caret to type at, so it is put at the
            // end, at offset 5 for "hello". An existing selection is kept.
            toolkit::TextEditingController& controller = *component().options().controller;
            if (!controller.selection().isValid())
                controller.setSelection(
                    toolkit::TextSelection::collapsed(controller.text().size()));
            focusNode().requestFocus();
        });
    }
    if (enabled) {
        // Unlike a tap, this moves only the focus and leaves the selection as it is.
        data.onFocus = whileAlive([this] {
            if (focusNode().canRequestFocus() && !focusNode().hasFocus())
                focusNode().requestFocus();
        });
    }
    return data;
}

void TextFieldState::selectionChanged(toolkit::TextSelection selection, toolkit::ChangeCause cause)
{
    const TextFieldOptions& options = component().options();
    // Combines the reported cause with the device of the last press; the state is rebuilt only
    // when the answer differs from the current one.
    const bool shows = showsSelectionHandles({.cause = cause,
                                              .byTouch = m_pressedByTouch,
                                              .readOnly = options.readOnly,
                                              .enabled = isEnabled(options),
                                              .collapsed = selection.isCollapsed(),
                                              .textEmpty = options.controller->text().isEmpty()});
    if (shows != m_showSelectionHandles)
        setState([&] { m_showSelectionHandles = shows; });
}

toolkit::ContextMenuBuilder TextFieldState::kitMenuBuilder()
{
    // The facts are collected when the menu is requested, not when the field is built, so the menu
    // works with the text and selection of that moment.
    return m_menu.builder(context(), [this](const toolkit::ContextMenuRequest& request) {
        return editableTextMenu(request, menuFacts(), Theme::of(context()).platform());
    });
}

EditableTextMenuFacts TextFieldState::menuFacts()
{
    const TextFieldOptions& options = component().options();
    toolkit::TextEditingController* controller = options.controller;
    const auto whileAlive = [alive = alive()](std::function<void()> action) {
        return [alive, action = std::move(action)] {
            if (alive.isAlive())
                action();
        };
    };
    return {
        .text = controller->text(),
        .selection = controller->selection(),
        .interactiveSelection = options.enableInteractiveSelection,
        .readOnly = options.readOnly || !isEnabled(options),
        .obscured = options.obscureText,
        .selectAll = whileAlive([controller] {
            // The size is read when the action runs, so the range covers text that has changed
            // since the menu opened.
            controller->select({0, controller->text().size()}, toolkit::ChangeCause::Pointer);
        }),
        .selectWord = whileAlive([this, controller] {
            // The text layout belongs to the render object, which has to be looked up: a
            // depth-first search from this state's own render object that stops at the first
            // RenderEditable.
            auto* box = context().findRenderObject();
            toolkit::RenderEditable* editable = nullptr;
            const std::function<void(toolkit::RenderObject&)> find =
                [&](toolkit::RenderObject& node) {
                    if (!editable)
                        editable = dynamic_cast<toolkit::RenderEditable*>(&node);
                    if (!editable)
                        node.visitChildren(find);
                };
            if (box)
                find(*box);
            const toolkit::TextSelection selection = controller->selection();
            // Without a laid-out text or a valid caret there is no word to look up, and the
            // selection stays as it was.
            if (!editable || !selection.isValid())
                return;
            // Only the base of the selection counts: in "one two" a base of 5 selects 4 to 7.
            const toolkit::TextRange word = editable->textLayout().wordAt(selection.base);
            controller->select({word.start, word.end}, toolkit::ChangeCause::Pointer);
        }),
    };
}

} // namespace

InputDecoration textFieldDecoration(const InputDecoration& decoration,
                                    const TextFieldOptions& options, const QString& text,
                                    Argb errorColor)
{
    InputDecoration result = decoration;
    // Unless the caller sets it, the hint may take as many lines as the text.
    if (!result.hintMaxLines)
        result.hintMaxLines = options.maxLines;
    // A counter supplied by the caller is left alone. This return also skips the error marking
    // below, so with such a counter the error text and counter style stay as given.
    if (result.counter || result.counterText || !options.maxLength)
        return result;
    const int length = lengthOf(text);
    // Three characters read "3/10" under a limit of 10, and just "3" when the limit is zero or
    // less.
    result.counterText = *options.maxLength > 0
                             ? QStringLiteral("%1/%2").arg(length).arg(*options.maxLength)
                             : QString::number(length);
    // Twelve characters under a limit of 10 get here. An error text that is set but empty puts the
    // decoration in its error state without a message, while a message from the caller is kept.
    // The counter style is replaced in either case.
    if (isOverLimit(options, text)) {
        if (!result.errorText)
            result.errorText = QString();
        toolkit::TextStyle counterStyle;
        counterStyle.color = toolkit::Color(errorColor);
        result.counterStyle = counterStyle;
    }
    return result;
}

std::unique_ptr<toolkit::State> TextField::createState() const
{
    return std::make_unique<TextFieldState>();
}

// The checks run from the strongest exclusion down, so their order matters: mouse presses,
// keyboard changes and disabled fields never show handles, whatever the later checks would say.
bool showsSelectionHandles(const SelectionHandleFacts& facts)
{
    if (!facts.byTouch || facts.cause == toolkit::ChangeCause::Keyboard || !facts.enabled)
        return false;
    // Text that cannot be edited has no use for a caret handle. This precedes the long press
    // check, so a long press that selects nothing in a read-only field shows none.
    if (facts.readOnly && facts.collapsed)
        return false;
    // A long press shows handles even in an empty field, whereas a tap there falls through to the
    // last line and shows none.
    if (facts.cause == toolkit::ChangeCause::LongPress)
        return true;
    return !facts.textEmpty;
}

} // namespace lumiq
