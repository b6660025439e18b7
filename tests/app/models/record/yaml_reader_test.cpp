/*
 * Checks readYaml, which turns YAML text into the same ordered Json the records are read from. The
 * first tests fix how scalars, tags and escapes become JSON values, the next ones the order of
 * keys, the merge rules and the place named in errors. The last ones concern aliases: expansion
 * beyond a budget must fail, early enough to save memory, while ordinary reuse of an anchor must
 * work. The memory check runs the reader in a child process through ChildRun and readInChild.
 */
#include "app/models/record/yaml_reader.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <string>

namespace {

using records::Json;
using records::readYaml;

TEST(YamlReader, PlainScalarsFollowTheCoreSchema)
{
    struct Case {
        const char* yaml;
        Json expected;
    };
    // The words yes, no, on and off stay texts, as do forms that only resemble numbers, such as
    // 1_000 and 0b101. 0o17 is octal, 1 * 8 + 7 = 15. Quotes or a !!str tag keep a number or a
    // null as text.
    const Case cases[] = {
        {"~", nullptr},
        {"null", nullptr},
        {"NULL", nullptr},
        {"", nullptr},
        {"true", true},
        {"False", false},
        {"TRUE", true},
        {"yes", "yes"},
        {"on", "on"},
        {"no", "no"},
        {"Off", "Off"},
        {"y", "y"},
        {"7890", 7890},
        {"-12", -12},
        {"+12", 12},
        {"0o17", 15},
        {"0x1F", 31},
        {"0b101", "0b101"},
        {"375071440896000123", 375071440896000123},
        {"-9223372036854775808", INT64_MIN},
        {"18446744073709551615", UINT64_MAX},
        {"1.5", 1.5},
        {"-.5", -0.5},
        {"1.", 1.0},
        {"1e3", 1000.0},
        {"2.5E-1", 0.25},
        {"1_000", "1_000"},
        {"1.2.3", "1.2.3"},
        {"1e", "1e"},
        {".", "."},
        {"12:30", "12:30"},
        {"0.0.0.0/0", "0.0.0.0/0"},
        {"'7890'", "7890"},
        {"\"true\"", "true"},
        {"'null'", "null"},
        {"!!str 12", "12"},
        {"|\n  text\n", "text\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.yaml);
        const Json value = readYaml(c.yaml);
        EXPECT_EQ(value, c.expected);
        // Equality treats 1 and 1.0 as the same, so the type is checked as well. It also separates
        // the integer kinds: 7890 is expected as signed, and UINT64_MAX, which does not fit there,
        // as unsigned.
        EXPECT_EQ(value.type(), c.expected.type());
    }
}

TEST(YamlReader, ExplicitTagsConvertTheirScalar)
{
    struct Case {
        const char* yaml;
        Json expected;
    };
    // An explicit tag applies to quoted text too, so !!int '7' is a number. An unknown tag such as
    // !custom changes nothing: 12 reads as it would without it.
    const Case cases[] = {
        {"!!float 1", 1.0}, {"!!float '2'", 2.0},    {"!!float -.5", -0.5},   {"!!int '7'", 7},
        {"!!int 0x10", 16}, {"!!bool 'true'", true}, {"!!null ''", nullptr},  {"!!str 1.0", "1.0"},
        {"!custom 12", 12}, {"!!str yes", "yes"},    {"!!float 1e3", 1000.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.yaml);
        const Json value = readYaml(c.yaml);
        EXPECT_EQ(value, c.expected);
        EXPECT_EQ(value.type(), c.expected.type());
    }
}

// Every escape of the double-quoted style reads as its character in UTF-8.
TEST(YamlReader, DoubleQuotedEscapesGiveValidUtf8)
{
    struct Case {
        const char* yaml;
        std::string expected;
    };
    const Case cases[] = {
        {R"("HK\_01")", "HK\u00A001"},
        {R"("a\Nb")", "a\u0085b"},
        {R"("\_\N\_")", "\u00A0\u0085\u00A0"},
        {R"("à\_")", "à\u00A0"},
        {R"("\L\P")", "\u2028\u2029"},
        {R"("\0")", std::string(1, '\0')},
        {R"("\a\b\t\n\v\f\r\e")", "\a\b\t\n\v\f\r\x1B"},
        {"\"\\\t\"", "\t"},
        {R"("\ \"\/\\")", " \"/\\"},
        {R"("\x41\xA0\x85")", "A\u00A0\u0085"},
        {R"("\u00e9\u4e2d")", "\u00E9\u4E2D"},
        {R"("\U0001F1ED\U0001F1F0")", "\U0001F1ED\U0001F1F0"},
        {"\"a\\\n  b\"", "ab"},
        {"'it''s'", "it's"},
        {R"("\_": "\N")", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.yaml);
        const Json value = readYaml(c.yaml);
        // The last case is a mapping whose key and value are both escapes; its expected text in
        // the table is not used.
        if (value.is_object()) {
            EXPECT_EQ(value, Json({{"\u00A0", "\u0085"}})) << "keys are repaired as values are";
            continue;
        }
        EXPECT_EQ(value, c.expected);
        // The library refuses to print a string that is not valid UTF-8, so printing doubles as a
        // check of the encoding.
        EXPECT_NO_THROW((void)value.dump());
    }
}

TEST(YamlReader, InfinitiesAndNotANumberAreFloats)
{
    EXPECT_EQ(readYaml(".inf").get<double>(), INFINITY);
    EXPECT_EQ(readYaml("-.Inf").get<double>(), -INFINITY);
    // NaN is unequal even to itself, so it cannot be compared like the infinities above.
    EXPECT_TRUE(std::isnan(readYaml(".NaN").get<double>()));
    EXPECT_EQ(readYaml("'.inf'"), ".inf");
}

TEST(YamlReader, MappingsKeepDocumentOrderAndKeysBecomeText)
{
    // JSON keys are texts, so the number 1 and the boolean true become "1" and "true" as keys,
    // while they would keep their kind as values.
    const Json json = readYaml("z: 1\na: [x, 2]\n1: one\ntrue: t\nnested: {b: null, a: ~}\n");
    EXPECT_EQ(json.dump(),
              R"({"z":1,"a":["x",2],"1":"one","true":"t","nested":{"b":null,"a":null}})");
}

TEST(YamlReader, MergeKeysFollowTheProjectRules)
{
    struct Case {
        const char* name;
        const char* yaml;
        const char* expected;
    };
    // In the second case y stands before the merge and keeps both place and value. x comes with
    // the merge and takes its place there, but its value is the 10 written later, and w is merged
    // unchanged: y 20, x 10, w 9.
    const Case cases[] = {
        {"merged keys stand where the merge key stands",
         "base: &b {x: 1, y: 2}\nm: {a: 0, <<: *b, z: 3}\n", R"({"a":0,"x":1,"y":2,"z":3})"},
        {"explicit values win; keys written before the merge keep their place",
         "base: &b {x: 1, y: 2, w: 9}\nm: {y: 20, <<: *b, x: 10}\n", R"({"y":20,"x":10,"w":9})"},
        {"the first of several merged mappings wins",
         "a: &a {k: a, p: 1}\nb: &b {k: b, q: 2}\nm: {<<: [*a, *b]}\n", R"({"k":"a","p":1,"q":2})"},
        {"merges inside merged mappings resolve first",
         "a: &a {k: a}\nb: &b {<<: *a, j: b}\nm: {<<: *b}\n", R"({"k":"a","j":"b"})"},
        {"a quoted merge key is an ordinary key", "m: {'<<': {x: 1}}\n", R"({"<<":{"x":1}})"},
        {"anchored maps in lists merge too",
         "proxies:\n  - &p {name: a, type: ss}\n  - {<<: *p, name: b}\n",
         R"([{"name":"a","type":"ss"},{"name":"b","type":"ss"}])"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Json json = readYaml(c.yaml);
        // Cases without an m put their result under proxies.
        const Json& result = json.contains("m") ? json["m"] : json["proxies"];
        EXPECT_EQ(result.dump(), c.expected);
    }
}

TEST(YamlReader, ErrorsNameLineAndColumn)
{
    // Has to outlive the table below, which keeps only a pointer to its characters.
    const std::string deep = std::string(300, '[') + std::string(300, ']');
    struct Case {
        const char* name;
        const char* yaml;
        int line;
        int column;
        const char* detail;
    };
    const Case cases[] = {
        {"unclosed flow list", "a: 1\nb: [1, 2\n", 0, 0, ""},
        {"merge of a scalar", "a: 1\nm:\n  <<: 5\n", 3, 7, "a merge key needs a mapping"},
        {"merge list with a scalar", "a: &a {x: 1}\nm: {<<: [*a, 3]}\n", 2, 14,
         "a merge key list may hold only mappings"},
        {"merge of an aliased list with a scalar", "l: &l [1]\nm: {<<: *l}\n", 2, 9,
         "a merge key list may hold only mappings"},
        {"list as key", "? [1, 2]\n: v\n", 1, 3, "a mapping or list cannot be a mapping key"},
        {"alias inside its own anchor", "a: &x [1, *x]\n", 1, 11,
         "the alias *x stands inside its own anchored node"},
        {"nesting too deep", deep.c_str(), 1, 258, "nesting is deeper than"},
        {"text not fitting its tag", "a: !!int 1.5\n", 1, 4, "does not fit its tag"},
        {"invalid UTF-8", "a: \"\xff\"\n", 1, 4, "not valid UTF-8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            (void)readYaml(c.yaml);
            ADD_FAILURE() << "no error";
        } catch (const records::YamlError& error) {
            const std::string message = error.what();
            EXPECT_TRUE(message.starts_with("YAML error at line ")) << message;
            // An empty detail is found in any message, so that case checks just the prefix.
            EXPECT_NE(message.find(c.detail), std::string::npos) << message;
            if (c.line > 0) {
                EXPECT_EQ(error.line(), c.line) << message;
                EXPECT_EQ(error.column(), c.column) << message;
            }
        }
    }
}

TEST(YamlReader, AliasBombsFailInsteadOfExhaustingMemory)
{
    std::string yaml = "a0: &a0 [x, x, x, x, x, x, x, x, x, x]\n";
    // Each level repeats the one before ten times: a0 holds 10 texts, a1 100, and a8 would hold a
    // billion, all from a few hundred bytes of YAML.
    for (int i = 1; i < 9; ++i) {
        const std::string previous = "*a" + std::to_string(i - 1);
        yaml += "a" + std::to_string(i) + ": &a" + std::to_string(i) + " [";
        for (int j = 0; j < 10; ++j)
            yaml += (j ? ", " : "") + previous;
        yaml += "]\n";
    }
    EXPECT_THROW((void)readYaml(yaml), records::YamlError);
}

// Reads a text that must fail, naming the alias, in a child process, and reports the child's
// peak memory, which the parent's own heap does not enter. How fast it fails is measured in
// the reader's benchmark, not here.
struct ChildRun {
    bool failedNamingAlias = false;
    long peakKilobytes = 0;
};

ChildRun readInChild(const std::string& yaml, const std::string& alias)
{
    const pid_t child = fork();
    if (child == 0) {
        try {
            (void)readYaml(yaml);
        } catch (const records::YamlError& error) {
            // Exit code 0 means the error named the alias, 2 another YAML error and 1 no error at
            // all. _exit skips the exit handlers and output buffers inherited from the test
            // process, which would otherwise run or be written twice.
            _exit(std::string(error.what()).find("alias *" + alias) != std::string::npos ? 0 : 2);
        }
        _exit(1);
    }
    int status = 0;
    // Has to come before getrusage, which counts only children that have been waited for.
    waitpid(child, &status, 0);
    rusage usage{};
    // The peak is that of the largest child so far, not a sum, so a later run never reports less
    // than an earlier one.
    getrusage(RUSAGE_CHILDREN, &usage);
    return {WIFEXITED(status) && WEXITSTATUS(status) == 0, usage.ru_maxrss};
}

TEST(YamlReader, ALargeTextAliasedManyTimesFailsFastInLittleMemory)
{
    struct Case {
        const char* name;
        std::size_t textSize;
        int aliases;
    };
    // Fully expanded, the first case would need about 10 GB and the second about 400 MB, so both
    // would break the 64 MB limit if the reader copied the text before checking its budget.
    const Case cases[] = {
        {"1 MB text, 10,000 aliases", 1'000'000, 10'000},
        {"140 KB text, 4,000 aliases", 100'000, 4'000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string yaml = "big: &big \"" + std::string(c.textSize, 'x') + "\"\nlist:\n";
        for (int i = 0; i < c.aliases; ++i)
            yaml += "  - *big\n";
        const ChildRun run = readInChild(yaml, "big");
        EXPECT_TRUE(run.failedNamingAlias);
        EXPECT_LT(run.peakKilobytes, 64 * 1024);
    }
}

TEST(YamlReader, ReusedAnchorsWithinTheBudgetExpand)
{
    std::string yaml = "all: &all [";
    for (int i = 0; i < 1000; ++i)
        yaml += (i ? ", n" : "n") + std::to_string(i);
    yaml += "]\ngroups:\n";
    // 50 groups with 1,000 names each come to 50,000 expanded entries, an amount of reuse that has
    // to stay within the budget.
    for (int i = 0; i < 50; ++i)
        yaml += "  - {name: g" + std::to_string(i) + ", proxies: *all}\n";
    const Json json = readYaml(yaml);
    // The last name of the last group shows that the list was expanded in full up to the end.
    EXPECT_EQ(json["groups"][49]["proxies"][999], "n999");
}

} // namespace
