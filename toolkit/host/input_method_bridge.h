#pragma once

#include <QVariant>
#include <Qt>

class QInputMethodEvent;
class QInputMethodQueryEvent;

namespace toolkit {

class TextInput;

// Answers the platform input method for the editable text that has the view's keyboard, and
// hands it what the input method composes and commits. Coordinates are the view's, which are the
// host widget's.
class InputMethodBridge final {
public:
    explicit InputMethodBridge(TextInput& input) : m_input(input) {}

    [[nodiscard]] bool isEnabled() const;
    [[nodiscard]] QVariant query(Qt::InputMethodQuery query) const;
    void answer(QInputMethodQueryEvent& event) const;
    // Returns whether a text took the event.
    bool apply(const QInputMethodEvent& event);

private:
    TextInput& m_input;
};

} // namespace toolkit
