/*
 * Saves modules through the real action and checks what ends up in the store, in the two folders
 * and in front of the user. A save from the editor goes through the text, its attachments and its
 * downloads, and may end in a question about scripts, which the presenter here answers at once.
 * The tests then compare the returned module with the stored row and the files on disk. The
 * fixture shares one local server, one temporary folder and one list of captured warnings among
 * these steps.
 */
#include "app/common/common_print.h"
#include "app/presentation/dialog_presenter.h"
#include "app/providers/actions/mitm_modules_action.h"
#include "tests/app/providers/stored_items_fixture.h"
#include "tests/support/drain_idle.h"
#include "tests/support/installed_logger.h"
#include "tests/support/providers/action_test_services.h"
#include "tests/support/test_files.h"

#include "reactive/reactive.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace providers {
namespace {

const models::DateTime kSaveNow = models::DateTime::fromMillisecondsSinceEpoch(1'714'525'387'000);
// The tests use exactly this size for the largest file that is accepted and one byte more for the
// smallest that is refused.
constexpr qsizetype kLimit = MitmModulesAction::kMaxResourceBytes;

// Answers every question with answer and notes, through onAsk, what was stored at that moment.
class AskingPresenter final : public presentation::DialogPresenter {
public:
    QCoro::Task<std::optional<bool>> showAlert(presentation::AlertDialog dialog) override
    {
        // The alert is recorded and onAsk is run before the answer is returned, so onAsk sees the
        // store while the question is still open.
        alerts.push_back(std::move(dialog));
        if (onAsk)
            onAsk();
        co_return answer;
    }
    QCoro::Task<void> showQrCode(presentation::QrCodeDialog) override { co_return; }
    QCoro::Task<std::optional<std::string>> showTextInput(presentation::TextInputDialog) override
    {
        co_return std::nullopt;
    }
    bool showBanner(presentation::Banner) override { return true; }
    void showFailureDetails(presentation::FailureDetails) override {}

    // An empty optional means that the user dismissed the question without choosing a button.
    std::optional<bool> answer = true;
    std::function<void()> onAsk;
    std::vector<presentation::AlertDialog> alerts;
};

std::string digestOf(const QByteArray& bytes)
{
    // Gives 64 lowercase hex characters. Attachments use all of them in their file names,
    // downloaded resources the first 32.
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString();
}

class MitmModuleSaveTest : public ::testing::Test,
                           protected providers_test::ActionTestServices,
                           protected providers_test::StoredItemsFixture {
protected:
    // First, so that what the test builds may log until it has ended.
    test_support::InstalledLogger installedLogger;

    MitmModuleSaveTest()
    {
        // The presenter and the container must be in place before a test saves, because the action
        // reaches the dialogs through the global state.
        dialogs.setPresenter(asking);
        global.setContainer(container);
        serve("/s.js", "script");
        server.server.Get("/huge.js", [](const httplib::Request&, httplib::Response& response) {
            // Served uncompressed: one byte repeated would trip the decompression guard, a
            // failure of its own, before the size limit this test is about.
            response.set_content(std::string(kLimit + 1, 'x'), "application/octet-stream");
        });
        server.start();
        // Keeps warnings only, so that a test can look for the reason a download was given up.
        common::commonPrint().setSink([this](const models::Log& log) {
            if (log.logLevel == models::LogLevel::Warning)
                warnings.push_back(log.payload);
        });
    }
    ~MitmModuleSaveTest() override
    {
        // A write to the module store may still be on the database thread, and the executor
        // resumes nobody once it has gone.
        test_support::drainIdle();
        // The sink holds a pointer to this fixture and writes to its warnings, so it has to be
        // taken out before the members are destroyed.
        common::commonPrint().setSink({});
    }

    [[nodiscard]] QStringList files(const QString& folder) const
    {
        return QDir(folder).entryList(QDir::Files, QDir::Name);
    }
    [[nodiscard]] std::vector<models::MitmModule> stored()
    {
        return feeds.mitmModules().currentOrEmpty();
    }
    [[nodiscard]] std::string scriptModule(const std::string& path)
    {
        // Builds a module with a single script whose path is a URL on the test server, so saving
        // it also downloads that script.
        return "#!name=Scripted\n[Script]\nn = type=generic,script-path=" + server.url(path) + "\n";
    }
    std::optional<models::MitmModule> saveFromEditor(MitmModuleEdit edit)
    {
        // The callback is the action's request to close the editor. The flag lets a test tell a
        // finished save from one that leaves the editor open.
        return outcome(action.saveFromEditor(std::move(edit), [this] { closed = true; }))->get();
    }

    std::shared_ptr<AskingPresenter> asking = std::make_shared<AskingPresenter>();
    reactive::Container container{{}, timers};
    GlobalState global{dialogs};
    QTemporaryDir data;
    QString modules = data.filePath("mitm/modules");
    QString resources = data.filePath("mitm/resources");
    // The reader is not given here, so the action uses its default one. That is why the texts in
    // these tests are written in the real module format.
    MitmModulesAction action{{.store = feeds.mitmModules(),
                              .request = request,
                              .modulesDir = modules,
                              .resourcesDir = resources,
                              .now = [] { return kSaveNow; },
                              .global = global}};
    bool closed = false;
    std::vector<std::string> warnings;
};

TEST_F(MitmModuleSaveTest, TheUntouchedTemplateSavesAsAnEnabledModuleFirstInTheList)
{
    models::MitmModule older;
    older.id = 7;
    older.name = "Older";
    // This is the same moment that the action's clock returns, so the new module has to come first
    // without the help of a later time.
    older.lastUpdateTime = kSaveNow;
    action.put(older);
    // No module in the edit means that a new one is created, and the last empty pair of braces
    // means no attachments.
    const std::optional<models::MitmModule> saved =
        saveFromEditor({{}, mitmModuleTemplate(*words), {}});

    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->name, "Module");
    EXPECT_EQ(saved->description, "");
    EXPECT_TRUE(saved->enabled);
    EXPECT_EQ(saved->scripts, 0);
    EXPECT_TRUE(closed);
    EXPECT_TRUE(asking->alerts.empty());
    // The store settles on what the database holds after its writes.
    test_support::processUntil([&] { return stored().size() == 2u; });
    EXPECT_EQ(stored().front().id, saved->id);
    EXPECT_EQ(test_support::readFile(modules + "/" + QString::fromStdString(saved->fileName())),
              QByteArray::fromStdString(mitmModuleTemplate(*words)));
}

