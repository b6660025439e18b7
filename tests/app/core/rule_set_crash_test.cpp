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

QString digestIn(const QString& folder)
{
    return QDir(folder).filePath(
        QString::fromStdString(models::compiledSourceDigestPath(kProvider)));
}

// Run as a child by the test below: loads rule set after rule set until it is killed. The
// compiled file, the core's work, is stood in for by the same document under its name.
TEST(RuleSetCrashChild, LoadsUntilKilled)
{
    test_support::saveUntilKilled([](const QString& folder, int n) {
        const QByteArray document = test_support::numberedDocument(n, kDocumentSize);
        const QString text = common::writeTemporaryFile(textIn(folder), document);
        test_support::writeFile(text + ".mrs", document);
        core::installRuleSet(
            {text, textIn(folder), text + ".mrs", compiledIn(folder), digestIn(folder)});
    });
}

// Whatever the kill, the start either finds the compiled file made from the text in place or
// sees that it must compile the text again.
TEST(RuleSetCrash, KillDuringLoadNeverLeavesATextWithAnotherCompiledFileUnnoticed)
{
    QTemporaryDir dir(test_support::crashFolderTemplate());
    int recompiles = 0;
    test_support::runCrashRounds({
        .childTest = "RuleSetCrashChild.LoadsUntilKilled",
        .folder = dir.path(),
        // The text's write; then the digest's write, flush, rename and flush; then a flush, a
        // rename and a flush for the compiled file and the text.
        .stepsPerSave = 11,
        .check =
            [&](const AfterKill& kill) {
                const auto text = test_support::wholeDocumentNumber(
                    test_support::readFile(textIn(dir.path())), kDocumentSize);
                const auto compiled = test_support::wholeDocumentNumber(
                    test_support::readFile(compiledIn(dir.path())), kDocumentSize);
                ASSERT_TRUE(text && compiled);
                EXPECT_GE(*text, kill.lastDone.value_or(0));
                if (core::lacksCompiledFile(dir.path(), kProvider)) {
                    ++recompiles;
                    return;
                }
                EXPECT_EQ(*compiled, *text);
            },
    });
    // The kills between the compiled file's rename and the text's leave a recompile.
    EXPECT_GT(recompiles, 0);
}

} // namespace
