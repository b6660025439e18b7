/*
 * Checks the text that toYaml produces, first against exact expected strings and then by reading
 * it back. roundTripTrees collects handwritten trees and adds random ones from RandomTrees. The
 * yaml-cpp test reads them in process and compares dumps, while the js-yaml test writes one file
 * per tree, runs a single node process over them and parses its JSON output. Separate tests cover
 * non-finite and 64-bit extreme numbers, and a list passed to toYaml apart from its tree.
 */
#include "app/models/record/yaml_writer.h"

#include "app/models/record/json_value.h"
#include "app/models/record/yaml_reader.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using records::Json;
using records::toYaml;

TEST(YamlWriter, WritesTheDocumentedForms)
{
    // The name only labels a failure. The expected string is compared byte for byte, so
    // indentation, the choice of quotes and the final line break are all part of the check.
    struct Case {
        const char* name;
        Json value;
        std::string expected;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Pins the points where the written form switches. A text with an inner break becomes a
    // literal block: "|" when it ends in one break, "|-" when it ends in none, and a quoted string
    // when it ends in two or when its first content line starts with a blank. Floats keep full
    // digits from 1e-6 up to 1e20 and use an exponent at 1e-7 and 1e21, and 1.0 keeps its ".0" so
    // that it stays a float. A nested brace list of pairs builds a map, which is why lists are
    // spelled out with Json::array.
    const Case cases[] = {
        {"texts are always quoted", {{"mode", "rule"}}, "mode: \"rule\"\n"},
        {"plain key", {{"proxy-groups", Json::array()}}, "proxy-groups: []\n"},
        {"boolean word key", {{"yes", 1}}, "\"yes\": 1\n"},
        {"key starting with a digit", {{"1a", 1}}, "\"1a\": 1\n"},
        {"key holding colon blank", {{"a: b", 1}}, "\"a: b\": 1\n"},
        {"empty key", {{"", 1}}, "\"\": 1\n"},
        {"merge key", {{"<<", 1}}, "\"<<\": 1\n"},
        {"two lines ending in a break", {{"a", "x\ny\n"}}, "a: |\n  x\n  y\n"},
        {"two lines", {{"a", "x\ny"}}, "a: |-\n  x\n  y\n"},
        {"empty inner line", {{"a", "x\n\ny"}}, "a: |-\n  x\n\n  y\n"},
        {"two final breaks", {{"a", "x\ny\n\n"}}, "a: \"x\\ny\\n\\n\"\n"},
        {"leading blank", {{"a", " x\ny"}}, "a: \" x\\ny\"\n"},
        {"indented first content line", {{"a", "\n a\nb"}}, "a: \"\\n a\\nb\"\n"},
        {"list of maps", Json::array({{{"name", "a"}, {"type", "select"}}, {{"name", "b"}}}),
         "- name: \"a\"\n  type: \"select\"\n- name: \"b\"\n"},
        {"nested list and map",
         {{"a", Json::array({Json::array({1, 2}), {{"b", Json::object()}}})}},
         "a:\n  - - 1\n    - 2\n  - b: {}\n"},
        {"map under map", {{"a", {{"b", nullptr}, {"c", true}}}}, "a:\n  b: null\n  c: true\n"},
        {"empty map value", {{"a", Json::object()}}, "a: {}\n"},
        {"empty root map", Json::object(), "{}\n"},
        {"empty root list", Json::array(), "[]\n"},
        {"text root", "text", "\"text\"\n"},
        {"numbers",
         {{"port", 7890},
          {"whole", 1.0},
          {"big", 1e21},
          {"below", 1e20},
          {"small", 1e-7},
          {"edge", 1e-6},
          {"frac", 0.1},
          {"negative", -2.5}},
         "port: 7890\nwhole: 1.0\nbig: 1e+21\nbelow: 100000000000000000000.0\nsmall: 1e-7\n"
         "edge: 0.000001\nfrac: 0.1\nnegative: -2.5\n"},
        {"special floats", {{"x", nan}, {"p", inf}, {"m", -inf}}, "x: .nan\np: .inf\nm: -.inf\n"},
        {"control character", {{"a", "\x01"}}, "a: \"\\x01\"\n"},
        {"byte order mark", {{"a", "\xEF\xBB\xBF"}}, "a: \"\\ufeff\"\n"},
        {"encoded surrogate", {{"a", "x\xED\xA0\x80y"}}, "a: \"x\xEF\xBF\xBDy\"\n"},
        {"malformed byte", {{"a", "\xFFz"}}, "a: \"\xEF\xBF\xBDz\"\n"},
        {"named escapes",
         {{"a", std::string("\0\a\x1b\t\"\\", 6)}},
         "a: \"\\0\\a\\e\\t\\\"\\\\\"\n"},
        {"next line", {{"a", "\xC2\x85"}}, "a: \"\\x85\"\n"},
        {"key past the implicit key length", Json::array({{{std::string(1001, 'k'), 1}, {"b", 2}}}),
         "- ? " + std::string(1001, 'k') + "\n  : 1\n  b: 2\n"},
        {"no-break space and letters stay",
         {{"a", "\xC2\xA0\xC3\xA9"}},
         "a: \"\xC2\xA0\xC3\xA9\"\n"},
    };
    // EXPECT_EQ does not stop the test, so one run reports each failing row, and the trace tells
    // which row it was.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(toYaml(c.value), c.expected);
    }
}

