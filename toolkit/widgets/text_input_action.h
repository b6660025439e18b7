#pragma once

#include <Qt>

#include <optional>

namespace toolkit {

// What Enter does in an editable text.
enum class TextInputAction {
    // Breaks the line (where the text has room for more than one).
    Newline,
    // Hands the text to the field's onSubmitted.
    Submit,
};

// The action a text gets when it names none: a new line where the keyboard is a multi-line one,
// else submit. A text of more than one line has the multi-line keyboard unless its hints ask for
// another (a URL, a number, a hidden password); hints can ask for it outright with ImhMultiLine.
[[nodiscard]] inline TextInputAction defaultTextInputAction(Qt::InputMethodHints hints,
                                                            std::optional<int> maxLines)
{
    if (hints & Qt::ImhMultiLine)
        return TextInputAction::Newline;
    return maxLines != 1 && hints == Qt::ImhNone ? TextInputAction::Newline
                                                 : TextInputAction::Submit;
}

} // namespace toolkit
