#include "app/models/common/backup_entries.h"

#include <gtest/gtest.h>

namespace models {
namespace {

// Resources as reference and file name: the file a local reference stands for is the value.
MitmModule module(std::int64_t id, std::optional<std::string> url,
                  std::initializer_list<std::pair<std::string, std::string>> resources)
{
    MitmModule made;
    made.id = id;
    made.url = std::move(url);
    for (const auto& [reference, file] : resources)
        made.resources.set(reference, file);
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
    data.mitmModules = {
        module(8, std::nullopt, {{"logo.png", "a.png"}, {"https://example.test/b.png", "b.png"}}),
        module(9, "https://example.test/m", {{"c.png", "c.png"}})};

    EXPECT_EQ(BackupEntries::collect(data),
              (std::vector<std::string>{"profiles/2.yaml", "profiles/1.yaml", "scripts/5.js",
                                        "providers/rules/" + local.fileName(), "mitm/modules/8.txt",
                                        "mitm/resources/a.png"}));
}

TEST(BackupEntries, TakesEachSafeLocalResourceOnce)
{
    MigrationData data;
    data.mitmModules = {
        module(1, std::nullopt, {{"one", "a.png"}, {"two", ".."}}),
        module(2, std::nullopt,
               {{"three", "a.png"}, {"four", "../x"}, {"five", "b\\c"}, {"six", "."}})};
    EXPECT_EQ(BackupEntries::collect(data),
              (std::vector<std::string>{"mitm/modules/1.txt", "mitm/modules/2.txt",
                                        "mitm/resources/a.png"}));
}

} // namespace
} // namespace models