// Trees of random shape whose texts and keys are glued from pieces that YAML treats
// specially, from a fixed seed.
class RandomTrees {
public:
    // Builds a value by recursion. Kinds 0 to 3 are scalars, 4 is a map and 5 is a list. From
    // depth 4 on the range shrinks to scalars, which ends the recursion: the deepest possible
    // container sits at depth 3 and holds scalars only.
    Json tree(int depth = 0)
    {
        const int kind = pick(0, depth >= 4 ? 3 : 5);
        if (kind == 4) {
            Json map = Json::object();
            // Draws up to four entries, but a key that comes up twice overwrites the earlier
            // entry, so the map can end up smaller than the number drawn. Zero draws give an empty
            // map.
            for (int i = pick(0, 4); i > 0; --i)
                map[text()] = tree(depth + 1);
            return map;
        }
        if (kind == 5) {
            Json list = Json::array();
            for (int i = pick(0, 4); i > 0; --i)
                list.push_back(tree(depth + 1));
            return list;
        }
        return scalar(kind);
    }

private:
    // Expects a kind from 0 to 3, where 3 reaches the default branch and gives a text.
    Json scalar(int kind)
    {
        switch (kind) {
        case 0:
            // Null, true and false each come up about a third of the time: null takes one of three
            // outcomes, and the other two are split evenly between the booleans.
            return pick(0, 2) == 0 ? Json(nullptr) : Json(pick(0, 1) == 1);
        case 1:
            // Stays within 2^53 either way because JavaScript holds numbers as doubles, which
            // represent each integer in that range exactly. A larger one could come back from
            // js-yaml rounded.
            return std::uniform_int_distribution<std::int64_t>(-(std::int64_t(1) << 53),
                                                               std::int64_t(1) << 53)(m_random);
        case 2:
            // Scaling by a random power of two spreads the sizes evenly over magnitudes. The
            // results reach about 1.2e24 at the top and far below 1e-7 at the bottom, so both the
            // fixed and the exponent forms occur; a plain uniform range would hardly ever give
            // tiny values.
            return std::ldexp(std::uniform_real_distribution<double>(-1, 1)(m_random),
                              pick(-80, 80));
        default:
            return text();
        }
    }

    // Joins up to six pieces, so the result may be empty. Joining creates combinations that no
    // single piece holds: "-" followed by " " looks like a list item, and "\n" followed by "---"
    // looks like a document marker. The same texts serve as map keys and as values.
    std::string text()
    {
        // Each piece outside ASCII is a complete UTF-8 sequence, so any combination stays valid. A
        // lone byte such as 0xFF would be written as U+FFFD, as the exact-form table shows, and
        // could not read back as itself.
        static const char* const kPieces[] = {"",
                                              " ",
                                              "  ",
                                              "\n",
                                              "\n\n",
                                              "\t",
                                              ":",
                                              ": ",
                                              "#",
                                              " #",
                                              "-",
                                              "- ",
                                              "'",
                                              "\"",
                                              "\\",
                                              "a",
                                              "Z",
                                              "1",
                                              "0x",
                                              "e+",
                                              ".",
                                              "yes",
                                              "null",
                                              "~",
                                              "[",
                                              "]",
                                              "{",
                                              "}",
                                              ",",
                                              "&",
                                              "*",
                                              "!",
                                              "|",
                                              ">",
                                              "%",
                                              "@",
                                              "`",
                                              "?",
                                              "<<",
                                              "=",
                                              "---",
                                              "...",
                                              "\xC3\xA9",
                                              "\xE4\xB8\xAD",
                                              "\xF0\x9F\x98\x80",
                                              "\x01",
                                              "\x7F",
                                              "\xC2\x85",
                                              "\xC2\xA0",
                                              "\xE2\x80\xA8",
                                              "\xEF\xBB\xBF",
                                              "\r"};
        std::string result;
        for (int i = pick(0, 6); i > 0; --i)
            result += kPieces[pick(0, static_cast<int>(std::size(kPieces)) - 1)];
        return result;
    }

