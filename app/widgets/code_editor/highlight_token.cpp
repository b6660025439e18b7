/*
 * Maps each token class to the name used for it as text, through one switch that holds no state.
 */
#include "app/widgets/code_editor/highlight_token.h"

namespace code_editor {

QString highlightClassName(TokenClass cls)
{
    // There is no default branch, so a compiler that checks enum switches can warn when a new
    // class has no name here.
    switch (cls) {
    case TokenClass::Keyword:
        return QStringLiteral("keyword");
    case TokenClass::String:
        return QStringLiteral("string");
    case TokenClass::Number:
        return QStringLiteral("number");
    case TokenClass::Literal:
        return QStringLiteral("literal");
    case TokenClass::Comment:
        return QStringLiteral("comment");
    case TokenClass::Attr:
        return QStringLiteral("attr");
    case TokenClass::Name:
        return QStringLiteral("name");
    case TokenClass::Title:
        return QStringLiteral("title");
    // This name has an underscore, so names cannot be had by just lowercasing the enumerator.
    case TokenClass::BuiltIn:
        return QStringLiteral("built_in");
    case TokenClass::Meta:
        return QStringLiteral("meta");
    case TokenClass::Tag:
        return QStringLiteral("tag");
    case TokenClass::Section:
        return QStringLiteral("section");
    case TokenClass::Punctuation:
        return QStringLiteral("punctuation");
    case TokenClass::Regexp:
        return QStringLiteral("regexp");
    case TokenClass::Subst:
        return QStringLiteral("subst");
    case TokenClass::Type:
        return QStringLiteral("type");
    case TokenClass::Bullet:
        return QStringLiteral("bullet");
    case TokenClass::Symbol:
        return QStringLiteral("symbol");
    case TokenClass::Variable:
        return QStringLiteral("variable");
    }
    // Reached only for a value that matches no case, such as a number cast to TokenClass; the
    // caller then gets a null QString, for which isEmpty() is true.
    return {};
}

} // namespace code_editor
