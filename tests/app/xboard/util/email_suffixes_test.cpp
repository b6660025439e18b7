/*
 * Pins down how a list of permitted mail domains is cleaned, how a typed address is completed or
 * refused with it, and which hint the user sees. An address without a domain takes the first
 * suffix unless a listed one was chosen, and the hint names only what survives the cleaning.
 */
#include "app/xboard/util/email_suffixes.h"

#include <gtest/gtest.h>

namespace xbpanel {
namespace {

using Suffixes = std::vector<std::string>;
using Address = std::optional<std::string>;

TEST(EmailSuffixes, NormalisePickComposeAndHint)
{
    // Outer blanks, a leading @ and upper case are tidied away; an inner blank, an inner @ or an
    // empty rest drops the entry. The first two both become gmail.com, which is kept once.
    const Suffixes messy{" @Gmail.COM ", "gmail.com", "qq mail.com", "@", "", "a@b.com", "qq.com"};
    EXPECT_EQ(normalizeEmailSuffixes(messy), (Suffixes{"gmail.com", "qq.com"}));
    EXPECT_EQ(normalizeEmailSuffixes({" @Gmail.COM", "gmail.com ", "@", "g mail.com"}),
              (Suffixes{"gmail.com"}));

    struct Case {
        const char* name;
        std::string input;
        Suffixes suffixes;
        std::optional<std::string> chosen;
        Address expected;
    };
    const Suffixes allowed{"gmail.com", "qq.com"};
    const Case cases[] = {
        {"bare local part takes the first suffix", " Alice ", allowed, std::nullopt,
         "Alice@gmail.com"},
        {"bare local part takes the chosen one", "alice", allowed, "@QQ.com", "alice@qq.com"},
        {"chosen but not allowed", "alice", allowed, "evil.com", "alice@gmail.com"},
        {"domain outside the list", "alice@evil.com", allowed, std::nullopt, std::nullopt},
        {"domain in other case", "Alice@GMAIL.com", allowed, std::nullopt, "Alice@GMAIL.com"},
        {"empty list accepts any shape", "  bob@any.org ", {}, std::nullopt, "bob@any.org"},
        {"empty list needs a domain", "bob", {}, std::nullopt, std::nullopt},
        {"two at signs", "a@b@gmail.com", allowed, std::nullopt, std::nullopt},
        {"blank inside", "a b@gmail.com", allowed, std::nullopt, std::nullopt},
        {"control character", "a\tb", allowed, std::nullopt, std::nullopt},
        {"nothing typed", "", allowed, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(composeEmailAddress(c.input, c.suffixes, c.chosen), c.expected);
    }

    EXPECT_EQ(pickEmailSuffix(allowed, "163.com"), "gmail.com");
    EXPECT_EQ(pickEmailSuffix({}, "163.com"), std::nullopt);
    EXPECT_EQ(emailSuffixHint({}), "请输入完整有效的邮箱地址");
    // Entries that clean away to nothing count as no list at all.
    EXPECT_EQ(emailSuffixHint({"@", " "}), "请输入完整有效的邮箱地址");
    EXPECT_EQ(emailSuffixHint(messy), "请输入有效邮箱，允许的后缀：@gmail.com、@qq.com");
}

} // namespace
} // namespace xbpanel
