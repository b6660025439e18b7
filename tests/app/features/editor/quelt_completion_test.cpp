/*
 * Checks what the completion source proposes at a caret in a YAML configuration: keys, allowed
 * values, names defined in the document, words from it, and the fields of rules. A "|" in the test
 * text marks the caret; completeAt turns it into a request for a source built on the chosen
 * schema. The big table compares leading labels, and the last two tests look at the replaced text,
 * details and snippets of single suggestions.
 */
#include "app/features/editor/quelt_completion.h"

#include "app/features/editor/quelt_schema.h"
#include "tests/app/features/editor/text_document.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using editor_test::CaretDocument;
using editor_test::labelsOf;
using features::editor::EditorSchema;

struct Case {
    const char* name;
    // The schema that the top level of the document is read with: under Dns the keys at the left
    // margin are those of the dns section itself.
    EditorSchema root;
    const char* document;
    std::vector<std::string> labels; // empty: no completion or no suggestion
    // Labels that must not appear anywhere in the answer; looked at just for cases that expect
    // some label.
    std::vector<std::string> absent = {};
};

// Builds a new source for each call, so nothing learned from one document can affect the next
// case.
std::optional<features::editor::Completion> completeAt(EditorSchema root, const char* marked)
{
    const CaretDocument document(marked);
    features::editor::QueltCompletionSource source(features::editor::schemaFor(root));
    return source(document.request());
}

// The length is tested first because std::equal reads as many labels as first holds and would run
// past the end of a shorter list. Matching the beginning lets a case name just its top
// suggestions.
bool startsWith(const std::vector<std::string>& labels, const std::vector<std::string>& first)
{
    return labels.size() >= first.size() && std::equal(first.begin(), first.end(), labels.begin());
}

// The type stands above the caret and "server" below it; both already exist in the proxy, so
// neither may be proposed again.
constexpr const char* kProxies = "proxies:\n"
                                 "  - name: a\n"
                                 "    type: ss\n"
                                 "    ci|\n"
                                 "    server: 1.2.3.4\n";

} // namespace

