/*
 * Feeds small JSON catalogs to readCatalogSet and checks the parsed messages and the exact text of
 * the diagnostics. File names and contents go in as two parallel lists, so no files are touched.
 * English sets the standard: it declares the keys and placeholders, and the other languages are
 * checked against it and against their own plural rules. The tests cover one valid set, a table of
 * faults, broken JSON and an unreadable file.
 */
#include "app/l10n/generator/catalog_set.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace l10n::generator {
namespace {

// Has one message of each shape: a plain text, a text with a placeholder, and plural forms. In
// "daysLeft", count selects the form and countText is the number as shown text. The cases below
// refer to these names, so renaming one changes the expected diagnostics.
const std::string kEnglish = R"({
  "about": "About",
  "greet": {"placeholders": {"name": "text"}, "text": "Hello {name}"},
  "daysLeft": {
    "placeholders": {"count": "count", "countText": "text"},
    "one": "{count} day left",
    "other": "{countText} days left"
  }
})";

struct File {
    std::string name;
    std::string content;
};

// Splits the files into the two lists that readCatalogSet takes, where the content at an index
// belongs to the name at the same index. Every content is present here, so an unreadable file
// can't be expressed through this helper.
std::vector<std::string> diagnosticsOf(const std::vector<File>& files)
{
    std::vector<std::string> names;
    std::vector<std::optional<std::string>> contents;
    for (const File& file : files) {
        names.push_back(file.name);
        contents.push_back(file.content);
    }
    std::vector<std::string> texts;
    // The loop binds to a member of the returned set, which keeps the whole temporary alive until
    // the loop ends.
    for (const Diagnostic& diagnostic : readCatalogSet(names, contents).diagnostics)
        texts.push_back(diagnostic.text());
    return texts;
}

TEST(CatalogSet, AcceptsCatalogsThatKeepToEnglishAndTheirPluralRules)
{
    // The files come in the order ru, en, ja, with a directory in front, to show that neither the
    // order nor the directory matters. Russian leaves out "about" and Japanese leaves out "greet":
    // a key missing from a translation is no fault. Japanese may also give "daysLeft" as a plain
    // text, having a single form.
    const CatalogSet set =
        readCatalogSet(std::vector<std::string>{"c/ru.json", "c/en.json", "c/ja.json"},
                       std::vector<std::optional<std::string>>{
                           R"({"daysLeft": {"one": "{count} день", "few": "{countText} дня",
                             "many": "{countText} дней", "other": "{countText} дня"},
                "greet": "Привет, {name}"})",
                           kEnglish, R"({"daysLeft": "残り {countText} 日", "about": "概要"})"});
    EXPECT_TRUE(set.diagnostics.empty());
    ASSERT_EQ(set.catalogs.size(), 3u);
    // English goes first whatever the input order, and the others follow by locale, so ja is at 1
    // and ru at 2.
    EXPECT_EQ(set.english().locale, "en");
    EXPECT_EQ(set.catalogs[1].locale, "ja");
    EXPECT_EQ(set.catalogs[2].locale, "ru");
    const Message* greet = set.english().find("greet");
    // The pointer is dereferenced next, so a missing message has to end the test here.
    ASSERT_NE(greet, nullptr);
    EXPECT_EQ(greet->placeholders, (std::vector<Placeholder>{{"name", PlaceholderType::Text}}));
    const Message* days = set.catalogs[2].find("daysLeft");
    ASSERT_NE(days, nullptr);
    // Russian gives four forms: the wording of "other" is expected as the main text, and one, few
    // and many make up the three entries of forms.
    EXPECT_EQ(days->text, "{countText} дня");
    EXPECT_EQ(days->forms.size(), 3u);
}

