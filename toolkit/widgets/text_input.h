#pragma once

#include "toolkit/widgets/text_editing_value.h"

#include <QRectF>
#include <Qt>

#include <functional>

namespace toolkit {

// The editable text an input method talks to: what it may ask (the value, where the caret is,
// what kind of text is wanted) and what it may do (compose, commit).
class TextInputClient {
public:
    virtual ~TextInputClient() = default;

    [[nodiscard]] virtual TextEditingValue inputValue() const = 0;
    // The caret's rectangle in the view's logical pixels.
    [[nodiscard]] virtual QRectF caretRectInView() const = 0;
    [[nodiscard]] virtual Qt::InputMethodHints inputHints() const = 0;
    // Shows provisional text with the caret at `cursor` within it; empty text ends composing.
    virtual void setComposingText(const QString& preedit, qsizetype cursor) = 0;
    // Replaces the composing text (or the selection) with the committed text; a replacement
    // range, relative to the caret, first widens what is replaced.
    virtual void commitText(const QString& text, int replacementStart, int replacementLength) = 0;
};

// The one connection between a view's input method and the editable text that has the keyboard.
// The focused editable text attaches; the host answers the input method's queries through it
// and is told when what it answered has changed.
class TextInput final {
public:
    void attach(TextInputClient& client);
    // Only the attached client may detach itself.
    void detach(TextInputClient& client);
    [[nodiscard]] TextInputClient* client() const { return m_client; }

    // The client's value, caret or hints changed.
    void notifyChanged();
    // Set by the host: called on attach, detach and every change.
    void setChangeCallback(std::function<void()> callback) { m_onChange = std::move(callback); }

private:
    TextInputClient* m_client = nullptr;
    std::function<void()> m_onChange;
};

} // namespace toolkit
