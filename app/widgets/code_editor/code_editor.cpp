/*
 * Turns keys, pointer events, input-method calls and menu actions into changes of one controller,
 * and shows the result through a render box. The controller's notification reaches
 * controllerChanged, which restyles the box, asks for a rebuild and queues afterFrame. Text edits
 * also arrive through documentEdited, which tells the box which lines changed. Once layout is
 * done, afterFrame reveals the caret, exchanges offsets with the scrollbar and places the
 * completion popup. The box is borrowed through an attach callback, so code that measures text
 * depends on it. Callbacks handed to frames, wheel signals and menus check an alive token first.
 */
#include "app/widgets/code_editor/code_editor.h"

#include "app/core/native/rope_bridge.h"
#include "app/widgets/code_editor/code_editor_controller.h"
#include "app/widgets/code_editor/code_line_styler.h"
#include "app/widgets/code_editor/render_code_view.h"
#include "toolkit/foundation/hardware_keyboard.h"
#include "toolkit/gestures/gesture_binding.h"
#include "toolkit/painting/text_layout.h"
#include "toolkit/scheduler/frame_scheduler.h"
#include "toolkit/widgets/focus_components.h"
#include "toolkit/widgets/focus_node.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/pointer_components.h"
#include "toolkit/widgets/render_component.h"
#include "toolkit/widgets/semantics.h"
#include "toolkit/widgets/stack_components.h"
#include "toolkit/widgets/state_lifetime.h"
#include "toolkit/widgets/text_input.h"
#include "toolkit/widgets/text_selection_controls.h"
#include "toolkit/widgets/view_scope.h"

#include <QClipboard>
#include <QGuiApplication>

namespace widgets {

namespace {

using std::chrono::milliseconds;
using toolkit::KeyEvent;
using toolkit::KeyEventResult;

// Stands in when the options name no styler. It has static lifetime because CodeBody keeps only a
// reference to its styler.
const PlainLineStyler kPlainCodeLines;

// The spaces Tab inserts: configuration files indent by two.
const QString kCodeIndent = QStringLiteral("  ");

// Shows the editor's lines and hands its render box to the state that drives it.
class CodeBody final : public toolkit::RenderComponent {
public:
    CodeBody(CodeEditorController& controller, const CodeLineStyler& styler, CodeViewLook look,
             std::function<void(RenderCodeView*)> attach)
        : m_controller(controller), m_styler(styler), m_look(std::move(look)),
          m_attach(std::move(attach))
    {}

