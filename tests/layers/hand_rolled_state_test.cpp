#include "tests/layers/hand_rolled_state.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace layers {
namespace {

namespace fs = std::filesystem;

const fs::path kHandRolledAllowList =
    fs::path(PELAXON_SOURCE_DIR) / "tests/layers/hand_rolled_allow_list.txt";

void plantSource(const fs::path& root, const std::string& file, const std::string& text)
{
    fs::create_directories((root / file).parent_path());
    std::ofstream(root / file) << text;
}

TEST(HandRolledState, ScreensDoByHandOnlyWhatTheAllowListStillNames)
{
    const auto allowed = readHandRolledAllowList(kHandRolledAllowList);
    const auto uses = findHandRolledUses(PELAXON_SOURCE_DIR);
    for (const HandRolledUse& use : uses) {
        const auto listed = allowed.find(use.file);
        if (listed == allowed.end() || !listed->second.contains(use.kind))
            ADD_FAILURE() << describe(use);
    }
    // A file moved onto the state base leaves the list (or loses the word), so that the list
    // only shrinks and nothing comes back unseen.
    for (const auto& [file, kinds] : allowed) {
        for (const HandRolled kind : kinds) {
            EXPECT_TRUE(std::ranges::any_of(
                uses,
                [&](const HandRolledUse& use) { return use.file == file && use.kind == kind; }))
                << file << " is listed with " << wordOf(kind) << " but no longer does it";
        }
    }
}

// Each row plants one file whose second line is the code given.
TEST(HandRolledState, FindsEachHandRolledKindInTheScreensOnly)
{
    struct Case {
        const char* name;
        const char* file;
        const char* code;
        std::vector<HandRolled> found;
    };
    const Case cases[] = {
        {"an alive flag",
         "app/views/a/a.cpp",
         "    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);",
         {HandRolled::AliveFlag}},
        {"a container listen",
         "app/pages/a/a.cpp",
         "    m_watch = container.listen(holder, rebuild);",
         {HandRolled::Listen}},
        {"a container through a pointer",
         "app/features/a/a.cpp",
         "    m_watch = container->listen(holder, rebuild);",
         {HandRolled::Listen}},
        {"both ways on one line",
         "app/views/a/c.cpp",
         "    keep(a.listen(h, f), b->listen(h, f));",
         {HandRolled::Listen}},
        {"a list of subscriptions",
         "app/xboard/shell/a.h",
         "    std::vector<reactive::Subscription> m_watches;",
         {HandRolled::SubscriptionList}},
        {"two kinds on one line",
         "lumiq_ui/a.cpp",
         "    std::vector<reactive::Subscription> s{c.listen(h, f)};",
         {HandRolled::Listen, HandRolled::SubscriptionList}},
        {"the state base's listen", "app/widgets/a.cpp", "    listen(holder, onChange);", {}},
        {"the state base's listen through this",
         "app/features/form/a.h",
         "    this->listen(holder, onChange);",
         {}},
        {"a message named listen", "app/features/form/b.cpp", "    return words.listen();", {}},
        {"a named comment", "app/views/a/b.cpp", "    // no container.listen( here", {}},
        {"a holder's own listen", "app/xboard/providers/a.cpp", "    ref.listen(holder, f);", {}},
        {"below the screens", "app/providers/a.cpp", "    container.listen(holder, f);", {}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        QTemporaryDir dir;
        const fs::path root = dir.path().toStdString();
        plantSource(root, row.file, std::string("#include <x>\n") + row.code + "\n");
        std::vector<HandRolledUse> expected;
        for (const HandRolled kind : row.found)
            expected.push_back({row.file, 2, kind});
        EXPECT_EQ(findHandRolledUses(root), expected);
    }
}

// Each row plants a state whose build body is the code given, starting on line 4; `lines` are the
// lines found writing a member.
TEST(HandRolledState, FindsWritesToMembersInABuildButNotInWhatRunsLater)
{
    struct Case {
        const char* name;
        const char* body;
        std::vector<int> lines;
    };
    const Case cases[] = {
        {"an assignment", "m_rows = rowsOf(state);", {4}},
        {"a compound assignment and a shift", "m_total += 2;\nm_bits <<= 1;", {4, 5}},
        {"increments before and after", "++m_count;\nm_count--;", {4, 5}},
        {"mutating calls", "m_cache.clear();\nm_rows.push_back(row);\nm_page.reset();", {4, 5, 6}},
        {"through this", "this->shown = true;", {4}},
        {"a write among reads on one line", "const bool same = m_a == b; m_b = same;", {4}},
        {"comparisons", "if (m_a == b || m_a != c || m_a <= d || m_a >= e) return {};", {}},
        {"reads and const calls", "auto rows = m_rows.size(); use(m_cache.find(key));", {}},
        {"another object's member", "row.m_height = 2; other->m_width = 3;", {}},
        {"a tap run later", "auto onTap = [this] {\n    m_pressed = true;\n};", {}},
        {"a builder with parameters",
         "list([this](int index) -> Row {\n m_seen.insert(index);\n});",
         {}},
        {"an index is no lambda", "m_rows[0] = 1; m_last = rows[0];", {4}},
        {"a comment", "// m_rows = {};\n/* m_rows.clear(); */", {}},
        {"a string", "log(\"m_rows = none\"); log(R\"(m_x++)\");", {}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        QTemporaryDir dir;
        const fs::path root = dir.path().toStdString();
        plantSource(
            root, "app/views/a/a.cpp",
            std::string("#include <x>\n"
                        "toolkit::ComponentPtr AState::build(toolkit::BuildContext& context)\n"
                        "{\n") +
                row.body + "\n}\n");
        std::vector<HandRolledUse> expected;
        for (const int line : row.lines)
            expected.push_back({"app/views/a/a.cpp", line, HandRolled::BuildWrite});
        EXPECT_EQ(findHandRolledUses(root), expected);
    }
}

TEST(HandRolledState, ReadsOnlyTheBodiesOfBuildDefinitions)
{
    struct Case {
        const char* name;
        const char* code;
        std::vector<int> lines;
    };
    const Case cases[] = {
        {"an inline override",
         "ComponentPtr build(BuildContext&) override\n{\n    m_x = 1;\n}",
         {4}},
        {"a const override on one line",
         "toolkit::ComponentPtr build(BuildContext& c) const override { m_seen = c.size(); }",
         {2}},
        {"a declaration and another function",
         "ComponentPtr build(BuildContext&) override;\nvoid didUpdate() { m_x = 1; }",
         {}},
        {"a helper named like build", "ComponentPtr buildRow(BuildContext&) { m_x = 1; }", {}},
        {"after the build's body",
         "ComponentPtr build(BuildContext&) override { return {}; }\nvoid dispose() { m_x = 0; }",
         {}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        QTemporaryDir dir;
        const fs::path root = dir.path().toStdString();
        plantSource(root, "lumiq_ui/a.h", std::string("#pragma once\n") + row.code + "\n");
        std::vector<HandRolledUse> expected;
        for (const int line : row.lines)
            expected.push_back({"lumiq_ui/a.h", line, HandRolled::BuildWrite});
        EXPECT_EQ(findHandRolledUses(root), expected);
    }
}

TEST(HandRolledState, TheAllowListNamesWhatEachFileStillDoes)
{
    QTemporaryDir dir;
    const fs::path root = dir.path().toStdString();
    plantSource(root, "list.txt",
                "# comment\n\napp/a.cpp: listen alive-flag\napp/a.cpp: build-write\n");
    EXPECT_EQ(
        readHandRolledAllowList(root / "list.txt"),
        (std::map<std::string, std::set<HandRolled>>{
            {"app/a.cpp", {HandRolled::Listen, HandRolled::AliveFlag, HandRolled::BuildWrite}}}));
    for (const char* bad : {"app/a.cpp\n", "app/a.cpp:   \n", "app/a.cpp: listens\n"}) {
        SCOPED_TRACE(bad);
        plantSource(root, "bad.txt", bad);
        EXPECT_THROW((void)readHandRolledAllowList(root / "bad.txt"), std::runtime_error);
    }
}

} // namespace
} // namespace layers
