#include "toolkit/widgets/text_editing_controller.h"

#include <QTextCursor>
#include <QTextDocument>

namespace toolkit {

namespace {

TextSelection clamped(TextSelection selection, qsizetype length)
{
    if (!selection.isValid())
        return selection;
    selection.base = std::clamp(selection.base, qsizetype(0), length);
    selection.extent = std::clamp(selection.extent, qsizetype(0), length);
    return selection;
}

// QTextDocument keeps paragraphs apart with the paragraph separator; the value uses newlines.
QString plainTextOf(const QTextDocument& document)
{
    return document.toPlainText();
}

} // namespace

TextEditingController::TextEditingController(const QString& text)
    : m_document(std::make_unique<QTextDocument>())
{
    setText(text);
}

TextEditingController::~TextEditingController() = default;

void TextEditingController::setText(const QString& text)
{
    m_document->setPlainText(text);
    m_document->clearUndoRedoStacks();
    TextEditingValue value;
    value.text = plainTextOf(*m_document);
    value.selection = TextSelection::collapsed(value.text.size());
    setValueAndNotify(value, ChangeCause::Code);
}

void TextEditingController::setSelection(TextSelection selection)
{
    select(selection, ChangeCause::Code);
}

void TextEditingController::setValue(const TextEditingValue& value)
{
    if (value.text != m_value.text) {
        m_document->setPlainText(value.text);
        m_document->clearUndoRedoStacks();
    }
    TextEditingValue next = value;
    next.text = plainTextOf(*m_document);
    next.selection = clamped(value.selection, next.text.size());
    next.composing = {};
    setValueAndNotify(next, ChangeCause::Code);
}

void TextEditingController::select(TextSelection selection, ChangeCause cause)
{
    TextEditingValue next = m_value;
    next.selection = clamped(selection, m_value.text.size());
    setValueAndNotify(next, cause);
}

void TextEditingController::writeToDocument(TextRange range, const QString& text)
{
    QTextCursor cursor(m_document.get());
    cursor.beginEditBlock();
    cursor.setPosition(int(range.start));
    cursor.setPosition(int(range.end), QTextCursor::KeepAnchor);
    cursor.insertText(text);
    cursor.endEditBlock();
}

void TextEditingController::dropComposing()
{
    if (!m_value.composing.isValid())
        return;
    const qsizetype start = m_value.composing.start;
    m_value.text = plainTextOf(*m_document);
    m_value.composing = {};
    m_value.selection = TextSelection::collapsed(start);
}

bool TextEditingController::replace(TextRange range, QString inserted,
                                    const TextInputFormatters& formatters, ChangeCause cause)
{
    dropComposing();
    const qsizetype length = m_value.text.size();
    range = {std::clamp(range.start, qsizetype(0), length),
             std::clamp(range.end, qsizetype(0), length)};
    for (const auto& formatter : formatters)
        inserted = formatter->format(m_value, range, inserted);
    if (range.isCollapsed() && inserted.isEmpty())
        return false;
    writeToDocument(range, inserted);
    syncFromDocument(TextSelection::collapsed(range.start + inserted.size()), cause);
    return true;
}

void TextEditingController::compose(const QString& preedit, qsizetype cursor)
{
    if (!m_value.composing.isValid()) {
        const TextRange selected = m_value.selection.range();
        if (!selected.isValid())
            return;
        // Composing over a selection first removes it, as typing would.
        if (!selected.isCollapsed())
            writeToDocument(selected, {});
        m_value.composing = TextRange::collapsed(selected.start);
    }
    // The composing text is provisional: it is kept out of the document, so that the undo
    // history holds only committed text.
    const qsizetype start = m_value.composing.start;
    const QString committed = plainTextOf(*m_document);
    TextEditingValue next;
    next.text = committed.left(start) + preedit + committed.mid(start);
    next.composing = TextRange{start, start + preedit.size()};
    next.selection =
        TextSelection::collapsed(start + std::clamp(cursor, qsizetype(0), preedit.size()));
    if (preedit.isEmpty()) {
        next.text = committed;
        next.composing = {};
    }
    setValueAndNotify(next, ChangeCause::InputMethod);
}

void TextEditingController::commit(const QString& text, const TextInputFormatters& formatters)
{
    const TextEditingValue before = m_value;
    dropComposing();
    if (!replace(m_value.selection.range(), text, formatters, ChangeCause::InputMethod) &&
        !(m_value == before)) {
        TextEditingValue next = m_value;
        m_value = before;
        setValueAndNotify(next, ChangeCause::InputMethod);
    }
}

bool TextEditingController::canUndo() const
{
    return m_document->isUndoAvailable();
}

bool TextEditingController::canRedo() const
{
    return m_document->isRedoAvailable();
}

void TextEditingController::undo()
{
    dropComposing();
    QTextCursor cursor(m_document.get());
    m_document->undo(&cursor);
    syncFromDocument(TextSelection::collapsed(cursor.position()), ChangeCause::Undo);
}

void TextEditingController::redo()
{
    dropComposing();
    QTextCursor cursor(m_document.get());
    m_document->redo(&cursor);
    syncFromDocument(TextSelection::collapsed(cursor.position()), ChangeCause::Undo);
}

void TextEditingController::syncFromDocument(TextSelection selection, ChangeCause cause)
{
    TextEditingValue next;
    next.text = plainTextOf(*m_document);
    next.selection = clamped(selection, next.text.size());
    setValueAndNotify(next, cause);
}

void TextEditingController::setValueAndNotify(const TextEditingValue& value, ChangeCause cause)
{
    if (value == m_value)
        return;
    m_value = value;
    m_lastCause = cause;
    notifyListeners();
}

TextSpan TextEditingController::buildTextSpan(const TextStyle& style) const
{
    const TextRange composing = m_value.composing;
    if (!composing.isValid() || composing.isCollapsed() || composing.end > m_value.text.size())
        return {m_value.text, style, {}};
    TextStyle underlined;
    underlined.decoration = TextDecoration::Underline;
    return {{},
            style,
            {{m_value.text.left(composing.start), {}, {}},
             {m_value.text.mid(composing.start, composing.length()), underlined, {}},
             {m_value.text.mid(composing.end), {}, {}}}};
}

} // namespace toolkit
