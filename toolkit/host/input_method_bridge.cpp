#include "toolkit/host/input_method_bridge.h"

#include "toolkit/widgets/text_input.h"

#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>

namespace toolkit {

namespace {

// How much text around the caret an input method is shown.
constexpr qsizetype kSurroundingContext = 1000;

} // namespace

bool InputMethodBridge::isEnabled() const
{
    return m_input.client() != nullptr;
}

QVariant InputMethodBridge::query(Qt::InputMethodQuery query) const
{
    TextInputClient* client = m_input.client();
    if (query == Qt::ImEnabled)
        return client != nullptr;
    if (!client)
        return {};
    const TextEditingValue value = client->inputValue();
    // Positions are given within the surrounding text, which starts this far into the value.
    const qsizetype caret = value.selection.isValid() ? value.selection.extent : 0;
    const qsizetype from = std::max(qsizetype(0), caret - kSurroundingContext);
    const QString surrounding = value.text.mid(from, 2 * kSurroundingContext);
    switch (query) {
    case Qt::ImCursorRectangle:
        return client->caretRectInView();
    case Qt::ImAnchorRectangle:
        return client->caretRectInView();
    case Qt::ImSurroundingText:
        return surrounding;
    case Qt::ImCursorPosition:
        return int(caret - from);
    case Qt::ImAnchorPosition:
        return int((value.selection.isValid() ? value.selection.base : 0) - from);
    case Qt::ImCurrentSelection:
        return value.selection.isValid()
                   ? value.text.mid(value.selection.start(), value.selection.range().length())
                   : QString();
    case Qt::ImHints:
        return int(client->inputHints());
    case Qt::ImMaximumTextLength:
        return {};
    case Qt::ImTextBeforeCursor:
        return value.text.mid(from, caret - from);
    case Qt::ImTextAfterCursor:
        return value.text.mid(caret, kSurroundingContext);
    default:
        return {};
    }
}

void InputMethodBridge::answer(QInputMethodQueryEvent& event) const
{
    for (int bit = 0; bit < 32; ++bit) {
        const auto one = Qt::InputMethodQuery(1u << bit);
        if (event.queries() & one)
            event.setValue(one, query(one));
    }
    event.accept();
}

bool InputMethodBridge::apply(const QInputMethodEvent& event)
{
    TextInputClient* client = m_input.client();
    if (!client)
        return false;
    if (!event.commitString().isEmpty() || event.replacementLength() > 0) {
        client->commitText(event.commitString(), event.replacementStart(),
                           event.replacementLength());
    }
    qsizetype cursor = event.preeditString().size();
    for (const QInputMethodEvent::Attribute& attribute : event.attributes()) {
        if (attribute.type == QInputMethodEvent::Cursor)
            cursor = attribute.start;
    }
    // An event that only commits ends composing; the commit already did.
    if (!event.preeditString().isEmpty() || event.commitString().isEmpty())
        client->setComposingText(event.preeditString(), cursor);
    return true;
}

} // namespace toolkit
