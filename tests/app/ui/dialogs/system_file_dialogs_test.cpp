/*
 * Checks what picking a file, picking an image and saving ask of the dialog, and how its answer
 * becomes theirs, without opening one. SystemFileDialogs takes the dialog as a function; here a
 * script records the request and answers at once, so resultOf needs no user.
 */
#include "app/ui/dialogs/system_file_dialogs.h"

#include "tests/support/await_task.h"

#include <QDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <vector>

namespace ui {
namespace {

using Mode = FileDialogRequest::Mode;

// Answers every dialog with `answer` and keeps what it was asked.
struct ScriptedDialogs {
    // No value plays a cancelled dialog.
    std::optional<QString> answer;
    std::vector<FileDialogRequest> asked;

    // The returned object calls back through this, so the script must outlive it and stay where it
    // is.
    [[nodiscard]] SystemFileDialogs dialogs()
    {
        return SystemFileDialogs(
            [this](FileDialogRequest request) -> QCoro::Task<std::optional<QString>> {
                asked.push_back(std::move(request));
                co_return answer;
            });
    }
};

TEST(SystemFileDialogs, EachKindAsksItsDialogAndAnswersThePathOrNone)
{
    // The test never creates this file; only its path is passed along.
    const QString chosen = QDir::temp().filePath(QStringLiteral("profile.yaml"));
    const struct {
        const char* name;
        std::function<QCoro::Task<std::optional<std::string>>(SystemFileDialogs&)> run;
        // In order: mode, folder, proposed name and filters. Parts a call does not set are
        // expected empty, such as the folder of pickImage().
        FileDialogRequest expected;
        std::string answered;
    } cases[] = {
        {"pick a file",
         [](SystemFileDialogs& d) { return d.pickFile("/home/me/Downloads"); },
         {Mode::Open, "/home/me/Downloads", {}, {}},
         chosen.toStdString()},
        {"pick an image",
         [](SystemFileDialogs& d) { return d.pickImage(); },
         {Mode::Open, {}, {}, SystemFileDialogs::imageFilters()},
         chosen.toStdString()},
        // A save answers a file URI, and keeps the proposed name's extension.
        {"save",
         [](SystemFileDialogs& d) { return d.saveFile("backup.zip", "PK", "/home/me/Downloads"); },
         {Mode::Save, "/home/me/Downloads", "backup.zip", {"*.zip"}},
         QUrl::fromLocalFile(chosen).toString().toStdString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool cancelled : {false, true}) {
            SCOPED_TRACE(cancelled ? "cancelled" : "chosen");
            // A new script for each run, so the count of one request below covers this run alone.
            ScriptedDialogs script{cancelled ? std::nullopt : std::optional(chosen), {}};
            SystemFileDialogs dialogs = script.dialogs();
            const std::optional<std::string> answer = test_support::resultOf(c.run(dialogs));
            // Stops before front(), which is undefined on an empty vector.
            ASSERT_EQ(script.asked.size(), 1u);
            const FileDialogRequest& asked = script.asked.front();
            EXPECT_EQ(asked.mode, c.expected.mode);
            EXPECT_EQ(asked.folder, c.expected.folder);
            EXPECT_EQ(asked.fileName, c.expected.fileName);
            EXPECT_EQ(asked.filters, c.expected.filters);
            EXPECT_EQ(answer, cancelled ? std::nullopt : std::optional(c.answered));
        }
    }
}

TEST(SystemFileDialogs, ANameWithoutExtensionOffersEveryFile)
{
    ScriptedDialogs script{QStringLiteral("/tmp/notes"), {}};
    SystemFileDialogs dialogs = script.dialogs();
    (void)test_support::resultOf(dialogs.saveFile("notes", {}, ""));
    ASSERT_EQ(script.asked.size(), 1u);
    // "backup.zip" gave the filter "*.zip" above; "notes" has no extension to build one from, so
    // the list stays empty.
    EXPECT_TRUE(script.asked.front().filters.isEmpty());
    EXPECT_TRUE(script.asked.front().folder.isEmpty());
}

} // namespace
} // namespace ui
