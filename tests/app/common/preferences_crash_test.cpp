#include "app/common/atomic_file_preferences_store.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdio>
#include <random>

namespace {

using common::AtomicFilePreferencesStore;
using common::PreferenceValues;

constexpr const char* kChildPathVariable = "PELAXON_PREFERENCES_CRASH_CHILD";
constexpr int kDocumentSize = 256 << 10;

// Document n: its number at both ends of a large body, so a torn or mixed file shows.
std::string document(int n)
{
    const std::string mark = std::to_string(n);
    return mark + ":" + std::string(kDocumentSize, static_cast<char>('a' + n % 26)) + ":" + mark;
}

bool isWholeDocument(const std::string& text)
{
    const auto first = text.find(':');
    if (first == std::string::npos)
        return false;
    return text == document(std::stoi(text.substr(0, first)));
}

// Run as a child by the test below: saves document after document until it is killed.
TEST(PreferencesCrashChild, SavesUntilKilled)
{
    const QString path = qEnvironmentVariable(kChildPathVariable);
    if (path.isEmpty())
        GTEST_SKIP() << "runs only as the child of the crash test";
    AtomicFilePreferencesStore store(path);
    for (int n = 1;; ++n) {
        ASSERT_TRUE(store.setValue("pelaxon.config", document(n)).result());
        if (n == 1) {
            std::puts("saved");
            std::fflush(stdout);
        }
    }
}

TEST(PreferencesCrash, KillDuringSaveLeavesOldOrNewDocumentAndNoTemporaryFile)
{
    const QString binary = qEnvironmentVariable("PELAXON_TEST_BINARY");
    if (binary.isEmpty())
        GTEST_SKIP() << "PELAXON_TEST_BINARY is not set";
    QTemporaryDir dir;
    const QString path = dir.path() + "/preferences.json";
    std::mt19937 random(20240501);
    std::uniform_int_distribution<int> killAfterMs(0, 40);
    int roundsWithLeftover = 0;
    constexpr int kRounds = 30;

    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(kChildPathVariable, path);
        child.setProcessEnvironment(environment);
        child.start(binary, {"--gtest_filter=PreferencesCrashChild.SavesUntilKilled"});
        ASSERT_TRUE(child.waitForStarted());
        // After the first save there is always an old document to fall back to.
        while (!child.readAllStandardOutput().contains("saved"))
            ASSERT_TRUE(child.waitForReadyRead(10000)) << "the child never saved";
        QThread::msleep(killAfterMs(random));
        child.kill();
        ASSERT_TRUE(child.waitForFinished());

        const QStringList before = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        if (before.size() > 1)
            ++roundsWithLeftover;

        // The next start: the file reads as one whole document, and the sweep leaves no
        // temporary file behind.
        AtomicFilePreferencesStore store(path);
        const auto read = store.getAll().result();
        ASSERT_TRUE(read.values) << read.error;
        ASSERT_TRUE(read.values->contains("pelaxon.config"));
        const std::string saved = (*read.values)["pelaxon.config"].get<std::string>();
        EXPECT_TRUE(isWholeDocument(saved)) << saved.substr(0, 20);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{"preferences.json"});
    }
    RecordProperty("roundsWithLeftoverTemporaryFile", roundsWithLeftover);
}

} // namespace
