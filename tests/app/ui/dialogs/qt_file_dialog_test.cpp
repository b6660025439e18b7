/*
 * Drives Qt's real file dialogs from the outside: a test starts a task without waiting for it,
 * finds the dialog among the top-level widgets, works it with simulated keys or clicks, and then
 * waits for the task's answer. noFileDialogLeft() closes each round, because a dialog still
 * showing would be picked up by the next search. The translation test reads one label of the same
 * dialog under several locales. main() creates the QApplication that all of these widgets need.
 */
#include "app/ui/dialogs/system_file_dialogs.h"

#include "app/l10n/locale.h"
#include "app/ui/dialogs/qt_translations.h"

#include "app/presentation/picker.h"

#include "tests/support/await_task.h"
#include "tests/support/loaded_messages.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace ui {
namespace {

// The file dialog the program has open, once it shows.
QFileDialog* shownFileDialog()
{
    // When the wait gives up this is still null, and callers test for it before using the dialog.
    QFileDialog* shown = nullptr;
    test_support::waitUntil([&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QFileDialog*>(widget);
            if (dialog && dialog->isVisible())
                shown = dialog;
        }
        return shown != nullptr;
    });
    return shown;
}

// Hidden dialogs count too, so this waits until a closed dialog has really been deleted.
[[nodiscard]] bool noFileDialogLeft()
{
    return test_support::waitUntil([] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<QFileDialog*>(widget))
                return false;
        return true;
    });
}

// Types a name into the dialog's name field and presses Enter, as a user does.
void typeNameAndEnter(QFileDialog& dialog, const QString& name)
{
    // This object name belongs to Qt's own widget dialog; a native platform dialog would have no
    // such child.
    auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    // A fatal assertion returns from this helper only. The caller carries on and then fails at its
    // own wait.
    ASSERT_NE(field, nullptr);
    // Typing replaces the selection, so a name already in the field does not end up in front of
    // the new one.
    field->selectAll();
    QTest::keyClicks(field, name);
    QTest::keyClick(field, Qt::Key_Return);
}

// The picker over the platform's dialogs as the program builds it, starting in a folder of its
// own.
class QtFileDialogTest : public ::testing::Test {
protected:
    [[nodiscard]] QString inFolder(const QString& name) const { return m_folder.filePath(name); }

    QTemporaryDir m_folder;
    // Must stay above picker, whose initialiser dereferences it: members are built in the order of
    // declaration.
    std::shared_ptr<const l10n::AppLocalizations> m_words =
        test_support::loadMessages(l10n::Locale{"en", std::nullopt, std::nullopt});
    // The folder callable makes the dialogs start in the temporary folder, which is why a bare
    // name typed into them resolves there.
    presentation::Picker picker{
        {.fileDialogs = std::make_shared<SystemFileDialogs>(),
         .downloadFolder = [this] { return m_folder.path().toStdString(); }},
        *m_words};
};