// Where several labels share the typed prefix, shorter ones lead: DOMAIN has 6 letters,
// DOMAIN-REGEX 12 and DOMAIN-SUFFIX 13. PROCESS-NAME and PROCESS-PATH are equally long and keep
// the table's order. For "ge" the short "google" still comes after both geolocation labels, since
// it has the two letters but does not begin with them. Commas inside parentheses do not separate
// the fields of a rule, so the text after "AND,((DOMAIN,x),(NETWORK,udp))," is the target.
TEST(QueltCompletion, ProposesKeysValuesNamesAndRules)
{
    const Case cases[] = {
        {"keys of the proxy's type, minus those present",
         EditorSchema::Config,
         kProxies,
         {"cipher"},
         {"name", "type", "server"}},
        {"the type may stand below the caret",
         EditorSchema::Config,
         "proxies:\n  - name: a\n    al|\n    type: vmess\n",
         {"alpn", "alterId"}},
        {"group members are policies",
         EditorSchema::Config,
         "proxy-groups:\n  - name: g\n    type: select\n    proxies:\n      - DIR|\n",
         {"DIRECT"}},
        {"names the document defines",
         EditorSchema::Config,
         "proxies:\n  - {name: home-ss, type: ss}\nproxy-groups:\n  - name: g\n"
         "    proxies:\n      - home|\n",
         {"home-ss"}},
        {"allowed values", EditorSchema::Config, "mode: g|\n", {"global"}},
        {"bool values", EditorSchema::Config, "ipv6: t|\n", {"true"}},
        {"free values take the document's words",
         EditorSchema::Config,
         "port: 8|\nmixed-port: 8080\n",
         {"8080"}},
        {"an inline value above leaves no scope: words",
         EditorSchema::Config,
         "dns: x\n  enab|\nenable-it: 1\n",
         {"enable-it"}},
        {"a comment gives nothing", EditorSchema::Config, "  port: 80 #x|\n", {}},
        {"a comment line gives nothing", EditorSchema::Config, "# comment|\n", {}},
        {"an empty line gives nothing", EditorSchema::Config, "mode: rule\n|\n", {}},
        {"a bare dash gives nothing", EditorSchema::Config, "rules:\n  - |\n", {}},
        {"rule types in length order",
         EditorSchema::Config,
         "rules:\n  - DOM|\n",
         {"DOMAIN", "DOMAIN-REGEX", "DOMAIN-SUFFIX", "DOMAIN-KEYWORD", "DOMAIN-WILDCARD"}},
        {"equal scores keep the table's order",
         EditorSchema::Config,
         "rules:\n  - PROCESS-|\n",
         {"PROCESS-NAME", "PROCESS-PATH", "PROCESS-NAME-REGEX", "PROCESS-PATH-REGEX",
          "PROCESS-NAME-WILDCARD", "PROCESS-PATH-WILDCARD"}},
        {"payload suggestions",
         EditorSchema::Config,
         "rules:\n  - GEOSITE,ge|\n",
         {"geolocation-cn", "geolocation-!cn", "google"}},
        {"targets", EditorSchema::Config, "rules:\n  - GEOIP,CN,DI|\n", {"DIRECT"}},
        {"types inside parentheses, without MATCH",
         EditorSchema::Config,
         "rules:\n  - AND,((DOMAIN-S|\n",
         {"DOMAIN-SUFFIX"}},
        {"no MATCH inside parentheses", EditorSchema::Config, "rules:\n  - OR,((MA|\n", {}},
        {"the target of a logic rule",
         EditorSchema::Config,
         "proxy-groups:\n  - name: PROXY\n    type: select\nrules:\n"
         "  - AND,((DOMAIN,x),(NETWORK,udp)),PRO|\n",
         {"PROXY"}},
        {"sub-rule set names",
         EditorSchema::Config,
         "sub-rules:\n  streaming:\n    - MATCH,DIRECT\nrules:\n  - SUB-RULE,(NETWORK,tcp),s|\n",
         {"streaming"}},
        {"options after the target",
         EditorSchema::Config,
         "rules:\n  - IP-CIDR,10.0.0.0/8,DIRECT,no|\n",
         {"no-resolve"}},
        {"no options for domain rules",
         EditorSchema::Config,
         "rules:\n  - DOMAIN,x,DIRECT,no|\n",
         {}},
        {"payloads have no MATCH",
         EditorSchema::Config,
         "rule-providers:\n  p:\n    type: inline\n    payload:\n      - MAT|\n",
         {}},
        {"payloads have no SUB-RULE",
         EditorSchema::Config,
         "rule-providers:\n  p:\n    payload:\n      - SUB|\n",
         {}},
        {"keys of a section root",
         EditorSchema::Dns,
         "enhanced-mode: fake-ip\nfake|\n",
         {"fake-ip-ttl", "fake-ip-range", "fake-ip-range6", "fake-ip-filter",
          "fake-ip-filter-mode"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto labels = labelsOf(completeAt(c.root, c.document));
        if (c.labels.empty()) {
            // The message is evaluated just when the check fails, and then there is a first label
            // to print.
            EXPECT_TRUE(labels.empty()) << labels.front();
            continue;
        }
        // Here a failure can also mean an empty list, so the message has to test for that before
        // it takes the first label.
        EXPECT_TRUE(startsWith(labels, c.labels)) << (labels.empty() ? "" : labels.front());
        for (const std::string& absent : c.absent)
            EXPECT_EQ(std::find(labels.begin(), labels.end(), absent), labels.end()) << absent;
    }
}

// The text to be replaced is the typed "AN", so accepting the entry does not leave those letters
// in front of the snippet. The $0 marks where the caret goes, between the inner parentheses.
TEST(QueltCompletion, LogicRuleSnippetPutsTheCaretInsideTheParentheses)
{
    const auto completion = completeAt(EditorSchema::Config, "rules:\n  - AN|\n");
    ASSERT_TRUE(completion);
    ASSERT_FALSE(completion->suggestions.empty());
    EXPECT_EQ(completion->replaced, "AN");
    EXPECT_EQ(completion->suggestions[0].label, "AND");
    EXPECT_EQ(completion->suggestions[0].snippet, "AND,(($0))");
}

// The kind of value decides what follows the key: a map such as tun opens an indented line, and a
// list such as proxies also starts its first item with a dash.
TEST(QueltCompletion, KeySnippetsFollowTheNodeAndOnlyAtTheLineEnd)
{
    const auto atEnd = completeAt(EditorSchema::Config, "tu|\n");
    ASSERT_TRUE(atEnd && !atEnd->suggestions.empty());
    EXPECT_EQ(atEnd->suggestions[0].label, "tun");
    EXPECT_EQ(atEnd->suggestions[0].detail, "{\u2026}");
    EXPECT_EQ(atEnd->suggestions[0].snippet, "tun:\n\t");

    const auto listKey =
        completeAt(EditorSchema::Config, "proxy-groups:\n  - name: g\n    prox|\n");
    ASSERT_TRUE(listKey && !listKey->suggestions.empty());
    EXPECT_EQ(listKey->suggestions[0].snippet, "proxies:\n\t- ");

    // With "x" still behind the caret, a colon and a line break would cut into existing text, so
    // the suggestion comes without a snippet.
    const auto inside = completeAt(EditorSchema::Config, "tu|x\n");
    ASSERT_TRUE(inside && !inside->suggestions.empty());
    EXPECT_FALSE(inside->suggestions[0].snippet);
}