    [[nodiscard]] std::unique_ptr<toolkit::RenderBox>
    createRenderBox(toolkit::BuildContext&) const override
    {
        auto box = std::make_unique<RenderCodeView>(m_controller, m_styler, m_look);
        // The state gets a plain pointer while the toolkit takes ownership of the box, so the
        // state must not delete it.
        m_attach(box.get());
        return box;
    }
    void updateRenderBox(toolkit::BuildContext&, toolkit::RenderBox& box) const override
    {
        auto& view = static_cast<RenderCodeView&>(box);
        view.setStyler(m_styler);
        view.setLook(m_look);
        // Attaching again on each update is cheap: the state returns early when the box is the one
        // it already has.
        m_attach(&view);
    }

private:
    CodeEditorController& m_controller;
    const CodeLineStyler& m_styler;
    CodeViewLook m_look;
    std::function<void(RenderCodeView*)> m_attach;
};

// What a drag extends by, set by the number of clicks that began it.
enum class CodeDragUnit { Character, Word, Line };

bool isControlHeld(Qt::KeyboardModifiers modifiers)
{
    return modifiers.testFlag(Qt::ControlModifier);
}

bool systemClipboardWrite(const QString& text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;
    clipboard->setText(text);
    // The clipboard reports no failure itself: a write it did not take leaves it as it was.
    return clipboard->text() == text;
}

QString systemClipboardRead()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    // A missing clipboard reads as empty text, which paste ignores.
    return clipboard ? clipboard->text() : QString();
}

class CodeEditorState final : public toolkit::StateLifetime<CodeEditor>,
                              private toolkit::TextInputClient {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override;

protected:
    void initState() override;
    void didChangeDependencies() override;
    void didUpdateComponent(const toolkit::Component& old) override;
    void dispose() override;

private:
    [[nodiscard]] const CodeEditorOptions& options() const { return component().options(); }
    [[nodiscard]] CodeEditorController& controller() const { return *options().controller; }
    [[nodiscard]] const core::RopeBridge& buffer() const
    {
        return controller().document().buffer();
    }
    [[nodiscard]] toolkit::FocusNode& focusNode() const
    {
        // Relies on initState having made the state's own node when the options bring none.
        return options().focusNode ? *options().focusNode : *m_ownNode;
    }
    [[nodiscard]] bool editable() const { return !options().readOnly; }
    [[nodiscard]] std::shared_ptr<const toolkit::TextLayout> lineLayout(std::uint64_t line) const
    {
        // Dereferences the render box, so callers need one attached.
        return m_render->layoutOf(std::int64_t(line));
    }

    // Follows the controller, completion and scroll of the current options, again after each
    // change of them: the base's listen keeps a subscription for the whole lifetime.
    void subscribeToOptions();
    void controllerChanged();
    void documentEdited(const AppliedEdit& applied);
    void focusChanged();
    void afterFrame();

    // Editing.
    void select(EditSelection selection);
    void insertTyped(const QString& text);
    void deleteBackward(bool byWord);
    void deleteForward(bool byWord);
    void newLine();

    // Caret blink.
    void restartBlink();
    void stopBlink();
    void toggleCaret();

    // Keys.
    KeyEventResult handleKey(const KeyEvent& event);
    KeyEventResult handleShortcut(const KeyEvent& event);
    KeyEventResult moveCaret(const KeyEvent& event);
    [[nodiscard]] std::uint64_t previousStop(std::uint64_t offset, bool byWord) const;
    [[nodiscard]] std::uint64_t nextStop(std::uint64_t offset, bool byWord) const;
    [[nodiscard]] std::uint64_t lineHome(std::uint64_t offset) const;

    // Pointer.
    void pointerDown(const toolkit::PointerEvent& event);
    void pointerMove(const toolkit::PointerEvent& event);
    void pointerUp();
    void wheel(const toolkit::PointerEvent& event);
    void scrollRequested();
    [[nodiscard]] std::pair<std::uint64_t, std::uint64_t> unitAt(std::uint64_t offset,
                                                                 CodeDragUnit unit) const;

    // Clipboard and menu.
    void copy();
    void cut();
    void paste();
    void selectAll();
    void showMenu(QPointF at);
    // The caret's rectangle, or the selection's from its start to its end, in view coordinates.
    [[nodiscard]] QRectF selectionRectInView() const;

    // TextInputClient: the input method sees the caret's line, never the whole text.
    [[nodiscard]] toolkit::TextEditingValue inputValue() const override;
    [[nodiscard]] QRectF caretRectInView() const override;
    [[nodiscard]] Qt::InputMethodHints inputHints() const override;
    void setComposingText(const QString& preedit, qsizetype cursor) override;
    void commitText(const QString& text, int replacementStart, int replacementLength) override;

    const toolkit::ViewServices* m_services = nullptr;
    // Made only when the options supply no focus node.
    std::unique_ptr<toolkit::FocusNode> m_ownNode;
    toolkit::ListenerSubscription m_controllerSubscription;
    toolkit::ListenerSubscription m_completionSubscription;
    toolkit::ListenerSubscription m_scrollSubscription;
    // These three remember what is currently subscribed to, so that new options can be compared
    // with them and the old objects let go.
    CodeEditorController* m_listenedController = nullptr;
    CodeCompletionHook* m_listenedCompletion = nullptr;
    CodeScrollPosition* m_listenedScroll = nullptr;
    // 0 means no listener, as the document numbers its listeners from 1.
    int m_editListener = 0;
    // Borrowed from the render tree; null before the first box attaches and again after dispose.
    RenderCodeView* m_render = nullptr;
    bool m_attached = false;
    // Set by a controller change and consumed by the next afterFrame pass, so scrolling alone does
    // not pull the view back to the caret.
    bool m_revealCaret = false;
    // True while a post-frame pass is queued, which limits it to one at a time.
    bool m_afterFrameAsked = false;
    // The caret rectangle the popup was last placed at, in the render box's coordinates; null
    // until the first pass with completion.
    QRectF m_popupCaret;

    bool m_caretOn = false;
    reactive::TimerHandle m_blink;
    milliseconds m_flashTime{1000};

    int m_clickCount = 0;
    // Starts far in the past so that the first press is not timed as a repeat of an earlier one.
    milliseconds m_lastDownTime{-100000};
    QPointF m_lastDownPosition;
    QPointF m_lastPointer;
    CodeDragUnit m_dragUnit = CodeDragUnit::Character;
    // The start and end of the unit first pressed. It is empty when no primary drag is under way,
    // and pointerMove relies on that.
    std::optional<std::pair<std::uint64_t, std::uint64_t>> m_dragAnchor;
    bool m_magnifierShown = false;
};

void CodeEditorState::initState()
{
    // The node has to exist before the next statement listens to it.
    if (!options().focusNode)
        m_ownNode = std::make_unique<toolkit::FocusNode>("code editor");
    listen(focusNode(), [this] { focusChanged(); });
    subscribeToOptions();
}

void CodeEditorState::subscribeToOptions()
{
    // The document hands out a bare id instead of a subscription object, so the old listener is
    // removed by hand. Otherwise a switch of controller would leave the old document calling this
    // state.
    if (m_listenedController && m_editListener)
        m_listenedController->document().removeEditListener(m_editListener);
    m_listenedController = &controller();
    m_listenedCompletion = options().completion;
    // The old scroll position holds a lookup that captures this state, so it is cleared when
    // another position takes over.
    if (m_listenedScroll && m_listenedScroll != options().scroll)
        m_listenedScroll->setLineLookup({});
    m_listenedScroll = options().scroll;
    m_controllerSubscription =
        toolkit::ListenerSubscription(controller(), [this] { controllerChanged(); });
    m_editListener = controller().document().addEditListener(
        [this](const AppliedEdit& applied) { documentEdited(applied); });
    m_completionSubscription = options().completion
                                   ? toolkit::ListenerSubscription(*options().completion,
                                                                   [this] {
                                                                       setState();
                                                                       afterFrame();
                                                                   })
                                   : toolkit::ListenerSubscription();
    m_scrollSubscription =
        options().scroll
            ? toolkit::ListenerSubscription(*options().scroll, [this] { scrollRequested(); })
            : toolkit::ListenerSubscription();
    if (CodeScrollPosition* scroll = options().scroll)
        scroll->setLineLookup([this](double offset) {
            return m_render ? m_render->viewport().lineAt(offset) : std::int64_t(0);
        });
}

void CodeEditorState::didChangeDependencies()
{
    m_services = &toolkit::ViewScope::of(context());
    m_flashTime = toolkit::MediaScope::gestureSettingsOf(context()).caretFlashTime;
}

void CodeEditorState::didUpdateComponent(const toolkit::Component&)
{
    // Rebuilding the parent often passes the same objects again, and then the subscriptions stay
    // as they are.
    if (&controller() != m_listenedController || options().completion != m_listenedCompletion ||
        options().scroll != m_listenedScroll)
        subscribeToOptions();
    // An editor that turns read-only while focused must drop what only editing needs: the blinking
    // caret, the popup and the input-method connection.
    if (options().readOnly) {
        stopBlink();
        if (options().completion)
            options().completion->dismiss();
        if (m_attached) {
            m_attached = false;
            m_services->textInput->detach(*this);
        }
    }
}

void CodeEditorState::dispose()
{
    // The blink timer's callback captures this state without an alive check, so it is cancelled
    // first.
    stopBlink();
    if (m_attached && m_services && m_services->textInput)
        m_services->textInput->detach(*this);
    if (m_listenedController && m_editListener)
        m_listenedController->document().removeEditListener(m_editListener);
    // The exchange clears the flag as it reads it, so the magnifier is hidden only if this state
    // showed it.
    if (std::exchange(m_magnifierShown, false) && options().magnifier)
        options().magnifier->hide();
    m_controllerSubscription.reset();
    m_completionSubscription.reset();
    m_scrollSubscription.reset();
    // The scroll position can outlive the editor, and its lookup would otherwise point at a
    // destroyed state.
    if (m_listenedScroll)
        m_listenedScroll->setLineLookup({});
    m_render = nullptr;
}

toolkit::ComponentPtr CodeEditorState::build(toolkit::BuildContext& context)
{
    CodeViewLook look;
    look.text = options().style;
    look.gutter = options().gutterStyle;
    // A gutter style without a colour takes the colour of the text.
    if (!look.gutter.color)
        look.gutter.color = options().style.color;
    look.caret = options().caretColor;
    look.selection = options().selectionColor;
    // The caret is drawn only with focus, in an editable editor, and during the lit half of the
    // blink.
    look.showCaret = focusNode().hasFocus() && editable() && m_caretOn;
    look.wordWrap = options().wordWrap;
    look.textScale = toolkit::MediaScope::textScaleOf(context);
    const CodeLineStyler& styler = options().styler ? *options().styler : kPlainCodeLines;

    toolkit::PointerListenerCallbacks pointer;
    pointer.onDown = [this](const toolkit::PointerEvent& event) { pointerDown(event); };
    pointer.onMove = [this](const toolkit::PointerEvent& event) { pointerMove(event); };
    pointer.onUp = [this](const toolkit::PointerEvent&) { pointerUp(); };
    pointer.onCancel = [this](const toolkit::PointerEvent&) { pointerUp(); };
    pointer.onScroll = [this](const toolkit::PointerEvent& event) { wheel(event); };
    toolkit::ComponentPtr body =
        std::make_shared<CodeBody>(controller(), styler, look, [this](RenderCodeView* box) {
            // Storing the box and comparing it with the previous one in a single step means the
            // layout callback and onRenderBox are set up once per box, not on each rebuild.
            if (std::exchange(m_render, box) == box)
                return;
            // A scrollbar beside the editor hears of every layout's offset and extent.
            box->setOnLaidOut([this, alive = alive()] {
                // Without a scroll position there is nobody to report to, so a layout queues no
                // extra pass.
                if (alive.isAlive() && options().scroll)
                    afterFrame();
            });
            if (options().onRenderBox)
                options().onRenderBox(box);
        });
    // Opaque hit testing lets presses on blank space beside or below the text reach the editor.
    body = std::make_shared<toolkit::Listener>(std::move(pointer), std::move(body),
                                               toolkit::HitTestBehavior::Opaque);
    body = std::make_shared<toolkit::MouseRegion>(toolkit::MouseRegionCallbacks{},
                                                  toolkit::MouseCursor::Text, std::move(body));
    toolkit::FocusOptions focus;
    focus.node = &focusNode();
    focus.autofocus = options().autofocus;
    focus.onKeyEvent = [this](toolkit::FocusNode&, const KeyEvent& event) {
        return handleKey(event);
    };
    toolkit::SemanticsData semantics;
    semantics.isTextField = true;
    semantics.isReadOnly = options().readOnly;
    semantics.isFocused = focusNode().hasFocus();
    toolkit::ComponentPtr editor = std::make_shared<toolkit::Semantics>(
        semantics, std::make_shared<toolkit::Focus>(std::move(focus), std::move(body)));
    // The stack is there whether or not the popup shows, so the editor keeps its element.
    std::vector<toolkit::ComponentPtr> layers{std::move(editor)};
    // The popup needs a laid-out box and a known caret rectangle. Neither exists on the first
    // build; afterFrame records the rectangle and asks for the build that can show it.
    if (options().completion && m_render && m_render->hasSize() && !m_popupCaret.isNull()) {
        if (toolkit::ComponentPtr popup =
                options().completion->popup(m_popupCaret, m_render->size()))
            layers.push_back(std::move(popup));
    }
    return std::make_shared<toolkit::Stack>(std::move(layers), toolkit::Alignment::topLeft,
                                            toolkit::StackFit::Passthrough);
}

// Changes.

void CodeEditorState::controllerChanged()
{
    // Typing, undo and selection changes all come through here, so each of them brings the caret
    // back into view.
    m_revealCaret = true;
    if (m_render)
        m_render->restyle();
    // Restarting keeps the caret lit right after it moves instead of letting it vanish in
    // mid-blink.
    if (focusNode().hasFocus())
        restartBlink();
    setState();
    if (m_attached && m_services->textInput)
        m_services->textInput->notifyChanged();
    afterFrame();
}

void CodeEditorState::documentEdited(const AppliedEdit& applied)
{
    // Runs once for each applied edit, so an undo step of several edits adjusts the box several
    // times, each on the lines the previous one left.
    if (m_render)
        m_render->linesChanged(applied.lines.firstLine, applied.lines.linesBefore,
                               applied.lines.linesNow);
}

// Once the frame has laid the change out: keep the caret in view, tell the scrollbar where the
// view is, and place the popup at the caret.
void CodeEditorState::afterFrame()
{
    // Several changes within one frame share a single pass.
    if (std::exchange(m_afterFrameAsked, true))
        return;
    scheduler().addPostFrameCallback([this, alive = alive()](auto) {
        if (!alive.isAlive())
            return;
        // Cleared before the work, so that the call at the end of this pass can queue another.
        m_afterFrameAsked = false;
        if (!m_render || !m_render->hasSize())
            return;
        // Revealing comes before the scrollbar's request, so an explicit request has the last word
        // on the offset.
        if (std::exchange(m_revealCaret, false))
            m_render->reveal(controller().caret());
        if (CodeScrollPosition* scroll = options().scroll) {
            if (const auto request = scroll->takeRequest())
                m_render->viewport().jumpTo(*request, m_render->viewHeight());
            // Reported after both possible moves, so the scrollbar gets the final offset of this
            // pass.
            scroll->report(m_render->viewport().offset(), m_render->viewport().extent(),
                           m_render->viewHeight());
        }
        const QRectF caret = m_render->caretRect(controller().caret());
        // A rebuild is asked for only when the caret rectangle changed; doing it on each pass
        // would keep frames coming without end.
        if (options().completion && caret != m_popupCaret) {
            m_popupCaret = caret;
            setState();
        }
        // Revealing or jumping can invalidate the layout, and the numbers above then need another
        // look after the next frame.
        if (m_render->needsLayout())
            afterFrame();
    });
}

void CodeEditorState::focusChanged()
{
    if (focusNode().hasFocus()) {
        // A read-only editor takes focus for selection and copying but does not attach to the
        // input method.
        if (editable() && !m_attached && m_services && m_services->textInput) {
            m_attached = true;
            m_services->textInput->attach(*this);
        }
        restartBlink();
    } else {
        // Losing focus undoes what gaining it set up, and it also ends an unfinished composition
        // so that no preedit text stays behind.
        stopBlink();
        if (options().completion)
            options().completion->dismiss();
        if (m_attached) {
            m_attached = false;
            m_services->textInput->detach(*this);
        }
        controller().setComposing({}, 0);
    }
    setState();
}

// Editing.

void CodeEditorState::select(EditSelection selection)
{
    // Moving the caret or selection closes the popup, whose proposals belonged to the old place.
    // Typing goes to the controller directly and so keeps it open.
    if (options().completion)
        options().completion->dismiss();
    controller().setSelection(selection);
}

void CodeEditorState::insertTyped(const QString& text)
{
    if (!editable())
        return;
    // The edit comes first, so that completion looks at the text and caret as they are after the
    // typed text.
    controller().replaceSelection(text, EditKind::Typing);
    if (options().completion)
        options().completion->typed(controller());
}

void CodeEditorState::deleteBackward(bool byWord)
{
    if (!editable())
        return;
    if (controller().hasSelection()) {
        controller().replaceSelection({}, EditKind::Deleting);
    } else if (const std::uint64_t caret = controller().caret(); caret > 0) {
        // At the start of a line the previous stop lies before the line break, so Backspace joins
        // the line to the one above. At offset 0 nothing happens.
        controller().replaceRange(previousStop(caret, byWord), caret, {}, EditKind::Deleting);
    }
    if (options().completion)
        options().completion->dismiss();
}

void CodeEditorState::deleteForward(bool byWord)
{
    if (!editable())
        return;
    if (controller().hasSelection()) {
        controller().replaceSelection({}, EditKind::Deleting);
    } else if (const std::uint64_t caret = controller().caret(); caret < buffer().length()) {
        // At the end of a line the next stop lies past the break, so Delete pulls the following
        // line up.
        const std::uint64_t end = nextStop(caret, byWord);
        controller().replaceRange(caret, end, {}, EditKind::Deleting);
        // Puts the caret back at the place the deletion started from.
        controller().setSelection({caret, caret});
    }
    if (options().completion)
        options().completion->dismiss();
}

void CodeEditorState::newLine()
{
    if (!editable())
        return;
    // The new line starts at the indentation of the one it breaks.
    const QString line = buffer().line(buffer().lineOfOffset(controller().selectionStart()));
    // The whole leading blank run is counted, even when the caret stands inside it. Breaking "  a:
    // b" after the colon inserts a line break and two spaces.
    qsizetype indent = 0;
    while (indent < line.size() && (line[indent] == u' ' || line[indent] == u'\t'))
        ++indent;
    controller().replaceSelection(QStringLiteral("\n") + line.left(indent), EditKind::Other);
    if (options().completion)
        options().completion->dismiss();
}

// Caret blink.

void CodeEditorState::restartBlink()
{
    // Lit at once, before any timer runs. With no timer, as when the flash time is 0, the caret
    // simply stays lit.
    m_caretOn = true;
    m_blink.cancel();
    if (!editable() || m_flashTime.count() <= 0 || !isMounted())
        return;
    // The flash time covers a full cycle: 1000 ms gives 500 ms lit and 500 ms dark.
    m_blink = scheduler().timers().schedule(m_flashTime / 2, [this] { toggleCaret(); });
}

void CodeEditorState::toggleCaret()
{
    setState([this] { m_caretOn = !m_caretOn; });
    // Each toggle schedules the next one, so cancelling the latest handle ends the blink.
    m_blink = scheduler().timers().schedule(m_flashTime / 2, [this] { toggleCaret(); });
}

void CodeEditorState::stopBlink()
{
    m_blink.cancel();
    // Does not ask for a rebuild, since this also runs during dispose and component updates;
    // focusChanged asks for its own.
    m_caretOn = false;
}

// Keys.

KeyEventResult CodeEditorState::handleKey(const KeyEvent& event)
{
    // Key releases are left to others, while held keys repeat.
    if (!event.isDownOrRepeat())
        return KeyEventResult::Ignored;
    // Completion sees the key first, so an open popup can use keys such as the arrows or Enter
    // before they move the caret or break the line.
    if (editable() && options().completion && options().completion->handleKey(event, controller()))
        return KeyEventResult::Handled;
    // Shortcuts come before the switch and the typing test, so a Ctrl combination claimed there
    // goes no further.
    if (handleShortcut(event) == KeyEventResult::Handled)
        return KeyEventResult::Handled;
    const bool byWord = isControlHeld(event.modifiers);
    switch (event.logicalKey) {
    case Qt::Key_Backspace:
        deleteBackward(byWord);
        return KeyEventResult::Handled;
    case Qt::Key_Delete:
        deleteForward(byWord);
        return KeyEventResult::Handled;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        newLine();
        return KeyEventResult::Handled;
    case Qt::Key_Tab:
        // Shift+Tab, and Tab in a read-only editor, are passed on unhandled, so that something
        // outside can use them.
        if (!editable() || event.modifiers.testFlag(Qt::ShiftModifier))
            return KeyEventResult::Ignored;
        // Tab replaces the selection as typing does, but completion is not told of it.
        controller().replaceSelection(kCodeIndent, EditKind::Typing);
        return KeyEventResult::Handled;
    case Qt::Key_Menu:
        showMenu(m_render ? m_render->caretRect(controller().caret()).bottomLeft() : QPointF());
        return KeyEventResult::Handled;
    default:
        break;
    }
    if (const KeyEventResult moved = moveCaret(event); moved != KeyEventResult::Ignored)
        return moved;
    // Only printable text without Ctrl, Alt or Meta counts as typing, so control characters and
    // unclaimed key combinations insert nothing.
    const bool typing =
        !event.text.isEmpty() && event.text.at(0).isPrint() && !isControlHeld(event.modifiers) &&
        !event.modifiers.testFlag(Qt::AltModifier) && !event.modifiers.testFlag(Qt::MetaModifier);
    if (typing && editable()) {
        insertTyped(event.text);
        return KeyEventResult::Handled;
    }
    return KeyEventResult::Ignored;
}

KeyEventResult CodeEditorState::handleShortcut(const KeyEvent& event)
{
    if (!isControlHeld(event.modifiers))
        return KeyEventResult::Ignored;
    const bool shift = event.modifiers.testFlag(Qt::ShiftModifier);
    switch (event.logicalKey) {
    case Qt::Key_A:
        selectAll();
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
        // The key counts as handled even in a read-only editor, where it changes nothing. With
        // Shift it redoes.
        if (editable())
            shift ? controller().redo() : controller().undo();
        return KeyEventResult::Handled;
    case Qt::Key_Y:
        if (editable())
            controller().redo();
        return KeyEventResult::Handled;
    case Qt::Key_F:
    case Qt::Key_H:
        // Without a find handler the key is passed on for others to use.
        if (!options().onFindRequested)
            return KeyEventResult::Ignored;
        // The argument is true only for Ctrl+H in an editable editor; a read-only one treats
        // Ctrl+H like Ctrl+F.
        options().onFindRequested(event.logicalKey == Qt::Key_H && editable());
        return KeyEventResult::Handled;
    default:
        return KeyEventResult::Ignored;
    }
}

std::uint64_t CodeEditorState::previousStop(std::uint64_t offset, bool byWord) const
{
    const std::uint64_t line = buffer().lineOfOffset(offset);
    const std::uint64_t start = buffer().lineStart(line);
    // A line's layout does not contain the break before it, so crossing it is a step of one unit,
    // by word as well.
    if (offset == start)
        return offset == 0 ? 0 : offset - 1;
    const auto layout = lineLayout(line);
    const auto inLine = qsizetype(offset - start);
    // Stops are counted within the line: for a line starting at 10 and offset 14, the layout is
    // asked about 4, and an answer of 3 gives 13. Asking the layout keeps the caret from landing
    // inside a character made of several units.
    return start + std::uint64_t(byWord ? layout->previousWordStop(inLine)
                                        : layout->previousCaretStop(inLine));
}

std::uint64_t CodeEditorState::nextStop(std::uint64_t offset, bool byWord) const
{
    const std::uint64_t line = buffer().lineOfOffset(offset);
    const std::uint64_t start = buffer().lineStart(line);
    const auto layout = lineLayout(line);
    const auto inLine = qsizetype(offset - start);
    // Past the last character only the line break is left to cross. The limit holds the caret at
    // the end of the document.
    if (inLine >= layout->plainText().size())
        return std::min(offset + 1, buffer().length());
    return start +
           std::uint64_t(byWord ? layout->nextWordStop(inLine) : layout->nextCaretStop(inLine));
}

std::uint64_t CodeEditorState::lineHome(std::uint64_t offset) const
{
    // Home goes to the first non-blank character, and from there to the line's start.
    const std::uint64_t line = buffer().lineOfOffset(offset);
    const std::uint64_t start = buffer().lineStart(line);
    const QString text = buffer().line(line);
    qsizetype indent = 0;
    while (indent < text.size() && text[indent].isSpace())
        ++indent;
    const std::uint64_t firstChar = start + std::uint64_t(indent);
    // For a line starting at 20 with four leading spaces, offset 30 goes to 24, 24 goes to 20, and
    // 22 goes to 24. On a line of blanks alone the first target is its end.
    return offset == firstChar ? start : firstChar;
}

KeyEventResult CodeEditorState::moveCaret(const KeyEvent& event)
{
    // Vertical moves and word stops need laid-out lines, so before the first layout the key is
    // passed on.
    if (!m_render || !m_render->hasSize())
        return KeyEventResult::Ignored;
    const bool shift = event.modifiers.testFlag(Qt::ShiftModifier);
    const bool control = isControlHeld(event.modifiers);
    const EditSelection selection = controller().selection();
    std::uint64_t extent = selection.extent;
    // One line less than fits is moved, so a line of context remains: a view of 400 with lines of
    // 20 moves 19 lines. A very low view still moves by one.
    const int page = std::max(1, int(m_render->viewHeight() / m_render->lineHeight()) - 1);
    switch (event.logicalKey) {
    case Qt::Key_Left:
        // Without Shift, an arrow key first collapses a selection to the edge on its side instead
        // of moving from the extent.
        extent = !shift && controller().hasSelection() ? controller().selectionStart()
                                                       : previousStop(extent, control);
        break;
    case Qt::Key_Right:
        extent = !shift && controller().hasSelection() ? controller().selectionEnd()
                                                       : nextStop(extent, control);
        break;
    case Qt::Key_Up:
        extent = m_render->verticalTarget(extent, -1);
        break;
    case Qt::Key_Down:
        extent = m_render->verticalTarget(extent, 1);
        break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        const int lines = event.logicalKey == Qt::Key_PageUp ? -page : page;
        extent = m_render->verticalTarget(extent, lines);
        // The view scrolls by as many lines as the caret moves, which keeps the caret at about the
        // same height on screen.
        m_render->scrollBy({0.0, lines * m_render->lineHeight()});
        break;
    }
    case Qt::Key_Home:
        extent = control ? 0 : lineHome(extent);
        break;
    case Qt::Key_End:
        // The line's text size is added to its start, so End stops before the line break.
        extent = control ? buffer().length()
                         : buffer().lineStart(buffer().lineOfOffset(extent)) +
                               std::uint64_t(buffer().line(buffer().lineOfOffset(extent)).size());
        break;
    default:
        return KeyEventResult::Ignored;
    }
    // With Shift the base stays and only the extent moves; otherwise both land on the new offset
    // and nothing is selected.
    select(shift ? EditSelection{selection.base, extent} : EditSelection{extent, extent});
    return KeyEventResult::Handled;
}

