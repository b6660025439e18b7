/*
 * Checks the YAML line reader at two levels: parseYamlLine takes one line apart, and
 * YamlDocumentLines works out the path and the sibling entries around a row of a whole document.
 * The first test compares complete YamlLine values from a table; the second asks one small
 * document for its scope at two depths.
 */
#include "app/features/editor/yaml_lines.h"

#include "tests/app/features/editor/text_document.h"

#include <gtest/gtest.h>

namespace {

using features::editor::YamlLine;
using features::editor::YamlStep;

} // namespace

TEST(YamlLines, ParsesIndentDashKeyAndValue)
{
    struct Case {
        const char* line;
        std::optional<YamlLine> expected;
    };
    const Case cases[] = {
        {"  - name: a", YamlLine{2, true, 4, "name: a", "name", "a"}},
        {"key: 'v' # c", YamlLine{0, false, 0, "key: 'v' # c", "key", "v"}},
        {"'a b': x", YamlLine{0, false, 0, "'a b': x", "a b", "x"}},
        {"url: http://x: y", YamlLine{0, false, 0, "url: http://x: y", "url", "http://x: y"}},
        {"http://x: y", YamlLine{0, false, 0, "http://x: y", "http://x", "y"}},
        {"-x: 1", YamlLine{0, false, 0, "-x: 1", "-x", "1"}},
        {"open:", YamlLine{0, false, 0, "open:", "open", ""}},
        {"a:b", YamlLine{0, false, 0, "a:b", std::nullopt, std::nullopt}},
        {"-", YamlLine{0, true, 1, "", std::nullopt, std::nullopt}},
        {"  # note", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(features::editor::parseYamlLine(c.line), c.expected);
    }
}

TEST(YamlLines, ScopeWalksUpThroughListItemsAndCollectsSiblings)
{
    const editor_test::TextDocument document("proxies:\n"
                                             "  - name: a\n"
                                             "    plugin-opts:\n"
                                             "      mode: tls\n"
                                             "      \n"
                                             "      host: x\n"
                                             "    type: ss\n");
    const features::editor::YamlDocumentLines lines(document);
    // Rows count from zero, so row 4 is the blank line between mode and host.
    const auto scope = lines.scopeAt(4, 6, 6, false);
    ASSERT_TRUE(scope);
    // The empty step stands for the list item, which has no key.
    const std::vector<YamlStep> path{{"proxies"}, {}, {"plugin-opts"}};
    EXPECT_EQ(scope->path, path);
    // The order matters here: host comes before mode, the reverse of the document.
    const std::vector<std::pair<std::string, std::string>> siblings{{"host", "x"}, {"mode", "tls"}};
    EXPECT_EQ(scope->siblings, siblings);

    // Row 6 is "type: ss". The key name shares its dash line, yet counts as a sibling because its
    // content also starts at column 4.
    const auto item = lines.scopeAt(6, 4, 4, false);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->path, (std::vector<YamlStep>{{"proxies"}, {}}));
    EXPECT_TRUE(item->sibling("name") && item->sibling("plugin-opts"));
}
