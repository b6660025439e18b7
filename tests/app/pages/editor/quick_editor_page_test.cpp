#include "app/pages/editor/quick_editor_page.h"

#include "tests/app/pages/editor/editor_page_stage.h"
#include "tests/support/await_task.h"
#include "tests/support/test_files.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace editor_page::testing {
namespace {

// A request for a file shows the file's text, or the request's own text while the file is
// missing: what a script whose file was lost opens with.
TEST(QuickEditorPage, ShowsTheFileOrTheRequestsTextWhenTheFileIsMissing)
{
    QTemporaryDir dir;
    const QString kept = dir.filePath(QStringLiteral("3.js"));
    test_support::writeFile(kept, QByteArrayLiteral("const main = (c) => c;"));
    const QString fallback = QStringLiteral("const main = (config) => {\n  return config;\n}");
    const struct {
        QString path;
        QString shown;
    } cases[] = {{kept, QStringLiteral("const main = (c) => c;")},
                 {dir.filePath(QStringLiteral("4.js")), fallback}};
    for (const auto& each : cases) {
        EditorStage stage;
        stage.pushPage([&] {
            features::form::QuickEditorRequest request;
            request.title = QStringLiteral("Tidy");
            request.text = fallback;
            request.path = each.path;
            request.language = features::form::QuickEditLanguage::JavaScript;
            return quickEditorPage(stage.container)(std::move(request));
        });
        // The file is read on a worker.
        test_support::processUntil([&] {
            stage.tester.pumpAndSettle();
            return stage.editing() != nullptr;
        });
        EXPECT_EQ(stage.editing()->document().buffer().text(), each.shown)
            << each.path.toStdString();
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("4.js"))))
            << "opening writes nothing";
    }
}

// A request without a save is a preview: no Save button and typing changes nothing.
TEST(QuickEditorPage, OffersSavingOnlyWhenTheRequestCanSave)
{
    for (const bool saves : {true, false}) {
        SCOPED_TRACE(saves ? "with a save" : "without a save");
        EditorStage stage;
        stage.pushPage([&] {
            features::form::QuickEditorRequest request;
            request.title = QStringLiteral("cn");
            request.text = QStringLiteral("payload: []\n");
            request.schema = features::editor::EditorSchema::Provider;
            if (saves)
                request.save = [](QString, std::string) -> QCoro::Task<bool> { co_return false; };
            return quickEditorPage(stage.container)(std::move(request));
        });
        ASSERT_NE(stage.editing(), nullptr);
        EXPECT_EQ(static_cast<bool>(stage.frame()->options().confirmation), saves);
        stage.type(QStringLiteral("q"));
        EXPECT_EQ(stage.editing()->isModified(), saves);
    }
}

} // namespace
} // namespace editor_page::testing