TEST_F(MitmModuleSaveTest, ANewModuleWithAScriptStaysOffUnlessTheUserAgrees)
{
    // Agreement, refusal and dismissal are tried in turn. Just the first may turn the module on.
    for (const std::optional<bool> answer :
         {std::optional(true), std::optional(false), std::optional<bool>()}) {
        SCOPED_TRACE(answer ? (*answer ? "yes" : "no") : "dismissed");
        asking->answer = answer;
        asking->alerts.clear();
        std::optional<bool> enabledWhenAsked;
        // The optional stays empty if the question is never asked, so the later comparison with
        // false also proves that the module was already stored, and stored off, when the user saw
        // the question.
        asking->onAsk = [&] { enabledWhenAsked = stored().front().enabled; };

        const std::optional<models::MitmModule> saved =
            saveFromEditor({{}, scriptModule("/s.js"), {}});
        ASSERT_TRUE(saved);
        ASSERT_EQ(asking->alerts.size(), 1u);
        EXPECT_EQ(asking->alerts[0].title, "Run this module's scripts?");
        EXPECT_EQ(asking->alerts[0].buttons.back().text, "Turn on");
        EXPECT_EQ(enabledWhenAsked, false);
        EXPECT_EQ(saved->scripts, 1);
        // An empty optional compares unequal to true, so a dismissed question expects the same
        // result as a refusal.
        EXPECT_EQ(saved->enabled, answer == true);
        EXPECT_EQ(stored().front().enabled, saved->enabled);
        // A downloaded file is named after the first 32 hex characters of its content's digest,
        // followed by the extension taken from the URL.
        EXPECT_EQ(*saved->resources.find(server.url("/s.js")),
                  digestOf("script").substr(0, 32) + ".js");
    }
}

TEST_F(MitmModuleSaveTest, AnEditedScriptOfAnEnabledModuleTurnsItOffAndAsksAgain)
{
    const std::string url = server.url("/s.js");
    models::MitmModule module;
    module.id = 6;
    module.name = "Scripted";
    module.enabled = true;
    module.scripts = 1;
    action.put(module);
    // The file holds the text the user agreed to, and the save compares the new scripts with it.
    // Without it there would be no earlier script to recognise.
    test_support::writeFile(QDir(modules).filePath(QString::fromStdString(module.fileName())),
                            QByteArray::fromStdString(scriptModule("/s.js")));
    asking->answer = false;
    // As many scripts as before, but one the user has not agreed to run.
    const std::optional<models::MitmModule> saved = saveFromEditor(
        {module,
         "#!name=Scripted\n[Script]\nn = type=http-request,pattern=^http://a,script-path=" + url +
             "\n",
         {}});
    ASSERT_TRUE(saved);
    EXPECT_FALSE(saved->enabled);
    EXPECT_EQ(asking->alerts.size(), 1u);
    // A refusal still ends the edit: the module is saved, merely switched off.
    EXPECT_TRUE(closed);
}

