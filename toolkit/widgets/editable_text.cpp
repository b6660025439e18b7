/*
 * Drives an editable text: a state object sits between a text controller, a focus node, the view's
 * services and a render box. Edits and selection moves from keys, pointers, handles, the clipboard
 * and the input method reach the text as calls on the controller, whose notification comes back
 * through controllerChanged() to report the change, rebuild and refresh the menu. Work that needs
 * new geometry, such as handle places and the caret rectangle, waits for a post-frame callback.
 * build() passes the render box back into m_render, so methods that measure text depend on an
 * earlier build and, in places, an earlier layout.
 */
#include "toolkit/widgets/editable_text.h"

#include "toolkit/foundation/hardware_keyboard.h"
#include "toolkit/rendering/render_editable.h"
#include "toolkit/scheduler/frame_scheduler.h"
#include "toolkit/widgets/direction_scope.h"
#include "toolkit/widgets/focus_components.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/pointer_components.h"
#include "toolkit/widgets/selection_style.h"
#include "toolkit/widgets/semantics.h"
#include "toolkit/widgets/stack_components.h"
#include "toolkit/widgets/tap_region.h"
#include "toolkit/widgets/text_input.h"
#include "toolkit/widgets/text_selection_handles.h"
#include "toolkit/widgets/view_scope.h"

#include <QClipboard>
#include <QGuiApplication>

namespace toolkit {

namespace {

using std::chrono::milliseconds;

// Shows the editable's text and hands its render box to the state that drives it.
class EditableBody final : public RenderComponent {
public:
    EditableBody(TextSpan text, RenderEditable::Options options, RenderEditable::Look look,
                 std::function<void(RenderEditable*)> attach)
        : m_text(std::move(text)), m_options(options), m_look(look), m_attach(std::move(attach))
    {}

    [[nodiscard]] std::unique_ptr<RenderBox> createRenderBox(BuildContext&) const override
    {
        auto box = std::make_unique<RenderEditable>(m_text, m_options);
        box->setLook(m_look);
        // The state gets a raw pointer while ownership goes to the caller, so it has to drop the
        // pointer when it is disposed, as dispose() does by clearing m_render.
        m_attach(box.get());
        return box;
    }
    void updateRenderBox(BuildContext&, RenderBox& box) const override
    {
        auto& editable = static_cast<RenderEditable&>(box);
        editable.setText(m_text);
        editable.setOptions(m_options);
        editable.setLook(m_look);
        m_attach(&editable);
    }

private:
    TextSpan m_text;
    RenderEditable::Options m_options;
    RenderEditable::Look m_look;
    std::function<void(RenderEditable*)> m_attach;
};

enum class DragUnit { Character, Word, Line };

bool isControl(Qt::KeyboardModifiers modifiers)
{
    return modifiers.testFlag(Qt::ControlModifier);
}

// Inherits TextInputClient privately, so only the state itself can hand `*this` to the text input
// service, as focusChanged() does with attach() and detach(). The text lives in the controller;
// m_lastValue is just a copy for comparison.
class EditableTextState final : public StateOf<EditableText>, private TextInputClient {
public:
    ComponentPtr build(BuildContext& context) override;

protected:
    void initState() override;
    void didChangeDependencies() override;
    void didUpdateComponent(const Component& old) override;
    void dispose() override;

private:
    [[nodiscard]] const EditableTextOptions& options() const { return component().options(); }
    [[nodiscard]] TextEditingController& controller() const { return *options().controller; }
    [[nodiscard]] FocusNode& focusNode() const
    {
        return options().focusNode ? *options().focusNode : *m_ownNode;
    }
    // Any value but exactly 1 counts as multiline, which enables Enter for new lines, Up and Down,
    // and the multiline input hint, and leaves out the newline filter.
    [[nodiscard]] bool isMultiline() const { return options().maxLines != 1; }
    [[nodiscard]] bool showsCaret() const
    {
        return options().showCursor.value_or(!options().readOnly);
    }
    [[nodiscard]] TextInputFormatters userFormatters() const;
    [[nodiscard]] TextSpan shownText() const;
    [[nodiscard]] QString obscuredText() const;
    [[nodiscard]] SemanticsData semantics();

    // Changes.
    void controllerChanged();
    void caretMoved();
    void focusChanged();
    void lifecycleChanged();
    void insert(const QString& text, ChangeCause cause);
    void select(TextSelection selection, ChangeCause cause);
    void deleteBackward(Qt::KeyboardModifiers modifiers);
    void deleteForward(Qt::KeyboardModifiers modifiers);

    // Caret blink.
    void restartBlink();
    void stopBlink();
    void toggleCaret();

    // Keys.
    KeyEventResult handleKey(const KeyEvent& event);
    KeyEventResult handleShortcut(const KeyEvent& event);
    KeyEventResult moveCaret(const KeyEvent& event);
    [[nodiscard]] qsizetype verticalTarget(qsizetype offset, int lines) const;

    // Pointer.
    void pointerDown(const PointerEvent& event);
    void pointerMove(const PointerEvent& event);
    void pointerUp();
    void longPressed(QPointF local);
    [[nodiscard]] TextRange unitAt(qsizetype offset, DragUnit unit) const;

    // Selection handles.
    [[nodiscard]] bool showsHandles() const;
    [[nodiscard]] std::vector<SelectionHandlePlace> handlePlaces() const;
    void handleDown(TextSelectionHandleType type, const PointerEvent& event);
    void handleMove(TextSelectionHandleType type, const PointerEvent& event);
    void handleUp(TextSelectionHandleType type);
    void handleCancelled();
    [[nodiscard]] TextMagnifierInfo magnifierInfo(QPointF gesture, qsizetype offset) const;

    // Clipboard.
    void copy();
    void cut();
    void paste();
    void selectAll(ChangeCause cause);
    [[nodiscard]] bool canCopy() const;
    [[nodiscard]] bool canCut() const { return canCopy() && !options().readOnly; }
    [[nodiscard]] bool canPaste() const;
    [[nodiscard]] bool canSelectAll() const;

