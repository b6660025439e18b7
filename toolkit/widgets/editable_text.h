#pragma once

#include "toolkit/foundation/text_direction.h"
#include "toolkit/foundation/value_notifier.h"
#include "toolkit/painting/color.h"
#include "toolkit/painting/text_align.h"
#include "toolkit/painting/text_style.h"
#include "toolkit/widgets/context_menu.h"
#include "toolkit/widgets/stateful_component.h"
#include "toolkit/widgets/text_editing_controller.h"
#include "toolkit/widgets/text_input_action.h"
#include "toolkit/widgets/text_selection_controls.h"

#include <functional>
#include <memory>
#include <optional>

namespace toolkit {

class FocusNode;

inline constexpr Color kDefaultCursorColor = Color(0xFF3F6FD8);
inline constexpr Color kDefaultSelectionColor = Color(0x663F6FD8);

// The group editable texts share: a press on another field is no tap outside the first.
inline const QString kEditableTextTapGroup = QStringLiteral("editable-text");

struct EditableTextOptions {
    // Required; owned by the caller and outliving the component.
    TextEditingController* controller = nullptr;
    // A node owned elsewhere; else the text makes its own.
    FocusNode* focusNode = nullptr;
    TextStyle style;
    TextAlign align = TextAlign::Start;
    std::optional<TextDirection> direction;
    // 1 is a single line; none grows with the text.
    std::optional<int> maxLines = 1;
    std::optional<int> minLines;
    bool obscureText = false;
    QString obscuringCharacter = QStringLiteral("\u2022");
    bool readOnly = false;
    // None shows the caret unless read-only.
    std::optional<bool> showCursor;
    bool autofocus = false;
    bool enableInteractiveSelection = true;
    // Run on user edits, in order, before the length limit.
    TextInputFormatters formatters;
    // A limit in user-perceived characters; none or not positive means none.
    std::optional<int> maxLength;
    // None takes the ambient selection style's, else the toolkit's blue.
    std::optional<Color> cursorColor;
    double cursorWidth = 2.0;
    // None takes the ambient selection style's, else a translucent blue. A kit that shows
    // selections only in focused fields passes a transparent colour while unfocused.
    std::optional<Color> selectionColor;
    // The keyboard the input method shows, and so what Enter does by default.
    Qt::InputMethodHints inputHints = Qt::ImhNone;
    // What Enter does; none follows the keyboard (see defaultTextInputAction).
    std::optional<TextInputAction> inputAction;
    std::function<void(const QString&)> onChanged;
    std::function<void(const QString&)> onSubmitted;
    std::function<void(TextSelection, ChangeCause)> onSelectionChanged;
    ContextMenuBuilder contextMenuBuilder;
    // A press outside the tap group; by default the text gives up focus.
    std::function<void()> onTapOutside;
    QString tapRegionGroup = kEditableTextTapGroup;
    // Told the caret's rectangle in the view's logical pixels after each frame that moved it, for
    // popups anchored at the caret; owned by the caller and outliving the component.
    ValueNotifier<QRectF>* caretRect = nullptr;
    // Handles at the selection's ends for touch, shown while `showSelectionHandles` holds and the
    // text has focus; none shows none.
    std::shared_ptr<const TextSelectionControls> selectionControls;
    bool showSelectionHandles = false;
    // A tap on a handle; a tap on the caret's handle also shows or hides the menu first.
    std::function<void()> onSelectionHandleTapped;
    // Shown while a handle is dragged; borrowed, it must outlive the component.
    TextMagnifier* magnifier = nullptr;
    // A touch held still long enough to select the word under it.
    std::function<void()> onLongPressStart;
};

// A text the user edits through the keyboard, the pointer, the clipboard and input methods,
// painted by the toolkit. It keeps the caret in view, blinks it while focused (on the view's
// clock, at the caret flash time) and stops every timer when it loses focus or the window hides.
class EditableText final : public StatefulComponent {
public:
    explicit EditableText(EditableTextOptions options, Key key = {})
        : StatefulComponent(std::move(key)), m_options(std::move(options))
    {}

    [[nodiscard]] const EditableTextOptions& options() const { return m_options; }
    [[nodiscard]] std::unique_ptr<State> createState() const override;

private:
    EditableTextOptions m_options;
};

} // namespace toolkit
