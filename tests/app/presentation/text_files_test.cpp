/*
 * Exercises writing text files, decoding provider bytes and parsing icon sets. Writing problems
 * surface as std::runtime_error, while unusable content becomes a MessageException carrying an
 * English sentence to show.
 */
#include "app/presentation/text_files.h"

#include "app/common/message_exception.h"
#include "app/l10n/app_localizations.h"
#include "app/l10n/locale.h"
#include "tests/support/loaded_messages.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace presentation;

class TextFilesTest : public ::testing::Test {
protected:
    std::shared_ptr<const l10n::AppLocalizations> words =
        test_support::loadMessages(l10n::Locale{"en", {}, {}});

    // Reads raw bytes, without Qt's text mode, so line endings are not converted.
    static std::string contentOf(const QString& path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll().toStdString();
    }

    QTemporaryDir dir;
};

TEST_F(TextFilesTest, WritesIntoMissingFoldersAndReplacesContent)
{
    const QString path = dir.filePath("a/b/c.txt");
    writeTextFile(path.toStdString(), "first, longer text");
    // The second text is shorter, so a write that did not truncate would leave the tail of the
    // first behind.
    writeTextFile(path.toStdString(), "héllo");
    EXPECT_EQ(contentOf(path), "héllo");
    // c.txt is a file and cannot serve as a folder, so creating the parent fails and the existing
    // content must survive.
    EXPECT_THROW(writeTextFile(dir.filePath("a/b/c.txt/d").toStdString(), "x"), std::runtime_error);
    EXPECT_EQ(contentOf(path), "héllo");
}

TEST_F(TextFilesTest, ProviderBytesMustBeText)
{
    EXPECT_EQ(decodeProviderText(QByteArray("rules:\n  - a"), *words), "rules:\n  - a");
    // The bytes 0x89, 0xFF and 0xFE cannot form valid UTF-8 here.
    try {
        (void)decodeProviderText(QByteArray("\x89PNG\xff\xfe", 6), *words);
        FAIL() << "expected a MessageException";
    } catch (const common::MessageException& error) {
        EXPECT_EQ(error.message(), "This external resource is not a text file");
    }
}

TEST_F(TextFilesTest, IconSetFormatErrorsBecomeTheMessage)
{
    const auto set = parseIconSetText(
        R"({"name":"Set","icons":[{"name":"a","url":"https://icons.example/a.png"}]})", *words);
    EXPECT_EQ(set.name, "Set");
    // Broken JSON, a missing icon list and an empty one all give the same message.
    for (const char* text : {"not json", R"({"name":"Set"})", R"({"name":"Set","icons":[]})"}) {
        try {
            (void)parseIconSetText(text, *words);
            ADD_FAILURE() << text;
        } catch (const common::MessageException& error) {
            EXPECT_EQ(error.message(), "Not a valid icon set") << text;
        }
    }
}

} // namespace
