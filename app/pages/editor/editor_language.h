#pragma once

#include "app/features/editor/quelt_schema.h"
#include "app/widgets/code_editor/highlight_token.h"

#include <QString>

namespace editor_page {

// How the editor colours and completes a document.
enum class Language { Yaml, JavaScript, Json, Ini, Xml, Text };

[[nodiscard]] code_editor::CodeLanguage highlightingOf(Language language);
// The name the completion sources know the language by.
[[nodiscard]] QString completionLanguageName(Language language);

} // namespace editor_page