// Pointer.

std::pair<std::uint64_t, std::uint64_t> CodeEditorState::unitAt(std::uint64_t offset,
                                                                CodeDragUnit unit) const
{
    const std::uint64_t line = buffer().lineOfOffset(offset);
    const std::uint64_t start = buffer().lineStart(line);
    switch (unit) {
    case CodeDragUnit::Word: {
        // Word bounds are relative to the line, so the line's start is added to both ends.
        const toolkit::TextRange word = lineLayout(line)->wordAt(qsizetype(offset - start));
        return {start + std::uint64_t(word.start), start + std::uint64_t(word.end)};
    }
    case CodeDragUnit::Line:
        // A whole line includes its break: "abc" starting at 10 gives 10 to 14. On the last line
        // there is no break, and the limit gives 10 to 13.
        return {start,
                std::min(buffer().length(), start + std::uint64_t(buffer().line(line).size()) + 1)};
    case CodeDragUnit::Character:
        break;
    }
    // A single click yields an empty unit, which just places the caret.
    return {offset, offset};
}

void CodeEditorState::pointerDown(const toolkit::PointerEvent& event)
{
    // Focus is asked for even when the box has no size yet and the rest of the press is ignored.
    focusNode().requestFocus();
    if (!m_render || !m_render->hasSize())
        return;
    m_lastPointer = event.position;
    const std::uint64_t offset = m_render->offsetAt(event.localPosition());
    if (event.buttons & toolkit::buttons::kSecondary) {
        // A menu press does not count towards a double or triple click.
        m_clickCount = 0;
        // Pressing inside the selection keeps it, so the menu can act on it; pressing outside
        // moves the caret there first.
        if (offset < controller().selectionStart() || offset > controller().selectionEnd())
            select({offset, offset});
        showMenu(event.position);
        return;
    }
    if (!(event.buttons & toolkit::buttons::kPrimary))
        return;
    const toolkit::GestureSettings settings = toolkit::MediaScope::gestureSettingsOf(context());
    // A repeat must be close to the previous press in both time and distance.
    const bool again =
        event.timeStamp - m_lastDownTime <= settings.doubleTapTimeout &&
        QLineF(event.position, m_lastDownPosition).length() <= settings.doubleTapSlop;
    m_lastDownTime = event.timeStamp;
    m_lastDownPosition = event.position;
    // The count stays at 3, so a fourth quick click selects the line again.
    m_clickCount = again ? std::min(m_clickCount + 1, 3) : 1;
    const bool shiftHeld =
        m_services && m_services->keyboard && m_services->keyboard->isPressed(Qt::Key_Shift);
    // Shift and a click extend the existing selection from its base. The anchor is that base as an
    // empty unit, so a following drag continues from it.
    if (m_clickCount == 1 && shiftHeld) {
        m_dragUnit = CodeDragUnit::Character;
        m_dragAnchor = {controller().selection().base, controller().selection().base};
        select({controller().selection().base, offset});
        return;
    }
    m_dragUnit = m_clickCount == 1   ? CodeDragUnit::Character
                 : m_clickCount == 2 ? CodeDragUnit::Word
                                     : CodeDragUnit::Line;
    m_dragAnchor = unitAt(offset, m_dragUnit);
    // The selection covers the whole first unit at once, before any movement.
    select({m_dragAnchor->first, m_dragAnchor->second});
}