TEST_F(MitmModuleSaveTest, AttachmentsAreStoredOncePerContentUpToSixteenMebibytes)
{
    const QByteArray picture("picture");
    const QByteArray largest(kLimit, 'a');
    // The first two attachments have equal bytes under different names. Both names map to one
    // file, since the name comes from the content and both extensions come out as ".png": "a.PNG"
    // is lowercased and "b.png?size=1" loses its query.
    const models::MitmModule saved =
        outcome(action.saveEdit({{},
                                 mitmModuleTemplate(*words),
                                 {{"a.PNG", picture},
                                  {"https://x.example/b.png?size=1", picture},
                                  {"largest.extension", largest}}}))
            ->get();

    const std::string pictureName = digestOf(picture) + ".png";
    EXPECT_EQ(pictureName.size(), 64u + 4u);
    EXPECT_EQ(*saved.resources.find("a.PNG"), pictureName);
    EXPECT_EQ(*saved.resources.find("https://x.example/b.png?size=1"), pictureName);
    // The extension "extension" is not carried over, so this file is named by the digest alone.
    EXPECT_EQ(*saved.resources.find("largest.extension"), digestOf(largest));
    EXPECT_EQ(stored().front().resources, saved.resources);
    // Three attachments leave two files, because the two pictures share one.
    EXPECT_EQ(files(resources).size(), 2u);
    EXPECT_TRUE(files(resources).contains(QString::fromStdString(pictureName)));
}

TEST_F(MitmModuleSaveTest, AnAttachmentOverTheLimitFailsAndKeepsWhatWasSavedBeforeIt)
{
    // Attachments are stored in the order given. The first is written, the second is one byte too
    // large and stops the save, and the third is never reached.
    const std::optional<models::MitmModule> saved = saveFromEditor(
        {{},
         mitmModuleTemplate(*words),
         {{"first.txt", "first"}, {"huge.bin", QByteArray(kLimit + 1, 'a')}, {"after.txt", "b"}}});

    EXPECT_FALSE(saved);
    // The editor stays open after a failure, so the user does not lose the text.
    EXPECT_FALSE(closed);
    ASSERT_EQ(asking->alerts.size(), 1u);
    EXPECT_NE(asking->alerts[0].message.find("The file is larger than 16 MB"), std::string::npos);
    // The row exists although the save failed, and it lists just the attachment whose file was
    // written. Row and folder therefore still agree.
    ASSERT_EQ(stored().size(), 1u);
    records::OrderedMap<std::string, std::string> kept;
    kept.set("first.txt", digestOf("first") + ".txt");
    EXPECT_EQ(stored().front().resources, kept);
    EXPECT_EQ(files(resources), QStringList{QString::fromStdString(digestOf("first") + ".txt")});
}

TEST_F(MitmModuleSaveTest, ADownloadOverTheLimitKeepsThePreviousFileAndTheSaveGoesOn)
{
    const std::string url = server.url("/huge.js");
    models::MitmModule module;
    module.id = 3;
    module.lastUpdateTime = kSaveNow;
    module.enabled = true;
    module.scripts = 1;
    // The URL already has a file from an earlier save, which is what the action falls back on when
    // the new download is refused.
    module.resources.set(url, "old.js");
    action.put(module);
    test_support::writeFile(resources + "/old.js", "old");
    test_support::writeFile(modules + "/3.txt",
                            QByteArray::fromStdString(scriptModule("/huge.js")));

    // The added section makes the text differ from the stored one while the script line stays the
    // same, so this is a real edit without a new script.
    const models::MitmModule saved =
        outcome(action.saveModule(module, scriptModule("/huge.js") + "[MITM]\nhostname = a.b\n"))
            ->get();
    EXPECT_EQ(*saved.resources.find(url), "old.js");
    // The script still runs the file the user saw, so it is not new.
    EXPECT_TRUE(saved.enabled);
    EXPECT_EQ(files(resources), QStringList{"old.js"});
    EXPECT_TRUE(std::ranges::any_of(warnings, [&](const std::string& warning) {
        return warning.find("MITM resource " + url + ": too large") != std::string::npos;
    }));
}

TEST_F(MitmModuleSaveTest, AFailedAttachmentWriteLeavesItsFileToTheSweep)
{
    models::MitmModule module;
    module.id = 5;
    module.lastUpdateTime = kSaveNow;
    action.put(module);
    // A file where the folder should be makes the write fail.
    test_support::writeFile(data.filePath("mitm/resources"), "not a folder");
    // The failure inside the task comes out of get as an exception.
    EXPECT_THROW(outcome(action.saveResource(module, "a.txt", "x"))->get(), std::runtime_error);

    // The blocking file has to go before the folder of the same name can be created for the next
    // step.
    ASSERT_TRUE(QFile::remove(resources));
    const QString left =
        resources + "/" + QString::fromStdString(MitmModulesAction::attachmentName("a.txt", "x"));
    // Puts a file under the name the failed attachment would have had. A sweep spares files that a
    // running save is writing, so its removal below shows that the failed save no longer holds on
    // to the name.
    test_support::writeFile(left, "x");
    action.sweep();
    EXPECT_FALSE(QFileInfo::exists(left));
    EXPECT_TRUE(stored().front().resources.empty());
}

} // namespace
} // namespace providers
