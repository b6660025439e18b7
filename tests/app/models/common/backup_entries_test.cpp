#include "app/models/common/backup_entries.h"

#include <gtest/gtest.h>

namespace models {
namespace {

MitmModule module(std::int64_t id, std::optional<std::string> url,
                  std::initializer_list<std::string> resources)
{
    MitmModule made;
    made.id = id;
    made.url = std::move(url);
    for (const std::string& name : resources)
        made.resources.set(name, name);
    return made;
}

TEST(BackupEntries, ListsEachKindOfFileInOrderAndLeavesOutDownloadedOnes)
{
    MigrationData data;
    data.profiles = {Profile::create(2), Profile::create(1)};
    data.scripts = {{5, "s", {}, std::nullopt, std::nullopt}};
    const QueltProvider local{6, "local", "", std::nullopt, std::nullopt, std::nullopt};
    const QueltProvider remote{
        7, "remote", "https://example.test/set", std::nullopt, std::nullopt, std::nullopt};
    data.queltProviders = {remote, local};
    data.mitmModules = {module(8, std::nullopt, {"a.png", "https://example.test/b.png"}),
                        module(9, "https://example.test/m", {"c.png"})};

    EXPECT_EQ(BackupEntries::collect(data),
              (std::vector<std::string>{"profiles/2.yaml", "profiles/1.yaml", "scripts/5.js",
                                        "providers/rules/" + local.fileName(), "mitm/modules/8.txt",
                                        "mitm/resources/a.png"}));
}

TEST(BackupEntries, TakesEachSafeLocalResourceOnce)
{
    MigrationData data;
    data.mitmModules = {module(1, std::nullopt, {"a.png", ".."}),
                        module(2, std::nullopt, {"a.png", "../x", "b\\c", "."})};
    EXPECT_EQ(BackupEntries::collect(data),
              (std::vector<std::string>{"mitm/modules/1.txt", "mitm/modules/2.txt",
                                        "mitm/resources/a.png"}));
}

} // namespace
} // namespace models
