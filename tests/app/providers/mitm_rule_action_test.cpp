/*
 * Turns a recorded exchange into a rewrite rule and checks where the rule goes. For a module in
 * the section format, or for none, the action opens an editor with the rule and any attachment.
 * For an override module it copies the rule and shows a banner. The fixture fakes both exits by
 * collecting editor requests and copied texts in lists, and the core's answer for the recorded
 * body is set by the test.
 */
#include "app/providers/actions/mitm_rule_action.h"

#include "app/presentation/picker.h"
#include "app/providers/actions/mitm_export_action.h"
#include "app/providers/core_handler_provider.h"
#include "tests/support/providers/action_test_services.h"
#include "tests/support/test_files.h"

#include "reactive/reactive.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace providers {
namespace {

using core::CoreMethod;
using records::Json;

class NoFileDialogs final : public presentation::FileDialogs {
public:
    // An empty result is what a cancelled dialog gives, so no test here depends on a real file
    // being picked.
    QCoro::Task<std::optional<std::string>> pickFile(std::string) override { co_return {}; }
    QCoro::Task<std::optional<std::string>> pickImage() override { co_return {}; }
    QCoro::Task<std::optional<std::string>> saveFile(std::string, QByteArray, std::string) override
    {
        co_return {};
    }
};

models::MitmExchange exchangeWithResponse()
{
    models::MitmExchange exchange;
    exchange.id = 5;
    exchange.method = "GET";
    // The trailing slash and the query are there to show up in the pattern: the slash is kept and
    // the query is dropped.
    exchange.url = "https://a.test/api/users/?page=2";
    exchange.status = 404;
    exchange.responseSize = 2;
    exchange.responseHeader = {{"Content-Type", {"application/json"}}};
    return exchange;
}

class MitmRuleActionTest : public ::testing::Test, protected providers_test::ActionTestServices {
protected:
    models::MitmModule moduleWithText(std::int64_t id, const std::string& text)
    {
        models::MitmModule module;
        module.id = id;
        module.name = "Mine";
        // The name "users" is taken from the start, so an attachment named after the last part of
        // the URL path has to become "users-2".
        module.resources = {{"users", "abc.json"}};
        test_support::writeFile(folder.filePath(QString::fromStdString(module.fileName())),
                                QByteArray::fromStdString(text));
        return module;
    }

    QTemporaryDir folder;
    presentation::Picker picker{{std::make_shared<NoFileDialogs>(), {}, "", {}}, *words};
    // Replaces the core with the fake one, whose answers the tests fill in by method.
    reactive::Container container{{coreHandlerProvider.overrideWithValue(&core)}, timers};
    std::vector<std::string> copied;
    std::vector<MitmModuleEditorRequest> opened;
    MitmExportAction exports{{container, picker, dialogs, {}}};
    MitmRuleAction action{
        {exports, dialogs, folder.path(),
         [this](MitmModuleEditorRequest request) { opened.push_back(std::move(request)); },
         [this](const std::string& text) { copied.push_back(text); }}};
};

TEST_F(MitmRuleActionTest, AMapLocalRuleAttachesTheRecordedBodyUnderAFreeName)
{
    core.answers[CoreMethod::MitmBody] = Json{{"data", "e30="}};
    const models::MitmModule module = moduleWithText(3, "#!name=Mine\n[Map Local]\n");
    outcome(action.addMapLocalRule(module, exchangeWithResponse()));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].module, module);
    // The pattern escapes the dot of the host and ends in a group that accepts a question mark or
    // the end, so it matches the address with any query or with none. The status 404 and the
    // content type come from the recorded response.
    const std::string line = R"r(^https://a\.test/api/users/(\?|$) data-type=file data=users-2 )r"
                             R"r(status-code=404 header=Content-Type:application/json)r";
    // The request carries a function instead of a finished text. Applied to the module's text, it
    // puts the rule under the existing heading.
    EXPECT_EQ(opened[0].editText("[Map Local]\n"), "[Map Local]\n" + line + "\n");
    ASSERT_EQ(opened[0].attachments.size(), 1u);
    EXPECT_EQ(opened[0].attachments[0], (std::pair<std::string, QByteArray>{"users-2", "{}"}));
}

TEST_F(MitmRuleActionTest, ABodyThatCannotBeReplayedGivesAnEmptyTextRule)
{
    // There is no body, a body that was cut short, and one in an encoding that is not undone here.
    // None of them can be served as the original content, so the rule gets an empty text and no
    // attachment.
    for (const Json& answer : {Json(nullptr), Json{{"data", "e30="}, {"truncated", true}},
                               Json{{"data", "e30="}, {"encoding", "br"}}}) {
        SCOPED_TRACE(answer.dump());
        opened.clear();
        core.answers[CoreMethod::MitmBody] = answer;
        models::MitmExchange exchange = exchangeWithResponse();
        // With status 200 and no headers, the rule leaves out the status and header parts that the
        // previous test expects.
        exchange.status = 200;
        exchange.responseHeader = {};
        outcome(action.addMapLocalRule(std::nullopt, exchange));
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_FALSE(opened[0].module);
        EXPECT_TRUE(opened[0].attachments.empty());
        // An empty text has no section yet, so the edit also writes the heading.
        EXPECT_EQ(opened[0].editText(""),
                  "[Map Local]\n"
                  R"r(^https://a\.test/api/users/(\?|$) data-type=text data="")r"
                  "\n");
    }
}

TEST_F(MitmRuleActionTest, AnOverrideModuleGetsTheRuleOnTheClipboard)
{
    models::MitmExchange exchange = exchangeWithResponse();
    // This text is made of nested keys instead of bracketed sections, which is what marks the
    // module as an override file.
    const models::MitmModule module =
        moduleWithText(4, "name: Mine\nhttp:\n  url-rewrite:\n    - a reject\n");
    outcome(action.addRejectRule(module, exchange));
    // No editor may open, as the rule's syntax does not fit into this kind of text.
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(copied, std::vector<std::string>{R"r(^https://a\.test/api/users/(\?|$) reject)r"});
    EXPECT_EQ(
        presenter->bannerTexts(),
        std::vector<std::string>{
            "This module is an override file, so the rule was copied for you to add by hand."});
}

} // namespace
} // namespace providers
