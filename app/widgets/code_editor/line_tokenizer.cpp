/*
 * Hands a line to its language's tokeniser and passes the end state straight back, so that the
 * caller can feed it into the next line.
 */
#include "app/widgets/code_editor/line_tokenizer.h"

#include "app/widgets/code_editor/language_tokenizers.h"

namespace code_editor {

LineState tokenizeLine(CodeLanguage language, QStringView line, LineState state,
                       HighlightTokens& tokens)
{
    switch (language) {
    case CodeLanguage::Yaml:
        return tokenizers::yaml(line, state, tokens);
    case CodeLanguage::JavaScript:
        return tokenizers::javaScript(line, state, tokens);
    case CodeLanguage::Json:
        return tokenizers::json(line, state, tokens);
    case CodeLanguage::Ini:
        return tokenizers::ini(line, state, tokens);
    case CodeLanguage::Xml:
        return tokenizers::xml(line, state, tokens);
    case CodeLanguage::PlainText:
        break;
    }
    // Plain text gets no tokens and leaves nothing open, so the incoming state is dropped.
    return LineState{};
}

} // namespace code_editor
