#include "app/common/common_print.h"
#include "app/settings/stored_password.h"
#include "tests/support/installed_logger.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using settings::decodeStoredPassword;
using settings::encodeStoredPassword;

class StoredPassword : public ::testing::Test {
protected:
    // First, so that what the test builds may log until it has ended.
    test_support::InstalledLogger installedLogger;

    StoredPassword()
    {
        common::commonPrint().setSink(
            [this](const models::Log& log) { warnings.push_back(log.payload); });
    }
    ~StoredPassword() override { common::commonPrint().setSink({}); }

    std::vector<std::string> warnings;
};

std::string base64Url(const QByteArray& bytes)
{
    return bytes.toBase64(QByteArray::Base64UrlEncoding).toStdString();
}

// A random text of valid Unicode scalar values; every fourth one is shaped like the stored
// form.
std::string randomPassword(std::mt19937& random)
{
    std::uniform_int_distribution<int> length(0, 24);
    std::uniform_int_distribution<char32_t> scalar(1, 0x10FFFF);
    std::u32string text;
    for (int i = length(random); i > 0; --i) {
        char32_t c = scalar(random);
        if (c >= 0xD800 && c <= 0xDFFF)
            c -= 0x800;
        text.push_back(c);
    }
    std::string utf8 = QString::fromUcs4(text.data(), qsizetype(text.size())).toStdString();
    if (random() % 4 == 0)
        utf8 = "v1." + base64Url(QByteArray(16, 'n')) + "." + utf8;
    return utf8;
}

TEST_F(StoredPassword, RandomPasswordsRoundTrip)
{
    std::mt19937 random(20261216);
    for (int i = 0; i < 1000; ++i) {
        const std::string password = randomPassword(random);
        const std::string stored = encodeStoredPassword(password);
        ASSERT_EQ(decodeStoredPassword(stored), password) << "stored as " << stored;
        ASSERT_TRUE(password.empty() || stored.starts_with("v1.")) << stored;
    }
    EXPECT_TRUE(warnings.empty());
}

TEST_F(StoredPassword, EachWriteDrawsAFreshNonce)
{
    EXPECT_EQ(encodeStoredPassword(""), "");
    EXPECT_NE(encodeStoredPassword("same"), encodeStoredPassword("same"));
    EXPECT_EQ(encodeStoredPassword("a.b").size(), std::string("v1.").size() + 24 + 1 + 4);
}

TEST_F(StoredPassword, PlainAndDamagedValuesReadAsThemselves)
{
    const std::string nonce15 = base64Url(QByteArray(15, 'n'));
    const std::string nonce16 = base64Url(QByteArray(16, 'n'));
    struct Case {
        const char* name;
        std::string stored;
        std::string expected;
        bool warns;
    };
    const Case cases[] = {
        {"empty", "", "", false},
        {"plain", "hunter2", "hunter2", false},
        {"plain with one dot", "a.b", "a.b", false},
        {"three parts with another tag", "v2.a.b", "v2.a.b", false},
        {"four parts", "v1.a.b.c", "v1.a.b.c", false},
        {"short nonce", "v1." + nonce15 + ".AAAA", "v1." + nonce15 + ".AAAA", true},
        {"no data", "v1." + nonce16 + ".", "v1." + nonce16 + ".", true},
        {"not base64", "v1.***.***", "v1.***.***", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        warnings.clear();
        EXPECT_EQ(decodeStoredPassword(c.stored), c.expected);
        EXPECT_EQ(warnings.size(), c.warns ? 1u : 0u);
    }
}

} // namespace
