#pragma once

#include "toolkit/painting/text_position.h"

#include <QString>

namespace toolkit {

// The state of an editable text: its text, its selection (collapsed for a caret) and the range
// an input method is composing, if any.
struct TextEditingValue {
    QString text;
    TextSelection selection = TextSelection::collapsed(0);
    TextRange composing;

    bool operator==(const TextEditingValue&) const = default;
};

} // namespace toolkit
