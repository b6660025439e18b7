/*
 * Checks two actions behind the icon picker without opening its page: which addresses the link
 * dialog offers and accepts, and how a used icon is forgotten after a question. The functions run
 * directly on the fixture's database, dialogs and messages. A recording presenter takes the user's
 * place, keeping each alert and giving a preset answer.
 */
#include "app/views/profiles/custom/icon_picker_actions.h"

#include "app/database/stores/icon_records_dao.h"
#include "app/presentation/dialogs.h"
#include "tests/app/views/profiles/custom/custom_editor_fixture.h"
#include "tests/support/providers/recording_presenter.h"

namespace views::profiles {
namespace {

using database::IconRecord;
using test_support::resultOf;

class IconPickerActionsTest : public custom_editor_test::CustomEditorFixture {
protected:
    // Members are initialised before this body runs, so the presenter already exists here.
    IconPickerActionsTest() { dialogs.setPresenter(presenter); }

    std::shared_ptr<providers_test::RecordingPresenter> presenter =
        std::make_shared<providers_test::RecordingPresenter>();
};

TEST_F(IconPickerActionsTest, TheLinkDialogOffersAndTakesOnlyFetchableAddresses)
{
    // The same text goes through both functions, and an absent issue means that it is accepted.
    // Blanks count as empty, not as malformed; ftp is accepted, data and file are not.
    const struct {
        const char* text;
        std::string initial;
        std::optional<std::string> issue;
    } cases[] = {
        {"https://a.test/hk.png", "https://a.test/hk.png", std::nullopt},
        {"data:image/png;base64,AA", "", "URL must be a URL"},
        {"  ", "", "URL cannot be empty"},
        {"ftp://files.test/x.svg", "ftp://files.test/x.svg", std::nullopt},
        {"file:///tmp/x.png", "", "URL must be a URL"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(iconLinkInitialText(c.text), c.initial);
        EXPECT_EQ(iconLinkIssue(messages(), c.text), c.issue);
    }
}

TEST_F(IconPickerActionsTest, ForgettingAUsedIconAsksFirstAndDeletesItsRecord)
{
    const std::string used = "https://a.test/img/Hong_Kong.png";
    resultOf(database::IconRecordsDao::recordAccess(executor, used, [] { return 5; }));
    // The second record exists only in this list, not in the database, so the list returned and
    // the rows left can be told apart below.
    const std::vector<IconRecord> records{{used, 5}, {"https://b.test/us.png", 1}};

    EXPECT_EQ(resultOf(deleteIconRecord(executor, dialogs, messages(), records,
                                        {"x.png", "https://elsewhere.test/x.png"})),
              std::nullopt)
        << "an icon of a set that was never used";
    EXPECT_TRUE(presenter->alerts.empty());

    // A refusal gives no list, just like an icon without a record.
    presenter->alertAnswer = false;
    EXPECT_EQ(
        resultOf(deleteIconRecord(executor, dialogs, messages(), records, {"Hong_Kong.png", used})),
        std::nullopt);
    ASSERT_EQ(presenter->alerts.size(), 1u);
    EXPECT_EQ(presenter->alerts[0].message, "Are you sure you want to delete this Hong Kong?");
    EXPECT_TRUE(presenter->alerts[0].destructive);

    presenter->alertAnswer = true;
    // Once confirmed, the result is the given list without the deleted entry.
    const auto left =
        resultOf(deleteIconRecord(executor, dialogs, messages(), records, {"Hong_Kong.png", used}));
    EXPECT_EQ(left, (std::vector<IconRecord>{{"https://b.test/us.png", 1}}));
    EXPECT_TRUE(resultOf(database::IconRecordsDao::recent(executor)).empty());
}

} // namespace
} // namespace views::profiles
