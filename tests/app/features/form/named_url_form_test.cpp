/*
 * Covers a form that takes links either one at a time with a name or as a batch of pasted text.
 * Single mode holds its message back until a submit fails, while batch mode reports bad lines as
 * soon as the text is set. Either way submit returns the finished entries, or nothing while an
 * issue remains. Switching modes can carry a typed link over.
 */
#include "app/features/form/named_url_form.h"

#include "app/l10n/app_localizations.h"
#include "app/l10n/locale.h"
#include "tests/support/loaded_messages.h"

#include <gtest/gtest.h>

namespace features::form {
namespace {

std::shared_ptr<const l10n::AppLocalizations> namedUrlEnglish()
{
    static const auto messages = test_support::loadMessages(l10n::Locale{"en", {}, {}});
    return messages;
}

NamedUrlForm batchForm(std::unordered_set<std::string> existing = {})
{
    NamedUrlFormOptions options;
    options.batchAllowed = true;
    options.existing = std::move(existing);
    NamedUrlForm form(std::move(options), namedUrlEnglish());
    // Forms start in single mode, so one toggle gives batch mode, here with no text yet.
    form.toggleBatch();
    return form;
}

TEST(NamedUrlForm, BuiltInCheckWantsAWebLink)
{
    struct Case {
        const char* text;
        std::optional<std::string> issue;
    };
    const Case cases[] = {
        {" ", "URL cannot be empty"},
        {"https://a.example/sub?x=1", std::nullopt},
        {"ftp://a.example/f", std::nullopt},
        {"https://a.example/with space", std::nullopt},
        {"vless://id@host:443", "URL must be a URL"},
        {"https://", "URL must be a URL"},
        {"a.example", "URL must be a URL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(builtInUrlIssue(c.text, "URL", *namedUrlEnglish()), c.issue);
    }
}

TEST(NamedUrlForm, SingleModeChecksNameThenLinkAndHandsBackTrimmedTexts)
{
    NamedUrlFormOptions options;
    options.label = " Home ";
    options.urlLabel = "Link";
    options.labelValidator = [](const std::string& label) -> std::optional<std::string> {
        if (label.empty())
            return "Name needed";
        return std::nullopt;
    };
    options.withAgeSecretKey = true;
    NamedUrlForm form(std::move(options), namedUrlEnglish());
    EXPECT_EQ(form.pageError(), std::nullopt);
    EXPECT_EQ(form.submit(), std::nullopt);
    // singleIssue gives the current issue at any time, while pageError showed nothing before the
    // failed submit.
    EXPECT_EQ(form.singleIssue(), (NamedUrlIssue{NamedUrlField::Url, "Link cannot be empty"}));
    EXPECT_EQ(form.pageError(), "Link cannot be empty");
    form.setLabel("");
    // The link is still empty as well, so this shows that the name is checked first.
    EXPECT_EQ(form.singleIssue()->field, NamedUrlField::Label);
    form.setLabel(" Home ");
    form.setUrl(" https://a.example/sub ");
    form.setAgeSecretKey(" AGE-SECRET-KEY-1 ");
    EXPECT_EQ(form.submit(),
              (std::vector<NamedUrl>{{"AGE-SECRET-KEY-1", "Home", "https://a.example/sub"}}));
}

TEST(NamedUrlForm, ASingleLinkThatIsThereAlreadyIsRefused)
{
    NamedUrlFormOptions options;
    options.urlLabel = "Link";
    options.existing = {"https://a.example/sub"};
    NamedUrlForm form(std::move(options), namedUrlEnglish());
    // The link is compared after trimming, so the spaces do not hide the match.
    form.setUrl(" https://a.example/sub ");
    EXPECT_EQ(form.submit(), std::nullopt);
    EXPECT_EQ(form.pageError(), "Link already exists");
    form.setUrl("https://a.example/other");
    EXPECT_EQ(form.submit(), (std::vector<NamedUrl>{{"", "", "https://a.example/other"}}));
}

TEST(NamedUrlForm, BatchDropsRepeatsCountsExistingAndReportsThreeIssues)
{
    NamedUrlForm form = batchForm({"https://old.example"});
    form.setBatchText("- https://a.example,\n"
                      "https://b.example https://a.example\n"
                      "nope\n"
                      "https://old.example\n"
                      "x y z\n" +
                      std::string("https://a.example/") + std::string(2031, 'p'));
    ASSERT_TRUE(form.parsed());
    EXPECT_EQ(form.parsed()->values,
              (std::vector<std::string>{"https://a.example", "https://b.example"}));
    EXPECT_EQ(form.parsed()->skipped, 1);
    EXPECT_EQ(form.batchFooter(), "2 to add, 1 skipped as existing");
    EXPECT_EQ(form.pageError(), "Line 3: URL must be a URL\nLine 5: URL must be a URL\n"
                                "Line 5: URL must be a URL");
    // Two links are good, yet nothing is handed back while any entry has an issue.
    EXPECT_EQ(form.submit(), std::nullopt);

    // The prefix is 18 characters, so 2031 more make 2049, one over the limit; 2030 make exactly
    // 2048 and pass.
    form.setBatchText(std::string("https://a.example/") + std::string(2031, 'p'));
    EXPECT_EQ(form.pageError(), "Line 1: URL must be at most 2048 characters");
    form.setBatchText(std::string("https://a.example/") + std::string(2030, 'p'));
    EXPECT_EQ(form.pageError(), std::nullopt);
    EXPECT_EQ(form.submit()->size(), 1u);
}

TEST(NamedUrlForm, AnEmptyBatchShowsTheEmptyMessageOnSubmit)
{
    NamedUrlForm form = batchForm();
    EXPECT_EQ(form.batchFooter(), std::nullopt);
    // An empty batch counts as an issue only once submit has been tried.
    EXPECT_EQ(form.pageError(), std::nullopt);
    EXPECT_EQ(form.submit(), std::nullopt);
    EXPECT_EQ(form.pageError(), "URL cannot be empty");
}

TEST(NamedUrlForm, SwitchingToBatchCarriesTheTypedLink)
{
    NamedUrlFormOptions options;
    options.url = "https://a.example";
    options.batchAllowed = true;
    NamedUrlForm form(std::move(options), namedUrlEnglish());
    form.setUrl(" https://typed.example ");
    form.toggleBatch();
    EXPECT_TRUE(form.isBatch());
    // What was typed wins over the url from the options and arrives trimmed.
    EXPECT_EQ(form.batchText(), "https://typed.example");
    EXPECT_EQ(form.submit(), (std::vector<NamedUrl>{{"", "", "https://typed.example"}}));
    form.toggleBatch();
    form.setUrl("https://other.example");
    form.toggleBatch();
    // The batch text already there is kept, so the newly typed link does not overwrite it.
    EXPECT_EQ(form.batchText(), "https://typed.example");
}

} // namespace
} // namespace features::form
