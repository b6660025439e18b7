/*
 * Checks the index of names that a YAML configuration defines, both built from scratch and updated
 * after an edit. The build tests fix what is collected and from which sections. The update tests
 * edit the lines of a TextDocument first and then describe that edit to update(), which either
 * adjusts the index or refuses; an accepted update must equal a fresh build of the same document.
 */
#include "app/features/editor/document_names.h"

#include "tests/app/features/editor/text_document.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using editor_test::TextDocument;
using features::editor::DocumentNames;

constexpr const char* kDocument = "mode: rule\n"
                                  "proxies:\n"
                                  "  - name: a\n"
                                  "    type: ss\n"
                                  "  - {name: b, type: 'vmess'}\n"
                                  "  - name: a\n"
                                  "    type: trojan\n"
                                  "proxy-groups:\n"
                                  "  - name: g\n"
                                  "    type: select\n"
                                  "    proxies:\n"
                                  "      - a\n"
                                  "rule-providers:\n"
                                  "  ads:\n"
                                  "    type: http\n"
                                  "sub-rules:\n"
                                  "  streaming:\n"
                                  "    - MATCH,DIRECT\n"
                                  "rules:\n"
                                  "  - DOMAIN,x,DIRECT\n"
                                  "dns:\n"
                                  "  enable: true\n";

} // namespace

// The name "a" is defined twice, and its first type, ss, is kept while trojan is ignored. The
// "proxies:" inside the group lists members and is no section, so it adds neither a name nor an
// entry to sections.
TEST(DocumentNames, IndexesNamesWithTheFirstDefinitionWinning)
{
    const DocumentNames names = DocumentNames::build(TextDocument(kDocument));
    const std::vector<std::pair<std::string, std::string>> proxies{{"a", "ss"}, {"b", "vmess"}};
    EXPECT_EQ(names.proxies, proxies);
    EXPECT_EQ(names.groups, (std::vector<std::pair<std::string, std::string>>{{"g", "select"}}));
    EXPECT_EQ(names.ruleProviders, std::vector<std::string>{"ads"});
    EXPECT_EQ(names.subRules, std::vector<std::string>{"streaming"});
    EXPECT_TRUE(names.proxyProviders.empty());
    // Each entry is the line of a top-level key and a flag. The flag is true for the four sections
    // whose names are indexed here and false for mode, rules and dns.
    const std::vector<DocumentNames::Section> sections{
        {0, false}, {1, true}, {7, true}, {12, true}, {15, true}, {18, false}, {20, false}};
    EXPECT_EQ(names.sections, sections);
}

