/*
 * Checks editing lists, maps and rules as plain text, and the questions an editing page asks. A
 * QuickEdit carries the first text, a coroutine that applies the new text and an optional message
 * for unreadable input; saveQuickEdit runs that coroutine and answers whether the editor may
 * close. The builders for lists, maps and rules turn entries into text and parse them back, so
 * several tests append a line to the initial text and expect the old entries unchanged.
 * FakePresenter stands in for the user: tests set its answer before a question is asked and read
 * the recorded alerts and banners afterwards.
 */
#include "app/features/form/collection_quick_edit.h"
#include "app/features/form/edit_page_questions.h"
#include "app/features/form/quick_edit.h"
#include "app/features/form/rules_quick_edit.h"

#include "app/common/message_exception.h"
#include "app/l10n/app_localizations.h"
#include "app/l10n/locale.h"
#include "app/models/record/yaml_reader.h"
#include "app/presentation/dialogs.h"
#include "app/profile_build/rule_lines.h"

#include "tests/support/await_task.h"
#include "tests/support/loaded_messages.h"

#include <gtest/gtest.h>

namespace features::form {
namespace {

using test_support::resultOf;
using Texts = std::vector<std::string>;

// Records what would be shown and replies at once, so a dialog coroutine can finish without a user
// or a window.
class FakePresenter final : public presentation::DialogPresenter {
public:
    QCoro::Task<std::optional<bool>> showAlert(presentation::AlertDialog dialog) override
    {
        alerts.push_back(std::move(dialog));
        co_return answer;
    }
    QCoro::Task<void> showQrCode(presentation::QrCodeDialog) override { co_return; }
    QCoro::Task<std::optional<std::string>> showTextInput(presentation::TextInputDialog) override
    {
        co_return std::nullopt;
    }
    bool showBanner(presentation::Banner banner) override
    {
        banners.push_back(banner.message);
        return true;
    }
    void showFailureDetails(presentation::FailureDetails) override {}

    // Three replies are possible: true confirms, false declines, and nullopt stands for a dialog
    // closed without a choice. Set it before the call that asks, as showAlert reads it while
    // handling that call.
    std::optional<bool> answer = false;
    std::vector<presentation::AlertDialog> alerts;
    Texts banners;
};

class FormDialogsTest : public ::testing::Test {
protected:
    FormDialogsTest() { dialogs.setPresenter(presenter); }

    // Returns the text of the MessageException that apply throws. Another exception type passes
    // through and fails the test by itself.
    std::string failureOf(const std::function<void()>& apply)
    {
        try {
            apply();
        } catch (const common::MessageException& error) {
            return error.message();
        }
        // ADD_FAILURE doesn't leave the function, so an empty string is still returned and the
        // caller's comparison goes on to fail too.
        ADD_FAILURE() << "nothing was refused";
        return {};
    }