TEST_F(QtFileDialogTest, AFileSavedInTheDialogIsWrittenAndOpensAgain)
{
    const QByteArray bytes("PK\x03\x04 archive");
    const QString scratch = inFolder(QStringLiteral("scratch.zip"));
    {
        // The inner block closes the file, so its bytes are on disk before the picker is given the
        // path.
        QFile file(scratch);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    auto saved = test_support::start(picker.saveFile("backup.zip", scratch.toStdString()));
    QFileDialog* saveDialog = shownFileDialog();
    ASSERT_NE(saveDialog, nullptr);
    EXPECT_EQ(saveDialog->acceptMode(), QFileDialog::AcceptSave);
    typeNameAndEnter(*saveDialog, QStringLiteral("kept.zip"));
    ASSERT_TRUE(test_support::waitUntil([&] { return saved->done; }));
    const QString kept = inFolder(QStringLiteral("kept.zip"));
    // A save answers a file URI, while picking the same file further down answers a plain path.
    EXPECT_EQ(saved->get(), QUrl::fromLocalFile(kept).toString().toStdString());
    EXPECT_FALSE(QFile::exists(scratch)) << "the scratch file goes once it is saved";
    EXPECT_TRUE(noFileDialogLeft());

    auto picked = test_support::start(picker.pickerFile());
    QFileDialog* openDialog = shownFileDialog();
    ASSERT_NE(openDialog, nullptr);
    EXPECT_EQ(openDialog->acceptMode(), QFileDialog::AcceptOpen);
    typeNameAndEnter(*openDialog, QStringLiteral("kept.zip"));
    ASSERT_TRUE(test_support::waitUntil([&] { return picked->done; }));
    ASSERT_EQ(picked->get(), kept.toStdString());
    const QByteArray read =
        test_support::resultOf(presentation::Picker::readPickedFileBytes(kept.toStdString()));
    EXPECT_EQ(read, bytes);
    EXPECT_TRUE(noFileDialogLeft());
}

TEST_F(QtFileDialogTest, CancellingEitherDialogAnswersNothingAndWritesNothing)
{
    for (const bool saving : {true, false}) {
        SCOPED_TRACE(saving ? "save" : "open");
        // This save passes the bytes themselves instead of a scratch path, so the folder starts
        // out empty and must still be empty after both rounds.
        auto answer = test_support::start(saving ? picker.saveFile("notes.log", QByteArray("x"))
                                                 : picker.pickerFile());
        QFileDialog* dialog = shownFileDialog();
        ASSERT_NE(dialog, nullptr);
        auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        ASSERT_NE(buttons, nullptr);
        QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        ASSERT_TRUE(test_support::waitUntil([&] { return answer->done; }));
        EXPECT_EQ(answer->get(), std::nullopt);
        EXPECT_TRUE(noFileDialogLeft());
    }
    EXPECT_TRUE(QDir(m_folder.path()).isEmpty());
}

// What the open dialog's folder label reads, the dialog then cancelled.
QString lookInLabel()
{
    auto answer = test_support::start(runQtFileDialog({}));
    QFileDialog* dialog = shownFileDialog();
    if (!dialog)
        return {};
    auto* label = dialog->findChild<QLabel*>(QStringLiteral("lookInLabel"));
    // The text is copied before reject(), since the dialog is deleted once it has been answered.
    const QString text = label ? label->text() : QString();
    dialog->reject();
    EXPECT_TRUE(test_support::waitUntil([&] { return answer->done; }));
    EXPECT_TRUE(noFileDialogLeft());
    return text;
}

TEST(QtTranslations, QtsFileDialogSpeaksTheProgramsLanguage)
{
    const QString english = lookInLabel();
    // The baseline for the comparisons that follow, so the test stops here if it is wrong.
    ASSERT_EQ(english, QStringLiteral("Look in:"));
    {
        QtTranslations translations;
        const struct {
            l10n::Locale locale;
            // What use() is expected to return: whether a translation was loaded for the locale.
            bool loaded;
            QString label;
        } cases[] = {
            {{"zh", std::nullopt, "CN"}, true, QString::fromUtf8("查找范围：")},
            {{"ru", std::nullopt, std::nullopt}, true, QString::fromUtf8("Перейти к:")},
            // Qt's English is its own: the one before goes all the same.
            {{"en", std::nullopt, std::nullopt}, false, english},
        };
        // The order matters, as one object serves all cases and each locale replaces the one
        // before. English comes last, so its case shows that the Russian text has been removed.
        for (const auto& c : cases) {
            SCOPED_TRACE(c.locale.toString());
            EXPECT_EQ(translations.use(c.locale), c.loaded);
            EXPECT_EQ(lookInLabel(), c.label);
        }
        // Leaves a translation in place when the block ends, so the destructor has something to
        // take away.
        EXPECT_TRUE(translations.use({"ja", std::nullopt, std::nullopt}));
        EXPECT_NE(lookInLabel(), english);
    }
    EXPECT_EQ(lookInLabel(), english) << "gone with the translations";

    QTemporaryDir empty;
    // Looks for translations in an empty folder instead of the default place: nothing loads, and
    // the dialog stays English.
    QtTranslations none(empty.path());
    EXPECT_FALSE(none.use({"fr", std::nullopt, std::nullopt}));
    EXPECT_EQ(lookInLabel(), english);
}

} // namespace
} // namespace ui

int main(int argc, char** argv)
{
    // Has to come before the QApplication, which chooses its platform plugin on construction. A
    // value already set in the environment is kept, so the tests can also run on a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