void CodeEditorState::pointerMove(const toolkit::PointerEvent& event)
{
    m_lastPointer = event.position;
    if (!m_render || !m_dragAnchor || !(event.buttons & toolkit::buttons::kPrimary))
        return;
    const std::uint64_t offset = m_render->offsetAt(event.localPosition());
    const auto unit = unitAt(offset, m_dragUnit);
    // The first unit stays selected in both directions. With the word 10 to 14 as anchor, dragging
    // back into the word 4 to 8 selects from 14 to 4, and dragging on into 18 to 22 selects from
    // 10 to 22. The larger end keeps the anchor whole while the pointer is still inside it.
    if (offset < m_dragAnchor->first)
        select({m_dragAnchor->second, unit.first});
    else
        select({m_dragAnchor->first, std::max(unit.second, m_dragAnchor->second)});
    // Only touch drags show the magnifier.
    if (event.kind != toolkit::PointerDeviceKind::Touch || !options().magnifier)
        return;
    // The render box measures in its own coordinates, so the caret and the bounds are mapped to
    // the view, where the pointer position already is.
    const QTransform toView = m_render->transformTo(nullptr);
    const toolkit::TextMagnifierInfo info{event.position,
                                          toView.mapRect(m_render->caretRect(controller().caret())),
                                          toView.mapRect(QRectF(QPointF(), m_render->size()))};
    // The first move shows the magnifier, and later moves only update it.
    if (std::exchange(m_magnifierShown, true))
        options().magnifier->update(info);
    else
        options().magnifier->show(context(), info);
}

