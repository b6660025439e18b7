/*
 * Checks how the panel configuration is put together: plain defaults when nothing is provided, the
 * shipped record, and values from system settings laid over that record. Key and address texts are
 * parsed on the way, and text that can't be used leaves the key absent or the built-in addresses
 * in place. Settings are read from INI files in temporary folders, so the machine's own settings
 * play no part.
 */
#include "app/xboard/config/xboard_config.h"

#include "app/xboard/config/panel_config_provider.h"

#include "reactive/container.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace xbpanel {
namespace {

// Gives valid padded base64 for any byte count, so the key tests can vary the decoded length
// alone; 32 bytes give 44 characters.
std::string base64Of(int byteCount)
{
    return QByteArray(byteCount, '\x5a').toBase64().toStdString();
}

TEST(XboardConfig, TheDefaultRecordHoldsWhereTheRootGivesNone)
{
    const XboardConfig unset = reactive::Container().read(panelConfigProvider);
    EXPECT_FALSE(unset.enabled);
    EXPECT_EQ(unset.brandName, "MyClient");
    EXPECT_TRUE(unset.sdkLogging);
    EXPECT_TRUE(unset.bootstrapUrls.empty());
    EXPECT_FALSE(unset.bootstrapAesKey);
    EXPECT_EQ(unset, XboardConfig{});

    const XboardConfig shipped = XboardConfig::shipped(base64Of(32));
    // The override belongs to this container alone; the one read above keeps answering with the
    // default record.
    reactive::Container given({panelConfigProvider.overrideWithValue(shipped)});
    EXPECT_EQ(given.read(panelConfigProvider), shipped);
}

TEST(XboardConfig, TheShippedRecordIsThePanelEdition)
{
    const XboardConfig config = XboardConfig::shipped();
    EXPECT_TRUE(config.enabled);
    EXPECT_EQ(config.brandName, "Ombrel加速");
    EXPECT_EQ(config.userAgent, "Ombrel/0.1.0 pelaxon");
    EXPECT_FALSE(config.sdkLogging);
    EXPECT_FALSE(config.secondarySwitch);
    EXPECT_EQ(config.furtherText, "");
    EXPECT_EQ(config.brandColor, 0xFFD92E1Au);
    EXPECT_EQ(XboardConfig{}.brandColor, 0xFFD92E1Au);
    EXPECT_EQ(config.apiBaseUrl, config.subscriptionBaseUrl);
    // rfind with position 0 can match only at the start, so a result of 0 means that the text
    // begins with https.
    EXPECT_EQ(config.apiBaseUrl.rfind("https://", 0), 0u);
    EXPECT_FALSE(config.subscriptionAesKey);
    for (const std::string& url : config.bootstrapUrls)
        EXPECT_EQ(url.rfind("https://", 0), 0u) << url;
}

TEST(XboardConfig, UrlListTextKeepsTrimmedNonEmptyPiecesInOrder)
{
    // The pieces are " a ", " ", "b" and an empty one; trimming comes before the empty check, so a
    // and b remain.
    EXPECT_EQ(splitUrlList(" a , ,b,"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(splitUrlList(",,https://x/config.json ,, https://y/config.json,"),
              (std::vector<std::string>{"https://x/config.json", "https://y/config.json"}));
    EXPECT_TRUE(splitUrlList("").empty());
}

TEST(XboardConfig, OnlyA32ByteBase64KeyTextGivesAKey)
{
    struct Case {
        const char* name;
        std::string text;
        bool hasKey;
    };
    // The decoded length decides, not the length of the text. One byte too few or too many gives
    // no key, and text that isn't base64 gives none either, without an exception.
    const Case cases[] = {
        {"32 bytes", base64Of(32), true},
        {"31 bytes", base64Of(31), false},
        {"33 bytes", base64Of(33), false},
        {"not base64", "this is *not* base64 at all, not even close!!", false},
        {"empty", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(XboardConfig::shipped(c.text).bootstrapAesKey.has_value(), c.hasKey);
    }
    const auto key = aesKeyFromBase64(base64Of(32));
    ASSERT_TRUE(key);
    EXPECT_EQ((*key)[0], 0x5a);
    EXPECT_EQ((*key)[31], 0x5a);
}

TEST(XboardConfig, TheSystemSettingReplacesTheBuiltInKeyText)
{
    QTemporaryDir folder;
    QSettings settings(folder.filePath("system.ini"), QSettings::IniFormat);
    EXPECT_EQ(XboardConfig::shippedWithSystemSettings(settings), XboardConfig::shipped());

    settings.setValue(kBootstrapKeySetting, QString::fromStdString(base64Of(32)));
    EXPECT_EQ(XboardConfig::shippedWithSystemSettings(settings).bootstrapAesKey,
              aesKeyFromBase64(base64Of(32)));

    // A setting that is present but doesn't decode yields a record without a key.
    settings.setValue(kBootstrapKeySetting, QStringLiteral("not a key"));
    EXPECT_FALSE(XboardConfig::shippedWithSystemSettings(settings).bootstrapAesKey);
}

TEST(XboardConfig, TheSystemSettingsReplaceTheOriginAndBootstrapUrlsOnlyWithWebAddresses)
{
    const XboardConfig built = XboardConfig::shipped();
    const std::string tooLong = "http://127.0.0.1/" + std::string(5000, 'a');
    struct Case {
        const char* name;
        const char* origin;
        std::string urls;
        std::string expectedOrigin;
        std::vector<std::string> expectedUrls;
    };
    // Origin and list are judged separately, so a bad list leaves a good origin in force. Within
    // the list it is all or nothing: one bad entry brings back the whole built-in list. The long
    // address has 17 + 5000 = 5017 characters and is refused for its length.
    const Case cases[] = {
        {"both given",
         "http://127.0.0.1:8787",
         "http://127.0.0.1:8787/config.json , https://b/c",
         "http://127.0.0.1:8787",
         {"http://127.0.0.1:8787/config.json", "https://b/c"}},
        {"no scheme", "127.0.0.1:8787", "ftp://127.0.0.1/config.json", built.apiBaseUrl,
         built.bootstrapUrls},
        {"no host", "http://", " , ", built.apiBaseUrl, built.bootstrapUrls},
        {"one bad address spoils the list", "https://panel.example",
         "https://a/config.json,not an address", "https://panel.example", built.bootstrapUrls},
        {"too long", "", tooLong, built.apiBaseUrl, built.bootstrapUrls},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // A new folder and INI file for each row keep one row's values from reaching the next.
        QTemporaryDir folder;
        QSettings settings(folder.filePath("system.ini"), QSettings::IniFormat);
        settings.setValue(kPanelOriginSetting, QString::fromUtf8(row.origin));
        settings.setValue(kBootstrapUrlsSetting, QString::fromStdString(row.urls));
        const XboardConfig config = XboardConfig::shippedWithSystemSettings(settings);
        EXPECT_EQ(config.apiBaseUrl, row.expectedOrigin);
        // One origin setting feeds both base addresses, so they can't drift apart.
        EXPECT_EQ(config.subscriptionBaseUrl, row.expectedOrigin);
        EXPECT_EQ(config.bootstrapUrls, row.expectedUrls);
        EXPECT_EQ(config.bootstrapAesKey, built.bootstrapAesKey);
    }
}

TEST(XboardConfig, BlankServiceIdentifiersCountAsNotConfigured)
{
    XboardConfig config;
    // Spaces or a tab alone count as blank, so a plain empty() check would not be enough.
    config.crashReportDsn = "  ";
    config.supportChatWebsiteId = "\t";
    EXPECT_FALSE(config.hasCrashReportDsn());
    EXPECT_FALSE(config.hasSupportChat());
    config.crashReportDsn = "https://0123456789abcdef0123456789abcdef@reports.example/42";
    EXPECT_TRUE(config.hasCrashReportDsn());
}

} // namespace
} // namespace xbpanel
