/*
 * Builds the map from highlight class to text style that the code editor colours with. Two fixed
 * tables hold the palettes, and highlightTheme picks one by brightness and turns its rows into
 * styles. It then copies some of those styles to further class names and last overwrites the root
 * colour. The copies read what the loop has inserted, so they have to follow it.
 */
#include "app/pages/editor/highlight_themes.h"

#include <array>

namespace editor_page {

std::span<const HighlightEntry> darkHighlightTable()
{
    // Static storage keeps the returned span valid after the call. The row count is part of the
    // type: a 35th row does not compile until the count is raised, while a removed row leaves a
    // last entry with a null class name unless the count is lowered too.
    static constexpr std::array<HighlightEntry, 34> kDark{{
        {"root", 0xFFABB2BF},
        {"comment", 0xFF5C6370, true},
        {"quote", 0xFF5C6370, true},
        {"doctag", 0xFFC678DD},
        {"keyword", 0xFFC678DD},
        {"formula", 0xFFC678DD},
        {"section", 0xFFE06C75},
        {"name", 0xFFE06C75},
        {"selector-tag", 0xFFE06C75},
        {"deletion", 0xFFE06C75},
        {"subst", 0xFFE06C75},
        {"literal", 0xFF56B6C2},
        {"string", 0xFF98C379},
        {"regexp", 0xFF98C379},
        {"addition", 0xFF98C379},
        {"attribute", 0xFF98C379},
        {"meta-string", 0xFF98C379},
        {"built_in", 0xFFE6C07B},
        {"title.class_", 0xFFE6C07B},
        {"variable", 0xFFD19A66},
        {"template-variable", 0xFFD19A66},
        {"type", 0xFFD19A66},
        {"selector-class", 0xFFD19A66},
        {"selector-attr", 0xFFD19A66},
        {"selector-pseudo", 0xFFD19A66},
        {"number", 0xFFD19A66},
        {"symbol", 0xFF61AEEE},
        {"bullet", 0xFF61AEEE},
        {"link", 0xFF61AEEE},
        {"meta", 0xFF61AEEE},
        {"selector-id", 0xFF61AEEE},
        {"title", 0xFF61AEEE},
        {"tag", 0xFFE06C75},
        {"punctuation", 0xFFABB2BF},
    }};
    return kDark;
}

std::span<const HighlightEntry> lightHighlightTable()
{
    // Holds the same classes in the same order as the dark table, so a change of brightness
    // changes colours but never which classes have a style.
    static constexpr std::array<HighlightEntry, 34> kLight{{
        {"root", 0xFF383A42},
        {"comment", 0xFFA0A1A7, true},
        {"quote", 0xFFA0A1A7, true},
        {"doctag", 0xFFA626A4},
        {"keyword", 0xFFA626A4},
        {"formula", 0xFFA626A4},
        {"section", 0xFFE45649},
        {"name", 0xFFE45649},
        {"selector-tag", 0xFFE45649},
        {"deletion", 0xFFE45649},
        {"subst", 0xFFE45649},
        {"literal", 0xFF0184BB},
        {"string", 0xFF50A14F},
        {"regexp", 0xFF50A14F},
        {"addition", 0xFF50A14F},
        {"attribute", 0xFF50A14F},
        {"meta-string", 0xFF50A14F},
        {"built_in", 0xFFC18401},
        {"title.class_", 0xFFC18401},
        {"variable", 0xFF986801},
        {"template-variable", 0xFF986801},
        {"type", 0xFF986801},
        {"selector-class", 0xFF986801},
        {"selector-attr", 0xFF986801},
        {"selector-pseudo", 0xFF986801},
        {"number", 0xFF986801},
        {"symbol", 0xFF4078F2},
        {"bullet", 0xFF4078F2},
        {"link", 0xFF4078F2},
        {"meta", 0xFF4078F2},
        {"selector-id", 0xFF4078F2},
        {"title", 0xFF4078F2},
        {"tag", 0xFFE45649},
        {"punctuation", 0xFF383A42},
    }};
    return kLight;
}

widgets::HighlightStyles highlightTheme(bool dark, Language language, toolkit::Color rootText)
{
    widgets::HighlightStyles styles;
    for (const HighlightEntry& entry : dark ? darkHighlightTable() : lightHighlightTable()) {
        toolkit::TextStyle style;
        style.color = toolkit::Color(entry.argb);
        // True only for comment and quote; the other rows keep the default of TextStyle.
        if (entry.italic)
            style.italic = true;
        styles.insert(QString::fromLatin1(entry.cls), style);
    }
    // The tokenisers' class names that the palette knows by another.
    const auto alias = [&styles](const char* cls, const char* like) {
        // Copies the style as it is now, so a later change to one name does not reach the other.
        styles.insert(QString::fromLatin1(cls), styles.value(QString::fromLatin1(like)));
    };
    alias("attr", "name");
    alias("property", "name");
    alias("title.function", "title");
    alias("title.class", "title.class_");
    alias("title.class.inherited", "title.class_");
    alias("variable.language", "built_in");
    // Replaces the keyword style from the table: in the dark palette JSON keywords go from
    // 0xFFC678DD to the literal's 0xFF56B6C2.
    if (language == Language::Json)
        alias("keyword", "literal");
    // Changes the colour alone and leaves the rest of the root style. Punctuation keeps its table
    // colour, though the tables give both classes the same one.
    styles[QStringLiteral("root")].color = rootText;
    return styles;
}

} // namespace editor_page
