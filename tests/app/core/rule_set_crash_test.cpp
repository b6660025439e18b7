#include "app/common/safe_file_write.h"
#include "app/core/rule_set_files.h"
#include "app/models/common/stored_item_paths.h"
#include "tests/support/crash_rounds.h"
#include "tests/support/test_files.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using test_support::AfterKill;

constexpr int kDocumentSize = 128 << 10;

const models::QueltProvider kProvider{3, "ads", "", std::nullopt, std::nullopt, 0};

QString textIn(const QString& folder)
{
    return QDir(folder).filePath(QString::fromStdString(models::providerDataPath(kProvider)));
}

QString compiledIn(const QString& folder)
{
    return QDir(folder).filePath(QString::fromStdString(models::compiledProviderPath(kProvider)));
}

// Run as a child by the test below: loads rule set after rule set until it is killed. The
// compiled file, the core's work, is stood in for by the same document under its name.
TEST(RuleSetCrashChild, LoadsUntilKilled)
{
    test_support::saveUntilKilled([](const QString& folder, int n) {
        const QByteArray document = test_support::numberedDocument(n, kDocumentSize);
        const QString text = common::writeTemporaryFile(textIn(folder), document);
        test_support::writeFile(text + ".mrs", document);
        core::installRuleSet({text, textIn(folder), text + ".mrs", compiledIn(folder)});
    });
}

TEST(RuleSetCrash, KillDuringLoadNeverLeavesATextWithoutItsCompiledFile)
{
    QTemporaryDir dir(test_support::crashFolderTemplate());
    test_support::runCrashRounds({
        .childTest = "RuleSetCrashChild.LoadsUntilKilled",
        .folder = dir.path(),
        // The text's write, then a flush, a rename and a flush for each file.
        .stepsPerSave = 7,
        .check =
            [&](const AfterKill& kill) {
                EXPECT_FALSE(core::lacksCompiledFile(dir.path(), kProvider));
                const auto text = test_support::wholeDocumentNumber(
                    test_support::readFile(textIn(dir.path())), kDocumentSize);
                const auto compiled = test_support::wholeDocumentNumber(
                    test_support::readFile(compiledIn(dir.path())), kDocumentSize);
                ASSERT_TRUE(text && compiled);
                EXPECT_GE(*text, kill.lastDone.value_or(0));
                // The compiled file moves first: it is the text's own or the next one's.
                EXPECT_GE(*compiled, *text);
            },
    });
}

} // namespace