    // Both ends are included, which is why an index into a table needs its size minus one as the
    // upper bound. The low end must not exceed the high end.
    int pick(int low, int high) { return std::uniform_int_distribution(low, high)(m_random); }

    // One engine feeds every draw, so adding, removing or reordering a draw changes the values
    // that come after it.
    std::mt19937 m_random{7103};
};

// Trees that stress quoting, literal blocks and number forms. Every one must read back as
// itself with both readers.
std::vector<Json> roundTripTrees()
{
    // Grouped by what could go wrong if a text were written without care: words and digits that
    // would read as a boolean, null, number or date, indicator characters that would start other
    // syntax, and line breaks, tabs and leading or trailing blanks that a literal block could lose
    // or misread.
    const char* const awkwardTexts[] = {
        "rule",
        "yes",
        "no",
        "No",
        "on",
        "off",
        "y",
        "n",
        "true",
        "False",
        "null",
        "~",
        "",
        " ",
        "  lead",
        "trail  ",
        "123",
        "-12",
        "0x1F",
        "0o17",
        "017",
        "1e+21",
        "1.0",
        ".5",
        ".inf",
        "-.inf",
        ".nan",
        "+1",
        "# comment",
        "- dash",
        "? question",
        ": colon",
        "a: b",
        "a:b",
        "key #c",
        "a#b",
        "'single'",
        "\"double\"",
        "back\\slash",
        "&anchor",
        "*alias",
        "!tag",
        "|",
        ">",
        "%YAML",
        "@at",
        "`tick",
        "{}",
        "[]",
        "[a, b]",
        "{a: b}",
        "<<",
        "=",
        "---",
        "...",
        "--- x",
        "2001-12-14",
        "12:30:45",
        "\xF0\x9F\x98\x80",
        ("\xF0\x9F\x87\xA8\xF0\x9F\x87\xB3 \xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80"
         "\x8D\xF0\x9F\x91\xA7"),
        "\xE4\xB8\xAD\xE6\x96\x87",
        "caf\xC3\xA9",
        "line1\nline2",
        "line1\nline2\n",
        "a\n\n",
        "\n",
        "\na\nb",
        "\n a\nb",
        "\n\n  a\nb",
        " lead\nx",
        "a\n  indented\nb",
        "a\n   \nb",
        "a\n\tb",
        "tab\tin\nline",
        "crlf\r\nx",
        "a\n---\nb",
        "a\n...\nb",
        "a\n# not a comment\nb",
        "a\n- not an item\n",
        "trailing \nspaces  ",
        "\t",
        "x\x01\x07\x1b\x7f",
        "\xC2\x85\xE2\x80\xA8\xE2\x80\xA9\xEF\xBB\xBF\xEF\xBF\xBF",
    };
    // Each text is tested as a list item and again as both key and value of a map, since keys and
    // values are written by different rules: a key may stay plain, but a text value is quoted or
    // written as a block.
    Json texts = Json::array();
    Json textMap = Json::object();
    for (const char* text : awkwardTexts) {
        texts.push_back(text);
        textMap[text] = text;
    }
    // Extra spellings that matter for keys, where the writer has to decide between plain and
    // quoted. "a:b" is also among the texts, so its entry is simply assigned the same value again.
    const char* const awkwardKeys[] = {
        "é中文",
        "emoji\xF0\x9F\x98\x80",
        "a,b[c]{d}",
        "x\x01",
        "\xC2\xA0nbsp",
        "key\xE2\x80\xA8",
        "ends:",
        "a:b",
        "\xEF\xBB\xBFkey",
        "-x",
        "x-",
        "?x",
        "x?",
        "with space",
        "key\t#x",
        "NULL",
        "Yes",
        "ON",
        "-.5",
        "+.inf",
        ".NaN",
        "0",
    };
    for (const char* key : awkwardKeys)
        textMap[key] = key;

    // Puts numbers next to texts that look the same, such as 7890 and "7890" or 1.0 and "1.0", so
    // a lost type shows up as a difference. NaN and infinity are absent because JSON, which
    // carries the js-yaml result back, has no token for them.
    Json numbers = {
        {"port", 7890},          {"zero", 0},
        {"negative", -1},        {"whole", 1.0},
        {"half", 0.5},           {"big", 1e21},
        {"largest fixed", 1e20}, {"tiny", 1e-7},
        {"edge", 1e-6},          {"pi", 3.141592653589793},
        {"huge", 1.5e300},       {"precise", 123456789.125},
        {"negative zero", -0.0}, {"text 7890", "7890"},
        {"text 1.0", "1.0"},     {"flags", Json::array({true, false, nullptr})},
    };
    // An empty map or list has no lines of its own in block style and must be written as {} or []
    // wherever it occurs, including as an item of a list inside a list.
    Json empties = {
        {"map", Json::object()},
        {"list", Json::array()},
        {"nested", Json::array({Json::object(),
                                Json::array(),
                                Json::array({Json::array()}),
                                {{"inner", Json::object()}}})},
    };
    // A realistic document that mixes the hard cases: a password with ": " and " #" in it, a name
    // "yes" that must remain a text, a script that becomes a literal block with a further indented
    // line, and lists nested three deep.
    Json configuration = {
        {"mixed-port", 7890},
        {"mode", "rule"},
        {"proxies",
         Json::array(
             {{{"name", "香港 01 🇭🇰"}, {"type", "ss"}, {"port", 443}, {"password", "p@ss: #word"}},
              {{"name", "yes"}, {"type", "vmess"}, {"alterId", 0}}})},
        {"proxy-groups",
         Json::array({{{"name", "Proxy"},
                       {"type", "select"},
                       {"proxies", Json::array({"香港 01 🇭🇰", "yes", "DIRECT"})}}})},
        {"rules", Json::array({"DOMAIN-SUFFIX,example.com,Proxy", "MATCH,DIRECT"})},
        {"script", "function main(config) {\n  return config;\n}\n"},
        {"deep", Json::array({Json::array({Json::array({1, {{"a", Json::array({2})}}})})})},
    };
    const std::string longKey(1500, 'k');
    // Comes to 3 + 1200 + 4 = 1207 bytes, with a long run of blanks that has to survive unchanged.
    const std::string longQuotedKey = "yes" + std::string(1200, ' ') + "\xF0\x9F\x98\x80";
    // Puts keys beyond the length that needs the "? " form in several positions: at the root with
    // a scalar and with a nested map, first in a list item with another key after it, and under a
    // further map with an empty list as its value.
    Json longKeys = {
        {longKey, "plain"},
        {longQuotedKey, {{"nested", Json::array({1, 2})}}},
        {"list",
         Json::array({{{longKey, 1}, {"after", 2}}, {{"short", {{longKey, Json::array()}}}}})},
    };
    // The entries from "root text" on have no container at all, which checks that a scalar can be
    // a whole document, including a literal block at the root.
    std::vector<Json> trees{texts,
                            textMap,
                            numbers,
                            empties,
                            configuration,
                            longKeys,
                            Json::object(),
                            Json::array(),
                            "root text",
                            "root\nliteral\n",
                            42,
                            nullptr,
                            2.5};
    // Declared outside the loop on purpose: a new generator in each round would start from the
    // same seed and yield the same tree 300 times.
    RandomTrees random;
    for (int i = 0; i < 300; ++i)
        trees.push_back(random.tree());
    return trees;
}

