#include "app/features/editor/script_completion.h"

#include "app/features/editor/completion_source_for.h"
#include "tests/app/features/editor/text_document.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using editor_test::CaretDocument;
using editor_test::labelsOf;

std::optional<features::editor::Completion> completeAt(const char* marked)
{
    const CaretDocument document(marked);
    return features::editor::ScriptCompletionSource{}(document.request());
}

const features::editor::CompletionSuggestion*
find(const std::optional<features::editor::Completion>& completion, std::string_view label)
{
    if (!completion)
        return nullptr;
    for (const auto& suggestion : completion->suggestions) {
        if (suggestion.label == label)
            return &suggestion;
    }
    return nullptr;
}

} // namespace

TEST(ScriptCompletion, ConfigMembersUseDotsOrBrackets)
{
    const auto mixed = completeAt("const p = config.mi|");
    ASSERT_TRUE(find(mixed, "mixed-port"));
    EXPECT_EQ(find(mixed, "mixed-port")->snippet, "['mixed-port']");
    // The dot is replaced too, so that the bracket form takes its place.
    EXPECT_EQ(mixed->replaced, ".mi");

    const auto dns = completeAt("config.dn|");
    ASSERT_TRUE(find(dns, "dns"));
    EXPECT_EQ(find(dns, "dns")->snippet, ".dns");

    EXPECT_FALSE(completeAt("config.|"));
}

TEST(ScriptCompletion, StaticMembersPutTheCaretInsideTheCall)
{
    const auto json = completeAt("JSON.st|");
    ASSERT_FALSE(labelsOf(json).empty());
    EXPECT_EQ(json->suggestions[0].label, "stringify");
    EXPECT_EQ(json->suggestions[0].snippet, "stringify($0)");
    EXPECT_EQ(json->suggestions[0].detail, "JSON");

    const auto array = completeAt("config.proxies.fil|");
    ASSERT_FALSE(labelsOf(array).empty());
    EXPECT_EQ(array->suggestions[0].label, "filter");
    EXPECT_EQ(array->suggestions[0].detail, "Array");
}

TEST(ScriptCompletion, ValuesOfKnownKeysInsideStrings)
{
    const auto labels = labelsOf(completeAt("if (p.type === 'vm|"));
    ASSERT_FALSE(labels.empty());
    EXPECT_EQ(labels[0], "vmess");
    EXPECT_FALSE(completeAt("x.foo === 'a|"));
    EXPECT_EQ(labelsOf(completeAt("p['ski|")), std::vector<std::string>{"skip-cert-verify"});
    EXPECT_EQ(labelsOf(completeAt("config[\"mixed|")), std::vector<std::string>{"mixed-port"});
}

TEST(ScriptCompletion, ObjectLiteralKeysOnlyInsideObjectLiterals)
{
    const auto literal = completeAt("const o = { na|");
    ASSERT_TRUE(find(literal, "name"));
    EXPECT_EQ(find(literal, "name")->snippet, "name: ");
    EXPECT_EQ(find(completeAt("const o = {\n  'x': 1,\n  skip|"), "skip-cert-verify")->snippet,
              "'skip-cert-verify': ");

    const auto block = completeAt("if (x) { na|");
    EXPECT_FALSE(find(block, "name"));
    EXPECT_TRUE(find(completeAt("const namesake = 1\nif (x) { na|"), "namesake"));
    EXPECT_TRUE(find(completeAt("try { ne|"), "new"));
}

TEST(ScriptCompletion, CommentsStringsAndNumbersGiveNothing)
{
    for (const char* marked : {"// conf|", "x = 1 // conf|", "'conf|", "`a ${conf|", "1ab|"}) {
        SCOPED_TRACE(marked);
        EXPECT_FALSE(completeAt(marked));
    }
    EXPECT_TRUE(completeAt("'//' + conf|"));
}

TEST(CompletionSourceFor, ChoosesTheSourceByLanguage)
{
    const CaretDocument yaml("mode: g|");
    const auto yamlSource =
        features::editor::completionSourceFor("yaml", features::editor::EditorSchema::Config);
    ASSERT_TRUE(yamlSource);
    EXPECT_EQ(labelsOf((*yamlSource)(yaml.request())), std::vector<std::string>{"global"});
    const auto scriptSource =
        features::editor::completionSourceFor("javaScript", features::editor::EditorSchema::Config);
    ASSERT_TRUE(scriptSource);
    EXPECT_TRUE(find((*scriptSource)(CaretDocument("JSON.pa|").request()), "parse"));
    EXPECT_FALSE(
        features::editor::completionSourceFor("markdown", features::editor::EditorSchema::Config));
}
