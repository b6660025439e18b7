#include "app/startup/legacy_token_import.h"

#include "app/settings/atomic_file_preferences_store.h"
#include "app/settings/preference_cache.h"

#include "tests/support/await_task.h"
#include "tests/support/test_files.h"

#include <QCoroFuture>
#include <QTemporaryDir>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace startup {
namespace {

using test_support::resultOf;

constexpr const char* kKey = "xb_access_token_v1_ombrel_record_v2";

std::string record(const std::string& extra = {})
{
    return R"({"version":2,"backend":"fallback","value":"sealed")" + extra + "}";
}

// A preferences file of the earlier edition holding the entries given, as JSON texts.
QByteArray legacyFile(const std::vector<std::pair<std::string, std::string>>& entries)
{
    nlohmann::json file = nlohmann::json::object();
    for (const auto& [key, text] : entries)
        file[key] = text;
    return QByteArray::fromStdString(file.dump());
}

class LegacyTokenImportTest : public ::testing::Test {
protected:
    QString legacy(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        test_support::writeFile(path, bytes);
        return path;
    }
    // Imports into a store of its own, which starts empty unless `existing` is given.
    std::optional<std::string> importFrom(const QStringList& files,
                                          std::optional<std::string> existing = std::nullopt)
    {
        const QString folder = dir.filePath("store" + QString::number(++stores));
        settings::AtomicFilePreferencesStore store{folder + "/shared_preferences.json"};
        settings::PreferenceCache cache{store, store.getAll().result()};
        if (existing) {
            EXPECT_TRUE(resultOf(awaited(cache.setString(kKey, *existing))));
        }
        resultOf(importLegacyTokenRecord(cache, kKey, files));
        // What a fresh start reads back.
        settings::PreferenceCache reread{store, store.getAll().result()};
        return reread.getString(kKey);
    }
    static QCoro::Task<bool> awaited(QFuture<bool> future) { co_return co_await future; }

    QTemporaryDir dir;
    int stores = 0;
};

TEST_F(LegacyTokenImportTest, ImportsOnlyOneAgreedAcceptableRecord)
{
    const std::string prefixed = "pelaxon." + std::string(kKey);
    const QByteArray good = legacyFile({{kKey, record()}});
    struct Case {
        const char* name;
        std::vector<QByteArray> files;
        std::optional<std::string> imported;
    };
    const std::vector<Case> cases = {
        {"one record", {good}, record()},
        {"under the prefixed key", {legacyFile({{prefixed, record()}})}, record()},
        {"both keys agreeing", {legacyFile({{kKey, record()}, {prefixed, record()}})}, record()},
        {"two files agreeing", {good, good}, record()},
        {"two files disagreeing", {good, legacyFile({{kKey, record(R"(,"x":1)")}})}, {}},
        {"keys disagreeing in one file",
         {legacyFile({{kKey, record()}, {prefixed, record(R"(,"x":1)")}})},
         {}},
        {"a key reference", {legacyFile({{kKey, record(R"(,"key":"k")")}})}, {}},
        {"another backend", {legacyFile({{kKey, R"({"version":2,"backend":"secure"})"}})}, {}},
        {"version 1", {legacyFile({{kKey, R"({"version":1,"backend":"fallback"})"}})}, {}},
        {"value not a text",
         {legacyFile({{kKey, R"({"version":2,"backend":"fallback","value":3})"}})},
         {}},
        {"no value",
         {legacyFile({{kKey, R"({"version":2,"backend":"fallback"})"}})},
         R"({"version":2,"backend":"fallback"})"},
        {"not JSON", {"{"}, {}},
        {"a list", {"[1]"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList files;
        for (const QByteArray& bytes : c.files)
            files.append(legacy(QString("%1-%2").arg(c.name).arg(files.size()), bytes));
        EXPECT_EQ(importFrom(files), c.imported);
    }
}

TEST_F(LegacyTokenImportTest, IgnoresFilesPastTheSizeLimitAndKeepsAnExistingRecord)
{
    QByteArray padded = legacyFile({{kKey, record()}});
    padded.insert(1, QByteArray(kLegacyPreferencesMaxBytes - padded.size() + 1, ' '));
    ASSERT_EQ(padded.size(), kLegacyPreferencesMaxBytes + 1);
    EXPECT_EQ(importFrom({legacy("big", padded), dir.filePath("missing")}), std::nullopt);

    padded.remove(1, 1);
    EXPECT_EQ(importFrom({legacy("fits", padded)}), record()) << "exactly the limit is read";

    EXPECT_EQ(importFrom({legacy("other", legacyFile({{kKey, record()}}))}, "mine"), "mine");
}

TEST_F(LegacyTokenImportTest, LooksOnlyWhereTheRoamingFolderIsKnown)
{
    EXPECT_TRUE(legacyPreferenceFiles(std::nullopt).isEmpty());
    EXPECT_TRUE(legacyPreferenceFiles(QString()).isEmpty());
    const QStringList files = legacyPreferenceFiles(dir.path());
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(files.front().startsWith(dir.path()));
    EXPECT_TRUE(files.front().endsWith("/shared_preferences.json"));
}

} // namespace
} // namespace startup