    // Members are built in the order they are declared, and dialogs is built from *messages, so
    // messages has to stay above it.
    std::shared_ptr<const l10n::AppLocalizations> messages =
        test_support::loadMessages(l10n::Locale{"en", {}, {}});
    std::shared_ptr<FakePresenter> presenter = std::make_shared<FakePresenter>();
    presentation::Dialogs dialogs{*messages};
};

// Makes an edit whose apply fails with the given error, for trying out how saving reacts to
// different failures.
QuickEdit throwing(std::exception_ptr error, std::optional<std::string> invalidMessage = {})
{
    return {"old",
            [error](std::string) -> QCoro::Task<void> {
                // The co_return after it can't be reached, but it makes the lambda a coroutine.
                // The error then travels through the task to whoever awaits it, as it would from a
                // real apply.
                std::rethrow_exception(error);
                co_return;
            },
            std::move(invalidMessage)};
}

TEST_F(FormDialogsTest, SaveClosesOnUnchangedOrAppliedTextAndStaysWhenCancelled)
{
    std::vector<std::string> applied;
    const QuickEdit edit{"old",
                         [&](std::string text) -> QCoro::Task<void> {
                             applied.push_back(std::move(text));
                             co_return;
                         },
                         std::nullopt};
    // Text equal to the initial "old" closes the editor without calling apply, which is why the
    // list is still empty afterwards.
    EXPECT_TRUE(resultOf(saveQuickEdit(dialogs, messages, edit, "old")));
    EXPECT_TRUE(applied.empty());
    EXPECT_TRUE(resultOf(saveQuickEdit(dialogs, messages, edit, "new")));
    EXPECT_EQ(applied, Texts{"new"});

    // A cancelled apply keeps the editor open and asks nothing, unlike the other failures, which
    // raise the discard question.
    EXPECT_FALSE(resultOf(saveQuickEdit(
        dialogs, messages, throwing(std::make_exception_ptr(QuickEditCancelled())), "new")));
    EXPECT_TRUE(presenter->alerts.empty());
}

TEST_F(FormDialogsTest, AFailedApplyAsksWhetherToDiscard)
{
    struct Case {
        const char* name;
        std::exception_ptr error;
        std::optional<std::string> invalidMessage;
        std::string reason;
    };
    // A MessageException is shown with its own text even though an invalid message is supplied.
    // The YAML and rule line errors are replaced by that message, so their positions don't reach
    // the user.
    const Case cases[] = {
        {"message", std::make_exception_ptr(common::MessageException("Line 2: bad")), "Unreadable",
         "Line 2: bad"},
        {"parse error with invalid message",
         std::make_exception_ptr(records::YamlError("bad indent", 2, 3)), "Unreadable",
         "Unreadable"},
        {"rule line error", std::make_exception_ptr(profile_build::RuleLineException(4)),
         "Unreadable", "Unreadable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The presenter lives through all the rows, so earlier alerts must go before the count of
        // one can hold.
        presenter->alerts.clear();
        presenter->answer = false;
        EXPECT_FALSE(
            resultOf(saveQuickEdit(dialogs, messages, throwing(c.error, c.invalidMessage), "new")));
        ASSERT_EQ(presenter->alerts.size(), 1u);
        EXPECT_EQ(presenter->alerts[0].message, c.reason + "\n\nDiscard the changes?");
        EXPECT_TRUE(presenter->alerts[0].destructive);
        // The same failure is run again with the other reply: declining to discard keeps the
        // editor open, agreeing closes it.
        presenter->answer = true;
        EXPECT_TRUE(
            resultOf(saveQuickEdit(dialogs, messages, throwing(c.error, c.invalidMessage), "new")));
    }
}

TEST_F(FormDialogsTest, ListApplyReportsTheFirstThreeIssuesByLine)
{
    // The 3 is the longest value allowed, in characters; the function judges a value's content and
    // returns a message to refuse it.
    const ListQuickEdit edit{3, [](const std::string& value) -> std::optional<std::string> {
                                 if (value == "bad")
                                     return "Bad value";
                                 return std::nullopt;
                             }};
    EXPECT_EQ(failureOf([&] { (void)edit.apply("long1\nbad\nok\nlong2\nlong3", *messages); }),
              "Line 1: Value must be at most 3 characters\n"
              "Line 2: Bad value\n"
              "Line 4: Value must be at most 3 characters");
    // The second "ok" is dropped as a duplicate, and "- b," loses its list dash and trailing
    // comma.
    EXPECT_EQ(edit.apply("ok\nok\n- b,", *messages), (Texts{"ok", "b"}));
}

TEST_F(FormDialogsTest, ListTextKeepsEntriesWithCommasWholeThroughAnEdit)
{
    Texts result;
    const Texts entries = {"Mozilla/5.0 (KHTML, like Gecko)", "curl/8"};
    const QuickEdit edit =
        listQuickEdit(entries, {512, {}}, messages, [&](Texts values) { result = values; });
    // The first entry holds a comma, so it is quoted; without the quotes, reading the text back
    // could split it in two. "curl/8" needs none.
    EXPECT_EQ(edit.initialText, "\"Mozilla/5.0 (KHTML, like Gecko)\"\ncurl/8");
    EXPECT_TRUE(resultOf(saveQuickEdit(dialogs, messages, edit, edit.initialText + "\nwget")));
    EXPECT_EQ(result, (Texts{"Mozilla/5.0 (KHTML, like Gecko)", "curl/8", "wget"}));
}

TEST_F(FormDialogsTest, MapApplyNamesIssuesAndReservedKeys)
{
    // Keys may have 3 characters and values 5, and "a" is reserved. "longkey" and "123456" are
    // therefore too long, while "host" is reported for its missing value before its length of 4 is
    // looked at.
    MapQuickEdit edit{3, 5, IgnoreKeyCase::Yes, {"a"}};
    EXPECT_EQ(failureOf([&] { (void)edit.apply("host\nlongkey 1\nk 123456", *messages); }),
              "Line 1: Value cannot be empty\n"
              "Line 2: Key must be at most 3 characters\n"
              "Line 3: Value must be at most 5 characters");
    // With case ignored, "A" collides with the reserved "a". Once case counts, the same text is
    // accepted.
    EXPECT_EQ(failureOf([&] { (void)edit.apply("b: 1\nA: 2", *messages); }), "A already exists");
    edit.ignoreKeyCase = IgnoreKeyCase::No;
    EXPECT_EQ(edit.apply("b: 1\nA: 2", *messages),
              (std::vector<common::KeyValue>{{"b", "1"}, {"A", "2"}}));
    EXPECT_EQ(mapQuickEditText({{"b", "1"}, {"A", "2"}}), "b: 1\nA: 2");
}

TEST_F(FormDialogsTest, MapTextKeepsKeysWithBlanksAndSeparatorsThroughAnEdit)
{
    // These keys and values hold the very characters the text format uses: blanks, colons, equals
    // signs, quotes and a trailing comma. They survive only if writing escapes what reading would
    // otherwise strip or split on.
    const std::vector<common::KeyValue> entries = {
        {"X Forwarded", "1"}, {"a:", "2"}, {"b=", "=3"}, {"'c'", "d,"}, {"plain", "a b"}};
    std::vector<common::KeyValue> result;
    const QuickEdit edit =
        mapQuickEdit(entries, {64, 64, IgnoreKeyCase::No, {}}, messages,
                     [&](std::vector<common::KeyValue> values) { result = values; });
    EXPECT_TRUE(resultOf(saveQuickEdit(dialogs, messages, edit, edit.initialText + "\nnew: 4")));
    auto expected = entries;
    expected.emplace_back("new", "4");
    EXPECT_EQ(result, expected);
}

TEST_F(FormDialogsTest, RulesApplyDropsSubRulesAndNamesTheFailingLine)
{
    std::int64_t next = 100;
    const auto nextId = [&] { return next++; };
    // Of three lines the SUB-RULE is dropped and counted, so the keyword rule moves to index 1.
    // Its line is quoted because ": " would otherwise make YAML read a mapping.
    const auto edited = applyRulesQuickEdit(
        "- DOMAIN,a.com,DIRECT\n- SUB-RULE,(NETWORK,tcp),sub\n- 'DOMAIN-KEYWORD,a: b,DIRECT'\n", {},
        nextId, *messages);
    ASSERT_EQ(edited.rules.size(), 2u);
    EXPECT_EQ(edited.rules[1].content, "a: b");
    EXPECT_EQ(edited.droppedSubRules, 1);
    EXPECT_EQ(failureOf([&] {
                  (void)applyRulesQuickEdit("- DOMAIN,a.com,DIRECT\n- NETWORK,icmp,DIRECT", {},
                                            nextId, *messages);
              }),
              "Line 2: Only tcp or udp is supported");
}

TEST_F(FormDialogsTest, RulesQuickEditSavesThenTellsOfDroppedSubRules)
{
    const auto rule = models::Rule::parse("DOMAIN-KEYWORD,a #b,DIRECT", 7);
    std::vector<models::Rule> saved;
    const QuickEdit edit = rulesQuickEdit(
        dialogs, messages, {rule}, [&](std::vector<models::Rule> rules) -> QCoro::Task<void> {
            saved = std::move(rules);
            co_return;
        });
    // In YAML a blank followed by # starts a comment, so the line is quoted to keep "#b" in the
    // content.
    EXPECT_EQ(edit.initialText, "- 'DOMAIN-KEYWORD,a #b,DIRECT'\n");
    EXPECT_EQ(edit.invalidMessage, messages->ruleListInvalid());
    EXPECT_TRUE(resultOf(
        saveQuickEdit(dialogs, messages, edit, edit.initialText + "- SUB-RULE,(NETWORK,tcp),s\n")));
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0], rule);
    // The banner comes on top of a successful save: the sub-rule is left out, the remaining rule
    // is stored and the user is told.
    EXPECT_EQ(presenter->banners,
              Texts{"1 SUB-RULE rule was dropped, since custom profiles do not support sub-rules"});
}

TEST_F(FormDialogsTest, EditingPagesAskBeforeDeletingResettingOrLeavingWithChanges)
{
    presenter->answer = true;
    EXPECT_TRUE(resultOf(confirmDeleteSelected(dialogs, messages, "Rules")));
    // Closing the question without a choice counts as a no, so nothing is reset.
    presenter->answer = std::nullopt;
    EXPECT_FALSE(resultOf(confirmResetChanges(dialogs, messages)));
    ASSERT_EQ(presenter->alerts.size(), 2u);
    EXPECT_EQ(presenter->alerts[0].message, "Are you sure you want to delete the selected Rules?");
    EXPECT_TRUE(presenter->alerts[0].destructive);
    EXPECT_EQ(presenter->alerts[1].message,
              "This page has changes. Are you sure you want to reset?");

    // The first flag stands for a selection and the second for changes. A selection is cleared
    // first, even with changes waiting, and neither this call nor the next one asks: the alert
    // count stays at 2.
    EXPECT_EQ(resultOf(decideLeave(dialogs, true, true)), LeaveAction::ClearSelection);
    EXPECT_EQ(resultOf(decideLeave(dialogs, false, false)), LeaveAction::Leave);
    EXPECT_EQ(presenter->alerts.size(), 2u);
    // With changes and no selection the reply decides: no choice stays on the page, false discards
    // and true saves.
    EXPECT_EQ(resultOf(decideLeave(dialogs, false, true)), LeaveAction::Stay);
    presenter->answer = false;
    EXPECT_EQ(resultOf(decideLeave(dialogs, false, true)), LeaveAction::Discard);
    presenter->answer = true;
    EXPECT_EQ(resultOf(decideLeave(dialogs, false, true)), LeaveAction::Save);
    EXPECT_EQ(presenter->alerts.back().message, "Save the changes?");
}

} // namespace
} // namespace features::form
