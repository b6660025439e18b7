/*
 * Feeds one small set of three catalogs, given as JSON text, through the reader and both
 * generators and checks the C++ source that comes out by searching it for exact fragments. The
 * generated files are held in a map from path to content, which the first two tests rebuild for
 * themselves. English fixes the keys, the parameter types and the placeholder numbers; the other
 * catalogs are written in terms of it. The last test calls the naming and escaping helpers
 * directly.
 */
#include "app/l10n/generator/catalog_set.h"
#include "app/l10n/generator/catalog_sources.h"
#include "app/l10n/generator/key_sources.h"
#include "app/l10n/generator/source_names.h"

#include <gtest/gtest.h>

#include <map>

namespace l10n::generator {
namespace {

// File names and texts are paired by position. The Chinese catalog lacks delete and greet and the
// Russian one has greet alone, so gaps in a translation must pass without a diagnostic.
std::map<std::string, std::string> generate()
{
    const CatalogSet set = readCatalogSet(
        std::vector<std::string>{"en.json", "zh_CN.json", "ru.json"},
        std::vector<std::optional<std::string>>{
            R"({"delete": "Delete",
                "greet": {"placeholders": {"name": "text", "count": "count"},
                          "one": "{name} has {count} item", "other": "{name} has {count} items"},
                "port": {"placeholders": {"port": "value", "max": "integer"},
                         "text": "Port {port} of {max}"}})",
            R"({"port": "{max} 中的 {port}"})",
            R"({"greet": {"one": "{count} {name}", "few": "{name}: {count}", "many": "m",
                          "other": "{name} {name}"}})"});
    EXPECT_TRUE(set.diagnostics.empty());
    std::map<std::string, std::string> files;
    // The path is copied as the map key while the content is moved out of the loop's own file. If
    // two files had one path, emplace would keep the first.
    for (GeneratedFile& file : keySources(set.english()))
        files.emplace(file.path, std::move(file.content));
    for (GeneratedFile& file : catalogSources(set.english(), set.catalogs))
        files.emplace(file.path, std::move(file.content));
    return files;
}

TEST(GeneratedSources, DeclareKeysAndAccessorsFromEnglish)
{
    auto files = generate();
    EXPECT_NE(
        files["intl/message_key.h"].find("    Delete,\n    Greet,\n    Port,\n};\n\n"
                                         "inline constexpr std::size_t kMessageKeyCount = 3;"),
        std::string::npos);
    // The three fields are the key, its argument count and the index of the argument that picks
    // the plural form. In greet the count is the second placeholder, so the index is 1; port has
    // two arguments but no count, hence -1.
    EXPECT_NE(files["intl/message_key_table.cpp"].find(
                  "    {\"delete\", 0, -1},\n    {\"greet\", 2, 1},\n    {\"port\", 2, -1},\n"),
              std::string::npos);
    // Indexing the map adds an empty string for a missing path, so a file that was not generated
    // shows up as a failed search.
    const std::string& declarations = files["app_localizations_accessors.inc"];
    // The key delete is a C++ keyword, so the accessor gets a trailing underscore.
    EXPECT_NE(declarations.find("[[nodiscard]] std::string delete_() const;"), std::string::npos);
    EXPECT_NE(
        declarations.find(
            "[[nodiscard]] std::string greet(std::string_view name, PluralCount count) const;"),
        std::string::npos);
    // A value placeholder becomes a MessageValue and an integer one becomes std::int64_t.
    EXPECT_NE(declarations.find("[[nodiscard]] std::string port(const MessageValue& port, "
                                "std::int64_t max) const;"),
              std::string::npos);
    const std::string& definitions = files["app_localizations_messages.cpp"];
    // The count is passed twice: as text to fill {1}, and by address to choose the plural form.
    EXPECT_NE(definitions.find(
                  "    const std::string arguments[] = {std::string(name), "
                  "count.text()};\n    return resolveMessage(*m_registry, MessageKey::Greet, "
                  "arguments, &count);\n"),
              std::string::npos);
    EXPECT_NE(definitions.find("{port.text(), std::to_string(max)};\n    return "
                               "resolveMessage(*m_registry, MessageKey::Port, arguments);\n"),
              std::string::npos);
}

TEST(GeneratedSources, NumberPlaceholdersInEnglishOrderInEveryTable)
{
    auto files = generate();
    EXPECT_NE(files["intl/messages_en.cpp"].find(
                  "{.key = \"greet\", .text = \"{0} has {1} items\", .one = \"{0} has {1} item\"}"),
              std::string::npos);
    // English lists port before max, so port is {0} and max is {1} even where the translation
    // names max first.
    EXPECT_NE(files["intl/messages_zh_cn.cpp"].find("{\"port\", \"{1} 中的 {0}\"}"),
              std::string::npos);
    EXPECT_NE(
        files["intl/messages_zh_cn.cpp"].find("constexpr MessageLookup kMessagesZhCn(\"zh_CN\""),
        std::string::npos);
    // A placeholder may be repeated, reordered or left out: "{name} {name}" becomes "{0} {0}", and
    // "m" uses none.
    EXPECT_NE(files["intl/messages_ru.cpp"].find(
                  "{.key = \"greet\", .text = \"{0} {0}\", .one = \"{1} {0}\", .few = \"{0}: "
                  "{1}\", .many = \"m\"}"),
              std::string::npos);
    // The index is ordered by locale, not by input: ru went in last but comes out before zh_CN.
    EXPECT_NE(files["intl/catalog_index.cpp"].find(
                  "kCatalogs{&kMessagesEn, &kMessagesRu, &kMessagesZhCn}"),
              std::string::npos);
    // A second run must give the same bytes, so the output may not depend on anything that varies
    // between runs.
    EXPECT_EQ(generate(), files);
}

TEST(GeneratedSources, LiteralsKeepEveryByte)
{
    // The DEL byte is followed by the digit 1. An octal escape ends after three digits, so \1771
    // reads as DEL and then 1, whereas a hex escape would swallow the digit. The input literal is
    // split in two for the same reason.
    EXPECT_EQ(stringLiteral("a\"b\\c\nd\te\x7f"
                            "1 «ü»"),
              "\"a\\\"b\\\\c\\nd\\011e\\1771 «ü»\"");
    EXPECT_EQ(localeIdentifier("zh_Hans_CN"), "ZhHansCn");
    EXPECT_EQ(localeFileName("zh_CN"), "zh_cn");
    EXPECT_EQ(accessorName("auto"), "auto_");
    EXPECT_EQ(accessorName("autoStart"), "autoStart");
    // Raising the first letter is the whole change; the capitals in DAV stay.
    EXPECT_EQ(enumeratorName("webDAVConfiguration"), "WebDAVConfiguration");
}

} // namespace
} // namespace l10n::generator
