/*
 * Follows the edit form of a profile from its card on the profiles page to the stored row and the
 * profile file. Opening the form stores the profile, writes its file and swaps the text editor for
 * one that records what it is handed. The tests then type, tap, upload or accept edited bytes, and
 * compare the row, the file, the alerts and banners, and the count of requests served. The form
 * holds its edits until they are saved, so several tests first check that nothing has been
 * written.
 */
#include "app/views/profiles/edit_profile_view.h"

#include "tests/app/views/profiles/profiles_stage.h"

#include "app/models/common/traffic_show.h"
#include "reactive/spawn.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/text_components.h"

#include <QFile>

#include <gtest/gtest.h>

namespace profiles_test {
namespace {

using models::Profile;
using models::ProfileType;
using views::profiles::ProfileFileEdit;

constexpr char kAccepted[] = "proxies: []\nrules:\n  - MATCH,DIRECT\n";
// The YAML list is never closed, so the text cannot be parsed at all.
constexpr char kRefused[] = "proxies: [\n";

// Stands for the text editor page: it shows a line and tells the test where it was pushed.
class RecordingEditor final : public toolkit::StatelessComponent {
public:
    // Keeps a reference to the test's own pointer, so the test object has to outlive the
    // component.
    explicit RecordingEditor(toolkit::NavigatorState*& navigator) : m_navigator(navigator) {}
    toolkit::ComponentPtr build(toolkit::BuildContext& context) const override
    {
        // The navigator is known only once the component is built. Assigning in a const method
        // works because the member is a reference, and what it refers to is not const.
        m_navigator = toolkit::Navigator::of(context);
        return std::make_shared<toolkit::Text>(QStringLiteral("Editing the file"));
    }

private:
    toolkit::NavigatorState*& m_navigator;
};

class EditProfileViewTest : public ProfilesStage {
protected:
    // Returns the same value on each call with the same path, so a test can compare the stored row
    // with a fresh one to show that nothing changed. The 90 minutes are a valid interval for the
    // form.
    Profile subscription(const std::string& path = "/office")
    {
        Profile profile = Profile::create(1, "Office", served.url(path));
        profile.order = 0;
        profile.autoUpdate = true;
        profile.autoUpdateDuration = std::chrono::minutes(90);
        return profile;
    }
    // Has an id of its own and no URL, and its type is File, so the form leaves out the URL and
    // auto update fields.
    Profile fileProfile()
    {
        Profile profile = Profile::create(2, "Laptop");
        profile.type = ProfileType::File;
        profile.order = 0;
        return profile;
    }
    void writeProfileFile(std::int64_t id, const QByteArray& content)
    {
        QFile file(paths.profilePath(id));
        // The folder has to exist before the file can be opened for writing.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QByteArray profileFile(std::int64_t id)
    {
        QFile file(paths.profilePath(id));
        // A file that cannot be opened reads as empty, so a missing file and an empty one look the
        // same to the caller.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The stored profile, straight from SQLite.
    std::optional<Profile> stored(std::int64_t id)
    {
        return test_support::resultOf(executor.run(
            [id](database::Connection& c) { return database::ProfilesDao::byId(id).read(c); }));
    }
    // Opens the form of a stored profile from its card, with an editor that only records what
    // it was handed.
    void openForm(const Profile& profile)
    {
        store(profile);
        // Written before the page is shown, so that the form finds a file for the profile when it
        // opens.
        writeProfileFile(profile.id, kAccepted);
        auto pages = std::make_shared<features::profiles::ProfilePages>();
        pages->editProfile = [this](reactive::Container& on, Profile editing) {
            return std::make_shared<views::profiles::EditProfileView>(
                on, std::move(editing), [this](ProfileFileEdit edit) -> toolkit::ComponentPtr {
                    edits.push_back(edit);
                    return std::make_shared<RecordingEditor>(editorNavigator);
                });
        };
        show(1000, views::profiles::InSheet::No, 720, pages);
        openMenuOf(QString::fromStdString(profile.label));
        tapText("Edit");
        ASSERT_TRUE(formShown());
        // The file row can appear after the form itself, and the tests tap it or open its menu, so
        // the helper returns only once it is there.
        processUntil([&] {
            settle(100ms);
            return shows("Profile");
        });
    }
    // Recognises the form by a field that profiles with a URL and file profiles both have.
    bool formShown() { return shows("Age secret key"); }
    void save() { tapTooltip("Save"); }
    void leave()
    {
        view().pressKey(Qt::Key_Escape);
        settle();
    }
    void upload(const QByteArray& content)
    {
        const QString picked = dir.filePath("picked.yaml");
        QFile file(picked);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        // Closing flushes the bytes, so the form reads the complete file when it is picked below.
        file.close();
        fileDialogs->picked = picked.toStdString();
        openMenuOf("Profile");
        tapText("Upload");
        processUntil([&] {
            settle(100ms);
            return shows(QString::fromStdString(
                models::TrafficShow::fromBytes(double(content.size())).text()));
        });
    }
    // Hands bytes to the recorded editor's acceptance, as its save does.
    bool acceptInEditor(const QByteArray& bytes)
    {
        // Shared between the coroutine and the wait loop; it stays empty until the answer is
        // there, which is how false differs from not yet answered.
        auto answer = std::make_shared<std::optional<bool>>();
        // The lambda captures nothing and gets its data as parameters, because parameters are
        // copied into the coroutine's frame, while captures would vanish with the temporary lambda
        // at the first suspension.
        reactive::spawn(
            [](std::function<QCoro::Task<bool>(QByteArray)> accept, QByteArray bytes,
               std::shared_ptr<std::optional<bool>> answer) -> QCoro::Task<void> {
                auto accepting = accept(std::move(bytes));
                *answer = co_await std::move(accepting);
            }(edits.back().accept, bytes, answer),
            "accept edit");
        processUntil([&] {
            settle(100ms);
            return answer->has_value();
        });
        // The first star reaches the optional, the second its answer.
        return **answer;
    }
    // Lists the messages in the order they were asked, so comparing the whole list also shows that
    // no other question came up.
    std::vector<std::string> alertMessages() const
    {
        std::vector<std::string> messages;
        for (const presentation::AlertDialog& alert : presenter->alerts)
            messages.push_back(alert.message);
        return messages;
    }

    std::vector<ProfileFileEdit> edits;
    // Null until the recorded editor has been built for the first time.
    toolkit::NavigatorState* editorNavigator = nullptr;
};

TEST_F(EditProfileViewTest, TheFirstFailedSaveShowsTheMessageWhichThenFollowsTheTyping)
{
    openForm(subscription());
    EXPECT_TRUE(shows("Auto-update interval"));
    // Fields are addressed by position: 0 is the name, 1 the URL, 2 the age secret key and 3 the
    // interval.
    typeInto(3, "0");
    EXPECT_FALSE(shows("Please enter a valid interval")) << "nothing before a save";
    save();
    EXPECT_TRUE(shows("Please enter a valid interval"));
    EXPECT_TRUE(formShown());
    // After a failed save the message changes with the text: "0" is an invalid interval, while an
    // empty field is a missing one.
    typeInto(3, "");
    EXPECT_TRUE(shows("Please enter the auto-update interval"));
    // An address without a scheme does not count as a URL.
    typeInto(1, "example.com/sub");
    EXPECT_TRUE(shows("Please enter a valid profile URL"));
    typeInto(0, "");
    EXPECT_TRUE(shows("Please enter the profile name"));
    EXPECT_EQ(stored(1), subscription()) << "nothing stored meanwhile";
}

TEST_F(EditProfileViewTest, SavingWritesOnlyWhatChanged)
{
    openForm(subscription());
    // Recording starts after the form is open, so the write that stored the profile is not
    // counted.
    recordRowWrites();
    save();
    EXPECT_FALSE(formShown());
    settle();
    EXPECT_TRUE(writtenRows().empty()) << "an untouched form writes nothing";

    // Reopens from the card, since openForm would store the profile again and add a write of its
    // own.
    openMenuOf("Office");
    tapText("Edit");
    typeInto(0, "Work");
    tapText("Auto update");
    EXPECT_FALSE(shows("Auto-update interval"));
    save();
    processUntil([&] {
        settle(100ms);
        return !writtenRows().empty();
    });
    // Turning auto update off hides the interval field but keeps its value, so the expected row
    // still has the 90 minutes.
    Profile expected = subscription();
    expected.label = "Work";
    expected.autoUpdate = false;
    EXPECT_EQ(stored(1), expected) << "the interval is kept and nothing is downloaded";
    EXPECT_EQ(served.requests, 0);
}

TEST_F(EditProfileViewTest, AChangedUrlClosesAtOnceAndDownloadsFromItLater)
{
    openForm(subscription());
    typeInto(1, QString::fromStdString(served.url("/home")));
    typeInto(2, "  AGE-SECRET-KEY-1  ");
    // A short settle stops the clock before the download starts, so the zero below shows that the
    // form closes first.
    tapTooltip("Save", 200ms);
    EXPECT_EQ(served.requests, 0) << "the download waits until the form has gone";
    // Waits for the date as well as the request, because the request is counted before its result
    // has been stored.
    processUntil([&] {
        settle(100ms);
        return served.requests == 1 && stored(1)->lastUpdateDate.has_value();
    });
    EXPECT_FALSE(formShown());
    const std::optional<Profile> updated = stored(1);
    EXPECT_EQ(updated->url, served.url("/home"));
    EXPECT_EQ(updated->ageSecretKey, "AGE-SECRET-KEY-1") << "the key is stored trimmed";
    ASSERT_TRUE(updated->subscriptionInfo.has_value());
    // The total does not fit in 32 bits, so a value narrowed on its way to the database would fail
    // here.
    EXPECT_EQ(updated->subscriptionInfo->total, 10737418240);
}

TEST_F(EditProfileViewTest, AProfileDeletedWhileTheFormIsOpenStaysDeleted)
{
    openForm(subscription());
    // Gives the save something to write; an untouched form writes nothing and could not bring the
    // profile back anyway.
    typeInto(0, "Work");
    reactive::spawn(feeds.profiles().remove(1), "delete meanwhile");
    // The save must come after the list has lost the profile, or it would not meet the deletion.
    processUntil([&] { return container.read(providers::profilesProvider).empty(); });
    save();
    EXPECT_FALSE(formShown());
    // Leaves time for a late write or download to show up before the checks that there was none.
    settle(1000ms);
    EXPECT_FALSE(stored(1).has_value());
    EXPECT_EQ(served.requests, 0);
}

TEST_F(EditProfileViewTest, LeavingWithoutAFileClosesAtOnceAndDropsTheEdits)
{
    openForm(subscription());
    typeInto(0, "Work");
    leave();
    EXPECT_FALSE(formShown());
    EXPECT_TRUE(presenter->alerts.empty()) << "a rename alone asks nothing";
    settle();
    EXPECT_EQ(stored(1), subscription());
}

TEST_F(EditProfileViewTest, AnUploadTheCoreRefusesKeepsTheFormOpenWithABanner)
{
    openForm(subscription());
    upload(kRefused);
    // The question about auto update comes before the core has its say, so it needs an answer even
    // though the file is refused afterwards.
    presenter->alertAnswer = false;
    save();
    processUntil([&] {
        settle(100ms);
        return !presenter->banners.empty();
    });
    EXPECT_EQ(alertMessages(),
              std::vector<std::string>{"The profile has been modified. Turn off auto update?"});
    EXPECT_EQ(presenter->banners.back().level, presentation::BannerLevel::Error);
    EXPECT_TRUE(formShown());
    EXPECT_EQ(profileFile(1), kAccepted);
    EXPECT_EQ(stored(1), subscription());
}

TEST_F(EditProfileViewTest, AnUploadedFileAsksToTurnOffAutoUpdateAndNoKeepsItOn)
{
    const QByteArray uploaded = "proxies: []\nrules:\n  - MATCH,REJECT\n";
    // The no comes first because it leaves auto update on, and the second round needs it on for
    // the question to have a point.
    for (const bool turnOff : {false, true}) {
        SCOPED_TRACE(turnOff ? "yes" : "no");
        presenter->alerts.clear();
        // The second round goes on from what the first one stored, whereas openForm would reset
        // both the row and the file.
        if (turnOff) {
            openMenuOf("Office");
            tapText("Edit");
        } else {
            openForm(subscription());
        }
        upload(uploaded);
        presenter->alertAnswer = turnOff;
        save();
        processUntil([&] {
            settle(100ms);
            return !formShown();
        });
        EXPECT_EQ(alertMessages(),
                  std::vector<std::string>{"The profile has been modified. Turn off auto update?"});
        EXPECT_EQ(profileFile(1), uploaded);
        EXPECT_EQ(stored(1)->autoUpdate, !turnOff);
        EXPECT_TRUE(stored(1)->lastUpdateDate.has_value());
        EXPECT_EQ(served.requests, 0) << "the file saved is the file uploaded";
    }
}

TEST_F(EditProfileViewTest, AFileProfileAsksBeforeLeavingWithAnUploadAndSavesOnYes)
{
    openForm(fileProfile());
    EXPECT_FALSE(shows("URL"));
    EXPECT_FALSE(shows("Auto update"));
    const QByteArray uploaded = "proxies: []\nrules:\n  - MATCH,REJECT\n";
    upload(uploaded);
    EXPECT_EQ(profileFile(2), kAccepted) << "nothing is written before Save";
    // A no leaves the form and drops the upload; it does not mean staying on the form.
    presenter->alertAnswer = false;
    leave();
    EXPECT_EQ(alertMessages(),
              std::vector<std::string>{"The file has been modified. Save the changes?"});
    EXPECT_FALSE(formShown()) << "no leaves without saving";
    EXPECT_EQ(profileFile(2), kAccepted);

    openMenuOf("Laptop");
    tapText("Edit");
    // The first upload went with the closed form, so the file has to be picked again.
    upload(uploaded);
    presenter->alertAnswer = true;
    leave();
    processUntil([&] {
        settle(100ms);
        return !formShown();
    });
    EXPECT_EQ(profileFile(2), uploaded);
    EXPECT_TRUE(stored(2)->lastUpdateDate.has_value());
}

TEST_F(EditProfileViewTest, TheSecondFileEditStartsFromTheFirstEditsBytes)
{
    openForm(fileProfile());
    // Tapping the file row opens the recorded editor, which notes what it was given.
    tapText("Profile");
    ASSERT_EQ(edits.size(), 1u);
    EXPECT_EQ(edits[0].title, "Laptop");
    EXPECT_EQ(edits[0].path, paths.profilePath(2));
    EXPECT_FALSE(edits[0].startBytes.has_value()) << "the first edit reads the file";

    // A refusal is shown as an alert and answered with false, and the refused bytes do not become
    // the start of the next edit.
    EXPECT_FALSE(acceptInEditor(kRefused));
    ASSERT_EQ(presenter->alerts.size(), 1u);
    EXPECT_EQ(presenter->alerts[0].title, "Tip");
    EXPECT_FALSE(presenter->alerts[0].message.empty()) << "the core's message";

    const QByteArray edited = "proxies: []\n";
    EXPECT_TRUE(acceptInEditor(edited));
    ASSERT_TRUE(editorNavigator);
    // The recorded editor has no way to close itself, so the test pops it through the navigator it
    // noted.
    editorNavigator->pop();
    settle();
    tapText("Profile");
    ASSERT_EQ(edits.size(), 2u);
    // The form hands the accepted bytes to the next edit, while the file on disk still has the old
    // content.
    EXPECT_EQ(edits[1].startBytes, edited);
    EXPECT_EQ(profileFile(2), kAccepted) << "an edit waits for Save";
}

TEST_F(EditProfileViewTest, AFormAtRestHasOnlyTheMinuteTicksPending)
{
    Profile updated = subscription();
    // The date is set to now, so the card has a recent update to show and needs a tick to keep it
    // current.
    updated.lastUpdateDate = models::DateTime::now();
    openForm(updated);
    // Gives animations and one-shot timers time to finish, so that whatever is still pending would
    // repeat for as long as the form is open.
    settle(2000ms);
    EXPECT_FALSE(view().scheduler().hasScheduledFrame());
    EXPECT_LE(view().timers().pendingCount(), 2u) << "the card's and the file row's minute ticks";
}

} // namespace
} // namespace profiles_test