void CodeEditorState::pointerUp()
{
    // Also runs when the pointer is cancelled, so an interrupted drag does not leave an anchor or
    // a magnifier behind.
    m_dragAnchor.reset();
    if (std::exchange(m_magnifierShown, false) && options().magnifier)
        options().magnifier->hide();
}

// A scrollbar moved the view: it goes there now, so the scrollbar's next look finds it there.
void CodeEditorState::scrollRequested()
{
    if (!m_render || !m_render->hasSize())
        return;
    const std::optional<double> request = options().scroll->takeRequest();
    if (!request)
        return;
    m_render->viewport().jumpTo(*request, m_render->viewHeight());
    // The jump changes only the viewport. The layout asked for here makes the box call back, and
    // that leads to afterFrame and a new report to the scrollbar.
    m_render->markNeedsLayout();
    if (options().completion)
        options().completion->dismiss();
}

void CodeEditorState::wheel(const toolkit::PointerEvent& event)
{
    if (!m_render)
        return;
    const QPointF delta = event.localScrollDelta();
    // Scrolling waits for the signal resolver instead of happening at once, so that an enclosing
    // scroller and the editor do not both act on one wheel step.
    m_services->gestures->signalResolver().registerHandler(
        event, [this, delta, alive = alive()](const toolkit::PointerEvent&) {
            // The handler runs later, so the state and the box are checked again. When the view
            // did not move, the popup stays open.
            if (!alive.isAlive() || !m_render || !m_render->scrollBy(delta))
                return;
            if (options().completion)
                options().completion->dismiss();
            afterFrame();
        });
}

