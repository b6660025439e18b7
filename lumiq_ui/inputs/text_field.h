#pragma once

#include "lumiq_ui/hct/argb.h"
#include "lumiq_ui/inputs/input_decoration.h"

#include "toolkit/gestures/mouse_cursor.h"
#include "toolkit/painting/text_align.h"
#include "toolkit/painting/text_style.h"
#include "toolkit/widgets/context_menu.h"
#include "toolkit/widgets/stateful_component.h"
#include "toolkit/widgets/text_editing_controller.h"
#include "toolkit/widgets/text_input_action.h"
#include "toolkit/widgets/text_input_formatter.h"

#include <functional>
#include <optional>

namespace toolkit {
class FocusNode;
} // namespace toolkit

namespace lumiq {

struct TextFieldOptions {
    // Required; owned by the caller and outliving the field.
    toolkit::TextEditingController* controller = nullptr;
    // A node owned elsewhere; else the field makes its own.
    toolkit::FocusNode* focusNode = nullptr;
    // None gives a bare field: no decorator and no counter.
    std::optional<InputDecoration> decoration = {};
    // Merged over the kit's body style.
    toolkit::TextStyle style = {};
    toolkit::TextAlign textAlign = toolkit::TextAlign::Start;
    // -1 top, 0 centre, 1 bottom.
    std::optional<double> textAlignVertical = {};
    bool readOnly = false;
    std::optional<bool> showCursor = {};
    bool autofocus = false;
    bool obscureText = false;
    QString obscuringCharacter = QStringLiteral("\u2022");
    // 1 is a single line; none grows with the text.
    std::optional<int> maxLines = 1;
    std::optional<int> minLines = {};
    // A limit in user-perceived characters that typing and pasting never pass, with a counter
    // under a decorated field; a text over it set from code is kept and shown in error.
    std::optional<int> maxLength = {};
    std::function<void(const QString&)> onChanged = {};
    std::function<void(const QString&)> onSubmitted = {};
    // Run before the length limit.
    toolkit::TextInputFormatters inputFormatters = {};
    // None follows the decoration's `enabled`, else true.
    std::optional<bool> enabled = {};
    double cursorWidth = 2.0;
    bool enableInteractiveSelection = true;
    // None: the text cursor, or the arrow while disabled.
    std::optional<toolkit::MouseCursor> mouseCursor = {};
    // The keyboard; it also picks what Enter does unless textInputAction says.
    Qt::InputMethodHints inputHints = Qt::ImhNone;
    std::optional<toolkit::TextInputAction> textInputAction = {};
    // None gives the kit's text selection menu.
    toolkit::ContextMenuBuilder contextMenuBuilder = {};
};

// The kit's text input: the toolkit's editable text in the kit's type and colours, inside the
// kit's decoration. A disabled field ignores the pointer and takes no focus while navigation is
// traditional; the selection shows only while the field has focus.
class TextField final : public toolkit::StatefulComponent {
public:
    explicit TextField(TextFieldOptions options, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_options(std::move(options))
    {}

    [[nodiscard]] const TextFieldOptions& options() const { return m_options; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    TextFieldOptions m_options;
};

// What decides whether a change of a field's selection shows its touch handles.
struct SelectionHandleFacts {
    toolkit::ChangeCause cause = toolkit::ChangeCause::Code;
    // The last press on the field was a finger or a stylus: only they show handles.
    bool byTouch = false;
    bool readOnly = false;
    bool enabled = true;
    bool collapsed = true;
    bool textEmpty = true;
};

[[nodiscard]] bool showsSelectionHandles(const SelectionHandleFacts& facts);

// The decoration a field shows: the counter for its length limit, and the error look without a
// message when a text set from code is over it.
[[nodiscard]] InputDecoration textFieldDecoration(const InputDecoration& decoration,
                                                  const TextFieldOptions& options,
                                                  const QString& text, Argb errorColor);

} // namespace lumiq