void expectSameTree(const Json& actual, const Json& expected)
{
    // dump() tells integers from floats and keeps key order, which equality does not.
    EXPECT_EQ(actual.dump(), expected.dump());
}

TEST(YamlWriter, AListHeldApartIsWrittenAsTheSameListInTheTree)
{
    const std::vector<Json> held{{{"name", "A"}, {"port", 1}}, "text", Json::array({1, 2})};
    // Points into held, which must therefore stay alive and keep its size while the pointers are
    // in use.
    const std::vector<const Json*> all{&held[0], &held[1], &held[2]};
    // The second round has no items and must give the same "[]" as an empty list stored in the
    // tree.
    const std::vector<const Json*> none;
    for (const std::vector<const Json*>* items : {&all, &none}) {
        Json list = Json::array();
        for (const Json* item : *items)
            list.push_back(*item);
        // The inner map has a key of the same name, which shows that only the one at the root is
        // replaced by the separate list.
        const Json tree = {{"mode", "rule"}, {"proxies", list}, {"inner", {{"proxies", 1}}}};
        // Copies the tree and empties the list in place, so the key keeps its position between
        // "mode" and "inner". The written order depends on that position.
        Json placeholder = tree;
        placeholder["proxies"] = Json::array();
        EXPECT_EQ(toYaml(placeholder, {"proxies", *items}), toYaml(tree));
    }
}

