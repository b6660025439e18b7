/*
 * Checks how editor documents are made from a text or a file and how they give up their native
 * buffer. Creating and reading are coroutine tasks, so two helpers start a task, process events
 * until it is done and hand back either the document or the exception. The tests cover the size at
 * which work moves to a worker thread, the treatment of line endings, the kinds of failure, and
 * the release of a buffer exactly once.
 */
#include "app/pages/editor/editor_document.h"

#include "app/core/native/native_lib.h"
#include "app/core/native/rope_bridge.h"
#include "app/core/native/rope_documents.h"
#include "tests/app/pages/editor/ready_native_lib.h"
#include "tests/support/await_task.h"
#include "tests/support/test_files.h"

#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>

namespace editor_page {
namespace {

using testing::FittingLibrary;
using testing::readyLibrary;

// The document a task gives, or the test fails; documents are move-only.
EditorDocument documentOf(QCoro::Task<EditorDocument> task)
{
    auto pending = test_support::start(std::move(task));
    // Events are processed while waiting, so work that finishes on another thread can resume the
    // task here.
    test_support::processUntil([&] { return pending->done; });
    if (pending->error)
        std::rethrow_exception(pending->error);
    return std::move(*pending->value);
}

// What a task fails with, or null.
std::exception_ptr failureOf(QCoro::Task<EditorDocument> task)
{
    auto pending = test_support::start(std::move(task));
    test_support::processUntil([&] { return pending->done; });
    return pending->error;
}

// Written by the encoder, possibly on a worker, and read by the test, hence atomic. Null means
// that the encoder has not run since the last reset.
std::atomic<QThread*> encodedOn{nullptr};

QByteArray notingEncoder(const QString& text)
{
    encodedOn = QThread::currentThread();
    return text.toUtf8();
}

TEST(CreateEditorDocument, BuildsSmallTextsHereWithLineFeedsAndLargeOnesOnAWorker)
{
    const QString head = QStringLiteral("a\r\nb\rc\r\n");
    const struct Case {
        const char* name;
        qsizetype units;
        bool onWorker;
    } cases[] = {{"one unit below the limit", 131071, false}, {"at the limit", 131072, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so that a thread noted by one case cannot pass for a result of
        // the next.
        encodedOn = nullptr;
        // Fills up to exactly c.units: the head has 8 units, so 131071 takes 131063 more. The
        // limit applies to the text as given, since dropping the two carriage returns first would
        // bring the second case below it.
        const QString text = head + QString(c.units - head.size(), u'x');

        const EditorDocument document =
            documentOf(createEditorDocument(readyLibrary(), text, &notingEncoder));

        ASSERT_TRUE(document.buffer());
        if (c.onWorker) {
            ASSERT_NE(encodedOn.load(), nullptr);
            EXPECT_NE(encodedOn.load(), QThread::currentThread());
            EXPECT_FALSE(document.source()) << "a large document keeps no text of its own";
            EXPECT_EQ(document.buffer()->text(), text) << "bytes carry the text unchanged";
        } else {
            // A small text reaches the buffer without being encoded, so the encoder must not have
            // run at all.
            EXPECT_EQ(encodedOn.load(), nullptr);
            QString expected = text;
            expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            // Checks the expectation itself: only the pair of carriage return and line feed
            // becomes a line feed, and a lone carriage return stays.
            EXPECT_TRUE(expected.startsWith(QStringLiteral("a\nb\rc\n")));
            EXPECT_EQ(document.buffer()->text(), expected);
            EXPECT_EQ(document.source(), expected);
        }
    }
}

TEST(CreateEditorDocument, RefusesBeforeTheLibraryIsInitialised)
{
    core::NativeLib idle([] { return std::make_unique<FittingLibrary>(); });
    EXPECT_FALSE(editorNativeReady(&idle));
    EXPECT_FALSE(editorNativeReady(nullptr));
    // The refusal has to arrive through the task, as failureOf collects only what the task ends
    // with; an exception thrown by the call itself would end the test.
    const std::exception_ptr error = failureOf(createEditorDocument(idle, QStringLiteral("a")));
    EXPECT_THROW(std::rethrow_exception(error), core::NativeLibStateError);
}

TEST(ReadEditorDocument, GivesTheMissingTextOrTheKindOfFailure)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString text = folder.filePath(QStringLiteral("rules.yaml"));
    const QString binary = folder.filePath(QStringLiteral("binary.yaml"));
    test_support::writeFile(text, QByteArrayLiteral("rules:\n  - MATCH,DIRECT\n"));
    // The length is given because the bytes contain a zero, where a plain C string would end. 0xFF
    // never occurs in UTF-8, so this cannot be read as text.
    test_support::writeFile(binary, QByteArray("\xff\xfe\x00y", 4));

    EXPECT_EQ(documentOf(readEditorDocument(readyLibrary(), text)).buffer()->text(),
              QStringLiteral("rules:\n  - MATCH,DIRECT\n"));
    // The last argument is the text to use when the file does not exist. Without it, as in the
    // next check, a missing file gives an empty document and not an error.
    const EditorDocument missing = documentOf(readEditorDocument(
        readyLibrary(), folder.filePath(QStringLiteral("gone.yaml")), QStringLiteral("# new\n")));
    EXPECT_EQ(missing.buffer()->text(), QStringLiteral("# new\n"));
    EXPECT_EQ(documentOf(readEditorDocument(readyLibrary(), folder.filePath("gone.yaml")))
                  .buffer()
                  ->length(),
              0u);

    EXPECT_THROW(std::rethrow_exception(failureOf(readEditorDocument(readyLibrary(), binary))),
                 core::DocumentFormatError);
    // Written out as try and catch because the path carried by the error is checked as well as its
    // type. A folder exists, so it must not be treated like the missing file above.
    try {
        std::rethrow_exception(failureOf(readEditorDocument(readyLibrary(), folder.path())));
        FAIL() << "a folder read as a document";
    } catch (const EditorFileSystemError& error) {
        EXPECT_EQ(error.path(), folder.path());
    }

    // The file is the one read successfully above, so only the state of the library can make this
    // fail.
    core::NativeLib idle([] { return std::make_unique<FittingLibrary>(); });
    EXPECT_THROW(std::rethrow_exception(failureOf(readEditorDocument(idle, text))),
                 core::NativeLibStateError);
}

TEST(EditorDocument, LetsItsBufferGoOnceWhicheverWayItIsDropped)
{
    int released = 0;
    auto counted = [&released](const QString& text) {
        // The deleter counts, so the number shows when the last owner lets the buffer go,
        // whichever way that happens.
        return std::shared_ptr<core::RopeBridge>(new core::RopeBridge(text),
                                                 [&released](core::RopeBridge* buffer) {
                                                     ++released;
                                                     delete buffer;
                                                 });
    };
    {
        EditorDocument first(counted(QStringLiteral("a")));
        EditorDocument moved = std::move(first);
        moved.release();
        // A second release must do nothing, and neither may the moved-from document, which no
        // longer holds the buffer.
        moved.release();
        EXPECT_EQ(released, 1);
        EditorDocument replaced(counted(QStringLiteral("b")));
        // Assigning over a document lets go of the buffer it held: b goes here, making 2, and c
        // follows at the end of the block, making 3.
        replaced = EditorDocument(counted(QStringLiteral("c")));
        EXPECT_EQ(released, 2);
    }
    EXPECT_EQ(released, 3);
}

} // namespace
} // namespace editor_page
