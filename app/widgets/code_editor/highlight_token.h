#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace code_editor {

// The languages the editor colours; every document is one of them.
enum class CodeLanguage { PlainText, Yaml, JavaScript, Json, Ini, Xml };

// What a stretch of a line is, named as the highlight themes name their classes so that the
// editor page can map each to a style.
enum class TokenClass {
    Keyword,
    String,
    Number,
    Literal,
    Comment,
    Attr,
    Name,
    Title,
    BuiltIn,
    Meta,
    Tag,
    Section,
    Punctuation,
    Regexp,
    Subst,
    Type,
    Bullet,
    Symbol,
    Variable,
};

// "keyword", "string", "built_in" and so on.
[[nodiscard]] QString highlightClassName(TokenClass cls);

// A coloured stretch of one line, in UTF-16 units from the line's start.
struct HighlightToken {
    int start = 0;
    int length = 0;
    TokenClass cls = TokenClass::String;
    friend bool operator==(const HighlightToken&, const HighlightToken&) = default;
};

// Where a tokeniser stands at a line's end: inside a comment, a string, a block scalar and so
// on. Two equal states mean the lines that follow colour the same.
struct LineState {
    std::uint32_t value = 0;
    // A tokeniser's state packed as what is open (its mode, up to 255) and one number that
    // goes with it, such as a nesting depth or the indentation that opened a block.
    [[nodiscard]] static constexpr LineState of(std::uint32_t mode, std::uint32_t detail = 0)
    {
        return LineState{(mode & 0xFFu) | (detail << 8)};
    }
    [[nodiscard]] constexpr std::uint32_t mode() const { return value & 0xFFu; }
    [[nodiscard]] constexpr std::uint32_t detail() const { return value >> 8; }
    // A state no tokeniser produces: the line's state has not been worked out.
    [[nodiscard]] static constexpr LineState unknown() { return LineState{0xFFFFFFFFu}; }
    friend bool operator==(const LineState&, const LineState&) = default;
};

using HighlightTokens = std::vector<HighlightToken>;

} // namespace code_editor
