#include "app/l10n/generator/source_names.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <iterator>

namespace l10n::generator {

namespace {

// The keywords and alternative tokens of C++20.
constexpr std::string_view kReservedWords[]{"alignas",       "alignof",     "and",
                                            "and_eq",        "asm",         "auto",
                                            "bitand",        "bitor",       "bool",
                                            "break",         "case",        "catch",
                                            "char",          "char16_t",    "char32_t",
                                            "char8_t",       "class",       "co_await",
                                            "co_return",     "co_yield",    "compl",
                                            "concept",       "const",       "const_cast",
                                            "consteval",     "constexpr",   "constinit",
                                            "continue",      "decltype",    "default",
                                            "delete",        "do",          "double",
                                            "dynamic_cast",  "else",        "enum",
                                            "explicit",      "export",      "extern",
                                            "false",         "float",       "for",
                                            "friend",        "goto",        "if",
                                            "inline",        "int",         "long",
                                            "mutable",       "namespace",   "new",
                                            "noexcept",      "not",         "not_eq",
                                            "nullptr",       "operator",    "or",
                                            "or_eq",         "private",     "protected",
                                            "public",        "register",    "reinterpret_cast",
                                            "requires",      "return",      "short",
                                            "signed",        "sizeof",      "static",
                                            "static_assert", "static_cast", "struct",
                                            "switch",        "template",    "this",
                                            "thread_local",  "throw",       "true",
                                            "try",           "typedef",     "typeid",
                                            "typename",      "union",       "unsigned",
                                            "using",         "virtual",     "void",
                                            "volatile",      "wchar_t",     "while",
                                            "xor",           "xor_eq"};

char upper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

std::string enumeratorName(std::string_view key)
{
    std::string name(key);
    if (!name.empty())
        name.front() = upper(name.front());
    return name;
}

std::string accessorName(std::string_view key)
{
    std::string name(key);
    if (std::ranges::find(kReservedWords, key) != std::end(kReservedWords))
        name += '_';
    return name;
}

std::string localeIdentifier(std::string_view locale)
{
    std::string name;
    bool startOfPart = true;
    for (const char c : locale) {
        if (c == '_') {
            startOfPart = true;
            continue;
        }
        name += startOfPart ? upper(c) : lower(c);
        startOfPart = false;
    }
    return name;
}

std::string localeFileName(std::string_view locale)
{
    std::string name(locale);
    std::ranges::transform(name, name.begin(), lower);
    return name;
}

std::string stringLiteral(std::string_view text)
{
    std::string literal = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            literal += '\\';
            literal += c;
        } else if (c == '\n') {
            literal += "\\n";
        } else if (byte < 0x20 || byte == 0x7f) {
            // Three octal digits end the escape, whatever character follows.
            std::array<char, 5> escape{};
            std::snprintf(escape.data(), escape.size(), "\\%03o", byte);
            literal += escape.data();
        } else {
            literal += c;
        }
    }
    literal += '"';
    return literal;
}

} // namespace l10n::generator
