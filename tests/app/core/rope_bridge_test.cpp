#include "app/core/native/native_lib.h"
#include "app/core/native/rope_bridge.h"
#include "app/core/native/rope_documents.h"
#include "app/core/native/rope_upload.h"
#include "tests/support/await_task.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace core {
namespace {

using test_support::errorOf;
using test_support::resultOf;

template <typename Error, typename T>
Error errorAs(QCoro::Task<T> task)
{
    try {
        std::rethrow_exception(errorOf(std::move(task)));
    } catch (const Error& error) {
        return error;
    } catch (...) {
        ADD_FAILURE() << "another error";
    }
    throw std::logic_error("unreachable");
}

TEST(RopeBridge, KeepsLinesInStepWithEdits)
{
    auto rope = RopeBridge::fromText(QStringLiteral("alpha\r\nbeta\ngamma"));
    EXPECT_EQ(rope->lineCount(), 3u);
    EXPECT_EQ(rope->line(0), QStringLiteral("alpha"));
    EXPECT_EQ(rope->lines(1, 3), QStringList({QStringLiteral("beta"), QStringLiteral("gamma")}));
    EXPECT_EQ(rope->lineStart(2), 12u);
    EXPECT_EQ(rope->lineOfOffset(7), 1u);
    EXPECT_EQ(rope->lineOfOffset(17), 2u);

    rope->insert(7, QStringLiteral("one\ntwo\n"));
    EXPECT_EQ(rope->lines(0, rope->lineCount()),
              QStringList({"alpha", "one", "two", "beta", "gamma"}));
    EXPECT_EQ(rope->lineStart(3), 15u);

    rope->remove(4, 12);
    EXPECT_EQ(rope->text(), QStringLiteral("alphwo\nbeta\ngamma"));
    EXPECT_EQ(rope->lineCount(), 3u);
    EXPECT_EQ(rope->lineStart(2), 12u);
    EXPECT_EQ(rope->slice(7, rope->length()), QStringLiteral("beta\ngamma"));

    EXPECT_THROW(rope->insert(rope->length() + 1, QStringLiteral("x")), std::out_of_range);
    EXPECT_THROW(rope->remove(5, 4), std::out_of_range);
    EXPECT_THROW((void)rope->line(3), std::out_of_range);
}

TEST(RopeBridge, ComparesWithAnotherAsIfSpliced)
{
    const auto saved = RopeBridge::fromText(QStringLiteral("name: a\nport: 1\n"));
    const auto edited = saved->copy();
    edited->insert(14, QStringLiteral("2"));
    EXPECT_EQ(saved->text(), QStringLiteral("name: a\nport: 1\n"));
    struct Case {
        const char* name;
        std::uint64_t start;
        std::uint64_t length;
        QString text;
        bool equal;
    };
    const Case cases[] = {
        {"the same edit", 14, 0, QStringLiteral("2"), true},
        {"replacing the old digit", 14, 1, QStringLiteral("21"), true},
        {"another digit", 14, 0, QStringLiteral("3"), false},
        {"no edit", 0, 0, QString(), false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(saved->equalsAfterSplice(*edited, row.start, row.length, row.text), row.equal);
    }
}

TEST(RopeBridge, FindsFoldsGuidesBracketsAndWords)
{
    const auto rope = RopeBridge::fromText(QStringLiteral("dns:\n"
                                                          "  enable: true\n"
                                                          "  nameserver:\n"
                                                          "    - a\n"
                                                          "\n"
                                                          "    - b\n"
                                                          "rules: [x, {y: z}]\n"));
    EXPECT_EQ(resultOf(rope->foldRanges(2)), (std::vector<NativeFoldRange>{{0, 5}, {2, 5}}));
    EXPECT_EQ(rope->guideBlocks(0, 6, 2), (std::vector<GuideBlock>{{1, 5, 1, 0}, {3, 5, 2, 2}}));
    EXPECT_EQ(rope->guideBlocks(3, 4, 2), (std::vector<GuideBlock>{{3, 4, 1, 0}, {3, 4, 2, 2}}));

    const auto open = std::uint64_t(rope->text().indexOf(u'['));
    const auto close = std::uint64_t(rope->text().lastIndexOf(u']'));
    EXPECT_EQ(rope->pairedOffset(open), close);
    EXPECT_EQ(rope->pairedOffset(close + 1), open);
    EXPECT_FALSE(rope->pairedOffset(1));

    // Brackets far apart, with nested pairs between them, pair across the buffer's pieces.
    QString nested = QStringLiteral("{");
    for (int i = 0; i < 5000; ++i)
        nested += QStringLiteral("[a]{");
    nested += QString(5000, u'}') + QStringLiteral("}");
    const auto wide = RopeBridge::fromText(nested);
    EXPECT_EQ(wide->pairedOffset(0), std::uint64_t(nested.size() - 1));
    EXPECT_EQ(wide->pairedOffset(std::uint64_t(nested.size())), 0u);
    EXPECT_EQ(wide->pairedOffset(std::uint64_t(nested.size() - 2)), 4u);

    EXPECT_EQ(resultOf(rope->collectTokens()),
              QStringList({"dns", "enable", "true", "nameserver", "rules"}));
}

TEST(RopeBridge, OpensFilesAndBytesOrSaysWhyNot)
{
    QTemporaryDir folder;
    const QString good = folder.filePath(QStringLiteral("good.yaml"));
    QFile file(good);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("mode: rule\n\xe4\xb8\xad\n");
    file.close();
    EXPECT_EQ(resultOf(RopeBridge::openFile(good))->line(1), QStringLiteral("中"));

    EXPECT_EQ(errorAs<EditorOpenError>(RopeBridge::openFile(folder.filePath("missing"))).kind(),
              EditorOpenErrorKind::NotFound);
    EXPECT_EQ(errorAs<EditorOpenError>(RopeBridge::openFile(folder.path())).kind(),
              EditorOpenErrorKind::Unreadable);
    EXPECT_EQ(errorAs<EditorOpenError>(RopeBridge::fromBytes("\xff")).kind(),
              EditorOpenErrorKind::NotUtf8);
}

TEST(RopeUpload, AssemblesChunksAndRefusesShortOrLongUploads)
{
    {
        auto upload = RopeUpload::create(6);
        resultOf(upload->append("ab\n"));
        resultOf(upload->append("cd\n"));
        EXPECT_EQ(resultOf(upload->finish())->lineCount(), 3u);
    }
    {
        auto upload = RopeUpload::create(6);
        resultOf(upload->append("ab"));
        EXPECT_EQ(errorAs<EditorOpenError>(upload->finish()).kind(),
                  EditorOpenErrorKind::Unreadable);
    }
    {
        auto upload = RopeUpload::create(2);
        EXPECT_THROW(resultOf(upload->append("abc")), std::length_error);
    }
}

TEST(RopeDocuments, LargeDocumentsTravelInPiecesAndComeBackWhole)
{
    NativeLib lib;
    resultOf(lib.init());
    // Past both limits, with a multi-byte character across a chunk boundary.
    QString text(kRopeTextLimit, u'a');
    text += QStringLiteral("\n") + QString(kRopeChunkBytes, u'b') + QStringLiteral("中");
    const auto rope = resultOf(openRopeDocument(lib.api(), text));
    EXPECT_EQ(rope->text(), text);
    EXPECT_EQ(resultOf(ropeDocumentBytes(rope)), text.toUtf8());

    const auto small = resultOf(openRopeDocument(lib.api(), QStringLiteral("x")));
    EXPECT_EQ(resultOf(ropeDocumentBytes(small)), QByteArray("x"));

    QByteArray broken(kRopeChunkBytes * 2, 'a');
    broken[kRopeChunkBytes + 5] = '\xff';
    EXPECT_NO_THROW(errorAs<DocumentFormatError>(openRopeDocument(lib.api(), broken)));
}

} // namespace
} // namespace core