// Clipboard and menu.

void CodeEditorState::copy()
{
    if (!controller().hasSelection())
        return;
    const CodeClipboardWriter& write = options().writeClipboard;
    // A writer from the options replaces the system clipboard entirely; there is no second attempt
    // through the other one.
    const bool written = write ? write(controller().selectedText())
                               : systemClipboardWrite(controller().selectedText());
    if (!written && options().onClipboardFailed)
        options().onClipboardFailed();
}

void CodeEditorState::cut()
{
    if (!editable() || !controller().hasSelection())
        return;
    // Taken once, so the text written is the text the later replacement removes.
    const QString text = controller().selectedText();
    const CodeClipboardWriter& write = options().writeClipboard;
    // The text goes only once the clipboard holds it.
    if (!(write ? write(text) : systemClipboardWrite(text))) {
        if (options().onClipboardFailed)
            options().onClipboardFailed();
        return;
    }
    controller().replaceSelection({}, EditKind::Other);
}

void CodeEditorState::paste()
{
    if (!editable())
        return;
    const QString text =
        options().readClipboard ? options().readClipboard() : systemClipboardRead();
    // An empty clipboard leaves the selection in place rather than deleting it.
    if (!text.isEmpty())
        controller().replaceSelection(text, EditKind::Other);
}