TEST(YamlWriter, OutputReadsBackEqualWithYamlCpp)
{
    for (const Json& tree : roundTripTrees()) {
        // The text goes into the trace, so a failure shows the YAML that was read as well as the
        // two dumps.
        const std::string yaml = toYaml(tree);
        SCOPED_TRACE(yaml);
        expectSameTree(records::readYaml(yaml), tree);
    }
}

TEST(YamlWriter, NonFiniteAndLargeNumbersReadBackWithYamlCpp)
{
    // These values stay out of the shared trees. NaN and infinity cannot pass through JSON, and
    // the 64-bit limits lie far beyond the 2^53 up to which JavaScript numbers are exact.
    const Json tree = {{"nan", std::numeric_limits<double>::quiet_NaN()},
                       {"inf", std::numeric_limits<double>::infinity()},
                       {"-inf", -std::numeric_limits<double>::infinity()},
                       {"max", std::numeric_limits<std::int64_t>::max()},
                       {"min", std::numeric_limits<std::int64_t>::min()},
                       {"unsigned", std::numeric_limits<std::uint64_t>::max()}};
    const Json read = records::readYaml(toYaml(tree));
    // NaN never equals itself, so comparing the values would fail even after a correct round trip.
    EXPECT_TRUE(std::isnan(read["nan"].get<double>()));
    EXPECT_EQ(read["inf"].get<double>(), std::numeric_limits<double>::infinity());
    EXPECT_EQ(read["-inf"].get<double>(), -std::numeric_limits<double>::infinity());
    // Compared as Json values rather than as doubles, because converting the largest 64-bit
    // integer to double would round it up to 2^63 and hide an error in the last digits.
    EXPECT_EQ(read["max"], tree["max"]);
    EXPECT_EQ(read["min"], tree["min"]);
    EXPECT_EQ(read["unsigned"], tree["unsigned"]);
}

// The second reader is js-yaml, pinned in tests/node and installed by scripts/setup.sh.
TEST(YamlWriter, OutputReadsBackEqualWithJsYaml)
{
    // An absent node yields an empty path. The test then fails instead of skipping, so the second
    // reader cannot drop out unnoticed.
    const QString node = QStandardPaths::findExecutable("node");
    ASSERT_FALSE(node.isEmpty()) << "node is not on PATH; scripts/setup.sh installs it";
    const QString readerDir = QStringLiteral(PELAXON_NODE_READER_DIR);
    ASSERT_TRUE(QFile::exists(readerDir + "/node_modules/js-yaml/package.json"))
        << "js-yaml is missing from " << readerDir.toStdString()
        << "; run scripts/setup.sh (npm ci in tests/node)";

    // Deletes the directory and its files when it goes out of scope, so it has to outlive the node
    // process that reads them.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::vector<Json> trees = roundTripTrees();
    // The script comes first and the files follow in tree order. That order is the only link
    // between a tree and its result, since the results are matched by index.
    QStringList arguments{readerDir + "/read_yaml.js"};
    for (std::size_t i = 0; i < trees.size(); ++i) {
        const QString path = dir.filePath(QString::number(i) + ".yaml");
        // Closed by its destructor at the end of each round, so the content is flushed before node
        // starts. It is opened without text mode, which keeps the line breaks exactly as toYaml
        // wrote them.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(toYaml(trees[i])));
        arguments << path;
    }
    QProcess process;
    process.start(node, arguments);
    // False after 60 seconds without an exit, and also when the process could not be started, so
    // the exit code below is read only for a finished run.
    ASSERT_TRUE(process.waitForFinished(60'000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    // The whole standard output must be one JSON array with an element per file. Anything else
    // printed there would make the parse fail.
    const Json documents = Json::parse(process.readAllStandardOutput().toStdString());
    // Has to stop the test on a mismatch, because the loop below indexes both sequences with the
    // same counter.
    ASSERT_EQ(documents.size(), trees.size());
    for (std::size_t i = 0; i < trees.size(); ++i) {
        SCOPED_TRACE(toYaml(trees[i]));
        // JavaScript numbers do not tell 1.0 from 1; values and key order must still match.
        EXPECT_TRUE(records::jsonEquals(documents[i], trees[i])) << documents[i].dump() << "\n!=\n"
                                                                 << trees[i].dump();
    }
}

} // namespace
