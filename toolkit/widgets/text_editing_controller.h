#pragma once

#include "toolkit/foundation/listenable.h"
#include "toolkit/painting/text_span.h"
#include "toolkit/widgets/text_editing_value.h"
#include "toolkit/widgets/text_input_formatter.h"

#include <memory>

class QTextDocument;

namespace toolkit {

// Why the text or selection changed.
// Pointer is a press or click; Drag a pointer or handle moving a selection; LongPress a touch held
// still long enough to select a word, and its drag after.
enum class ChangeCause { Code, Keyboard, Pointer, Drag, LongPress, InputMethod, Clipboard, Undo };

// Holds an editable text's value and notifies on every change. Code may set text and selection
// at any time; the editable text applies user edits through replace(), which runs them past the
// formatters and keeps them on an undo stack. The text lives in a QTextDocument and edits go
// through a QTextCursor, so that undo and redo restore text and caret as Qt's own editors do.
class TextEditingController final : public ChangeNotifier {
public:
    explicit TextEditingController(const QString& text = {});
    ~TextEditingController() override;
    TextEditingController(const TextEditingController&) = delete;
    TextEditingController& operator=(const TextEditingController&) = delete;

    [[nodiscard]] const TextEditingValue& value() const { return m_value; }
    [[nodiscard]] const QString& text() const { return m_value.text; }
    [[nodiscard]] TextSelection selection() const { return m_value.selection; }

    // From code: the text replaces all (no formatter runs, undo history is dropped) and the
    // caret goes to its end.
    void setText(const QString& text);
    // From code: the selection is clamped to the text.
    void setSelection(TextSelection selection);
    // From code: the whole value; an input method's composing ends.
    void setValue(const TextEditingValue& value);
    void clear() { setText({}); }

    // A user edit: `inserted` replaces `range` once the formatters have had their say, and the
    // caret follows the insertion. Returns whether the text changed.
    bool replace(TextRange range, QString inserted, const TextInputFormatters& formatters,
                 ChangeCause cause);
    // Moves the selection as the user did; no text changes.
    void select(TextSelection selection, ChangeCause cause);
    // An input method's composing text: it replaces the current composing range (or the
    // selection) and is marked as composing, outside the undo history.
    void compose(const QString& preedit, qsizetype cursor);
    // Ends composing: the committed text replaces the composing range as one undoable edit.
    void commit(const QString& text, const TextInputFormatters& formatters);

    [[nodiscard]] bool canUndo() const;
    [[nodiscard]] bool canRedo() const;
    void undo();
    void redo();

    // The text as a span in the style, the composing range underlined.
    [[nodiscard]] TextSpan buildTextSpan(const TextStyle& style) const;

    [[nodiscard]] ChangeCause lastCause() const { return m_lastCause; }

private:
    void syncFromDocument(TextSelection selection, ChangeCause cause);
    void writeToDocument(TextRange range, const QString& text);
    // Takes the provisional composing text out of the value, leaving the committed text.
    void dropComposing();
    void setValueAndNotify(const TextEditingValue& value, ChangeCause cause);

    std::unique_ptr<QTextDocument> m_document;
    TextEditingValue m_value;
    ChangeCause m_lastCause = ChangeCause::Code;
};

} // namespace toolkit