void CodeEditorState::selectAll()
{
    // The extent goes to the end, so the caret ends up there.
    select({0, buffer().length()});
}

void CodeEditorState::showMenu(QPointF at)
{
    if (!options().contextMenuBuilder || !m_render)
        return;
    // The menu can stay open longer than the editor exists. Each action is wrapped so that it does
    // nothing once the state is gone.
    const auto whileAlive =
        [this, alive = alive()](void (CodeEditorState::*action)()) -> std::function<void()> {
        return [this, alive, action] {
            if (alive.isAlive())
                (this->*action)();
        };
    };
    CodeContextMenuRequest request;
    // Reports the latest pointer position while the editor lives, and the position the menu was
    // opened at afterwards.
    request.pointer = [this, at, alive = alive()] { return alive.isAlive() ? m_lastPointer : at; };
    request.selection = [this, alive = alive()] {
        return alive.isAlive() ? controller().selection() : EditSelection{};
    };
    request.textLength = [this, alive = alive()] {
        return alive.isAlive() ? buffer().length() : std::uint64_t(0);
    };
    // The anchor is fixed at the moment of opening, while selectionAnchor below is worked out
    // again on each call and follows scrolling and selection changes.
    request.anchor = selectionRectInView();
    request.selectionAnchor = [this, alive = alive()] {
        return alive.isAlive() ? selectionRectInView() : QRectF();
    };
    request.copy = whileAlive(&CodeEditorState::copy);
    // In a read-only editor these two stay unset, which tells the menu builder that cutting and
    // pasting are not on offer.
    if (editable()) {
        request.cut = whileAlive(&CodeEditorState::cut);
        request.paste = whileAlive(&CodeEditorState::paste);
    }
    request.selectAll = whileAlive(&CodeEditorState::selectAll);
    options().contextMenuBuilder(request);
}

