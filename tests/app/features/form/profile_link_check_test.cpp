/*
 * Checks the rule for what counts as a profile link, first on its own and then as the validator of
 * a NamedUrlForm. The validator answers with a message for a refused text and with nullopt for an
 * accepted one. The form passes that message on as its page error, with a line number in front
 * when many links are pasted, and hands back no links while one of them is refused.
 */
#include "app/features/form/named_url_form.h"
#include "app/features/form/profile_link_check.h"

#include "app/l10n/app_localizations.h"
#include "app/l10n/locale.h"
#include "tests/support/loaded_messages.h"

#include <gtest/gtest.h>

namespace features::form {
namespace {

std::shared_ptr<const l10n::AppLocalizations> profileLinkEnglish()
{
    // Loaded on the first call and shared by the later ones, so the table and the form's validator
    // don't load the messages again per link.
    static const auto messages = test_support::loadMessages(l10n::Locale{"en", {}, {}});
    return messages;
}

constexpr const char* kProfileLinkEmpty = "Link cannot be empty";
constexpr const char* kProfileLinkInvalid = "Not a subscription link or a proxy share link";

TEST(ProfileLinkCheck, TakesASubscriptionOrOneShareLinkAndNothingElse)
{
    struct Case {
        const char* name;
        std::optional<std::string> text;
        std::optional<std::string> issue;
    };
    // Missing, empty and blank texts share one message; a text with content that doesn't qualify
    // gets the other. Scheme case and outer blanks don't matter, but a line break inside does: two
    // valid trojan links in one text are refused, because the check takes a single link.
    const Case cases[] = {
        {"missing", std::nullopt, kProfileLinkEmpty},
        {"empty", "", kProfileLinkEmpty},
        {"blanks", " \t ", kProfileLinkEmpty},
        {"https subscription", "https://sub.example/link?token=1", std::nullopt},
        {"ftp, blanks around", "  ftp://files.example/p.yaml  ", std::nullopt},
        {"web link without a host", "https://", kProfileLinkInvalid},
        {"other web scheme", "file:///home/me/p.yaml", kProfileLinkInvalid},
        {"share link", "vless://id@host.example:443?type=ws#Tokyo", std::nullopt},
        {"share link, scheme in capitals", "SS://YWVzOnBhc3M@host:8388", std::nullopt},
        {"share link of two words", "hysteria2+realm://a@b", std::nullopt},
        {"nothing after the scheme", "ss://", kProfileLinkInvalid},
        {"no scheme before ://", "://host", kProfileLinkInvalid},
        {"unknown scheme", "wireguard://key@host", kProfileLinkInvalid},
        {"a second line", "trojan://pw@host:443\ntrojan://pw@other:443", kProfileLinkInvalid},
        {"plain words", "my subscription", kProfileLinkInvalid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(validateProfileLink(c.text, *profileLinkEnglish()), c.issue);
    }
}

// The add-profile form checks each link with it, one typed or many pasted.
TEST(ProfileLinkCheck, DecidesWhatTheLinkFormHandsBack)
{
    NamedUrlFormOptions options;
    options.urlLabel = profileLinkEnglish()->link();
    // The lambda captures nothing, so the copy kept in the options can't outlive anything it
    // refers to.
    options.urlValidator = [](const std::string& text) {
        return validateProfileLink(text, *profileLinkEnglish());
    };
    options.batchAllowed = true;
    options.withAgeSecretKey = true;
    NamedUrlForm form(options, profileLinkEnglish());

    form.setUrl("ss://");
    EXPECT_EQ(form.submit(), std::nullopt);
    EXPECT_EQ(form.pageError(), kProfileLinkInvalid);
    form.setUrl(" vmess://eyJhZGQiOiJob3N0In0 ");
    // The blanks typed around the link are gone from the result, and the two fields that weren't
    // filled in come back as empty strings.
    EXPECT_EQ(form.submit(), (std::vector<NamedUrl>{{"", "", "vmess://eyJhZGQiOiJob3N0In0"}}));

    form.toggleBatch();
    form.setBatchText("https://a.example/sub\n"
                      "trojan://pw@host:443#My node\n"
                      "nope");
    // Parsing keeps the accepted lines even when another line fails: two values remain here
    // although the third line is refused.
    ASSERT_TRUE(form.parsed());
    EXPECT_EQ(form.parsed()->values,
              (std::vector<std::string>{"https://a.example/sub", "trojan://pw@host:443#My node"}));
    EXPECT_EQ(form.pageError(), std::string("Line 3: ") + kProfileLinkInvalid);
    // One bad line holds back the whole batch, so the two good links aren't handed over without
    // it.
    EXPECT_EQ(form.submit(), std::nullopt);
}

} // namespace
} // namespace features::form
