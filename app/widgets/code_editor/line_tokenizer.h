#pragma once

#include "app/widgets/code_editor/highlight_token.h"

#include <QStringView>

namespace code_editor {

// Colours one line given the state the previous line ended in, appending the line's tokens in
// order, and returns the state this line ends in. The first line starts in LineState{}.
// Lines are passed without their line break.
LineState tokenizeLine(CodeLanguage language, QStringView line, LineState state,
                       HighlightTokens& tokens);

} // namespace code_editor