    // Context menu.
    [[nodiscard]] ContextMenuRequest menuRequest(std::optional<QPointF> at);
    void showMenu(std::optional<QPointF> at);
    void refreshMenu();
    void hideMenu();
    // Asks the menu controller instead of keeping a flag here, so a menu that was dismissed by
    // itself or replaced by another owner's is seen as gone at once.
    [[nodiscard]] bool menuShown() const
    {
        return m_services && m_services->contextMenus->isShownBy(this);
    }

    // TextInputClient.
    [[nodiscard]] TextEditingValue inputValue() const override { return controller().value(); }
    [[nodiscard]] QRectF caretRectInView() const override;
    [[nodiscard]] Qt::InputMethodHints inputHints() const override;
    void setComposingText(const QString& preedit, qsizetype cursor) override;
    void commitText(const QString& text, int replacementStart, int replacementLength) override;

    // Null until the first didChangeDependencies(). The services inside it may be null as well and
    // are tested separately.
    const ViewServices* m_services = nullptr;
    // Lets callbacks that outlive the state see that it is gone.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    std::unique_ptr<FocusNode> m_ownNode;
    ListenerSubscription m_controllerSubscription;
    ListenerSubscription m_focusSubscription;
    ListenerSubscription m_lifecycleSubscription;
    // Borrowed from the render tree: null before the first build creates the box and after
    // dispose(), so code that measures text, or its caller, tests it first.
    RenderEditable* m_render = nullptr;
    TextEditingController* m_listenedController = nullptr;
    FocusNode* m_listenedNode = nullptr;
    TextEditingValue m_lastValue;
    // True between attach() and detach(), which keeps the two calls paired across focus changes
    // and disposal.
    bool m_attached = false;

    bool m_caretOn = false;
    reactive::TimerHandle m_blink;
    // A whole blink cycle, on and off. Each timer runs for half of it, so 1000 ms gives 500 ms lit
    // and 500 ms dark. Zero or less means a caret that stays lit.
    milliseconds m_flashTime{1000};

    int m_clickCount = 0;
    // Starts 100 seconds before time zero, so the first press is not taken for the second half of
    // a double click.
    milliseconds m_lastDownTime{-100000};
    QPointF m_lastDownPosition;
    DragUnit m_dragUnit = DragUnit::Character;
    // The range selected by the press itself. A drag grows the selection from it in either
    // direction and leaves no part of it out.
    TextRange m_dragAnchor;
    std::optional<QPointF> m_menuAnchor;

    // A touch press that may become a long press, until it moves past the slop or lifts.
    reactive::TimerHandle m_longPress;
    QPointF m_touchDown;
    bool m_longPressed = false;