// TextInputClient.

toolkit::TextEditingValue CodeEditorState::inputValue() const
{
    const std::uint64_t caret = controller().caret();
    const std::uint64_t line = buffer().lineOfOffset(caret);
    const std::uint64_t start = buffer().lineStart(line);
    toolkit::TextEditingValue value;
    value.text = buffer().line(line);
    const std::uint64_t end = start + std::uint64_t(value.text.size());
    const auto within = [start, end](std::uint64_t offset) {
        // Offsets are clamped to the caret's line. For a line from 100 to 120, a base at 40 and a
        // caret at 110 become 0 and 10.
        return qsizetype(std::clamp(offset, start, end) - start);
    };
    value.selection = toolkit::TextSelection{within(controller().selection().base), within(caret)};
    return value;
}

QRectF CodeEditorState::selectionRectInView() const
{
    if (!m_render || !m_render->hasSize())
        return {};
    QRectF rect = m_render->caretRect(controller().selectionStart());
    // Only the caret rectangles at the two ends are united, so on a selection of several lines,
    // longer lines in between may reach beyond the result.
    if (controller().hasSelection())
        rect = rect.united(m_render->caretRect(controller().selectionEnd()));
    return m_render->transformTo(nullptr).mapRect(rect);
}

QRectF CodeEditorState::caretRectInView() const
{
    if (!m_render || !m_render->hasSize())
        return {};
    return m_render->transformTo(nullptr).mapRect(m_render->caretRect(controller().caret()));
}

Qt::InputMethodHints CodeEditorState::inputHints() const
{
    // Announces several lines of text and asks the input method neither to capitalise nor to
    // predict words.
    return Qt::ImhMultiLine | Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText;
}

void CodeEditorState::setComposingText(const QString& preedit, qsizetype cursor)
{
    if (editable())
        controller().setComposing(preedit, cursor);
}

void CodeEditorState::commitText(const QString& text, int replacementStart, int replacementLength)
{
    if (!editable())
        return;
    // The committed text takes the place of the preedit, which is cleared first so that the two
    // are not shown together.
    controller().setComposing({}, 0);
    if (replacementLength > 0) {
        // The replacement start is relative to the caret and can be negative: caret 50, start -3
        // and length 3 replace 47 to 50. The sum is done in signed numbers so that a start before
        // the document becomes 0 instead of wrapping round.
        const auto caret = qint64(controller().caret());
        const auto from = std::uint64_t(std::max<qint64>(0, caret + replacementStart));
        const auto to = std::min(buffer().length(), from + std::uint64_t(replacementLength));
        controller().replaceRange(from, to, text, EditKind::Other);
    } else if (!text.isEmpty()) {
        // An ordinary commit is recorded as typing, just as key input is.
        controller().replaceSelection(text, EditKind::Typing);
    }
    // A commit that only removes text does not wake completion.
    if (options().completion && !text.isEmpty())
        options().completion->typed(controller());
}

} // namespace

std::unique_ptr<toolkit::State> CodeEditor::createState() const
{
    return std::make_unique<CodeEditorState>();
}

} // namespace widgets
