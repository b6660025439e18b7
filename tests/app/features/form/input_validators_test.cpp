/*
 * Tests the text checks behind form rows, and the row entries that clean a text before checking
 * and storing it. A validator returns a message for a refused text and nothing for an accepted
 * one. A row entry first transforms what was typed, then looks for an empty result, then runs its
 * validator. When writing, it compares the transformed text with the current value, so an edit
 * that changes nothing stores nothing.
 */
#include "app/features/form/account_row_entry.h"
#include "app/features/form/input_validators.h"
#include "app/features/form/text_row_entry.h"

#include "app/l10n/app_localizations.h"
#include "app/l10n/locale.h"
#include "tests/support/loaded_messages.h"

#include <QString>

#include <gtest/gtest.h>

namespace features::form {
namespace {

using Validator = std::optional<std::string> (*)(const std::optional<std::string>&,
                                                 const l10n::AppLocalizations&);

// The messages are loaded once and never released, so validators can be handed this reference in
// any test.
const l10n::AppLocalizations& validatorEnglish()
{
    static const auto messages = test_support::loadMessages(l10n::Locale{"en", {}, {}});
    return *messages;
}

TEST(InputValidators, AcceptAndRefuseTheirTables)
{
    struct Case {
        const char* name;
        Validator validator;
        std::optional<std::string> text;
        bool valid;
    };
    // 63 characters is the longest label a domain name may have, so one more letter makes the
    // "label of 64" case fail.
    const std::string longLabel(63, 'a');
    // Three labels of 63 with their dots make 192, and the last label of 62 brings the total to
    // 254. Every label is within its own limit, so only the total length can cause the refusal.
    const std::string host254 =
        longLabel + "." + longLabel + "." + longLabel + "." + std::string(61, 'a') + "b";
    // Dropping the first character shortens the first label to 62 and the whole to 253, the
    // longest host accepted.
    const std::string host253 = host254.substr(1);
    // The two port checks differ: validatePortRange takes "0" and the descending "9000-8000",
    // while validateListenAddress refuses port 0. An IPv6 address to listen on needs brackets,
    // since in "::1:1053" the port cannot be told from the address.
    const Case cases[] = {
        {"port", validatePortRange, "443", true},
        {"port range", validatePortRange, "8000-9000", true},
        {"port zero", validatePortRange, "0", true},
        {"descending range", validatePortRange, "9000-8000", true},
        {"port above 65535", validatePortRange, "65536", false},
        {"range end above 65535", validatePortRange, "1-70000", false},
        {"port with blank", validatePortRange, " 80", false},
        {"missing port", validatePortRange, std::nullopt, false},
        {"open range", validatePortRange, "80-", false},
        {"letter", validatePortRange, "a", false},
        {"cidr", validateCidr, "192.168.0.0/16", true},
        {"cidr6", validateCidr, "fd00::/8", true},
        {"cidr without prefix", validateCidr, "192.168.0.1", false},
        {"listen on every host", validateListenAddress, ":1053", true},
        {"listen on bracketed IPv6", validateListenAddress, "[::1]:1053", true},
        {"listen on the last port", validateListenAddress, "0.0.0.0:65535", true},
        {"listen on a name", validateListenAddress, "localhost:53", true},
        {"bare IPv6", validateListenAddress, "::1:1053", false},
        {"no port", validateListenAddress, "localhost", false},
        {"port zero", validateListenAddress, "0.0.0.0:0", false},
        {"port above range", validateListenAddress, "0.0.0.0:65536", false},
        {"geoip matcher in capitals", validateIpMatcher, "GEOIP:cn", true},
        {"rule-set matcher", validateIpMatcher, "rule-set:private", true},
        {"cidr matcher", validateIpMatcher, "10.0.0.0/8", true},
        {"other matcher", validateIpMatcher, "geosite:cn", false},
        {"address without prefix", validateIpMatcher, "192.168.1.1", false},
        {"domain", validateHost, "a-b.example_1.com", true},
        {"IPv4", validateHost, "192.168.1.1", true},
        {"IPv6", validateHost, "2001:db8::1", true},
        {"IPv6 loopback", validateHost, "::1", true},
        {"253 characters", validateHost, host253, true},
        {"254 characters", validateHost, host254, false},
        {"two dots", validateHost, "a..b", false},
        {"leading dot", validateHost, ".a", false},
        {"label ends with hyphen", validateHost, "a-.b", false},
        {"label of 64", validateHost, longLabel + "a.com", false},
        {"bad IPv6", validateHost, "2001:db8::g", false},
        {"empty", validateHost, "", false},
    };
    // Guards the arithmetic above: with a wrong length, the two length cases would no longer stand
    // on either side of the limit.
    ASSERT_EQ(host254.size(), 254u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A returned message means refusal, so the result is negated before it is compared with
        // valid.
        EXPECT_EQ(!c.validator(c.text, validatorEnglish()).has_value(), c.valid);
    }
}

TEST(InputValidators, NameWhatTheyAccept)
{
    // The table only asks whether there is a message; here the wording counts, including the
    // sample value it offers.
    EXPECT_EQ(validatePortRange("x", validatorEnglish()),
              "Enter a port or a range such as 443 or 8000-9000");
    EXPECT_EQ(validateIpMatcher("x", validatorEnglish()),
              "Enter an IP range in CIDR form such as 192.168.0.0/16");
    EXPECT_EQ(validateListenAddress("x", validatorEnglish()),
              "Enter an address and port such as 0.0.0.0:1053");
    EXPECT_EQ(validateHost("a..b", validatorEnglish()), "Enter a domain or an IP address");
}

TextRowEntry trimmedRow(AllowEmpty allowEmpty)
{
    return {
        "Interface",
        [](const std::string& value, const l10n::AppLocalizations&) -> std::optional<std::string> {
            // Compares with the exact word, so " bad " is refused only if the transform has
            // trimmed it first.
            if (value == "bad")
                return "refused";
            return std::nullopt;
        },
        [](const std::string& text) -> std::optional<std::string> {
            return QString::fromStdString(text).trimmed().toStdString();
        },
        allowEmpty};
}

TEST(TextRowEntry, ChecksTheTransformedEntry)
{
    const TextRowEntry row = trimmedRow(AllowEmpty::No);
    // Two spaces trim to nothing, so the row reports an empty value under its own title. The
    // missing value in the next line is treated the same way.
    EXPECT_EQ(row.issue("  ", validatorEnglish()), "Interface cannot be empty");
    EXPECT_EQ(row.issue(std::nullopt, validatorEnglish()), "Interface cannot be empty");
    EXPECT_EQ(row.issue(" bad ", validatorEnglish()), "refused");
    EXPECT_EQ(row.issue(" eth0 ", validatorEnglish()), std::nullopt);
    // The same blank entry is accepted once the row allows empty values.
    EXPECT_EQ(trimmedRow(AllowEmpty::Yes).issue("  ", validatorEnglish()), std::nullopt);
}

TEST(AccountRowEntry, DropsEndSpacesAndColonsBeforeChecking)
{
    const TextRowEntry row = accountRowEntry(validatorEnglish());
    // Spaces at the ends and all colons go, while a space inside stays, as "a: b" shows.
    EXPECT_EQ(row.transformed(" user:name "), "username");
    EXPECT_EQ(row.transformed("a: b"), "a b");
    EXPECT_EQ(row.issue(":", validatorEnglish()), "Account cannot be empty");
    // Taking the colons out of ": :" leaves a single space. It counts as empty only if the ends
    // are trimmed after the colons are removed, so that order matters.
    EXPECT_EQ(row.issue(": :", validatorEnglish()), "Account cannot be empty");
    EXPECT_EQ(row.issue(" alice ", validatorEnglish()), std::nullopt);
    // The entry is transformed to "alice", which equals the current value, so there is nothing to
    // write.
    EXPECT_EQ(row.write(" :alice: ", "alice"), std::nullopt);
}

TEST(TextRowEntry, WritesOnlyAChangedValue)
{
    const TextRowEntry row = trimmedRow(AllowEmpty::Yes);
    EXPECT_EQ(row.write(" eth0 ", "eth0"), std::nullopt);
    // A missing entry writes nothing, unlike a blank one.
    EXPECT_EQ(row.write(std::nullopt, "eth0"), std::nullopt);
    EXPECT_EQ(row.write(" eth1", "eth0"), "eth1");
    // An empty string is a real result here: it differs from "eth0" and clears the value, whereas
    // nullopt would leave it alone.
    EXPECT_EQ(row.write("   ", "eth0"), "");
    // Both functions are left empty. The text is then taken as typed, so " a " differs from "a"
    // and is written with its spaces.
    const TextRowEntry untransformed{"Name", {}, {}, AllowEmpty::No};
    EXPECT_EQ(untransformed.write(" a ", "a"), " a ");
    // An empty value gives no subtitle at all rather than a blank one.
    EXPECT_EQ(textRowSubtitle(""), std::nullopt);
    EXPECT_EQ(textRowSubtitle("eth0"), "eth0");
}

} // namespace
} // namespace features::form
