/*
 * Declares one entry point per language, and the entry points share a contract: take a line and
 * the state the line before it ended in, append tokens, and return the state for the next line.
 */
#pragma once

#include "app/widgets/code_editor/highlight_token.h"

#include <QStringView>

// One tokeniser per language; tokenizeLine picks among them.
namespace code_editor::tokenizers {

LineState yaml(QStringView line, LineState state, HighlightTokens& tokens);
LineState javaScript(QStringView line, LineState state, HighlightTokens& tokens);
LineState json(QStringView line, LineState state, HighlightTokens& tokens);
LineState ini(QStringView line, LineState state, HighlightTokens& tokens);
LineState xml(QStringView line, LineState state, HighlightTokens& tokens);

} // namespace code_editor::tokenizers