// Each case holds one fault, and the complete list of diagnostics is compared. A fault must
// therefore be reported once, in these words, with no follow-up messages.
TEST(CatalogSet, NamesFileKeyAndReasonOfEveryFault)
{
    struct Case {
        const char* name;
        // The names carry a directory only where it matters: a/es.json and b/es.json clash because
        // the locale comes from the file name alone.
        std::vector<File> files;
        std::vector<std::string> expected;
    };
    // The reader goes on after a fault: the case with two messages of the wrong kind expects both,
    // in the order of the file. The categories named in a plural diagnostic depend on the
    // language, with one, many and other for es but only other for ja. Without an English catalog
    // the diagnostic names en.json, though no such file was passed in.
    const Case cases[] = {
        {"key English lacks",
         {{"en.json", kEnglish}, {"es.json", R"({"about": "Acerca de", "aboutUs": "Nosotros"})"}},
         {"es.json: key \"aboutUs\": English has no such key"}},
        {"placeholder English lacks",
         {{"en.json", kEnglish}, {"es.json", R"({"greet": "Hola {nombre}"})"}},
         {"es.json: key \"greet\": placeholder {nombre} is not one that English gives this "
          "message"}},
        {"placeholder in a plain message",
         {{"en.json", kEnglish}, {"es.json", R"({"about": "Acerca de {0}"})"}},
         {"es.json: key \"about\": placeholder {0} is not one that English gives this message"}},
        {"English text names an undeclared placeholder",
         {{"en.json", R"({"greet": {"placeholders": {"name": "text"}, "text": "Hi {nam}"}})"}},
         {"en.json: key \"greet\": placeholder {nam} is not one that English gives this message"}},
        {"category the language's rules lack",
         {{"en.json", kEnglish},
          {"es.json", R"({"daysLeft": {"one": "{count} día", "few": "x", "other": "y"}})"}},
         {"es.json: key \"daysLeft\": plural category \"few\" is not one that the rules of es "
          "use (one, many, other)"}},
        {"one-form in a language with a single form",
         {{"en.json", kEnglish}, {"ja.json", R"({"daysLeft": {"one": "x", "other": "y"}})"}},
         {"ja.json: key \"daysLeft\": plural category \"one\" is not one that the rules of ja use "
          "(other)"}},
        {"plural forms without a count",
         {{"en.json", kEnglish}, {"es.json", R"({"greet": {"one": "x", "other": "y"}})"}},
         {"es.json: key \"greet\": plural forms need a count placeholder, which English does not "
          "give this message"}},
        {"plural forms without other",
         {{"en.json", kEnglish}, {"es.json", R"({"daysLeft": {"one": "x"}})"}},
         {"es.json: key \"daysLeft\": plural forms need the form \"other\""}},
        {"text beside plural forms",
         {{"en.json", kEnglish},
          {"es.json", R"({"daysLeft": {"text": "x", "one": "y", "other": "z"}})"}},
         {"es.json: key \"daysLeft\": a message gives either \"text\" or plural forms, not both"}},
        {"placeholders outside English",
         {{"en.json", kEnglish},
          {"es.json", R"({"greet": {"placeholders": {"name": "text"}, "text": "Hola {name}"}})"}},
         {"es.json: key \"greet\": only the English catalog gives placeholders"}},
        {"unknown placeholder type",
         {{"en.json", R"({"greet": {"placeholders": {"name": "string"}, "text": "Hi"}})"}},
         {"en.json: key \"greet\": placeholder \"name\" must be of type \"text\", \"integer\", "
          "\"count\" or \"value\""}},
        {"two counts",
         {{"en.json", R"({"k": {"placeholders": {"a": "count", "b": "count"}, "text": "x"}})"}},
         {"en.json: key \"k\": a message takes at most one count placeholder"}},
        {"key that cannot name an accessor",
         {{"en.json", R"({"Bad-key": "x", "ok": "y"})"}},
         {"en.json: key \"Bad-key\": a key must be a lower camel case name, as it names an "
          "accessor"}},
        {"key given twice",
         {{"en.json", kEnglish}, {"es.json", R"({"about": "a", "about": "b"})"}},
         {"es.json: key \"about\": the key is given twice"}},
        {"message of the wrong kind",
         {{"en.json", kEnglish}, {"es.json", R"({"about": 3, "greet": {"other": 4}})"}},
         {"es.json: key \"about\": a message must be a text or an object",
          "es.json: key \"greet\": \"other\" must be a text"}},
        {"unknown field",
         {{"en.json", kEnglish}, {"es.json", R"({"about": {"txt": "x"}})"}},
         {"es.json: key \"about\": unknown field \"txt\""}},
        {"object without text",
         {{"en.json", kEnglish}, {"es.json", R"({"about": {}})"}},
         {"es.json: key \"about\": the message gives no text"}},
        {"file name that is no locale",
         {{"en.json", kEnglish}, {"spanish.json", "{}"}},
         {"spanish.json: the file name must be a locale name such as \"en.json\" or "
          "\"zh_CN.json\""}},
        {"second catalog of a locale",
         {{"a/en.json", kEnglish}, {"a/es.json", "{}"}, {"b/es.json", "{}"}},
         {"b/es.json: a second catalog of es, after a/es.json"}},
        {"no English catalog",
         {{"es.json", "{}"}},
         {"en.json: the English catalog, which gives every key, is missing"}},
    };
    for (const Case& c : cases) {
        // All cases fail from the same line, so the trace is what tells them apart.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(diagnosticsOf(c.files), c.expected);
    }
}

TEST(CatalogSet, ReportsBrokenJsonWithItsPlace)
{
    // The comma before the closing brace makes the JSON invalid. English is valid, so the single
    // diagnostic must come from es.json.
    const std::vector<std::string> texts =
        diagnosticsOf({{"en.json", kEnglish}, {"es.json", R"({"about": "x",})"}});
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_TRUE(texts[0].starts_with("es.json: not valid JSON: ")) << texts[0];
    EXPECT_NE(texts[0].find("line 1"), std::string::npos) << texts[0];
}

TEST(CatalogSet, ReportsAFileThatCannotBeRead)
{
    // An empty optional stands for a file that could not be read. It must give one diagnostic of
    // its own and not pass for an empty catalog, which would be accepted silently.
    const CatalogSet set =
        readCatalogSet(std::vector<std::string>{"en.json", "es.json"},
                       std::vector<std::optional<std::string>>{kEnglish, std::nullopt});
    ASSERT_EQ(set.diagnostics.size(), 1u);
    EXPECT_EQ(set.diagnostics[0].text(), "es.json: the file cannot be read");
}

} // namespace
} // namespace l10n::generator
