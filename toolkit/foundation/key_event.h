#pragma once

#include <QString>
#include <Qt>

#include <chrono>

namespace toolkit {

enum class KeyEventType { Down, Repeat, Up };

// A key going down, repeating while held, or coming up. The logical key is Qt's key code for
// what the key means in the current layout; the text is what it types, if anything.
struct KeyEvent {
    KeyEventType type = KeyEventType::Down;
    int logicalKey = 0;
    Qt::KeyboardModifiers modifiers;
    QString text;
    std::chrono::milliseconds timeStamp{0};

    [[nodiscard]] bool isDownOrRepeat() const { return type != KeyEventType::Up; }
};

enum class KeyEventResult {
    Handled,
    Ignored,
    // Not handled here, and nobody further up may have it either: the platform should.
    SkipRemainingHandlers
};

} // namespace toolkit