    std::vector<SelectionHandlePlace> m_shownHandles;
    std::optional<TextSelectionHandleType> m_heldHandle;
    // From the finger to the bottom of the held handle's line, so the end does not jump to it.
    QPointF m_handleGrab;
    bool m_handleDragged = false;
    bool m_magnifierShown = false;
};

void EditableTextState::initState()
{
    if (!options().focusNode)
        m_ownNode = std::make_unique<FocusNode>("editable text");
    m_lastValue = controller().value();
    m_listenedController = &controller();
    m_controllerSubscription = ListenerSubscription(controller(), [this] { controllerChanged(); });
    m_listenedNode = &focusNode();
    m_focusSubscription = ListenerSubscription(focusNode(), [this] { focusChanged(); });
}

void EditableTextState::didChangeDependencies()
{
    m_services = &ViewScope::of(context());
    m_flashTime = MediaScope::gestureSettingsOf(context()).caretFlashTime;
    if (m_services->lifecycle && !m_lifecycleSubscription.isActive())
        m_lifecycleSubscription =
            ListenerSubscription(*m_services->lifecycle, [this] { lifecycleChanged(); });
}

void EditableTextState::didUpdateComponent(const Component&)
{
    if (&controller() != m_listenedController) {
        m_listenedController = &controller();
        // Resetting the comparison value keeps the difference between the old and the new
        // controller's text from being reported as an edit at the next notification.
        m_lastValue = controller().value();
        m_controllerSubscription =
            ListenerSubscription(controller(), [this] { controllerChanged(); });
    }
    if (options().focusNode && !m_ownNode && &focusNode() != m_listenedNode) {
        m_listenedNode = &focusNode();
        m_focusSubscription = ListenerSubscription(focusNode(), [this] { focusChanged(); });
    }
    if (!showsCaret())
        stopBlink();
}

void EditableTextState::dispose()
{
    // The menu closes first, while m_services and the options are still usable, since closing
    // calls its builder and its items capture `this`.
    hideMenu();
    stopBlink();
    m_longPress.cancel();
    handleCancelled();
    // A field disposed while focused may have had no focusChanged() to detach it, and the input
    // service was given a reference to this object.
    if (m_attached && m_services && m_services->textInput)
        m_services->textInput->detach(*this);
    m_controllerSubscription.reset();
    m_focusSubscription.reset();
    m_lifecycleSubscription.reset();
    m_render = nullptr;
}

TextInputFormatters EditableTextState::userFormatters() const
{
    // The list is ordered line breaks, caller's formatters, length limit, so that the limit
    // applies to what the others leave. A maxLength of zero or less adds no limit.
    TextInputFormatters formatters;
    if (!isMultiline())
        formatters.push_back(std::make_shared<FilteringTextInputFormatter>(
            QRegularExpression("[\\n\\r\\x{2028}\\x{2029}]"),
            FilteringTextInputFormatter::Mode::Deny));
    formatters.insert(formatters.end(), options().formatters.begin(), options().formatters.end());
    if (options().maxLength && *options().maxLength > 0)
        formatters.push_back(
            std::make_shared<LengthLimitingTextInputFormatter>(*options().maxLength));
    return formatters;
}

TextSpan EditableTextState::shownText() const
{
    if (options().obscureText)
        return {obscuredText(), options().style, {}};
    return controller().buildTextSpan(options().style);
}

QString EditableTextState::obscuredText() const
{
    // One mask character per UTF-16 unit keeps offsets in the shown and the real text equal, so
    // carets, hits and selections need no translation: a text of 5 units shows 5 marks. left(1)
    // holds this even if the option carries a longer string.
    return options().obscuringCharacter.left(1).repeated(controller().text().size());
}

ComponentPtr EditableTextState::build(BuildContext& context)
{
    RenderEditable::Options layout;
    layout.align = options().align;
    layout.direction = options().direction.value_or(DirectionScope::of(context));
    layout.textScale = MediaScope::textScaleOf(context);
    layout.maxLines = options().maxLines;
    layout.minLines = options().minLines;
    layout.cursorWidth = options().cursorWidth;
    RenderEditable::Look look;
    look.selection = controller().selection();
    const SelectionStyle::Data ambient = SelectionStyle::of(context);
    look.selectionColor =
        options().selectionColor.value_or(ambient.selectionColor.value_or(kDefaultSelectionColor));
    look.showCaret = focusNode().hasFocus() && showsCaret() && m_caretOn;
    look.caretColor =
        options().cursorColor.value_or(ambient.cursorColor.value_or(kDefaultCursorColor));

    PointerListenerCallbacks pointer;
    pointer.onDown = [this](const PointerEvent& event) { pointerDown(event); };
    pointer.onMove = [this](const PointerEvent& event) { pointerMove(event); };
    pointer.onUp = [this](const PointerEvent&) { pointerUp(); };
    pointer.onCancel = [this](const PointerEvent&) { pointerUp(); };
    // The box reaches m_render through this callback when it is created or updated, before layout,
    // so having the pointer does not yet mean having a size.
    ComponentPtr body = std::make_shared<EditableBody>(
        shownText(), layout, look, [this](RenderEditable* box) { m_render = box; });
    body = std::make_shared<Listener>(std::move(pointer), std::move(body), HitTestBehavior::Opaque);
    body =
        std::make_shared<MouseRegion>(MouseRegionCallbacks{}, MouseCursor::Text, std::move(body));
    std::function<void()> outside = options().onTapOutside;
    if (!outside)
        outside = [this] {
            if (focusNode().hasFocus())
                focusNode().unfocus();
        };
    body =
        std::make_shared<TapRegion>(options().tapRegionGroup, std::move(outside), std::move(body));
    FocusOptions focus;
    focus.node = &focusNode();
    focus.autofocus = options().autofocus;
    focus.onKeyEvent = [this](FocusNode&, const KeyEvent& event) { return handleKey(event); };
    ComponentPtr text = std::make_shared<Semantics>(
        semantics(), std::make_shared<Focus>(std::move(focus), std::move(body)));
    if (!options().selectionControls)
        return text;
    // The stack is there whether or not handles show, so the text keeps its element and focus.
    std::vector<ComponentPtr> layers{std::move(text)};
    // These places come from the previous layout, as the new text has not been laid out yet;
    // caretMoved() corrects them after the frame if they differ.
    m_shownHandles = showsHandles() ? handlePlaces() : std::vector<SelectionHandlePlace>{};
    // Before its first layout the text cannot place handles: it looks again once laid out.
    if (options().showSelectionHandles && (!m_render || !m_render->hasSize()))
        scheduler().addPostFrameCallback([this, alive = std::weak_ptr<bool>(m_alive)](FrameTime) {
            if (!alive.expired())
                caretMoved();
        });
    SelectionHandleEvents events;
    events.onDown = [this](TextSelectionHandleType type, const PointerEvent& event) {
        handleDown(type, event);
    };
    events.onMove = [this](TextSelectionHandleType type, const PointerEvent& event) {
        handleMove(type, event);
    };
    events.onUp = [this](TextSelectionHandleType type, const PointerEvent&) { handleUp(type); };
    events.onCancel = [this](TextSelectionHandleType) { handleCancelled(); };
    // The box is looked up when the target is called, so a replaced render box is picked up and a
    // destroyed state yields null.
    const RenderFollower::Target target = [this, alive = std::weak_ptr<bool>(m_alive)] {
        return alive.expired() ? nullptr : static_cast<const RenderBox*>(m_render);
    };
    // Handles get the text's own tap region group, so that touching one is not taken for a tap
    // outside, which would drop focus and the handles with it.
    for (ComponentPtr& layer :
         selectionHandleLayers(context, *options().selectionControls, target, m_shownHandles,
                               events, options().tapRegionGroup))
        layers.push_back(std::move(layer));
    return std::make_shared<Stack>(std::move(layers), Alignment::topLeft, StackFit::Passthrough);
}

SemanticsData EditableTextState::semantics()
{
    SemanticsData data;
    data.isTextField = true;
    // An obscured field announces what it shows, never the text.
    data.value = options().obscureText ? obscuredText() : controller().text();
    data.isObscured = options().obscureText;
    data.isReadOnly = options().readOnly;
    data.isFocused = focusNode().hasFocus();
    const TextSelection selection = controller().selection();
    if (selection.isValid()) {
        data.selectionBase = int(selection.base);
        data.selectionExtent = int(selection.extent);
    }
    // Assistive technology may run an action of a node that a rebuild outside a frame has
    // already taken away.
    const auto whileAlive = [this, alive = std::weak_ptr<bool>(m_alive)](
                                void (*action)(FocusNode&)) -> std::function<void()> {
        // Only the function pointer is stored and the node is looked up when the action runs, so
        // after a rebuild with another focus node the current one is acted on.
        return [this, alive, action] {
            if (!alive.expired())
                action(focusNode());
        };
    };
    if (!options().readOnly)
        data.onTap = whileAlive([](FocusNode& node) { node.requestFocus(); });
    data.onDidGainAccessibilityFocus = whileAlive([](FocusNode& node) {
        if (!node.hasFocus() && node.canRequestFocus())
            node.requestFocus();
    });
    data.onDidLoseAccessibilityFocus = whileAlive([](FocusNode& node) {
        if (node.hasFocus())
            node.unfocus();
    });
    return data;
}

// Changes.

void EditableTextState::controllerChanged()
{
    const TextEditingValue value = controller().value();
    // Stores the new value before any callback runs, because onChanged may edit the controller and
    // lead back in here; the nested call then compares with this value and not an older one.
    const TextEditingValue previous = std::exchange(m_lastValue, value);
    // Text set by code is not echoed to onChanged, which spares a caller that writes to the
    // controller a report of its own edit. Selection changes are reported whatever the cause, with
    // the cause passed along.
    if (value.text != previous.text && options().onChanged &&
        controller().lastCause() != ChangeCause::Code)
        options().onChanged(value.text);
    if (value.selection != previous.selection && options().onSelectionChanged)
        options().onSelectionChanged(value.selection, controller().lastCause());
    if (focusNode().hasFocus())
        restartBlink();
    setState();
    if (menuShown())
        refreshMenu();
    // The input method hears twice: now about the new value, and after layout, from caretMoved(),
    // about the caret rectangle.
    if (m_attached && m_services->textInput)
        m_services->textInput->notifyChanged();
    // The caret rectangle is known once the new value is laid out.
    scheduler().addPostFrameCallback([this, alive = std::weak_ptr<bool>(m_alive)](FrameTime) {
        if (!alive.expired())
            caretMoved();
    });
}

void EditableTextState::caretMoved()
{
    // The handles sit where the text was laid out, which is known only now.
    if (showsHandles() && handlePlaces() != m_shownHandles)
        setState();
    if (m_attached && m_services->textInput)
        m_services->textInput->notifyChanged();
    if (options().caretRect)
        options().caretRect->setValue(caretRectInView());
}

void EditableTextState::focusChanged()
{
    const bool focused = focusNode().hasFocus();
    if (focused) {
        // A field focused without a selection gets a caret at the end of its text. It needs one,
        // because moveCaret() and both delete methods ignore an invalid selection.
        if (!controller().selection().isValid())
            controller().setSelection(TextSelection::collapsed(controller().text().size()));
        if (!options().readOnly && !m_attached && m_services && m_services->textInput) {
            // The flag is set before attach() and cleared before detach(), so a focus or value
            // change raised from within either call sees the new state.
            m_attached = true;
            m_services->textInput->attach(*this);
        }
        restartBlink();
    } else {
        stopBlink();
        hideMenu();
        if (m_attached) {
            m_attached = false;
            m_services->textInput->detach(*this);
        }
    }
    setState();
}

void EditableTextState::lifecycleChanged()
{
    if (m_services->lifecycle->value() == AppLifecycleState::Resumed && focusNode().hasFocus())
        restartBlink();
    else
        stopBlink();
}

void EditableTextState::insert(const QString& text, ChangeCause cause)
{
    if (options().readOnly)
        return;
    controller().replace(controller().selection().range(), text, userFormatters(), cause);
}

void EditableTextState::select(TextSelection selection, ChangeCause cause)
{
    controller().select(selection, cause);
}

void EditableTextState::deleteBackward(Qt::KeyboardModifiers modifiers)
{
    const TextSelection selection = controller().selection();
    if (options().readOnly || !selection.isValid() || !m_render)
        return;
    if (!selection.isCollapsed()) {
        // Deletions pass no formatters: rules made for entered text have no say in removing it.
        controller().replace(selection.range(), {}, {}, ChangeCause::Keyboard);
        return;
    }
    const auto& layout = m_render->textLayout();
    // Ctrl deletes back to the previous word stop, otherwise to the previous caret stop. In `one
    // two` with the caret at 7, that is 4 to 7 against 6 to 7. In an obscured field Ctrl makes no
    // difference, so word boundaries are not given away.
    const qsizetype from = isControl(modifiers) && !options().obscureText
                               ? layout.previousWordStop(selection.extent)
                               : layout.previousCaretStop(selection.extent);
    if (from < selection.extent)
        controller().replace({from, selection.extent}, {}, {}, ChangeCause::Keyboard);
}

void EditableTextState::deleteForward(Qt::KeyboardModifiers modifiers)
{
    const TextSelection selection = controller().selection();
    if (options().readOnly || !selection.isValid() || !m_render)
        return;
    if (!selection.isCollapsed()) {
        controller().replace(selection.range(), {}, {}, ChangeCause::Keyboard);
        return;
    }
    const auto& layout = m_render->textLayout();
    const qsizetype to = isControl(modifiers) && !options().obscureText
                             ? layout.nextWordStop(selection.extent)
                             : layout.nextCaretStop(selection.extent);
    if (to > selection.extent)
        controller().replace({selection.extent, to}, {}, {}, ChangeCause::Keyboard);
}

// Caret blink.

void EditableTextState::restartBlink()
{
    // The caret is lit even if no timer follows, so with a flash time of zero it simply stays on.
    // The old timer is cancelled first, or two cycles would toggle the caret against each other.
    m_caretOn = true;
    m_blink.cancel();
    const bool visible = !m_services || !m_services->lifecycle ||
                         m_services->lifecycle->value() == AppLifecycleState::Resumed;
    // Each toggle rebuilds the field, so no timer is started for a field without a caret, an app
    // that is not resumed or an unmounted state. lifecycleChanged() starts it again when a focused
    // field's app resumes.
    if (!showsCaret() || !visible || m_flashTime.count() <= 0 || !isMounted())
        return;
    m_blink = scheduler().timers().schedule(m_flashTime / 2, [this] { toggleCaret(); });
}

void EditableTextState::stopBlink()
{
    m_blink.cancel();
    m_caretOn = false;
}

void EditableTextState::toggleCaret()
{
    setState([this] { m_caretOn = !m_caretOn; });
    m_blink = scheduler().timers().schedule(m_flashTime / 2, [this] { toggleCaret(); });
}

// Keys.

KeyEventResult EditableTextState::handleKey(const KeyEvent& event)
{
    if (!event.isDownOrRepeat())
        return KeyEventResult::Ignored;
    // Shortcuts go first, so Ctrl+V pastes before anything below sees it. Ctrl with arrows, Home,
    // End, Backspace or Delete is not a shortcut there and falls through to the code below.
    if (handleShortcut(event) == KeyEventResult::Handled)
        return KeyEventResult::Handled;
    switch (event.logicalKey) {
    case Qt::Key_Backspace:
        deleteBackward(event.modifiers);
        return KeyEventResult::Handled;
    case Qt::Key_Delete:
        deleteForward(event.modifiers);
        return KeyEventResult::Handled;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter inserts a line break only where the field is multiline and editable and its
        // action, given or default, is Newline. Otherwise it submits if there is a handler, and
        // without one it stays unhandled for others.
        if (isMultiline() && !options().readOnly &&
            options().inputAction.value_or(defaultTextInputAction(
                options().inputHints, options().maxLines)) == TextInputAction::Newline) {
            insert(QStringLiteral("\n"), ChangeCause::Keyboard);
            return KeyEventResult::Handled;
        }
        if (options().onSubmitted) {
            options().onSubmitted(controller().text());
            return KeyEventResult::Handled;
        }
        return KeyEventResult::Ignored;
    case Qt::Key_Menu:
        showMenu(std::nullopt);
        return KeyEventResult::Handled;
    case Qt::Key_Escape:
        if (!menuShown())
            return KeyEventResult::Ignored;
        hideMenu();
        return KeyEventResult::Handled;
    default:
        break;
    }
    if (const KeyEventResult moved = moveCaret(event); moved != KeyEventResult::Ignored)
        return moved;
    // Control characters are not printable, so a Tab that arrives as a tab character is not typed
    // and ends as Ignored. Combinations with Ctrl, Alt or Meta are not typed either.
    const bool typing = !event.text.isEmpty() && event.text.at(0).isPrint() &&
                        !isControl(event.modifiers) && !event.modifiers.testFlag(Qt::AltModifier) &&
                        !event.modifiers.testFlag(Qt::MetaModifier);
    if (typing && !options().readOnly) {
        insert(event.text, ChangeCause::Keyboard);
        return KeyEventResult::Handled;
    }
    return KeyEventResult::Ignored;
}

KeyEventResult EditableTextState::handleShortcut(const KeyEvent& event)
{
    if (!isControl(event.modifiers))
        return event.logicalKey == Qt::Key_F10 && event.modifiers.testFlag(Qt::ShiftModifier)
                   ? (showMenu(std::nullopt), KeyEventResult::Handled)
                   : KeyEventResult::Ignored;
    const bool shift = event.modifiers.testFlag(Qt::ShiftModifier);
    switch (event.logicalKey) {
    // A recognised shortcut counts as handled even if it does nothing, such as copy without a
    // selection or undo in a read-only field, so that the key goes no further.
    case Qt::Key_A:
        selectAll(ChangeCause::Keyboard);
        return KeyEventResult::Handled;
    case Qt::Key_C:
        copy();
        return KeyEventResult::Handled;
    case Qt::Key_X:
        cut();
        return KeyEventResult::Handled;
    case Qt::Key_V:
        paste();
        return KeyEventResult::Handled;
    case Qt::Key_Z:
        if (options().readOnly)
            return KeyEventResult::Handled;
        if (shift)
            controller().redo();
        else
            controller().undo();
        return KeyEventResult::Handled;
    case Qt::Key_Y:
        if (!options().readOnly)
            controller().redo();
        return KeyEventResult::Handled;
    default:
        return KeyEventResult::Ignored;
    }
}

qsizetype EditableTextState::verticalTarget(qsizetype offset, int lines) const
{
    const QRectF caret = m_render->textLayout().caretRect({offset});
    // Aims at the middle of the neighbouring line. With a caret 20 high on the first line, its
    // centre is at 10: Up aims at -10 and gives offset 0, Down aims at 30 and gives the position
    // found there. If 30 lies below the whole text, the result is the end of the text.
    const QPointF target(caret.left(), caret.center().y() + lines * caret.height());
    if (target.y() < 0)
        return 0;
    if (target.y() > m_render->textLayout().size().height())
        return controller().text().size();
    return m_render->textLayout().positionAt(target).offset;
}

KeyEventResult EditableTextState::moveCaret(const KeyEvent& event)
{
    const TextSelection selection = controller().selection();
    if (!m_render || !selection.isValid())
        return KeyEventResult::Ignored;
    const auto& layout = m_render->textLayout();
    const bool shift = event.modifiers.testFlag(Qt::ShiftModifier);
    // Word moves are off in an obscured field, just as word deletion is.
    const bool byWord = isControl(event.modifiers) && !options().obscureText;
    const bool rtl =
        m_render->textLayout().paragraphCount() > 0 &&
        options().direction.value_or(DirectionScope::of(context())) == TextDirection::RightToLeft;
    const qsizetype length = controller().text().size();
    qsizetype extent = selection.extent;
    int key = event.logicalKey;
    // Arrows move visually: in right-to-left text Left moves forward.
    if (rtl && (key == Qt::Key_Left || key == Qt::Key_Right))
        key = key == Qt::Key_Left ? Qt::Key_Right : Qt::Key_Left;
    switch (key) {
    case Qt::Key_Left:
        // Without Shift, an arrow collapses a selection to the edge it points at and goes no
        // further: from 2 to 5, Left gives 2 and Right gives 5. In right-to-left text the keys
        // were swapped above, so Left gives 5.
        if (!shift && !selection.isCollapsed())
            extent = selection.start();
        else
            extent = byWord ? layout.previousWordStop(extent) : layout.previousCaretStop(extent);
        break;
    case Qt::Key_Right:
        if (!shift && !selection.isCollapsed())
            extent = selection.end();
        else
            extent = byWord ? layout.nextWordStop(extent) : layout.nextCaretStop(extent);
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (!isMultiline())
            return KeyEventResult::Ignored;
        extent = verticalTarget(extent, key == Qt::Key_Up ? -1 : 1);
        break;
    case Qt::Key_Home:
        extent = isControl(event.modifiers) ? 0 : layout.lineAt(extent).start;
        break;
    case Qt::Key_End:
        extent = isControl(event.modifiers) ? length : layout.lineAt(extent).end;
        break;
    default:
        return KeyEventResult::Ignored;
    }
    // Shift keeps the base and moves only the extent: base 3 and extent 5 become 3 and 6 with
    // Shift+Right, and Shift+Left past the base turns the selection around. The event counts as
    // handled even if the caret had nowhere to go.
    const TextSelection next =
        shift ? TextSelection{selection.base, extent} : TextSelection::collapsed(extent);
    select(next, ChangeCause::Keyboard);
    return KeyEventResult::Handled;
}

// Pointer.

TextRange EditableTextState::unitAt(qsizetype offset, DragUnit unit) const
{
    switch (unit) {
    case DragUnit::Word:
        // A double click in an obscured field takes the whole text, as the bounds of a word would
        // hint at the content.
        return options().obscureText ? TextRange{0, controller().text().size()}
                                     : m_render->textLayout().wordAt(offset);
    case DragUnit::Line:
        return m_render->textLayout().lineAt(offset);
    case DragUnit::Character:
        break;
    }
    return TextRange::collapsed(offset);
}

void EditableTextState::pointerDown(const PointerEvent& event)
{
    if (!m_render || !options().enableInteractiveSelection) {
        focusNode().requestFocus();
        return;
    }
    const GestureSettings settings = MediaScope::gestureSettingsOf(context());
    const bool again =
        event.timeStamp - m_lastDownTime <= settings.doubleTapTimeout &&
        QLineF(event.position, m_lastDownPosition).length() <= settings.doubleTapSlop;
    m_lastDownTime = event.timeStamp;
    m_lastDownPosition = event.position;
    const qsizetype offset = m_render->positionAt(event.localPosition()).offset;
    // Read before focus is requested, as gaining focus may set a caret in a field that had none,
    // and a Shift press would then extend from it.
    const TextSelection selection = controller().selection();
    focusNode().requestFocus();
    if (event.buttons & buttons::kSecondary) {
        // A secondary click breaks the click chain: with the count at 0, a quick primary click
        // after it counts as 1.
        m_clickCount = 0;
        // A secondary click within the selection keeps it, so the menu can act on it; elsewhere
        // the caret moves to the click first. Both edges count as inside: for 2 to 5, offsets 2
        // and 5 keep the selection.
        const bool inside = selection.isValid() && offset >= selection.start() &&
                            offset <= selection.end() && !selection.isCollapsed();
        if (!inside)
            select(TextSelection::collapsed(offset), ChangeCause::Pointer);
        showMenu(event.position);
        return;
    }
    if (!(event.buttons & buttons::kPrimary))
        return;
    hideMenu();
    m_longPress.cancel();
    m_longPressed = false;
    // Only touch arms the long press; a mouse button held still does nothing more. The local
    // position is captured by value, as the timer fires after this event has been handled.
    if (event.kind == PointerDeviceKind::Touch) {
        m_touchDown = event.position;
        m_longPress = scheduler().timers().schedule(
            settings.longPressTimeout,
            [this, local = event.localPosition()] { longPressed(local); });
    }
    // The count stops at 3, so a fourth quick click selects the line again.
    m_clickCount = again ? std::min(m_clickCount + 1, 3) : 1;
    const bool shiftHeld =
        m_services && m_services->keyboard && (m_services->keyboard->isPressed(Qt::Key_Shift));
    if (m_clickCount == 1 && shiftHeld && selection.isValid()) {
        m_dragUnit = DragUnit::Character;
        // Shift+click keeps the base and moves the extent to the click. The anchor collapses to
        // the base, so a drag that follows extends from there too.
        m_dragAnchor = TextRange::collapsed(selection.base);
        select({selection.base, offset}, ChangeCause::Pointer);
        return;
    }
    m_dragUnit = m_clickCount == 1   ? DragUnit::Character
                 : m_clickCount == 2 ? DragUnit::Word
                                     : DragUnit::Line;
    m_dragAnchor = unitAt(offset, m_dragUnit);
    select({m_dragAnchor.start, m_dragAnchor.end}, ChangeCause::Pointer);
}

void EditableTextState::pointerMove(const PointerEvent& event)
{
    if (m_longPress.isPending() && QLineF(event.position, m_touchDown).length() >
                                       MediaScope::gestureSettingsOf(context()).touchSlop)
        m_longPress.cancel();
    if (!m_render || !(event.buttons & buttons::kPrimary) ||
        !options().enableInteractiveSelection || !m_dragAnchor.isValid())
        return;
    const qsizetype offset = m_render->positionAt(event.localPosition()).offset;
    const TextRange unit = unitAt(offset, m_dragUnit);
    const ChangeCause cause = m_longPressed ? ChangeCause::LongPress : ChangeCause::Drag;
    // The fixed end is the far side of the anchor. With a word anchor of 4 to 7, dragging to a
    // word at 0 to 3 gives base 7, extent 0; dragging to one at 8 to 13 gives base 4, extent 13;
    // staying inside keeps 4 to 7.
    if (offset < m_dragAnchor.start)
        select({m_dragAnchor.end, unit.start}, cause);
    else
        select({m_dragAnchor.start, std::max(unit.end, m_dragAnchor.end)}, cause);
}

void EditableTextState::pointerUp()
{
    m_longPress.cancel();
    m_longPressed = false;
}

void EditableTextState::longPressed(QPointF local)
{
    if (!m_render || !options().enableInteractiveSelection)
        return;
    // From here pointerMove() reports LongPress instead of Drag and extends by words, until
    // pointerUp() clears the flag.
    m_longPressed = true;
    m_dragUnit = DragUnit::Word;
    m_dragAnchor = unitAt(m_render->positionAt(local).offset, DragUnit::Word);
    select({m_dragAnchor.start, m_dragAnchor.end}, ChangeCause::LongPress);
    if (options().onLongPressStart)
        options().onLongPressStart();
}

// Selection handles.

bool EditableTextState::showsHandles() const
{
    const TextSelection selection = controller().selection();
    return options().selectionControls && options().showSelectionHandles &&
           focusNode().hasFocus() && selection.isValid() && m_render && m_render->hasSize();
}

std::vector<SelectionHandlePlace> EditableTextState::handlePlaces() const
{
    const TextSelection selection = controller().selection();
    const auto placeAt = [this](TextSelectionHandleType type, qsizetype offset) {
        const QRectF caret = m_render->caretRect({offset});
        return SelectionHandlePlace{type, caret.bottomLeft(), caret.height()};
    };
    if (selection.isCollapsed())
        return {placeAt(TextSelectionHandleType::Collapsed, selection.extent)};
    return {placeAt(TextSelectionHandleType::Left, selection.start()),
            placeAt(TextSelectionHandleType::Right, selection.end())};
}

void EditableTextState::handleDown(TextSelectionHandleType type, const PointerEvent& event)
{
    const auto place = std::find_if(m_shownHandles.begin(), m_shownHandles.end(),
                                    [type](const auto& shown) { return shown.type == type; });
    if (place == m_shownHandles.end() || !m_render)
        return;
    m_heldHandle = type;
    m_handleDragged = false;
    m_touchDown = event.position;
    m_handleGrab = m_render->transformTo(nullptr).map(place->lineBottom) - event.position;
}

void EditableTextState::handleMove(TextSelectionHandleType type, const PointerEvent& event)
{
    if (m_heldHandle != type || !m_render)
        return;
    // Until the finger passes the slop the press may still be a tap, which handleUp() tells by
    // m_handleDragged. Once set, the flag stays, so coming back to the start does not turn a drag
    // into a tap.
    if (!m_handleDragged && QLineF(event.position, m_touchDown).length() <=
                                MediaScope::gestureSettingsOf(context()).touchSlop)
        return;
    m_handleDragged = true;
    const auto place = std::find_if(m_shownHandles.begin(), m_shownHandles.end(),
                                    [type](const auto& shown) { return shown.type == type; });
    const double lineHeight = place == m_shownHandles.end() ? 0 : place->lineHeight;
    // The middle of the line the handle hangs from, wherever the finger holds it.
    const QPointF inView = event.position + m_handleGrab - QPointF(0, lineHeight / 2);
    const QPointF local = m_render->transformTo(nullptr).inverted().map(inView);
    const qsizetype offset = m_render->positionAt(local).offset;
    const TextSelection selection = controller().selection();
    qsizetype moved = offset;
    switch (type) {
    case TextSelectionHandleType::Left:
        // An end never passes the other, so the selection keeps at least one character.
        moved = std::min(offset, selection.end() - 1);
        // Dragging the left handle of 3 to 7 to offset 9 gives min(9, 6) = 6, so 6 to 7 stays
        // selected. The base is the left end here, so a selection made backwards turns forward
        // once a handle moves it.
        select({moved, selection.end()}, ChangeCause::Drag);
        break;
    case TextSelectionHandleType::Right:
        moved = std::max(offset, selection.start() + 1);
        select({selection.start(), moved}, ChangeCause::Drag);
        break;
    case TextSelectionHandleType::Collapsed:
        select(TextSelection::collapsed(offset), ChangeCause::Drag);
        break;
    }
    if (!options().magnifier)
        return;
    // Uses the offset actually selected, after clamping, so the magnified caret is the end of the
    // selection even if the finger went past the other end.
    const TextMagnifierInfo info = magnifierInfo(event.position, moved);
    if (m_magnifierShown) {
        options().magnifier->update(info);
    } else {
        m_magnifierShown = true;
        options().magnifier->show(context(), info);
    }
}

void EditableTextState::handleUp(TextSelectionHandleType type)
{
    if (m_heldHandle != type)
        return;
    // Read first, because handleCancelled() resets the flag.
    const bool tapped = !m_handleDragged;
    handleCancelled();
    if (!tapped)
        return;
    // A tap on the lone caret handle toggles the menu; a tap on a handle of a range leaves the
    // menu alone.
    if (controller().selection().isCollapsed()) {
        if (menuShown())
            hideMenu();
        else
            showMenu(std::nullopt);
    }
    if (options().onSelectionHandleTapped)
        options().onSelectionHandleTapped();
}

void EditableTextState::handleCancelled()
{
    // Also runs on a normal release and on disposal. The exchange lets hide() follow each show()
    // once, however often this is called.
    m_heldHandle.reset();
    m_handleDragged = false;
    if (std::exchange(m_magnifierShown, false) && options().magnifier)
        options().magnifier->hide();
}

TextMagnifierInfo EditableTextState::magnifierInfo(QPointF gesture, qsizetype offset) const
{
    const QTransform toView = m_render->transformTo(nullptr);
    return {.globalGesturePosition = gesture,
            .caretRect = toView.mapRect(m_render->caretRect({offset})),
            .fieldBounds = toView.mapRect(QRectF(QPointF(), m_render->size()))};
}

// Clipboard.

bool EditableTextState::canCopy() const
{
    const TextSelection selection = controller().selection();
    // An obscured text is never copied, and canCut() builds on this, so it cannot be cut either.
    return !options().obscureText && selection.isValid() && !selection.isCollapsed();
}

bool EditableTextState::canPaste() const
{
    return !options().readOnly && !QGuiApplication::clipboard()->text().isEmpty();
}

bool EditableTextState::canSelectAll() const
{
    const TextSelection selection = controller().selection();
    const qsizetype length = controller().text().size();
    // There is nothing to offer for an empty text or one already selected whole. This governs the
    // menu item; Ctrl+A goes straight to selectAll(), which tests just enableInteractiveSelection.
    return options().enableInteractiveSelection && !(options().readOnly && options().obscureText) &&
           length > 0 && !(selection.start() == 0 && selection.end() == length);
}

void EditableTextState::copy()
{
    if (!canCopy())
        return;
    QGuiApplication::clipboard()->setText(controller().text().mid(
        controller().selection().start(), controller().selection().range().length()));
}

void EditableTextState::cut()
{
    if (!canCut())
        return;
    // The copy has to come before the removal, which takes away the text to be copied.
    copy();
    controller().replace(controller().selection().range(), {}, {}, ChangeCause::Clipboard);
}

void EditableTextState::paste()
{
    if (!canPaste())
        return;
    // Unlike cut(), this passes the formatters, so pasted text is held to the same rules as typed
    // text, such as no line breaks in a single-line field.
    const QString text = QGuiApplication::clipboard()->text();
    controller().replace(controller().selection().range(), text, userFormatters(),
                         ChangeCause::Clipboard);
}

void EditableTextState::selectAll(ChangeCause cause)
{
    if (!options().enableInteractiveSelection)
        return;
    select({0, controller().text().size()}, cause);
}

// Context menu.

ContextMenuRequest EditableTextState::menuRequest(std::optional<QPointF> at)
{
    ContextMenuRequest request;
    // Choosing an edit closes the menu; select all keeps it up, changed, for the next choice.
    const auto close = [this](void (EditableTextState::*action)()) {
        return [this, action] {
            (this->*action)();
            // The action's own change may refresh the menu through controllerChanged(), so hiding
            // comes last.
            hideMenu();
        };
    };
    if (canCut())
        request.items.push_back({ContextMenuAction::Cut, close(&EditableTextState::cut)});
    if (canCopy())
        request.items.push_back({ContextMenuAction::Copy, close(&EditableTextState::copy)});
    if (canPaste())
        request.items.push_back({ContextMenuAction::Paste, close(&EditableTextState::paste)});
    if (canSelectAll())
        request.items.push_back(
            {ContextMenuAction::SelectAll, [this] { selectAll(ChangeCause::Pointer); }});
    const QTransform toView = m_render ? m_render->transformTo(nullptr) : QTransform();
    const TextSelection selection = controller().selection();
    // A click point wins. Otherwise the menu goes by the selection: the top left of its first box
    // and the bottom right of its last, or the caret's bottom left when collapsed. Without a
    // render box or a valid selection the anchor keeps its default.
    if (at) {
        request.primaryAnchor = *at;
    } else if (m_render && selection.isValid() && !selection.isCollapsed()) {
        const auto boxes = m_render->selectionBoxes(selection.range());
        if (!boxes.empty()) {
            request.primaryAnchor = toView.map(boxes.front().topLeft());
            request.secondaryAnchor = toView.map(boxes.back().bottomRight());
        }
    } else if (m_render && selection.isValid()) {
        request.primaryAnchor = toView.map(m_render->caretRect({selection.extent}).bottomLeft());
    }
    return request;
}

void EditableTextState::showMenu(std::optional<QPointF> at)
{
    if (!options().contextMenuBuilder || !m_services || !m_services->contextMenus)
        return;
    m_menuAnchor = at;
    const ContextMenuRequest request = menuRequest(at);
    if (request.items.empty()) {
        hideMenu();
        return;
    }
    // On a refresh the owner is the same, so the controller closes nothing and just hands the
    // builder the new request.
    m_services->contextMenus->show(this, options().contextMenuBuilder, request);
}

void EditableTextState::refreshMenu()
{
    // A moved selection moves the menu to it; a click anchor stays where the click was.
    showMenu(controller().selection().isCollapsed() ? m_menuAnchor : std::nullopt);
}

void EditableTextState::hideMenu()
{
    if (menuShown())
        m_services->contextMenus->hide(this);
}

// TextInputClient.

QRectF EditableTextState::caretRectInView() const
{
    if (!m_render || !m_render->hasSize())
        return {};
    const TextSelection selection = controller().selection();
    const QRectF caret =
        m_render->caretRect({selection.isValid() ? selection.extent : 0, selection.affinity});
    return m_render->transformTo(nullptr).mapRect(caret);
}

Qt::InputMethodHints EditableTextState::inputHints() const
{
    // The caller's hints are kept and added to. For an obscured field the additions ask the input
    // method not to show, store or predict what is typed.
    Qt::InputMethodHints hints = options().inputHints;
    if (options().obscureText)
        hints |= Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText;
    if (isMultiline())
        hints |= Qt::ImhMultiLine;
    return hints;
}

void EditableTextState::setComposingText(const QString& preedit, qsizetype cursor)
{
    // Text still being composed goes in without the formatters; they are passed when commitText()
    // delivers the final text.
    if (!options().readOnly)
        controller().compose(preedit, cursor);
}

void EditableTextState::commitText(const QString& text, int replacementStart, int replacementLength)
{
    if (options().readOnly)
        return;
    // The replacement range is relative to the caret: with the caret at 10, start -3 and length 3
    // select 7 to 10 before commit() runs. While a composition is in progress the range is
    // ignored.
    if (replacementLength > 0 && !controller().value().composing.isValid()) {
        const qsizetype caret = controller().selection().extent;
        controller().select(
            {caret + replacementStart, caret + replacementStart + replacementLength},
            ChangeCause::InputMethod);
    }
    controller().commit(text, userFormatters());
}

} // namespace

std::unique_ptr<State> EditableText::createState() const
{
    return std::make_unique<EditableTextState>();
}

} // namespace toolkit
