#include "app/models/changelog/changelog.h"

#include <gtest/gtest.h>

namespace {

using namespace models;
using records::Json;

std::string notesWith(const std::string& json)
{
    return "## v2.1.0\n<!-- pelaxon:changelog:json\n" + json + "\n-->\nthanks";
}

TEST(Changelog, RoundTripsThroughJson)
{
    const Changelog changelog{
        2,
        {{"2.1.0",
          "v2.1.0",
          "2024-05-01",
          true,
          {{ChangelogType::Feat, {{"a1", "ui", "Dark mode"}, {"a2", std::nullopt, "Faster"}}},
           {ChangelogType::Unknown, {}}}}}};
    EXPECT_EQ(Changelog::fromJson(Json::parse(changelog.toJson().dump())), changelog);
    EXPECT_TRUE(changelog.toJson()["versions"][0]["groups"][0]["entries"][1]["scope"].is_null());
}

TEST(Changelog, FindsTheNewestVersionInReleaseNotes)
{
    struct Case {
        const char* name;
        std::optional<std::string> notes;
        std::optional<std::string> tag;
        std::vector<std::string> warnings;
    };
    const Case cases[] = {
        {"no notes", std::nullopt, std::nullopt, {}},
        {"no marker", "plain notes", std::nullopt, {}},
        {"unclosed", "<!-- pelaxon:changelog:json {\"schemaVersion\": 2}", std::nullopt, {}},
        {"schema 2",
         notesWith(R"({"schemaVersion": 2, "versions": [{"version": "2.1.0", "tag": "v2.1.0"},
                                                        {"version": "2.0.0", "tag": "v2.0.0"}]})"),
         "v2.1.0",
         {}},
        {"schema 1",
         notesWith(R"({"schemaVersion": 1, "versions": []})"),
         std::nullopt,
         {"changelog schema 1 is not supported"}},
        {"no versions", notesWith(R"({"schemaVersion": 2.0, "versions": []})"), std::nullopt, {}},
        {"not an object",
         notesWith("[]"),
         std::nullopt,
         {"changelog decode failed expected an object but got a list"}},
        {"missing tag",
         notesWith(R"({"schemaVersion": 2, "versions": [{"version": "1"}]})"),
         std::nullopt,
         {"changelog decode failed versions[0].tag: expected a text but got null"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> warnings;
        const auto version = parseReleaseChangelog(
            c.notes, [&](const std::string& warning) { warnings.push_back(warning); });
        EXPECT_EQ(version ? std::optional(version->tag) : std::nullopt, c.tag);
        EXPECT_EQ(warnings, c.warnings);
    }
}

TEST(Changelog, ShowsOnlyKnownGroupsWithEntries)
{
    const ChangelogVersion version = ChangelogVersion::fromJson(Json::parse(R"({
        "version": "1", "tag": "v1", "groups": [
            {"type": "docs", "entries": [{"id": "d"}]},
            {"type": "fix", "entries": []},
            {"type": 3, "entries": [{"id": "n"}]},
            {"type": "breaking", "entries": [{"id": "b", "text": "Dropped X"}]}]})"));
    EXPECT_EQ(version.groups[0].type, ChangelogType::Unknown);
    EXPECT_EQ(version.groups[2].type, ChangelogType::Unknown);
    const auto visible = version.visibleGroups();
    ASSERT_EQ(visible.size(), 1u);
    EXPECT_EQ(visible[0].type, ChangelogType::Breaking);
    EXPECT_EQ(titleKeyOf(ChangelogType::Breaking), "changelogBreaking");
    EXPECT_FALSE(titleKeyOf(ChangelogType::Unknown));
}

TEST(Changelog, ReadsTheHyphenListBetweenMarkers)
{
    EXPECT_EQ(changelogBullets("- a\n  -  b \n-c\n-  \n"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(changelogBullets(std::nullopt), std::vector<std::string>{});
    const std::string notes = "- outside\n<!-- pelaxon:changelog:begin -->\n- inside\n"
                              "<!-- pelaxon:changelog:end -->\n- after";
    EXPECT_EQ(changelogBullets(notes), std::vector<std::string>{"inside"});
    EXPECT_EQ(changelogSection("x<!-- pelaxon:changelog:begin --> rest "), " rest ");
    EXPECT_EQ(changelogSection("no markers"), "no markers");
}

} // namespace
