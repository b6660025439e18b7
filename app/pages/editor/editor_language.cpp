#include "app/pages/editor/editor_language.h"

namespace editor_page {

code_editor::CodeLanguage highlightingOf(Language language)
{
    switch (language) {
    case Language::Yaml:
        return code_editor::CodeLanguage::Yaml;
    case Language::JavaScript:
        return code_editor::CodeLanguage::JavaScript;
    case Language::Json:
        return code_editor::CodeLanguage::Json;
    case Language::Ini:
        return code_editor::CodeLanguage::Ini;
    case Language::Xml:
        return code_editor::CodeLanguage::Xml;
    case Language::Text:
        break;
    }
    return code_editor::CodeLanguage::PlainText;
}

QString completionLanguageName(Language language)
{
    switch (language) {
    case Language::Yaml:
        return QStringLiteral("yaml");
    case Language::JavaScript:
        return QStringLiteral("javaScript");
    case Language::Json:
        return QStringLiteral("json");
    case Language::Ini:
        return QStringLiteral("ini");
    case Language::Xml:
        return QStringLiteral("xml");
    case Language::Text:
        break;
    }
    return QStringLiteral("text");
}

} // namespace editor_page
