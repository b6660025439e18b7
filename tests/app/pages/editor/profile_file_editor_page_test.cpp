/*
 * Checks the profile file editor page by typing into it on a stage and watching which bytes its
 * accept callback receives. A Form builds the edit request, logs each offer and answers with a
 * flag the test can flip, so a case decides whether a save may close the page. One case saves by
 * keyboard from given start bytes; the other leaves with unsaved changes to a file on disk and
 * answers the question that follows.
 */
#include "app/pages/editor/profile_file_editor_page.h"

#include "tests/app/pages/editor/editor_page_stage.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace editor_page::testing {
namespace {

// What the form was handed, and whether it takes the bytes.
struct Form {
    std::vector<QByteArray> offered;
    bool takes = false;

    views::profiles::ProfileFileEdit edit(std::optional<QByteArray> start, QString path)
    {
        views::profiles::ProfileFileEdit edit;
        edit.title = QStringLiteral("Laptop");
        edit.startBytes = std::move(start);
        edit.path = std::move(path);
        // The lambda holds the Form by pointer, so flipping takes while the page is open changes
        // the answer to the next offer.
        edit.accept = [this](QByteArray bytes) -> QCoro::Task<bool> {
            offered.push_back(std::move(bytes));
            co_return takes;
        };
        return edit;
    }
};

TEST(ProfileFileEditorPage, StartsFromTheLastEditAndClosesOnceTheFormTakesTheBytes)
{
    EditorStage stage;
    Form form;
    stage.pushPage([&] {
        return profileFileEditor(stage.container)(form.edit("mode: rule\n", "/nowhere.yaml"));
    });
    ASSERT_NE(stage.editing(), nullptr);
    EXPECT_EQ(stage.editing()->document().buffer().text(), QStringLiteral("mode: rule\n"));

    // The x lands in front of the start text, which is why the offer below reads xmode: rule.
    stage.type(QStringLiteral("x"));
    stage.control(Qt::Key_S);
    ASSERT_EQ(form.offered.size(), 1u);
    EXPECT_EQ(form.offered[0], "xmode: rule\n");
    EXPECT_TRUE(stage.pageShown()) << "refused: the editor stays";

    form.takes = true;
    stage.control(Qt::Key_S);
    EXPECT_EQ(form.offered.size(), 2u);
    EXPECT_FALSE(stage.pageShown());
}

TEST(ProfileFileEditorPage, LeavingWithChangesOffersThemOnlyWhenToldToCacheThem)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("2.yaml");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("mode: global\n");
    file.close();
    for (const bool cache : {false, true}) {
        SCOPED_TRACE(cache ? "cached" : "dropped");
        EditorStage stage;
        Form form;
        form.takes = true;
        // Without start bytes the page loads the path; in the case above the given bytes win, so
        // /nowhere.yaml need not exist.
        stage.pushPage([&] { return profileFileEditor(stage.container)(form.edit({}, path)); });
        // The file is read on a worker.
        ASSERT_TRUE(test_support::waitUntil([&] {
            stage.tester.pumpAndSettle();
            return stage.editing() != nullptr;
        }));
        EXPECT_EQ(stage.editing()->document().buffer().text(), QStringLiteral("mode: global\n"))
            << "without an edit before, the file";
        stage.type(QStringLiteral("x"));
        stage.presenter->alertAnswer = cache;
        (void)stage.navigator().maybePop();
        stage.tester.pumpAndSettle();
        ASSERT_EQ(stage.presenter->alerts.size(), 1u);
        EXPECT_EQ(stage.presenter->alerts[0].title, "Laptop");
        EXPECT_EQ(stage.presenter->alerts[0].message, "Cache the changes?");
        // Both passes changed the text and both close the page, so the answer alone decides
        // whether the bytes are offered.
        EXPECT_EQ(form.offered.size(), cache ? 1u : 0u);
        EXPECT_FALSE(stage.pageShown());
    }
}

} // namespace
} // namespace editor_page::testing
