#include "app/settings/atomic_file_preferences_store.h"
#include "tests/support/crash_rounds.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

using settings::AtomicFilePreferencesStore;
using test_support::AfterKill;

// Each save reads and writes the whole store as JSON, work that dwarfs the file steps at this
// size already; a larger document would only put more of the random kills into that work.
constexpr int kPreferencesDocumentSize = 64 << 10;

QString preferencesIn(const QString& folder)
{
    return folder + "/preferences.json";
}

// Run as a child by the test below: saves document after document until it is killed.
TEST(PreferencesCrashChild, SavesUntilKilled)
{
    std::unique_ptr<AtomicFilePreferencesStore> store;
    test_support::saveUntilKilled([&](const QString& folder, int n) {
        if (!store)
            store = std::make_unique<AtomicFilePreferencesStore>(preferencesIn(folder));
        const QByteArray document = test_support::numberedDocument(n, kPreferencesDocumentSize);
        ASSERT_TRUE(store->setValue("pelaxon.config", document.toStdString()).result());
    });
}

TEST(PreferencesCrash, KillDuringSaveLeavesTheLastSavedDocumentWhole)
{
    QTemporaryDir dir(test_support::crashFolderTemplate());
    test_support::runCrashRounds({
        .childTest = "PreferencesCrashChild.SavesUntilKilled",
        .folder = dir.path(),
        .check =
            [&](const AfterKill& kill) {
                AtomicFilePreferencesStore store(preferencesIn(dir.path()));
                const auto read = store.getAll().result();
                ASSERT_TRUE(read) << read.error().message;
                ASSERT_TRUE(read.value().contains("pelaxon.config"));
                const std::string saved = read.value()["pelaxon.config"].get<std::string>();
                const auto n = test_support::wholeDocumentNumber(QByteArray::fromStdString(saved),
                                                                 kPreferencesDocumentSize);
                ASSERT_TRUE(n) << saved.substr(0, 20);
                EXPECT_GE(*n, kill.lastDone.value_or(0));
            },
    });
}

} // namespace