// Every item is a one-line map, so its name and type have to be found by following brackets and
// quotes. A type inside plugin-opts must not replace the outer one, a comma within quotes does not
// end a value, the apostrophe in "it's" opens no quote, and "udp" without a value is passed over.
TEST(DocumentNames, ReadsAFlowMapProxyPastItsNestedValues)
{
    struct Case {
        const char* name;
        const char* item;
        std::pair<std::string, std::string> expected;
    };
    const Case cases[] = {
        {"nested map", "{name: a, plugin-opts: {mode: tls}, type: ss}", {"a", "ss"}},
        {"nested map with its own type",
         "{name: a, plugin-opts: {type: tls, host: x}, type: ss}",
         {"a", "ss"}},
        {"nested sequence", "{name: a, alpn: [h2, http/1.1], type: vless}", {"a", "vless"}},
        {"nested map last", "{type: ss, name: a, smux: {enabled: true}}", {"a", "ss"}},
        {"quoted comma and brace", "{name: 'a, {b}', type: \"ss\"}", {"a, {b}", "ss"}},
        {"quote inside a plain scalar", "{name: it's, type: ss}", {"it's", "ss"}},
        {"key without value", "{name: a, udp, type: ss}", {"a", "ss"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The item becomes the single entry of a proxies section, so exactly one pair is expected.
        const DocumentNames names =
            DocumentNames::build(TextDocument(std::string("proxies:\n  - ") + c.item + "\n"));
        EXPECT_EQ(names.proxies, (std::vector<std::pair<std::string, std::string>>{c.expected}));
    }
}

TEST(DocumentNames, EditsInsideRulesOnlyShiftLaterSections)
{
    TextDocument document(kDocument);
    DocumentNames names = DocumentNames::build(document);
    auto& lines = document.lines();
    lines.insert(lines.begin() + 19, {"  - DOMAIN,y,DIRECT", "  - MATCH,PROXY"});
    ASSERT_TRUE(names.update(document, {19, 2, 0}));
    EXPECT_EQ(names.sections.back().line, 22);
    EXPECT_EQ(names, DocumentNames::build(document));

    // A new top-level key splits the rules section, so shifting the old sections cannot describe
    // the result; update() refuses and the caller has to build again.
    lines.insert(lines.begin() + 21, "tun:");
    EXPECT_FALSE(names.update(document, {21, 1, 0}));
}

// Whatever the edit, an accepted update leaves the index equal to a rebuild.
TEST(DocumentNames, IncrementalUpdatesEqualRebuildsUnderRandomEdits)
{
    // The pool mixes section keys, names, types, nested entries, an empty line, a comment and a
    // top-level list item, so that random edits create, split and merge sections as well as change
    // their contents.
    const std::vector<std::string> pool{"proxies:",
                                        "proxy-groups:",
                                        "rules:",
                                        "sub-rules:",
                                        "rule-providers:",
                                        "dns:",
                                        "mode: rule",
                                        "  - name: a",
                                        "  - name: b",
                                        "    type: ss",
                                        "    type: select",
                                        "  - {name: c, type: http}",
                                        "  - DOMAIN,x,DIRECT",
                                        "  enable: true",
                                        "  set:",
                                        "    - MATCH,DIRECT",
                                        "",
                                        "# note",
                                        "      - a",
                                        "- top"};
    // The fixed seed repeats the same edits on every run with the same standard library, so a
    // reported step can be reached again.
    std::mt19937 random(20261217);
    TextDocument document(kDocument);
    DocumentNames names = DocumentNames::build(document);
    int accepted = 0;
    for (int step = 0; step < 5000; ++step) {
        auto& lines = document.lines();
        const int count = static_cast<int>(lines.size());
        const int first = std::uniform_int_distribution<int>(0, count - 1)(random);
        // At most two lines go, and the last line of a longer document stays: with 22 lines and
        // first at 20 the limit is 22 - 20 - 1 = 1, and at 21 it is 0. A sole line may be removed.
        // As first is at most count - 1, the upper bound does not fall below 0.
        const int removed = std::uniform_int_distribution<int>(
            0, std::min(2, count - first - (count > 1 ? 1 : 0)))(random);
        const int added = std::uniform_int_distribution<int>(0, 2)(random);
        lines.erase(lines.begin() + first, lines.begin() + first + removed);
        for (int i = 0; i < added; ++i) {
            const auto pick =
                std::uniform_int_distribution<std::size_t>(0, pool.size() - 1)(random);
            lines.insert(lines.begin() + first, pool[pick]);
        }
        // Keeps at least one line, because the next step draws first from 0 to count - 1 and an
        // empty document would make that range invalid.
        if (lines.empty())
            lines.emplace_back("");
        // The index carries over from step to step, so this also tests updates made on top of
        // earlier updates, not just on a fresh build.
        if (names.update(document, {first, added, removed})) {
            ++accepted;
            ASSERT_EQ(names, DocumentNames::build(document)) << "step " << step;
        } else {
            // After a refusal the index is rebuilt, so the next update starts from one that
            // matches the document.
            names = DocumentNames::build(document);
        }
    }
    // Without this lower limit, an update() that refused every edit would pass the test.
    EXPECT_GT(accepted, 500);
}
