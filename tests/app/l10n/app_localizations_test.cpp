#include "app/l10n/app_localizations.h"

#include "app/l10n/intl/message_lookup.h"
#include "app/l10n/intl/message_registry.h"
#include "app/l10n/locale.h"
#include "tests/support/loaded_messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace l10n {
namespace {

Locale locale(std::string language, std::optional<std::string> country = std::nullopt,
              std::optional<std::string> script = std::nullopt)
{
    return Locale{std::move(language), std::move(script), std::move(country)};
}

const AppLocalizations& loaded(const Locale& l)
{
    // Instances stay alive for the whole test binary, so references to them never dangle.
    static std::vector<std::shared_ptr<const AppLocalizations>> instances;
    instances.push_back(test_support::loadMessages(l));
    return *instances.back();
}

TEST(AppLocalizations, LoadMatchesTheLocaleToACatalog)
{
    struct Case {
        const char* name;
        Locale locale;
        std::string currentLocale;
        std::string about;
        std::string exit;
    };
    const Case cases[] = {
        {"English with region", locale("en", "US"), "en_US", "About", "Exit"},
        {"Chinese of China", locale("zh", "CN"), "zh_CN", "关于", "退出"},
        {"Chinese with script", locale("zh", "CN", "Hans"), "zh_Hans_CN", "关于", "退出"},
        {"Chinese without country", locale("zh"), "zh", "About", "Exit"},
        {"Chinese of Taiwan", locale("zh", "TW"), "zh_TW", "About", "Exit"},
        {"Chinese script only", locale("zh", std::nullopt, "Hans"), "zh_Hans", "About", "Exit"},
        {"Spanish with empty country", locale("es", ""), "es", "Acerca de", "Salir"},
        {"Spanish of Mexico", locale("es", "MX"), "es_MX", "Acerca de", "Salir"},
        {"Japanese of Japan", locale("ja", "JP"), "ja_JP", "アプリについて", "終了"},
        {"Korean of Korea", locale("ko", "KR"), "ko_KR", "정보", "종료"},
        {"Russian of Russia", locale("ru", "RU"), "ru_RU", "О программе", "Выход"},
        {"German", locale("de", "DE"), "de_DE", "About", "Exit"},
        {"posix locale", locale("C"), "en_ISO", "About", "Exit"},
        {"French of Canada", locale("fr", "CA"), "fr_CA", "À propos", "Quitter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AppLocalizations& messages = loaded(c.locale);
        EXPECT_EQ(test_support::messageRegistry()->currentLocale(), c.currentLocale);
        EXPECT_EQ(messages.about(), c.about);
        EXPECT_EQ(messages.exit(), c.exit);
    }
}

TEST(AppLocalizations, EveryLoadMakesANewInstanceAndEveryInstanceFollowsTheLatestLoad)
{
    const AppLocalizations held(test_support::messageRegistry());
    const auto first = test_support::loadMessages(locale("es"));
    const auto second = test_support::loadMessages(locale("es"));
    EXPECT_NE(first, second);
    EXPECT_EQ(held.about(), second->about());
    // Instances carry no state: an older one, and one made before any load, answer for the
    // current locale too.
    test_support::loadMessages(locale("zh", "CN"));
    EXPECT_EQ(first->about(), "关于");
    EXPECT_EQ(held.about(), "关于");
}

TEST(AppLocalizations, KeysWithTheSameEnglishTextStaySeparate)
{
    const AppLocalizations& en = loaded(locale("en"));
    EXPECT_EQ(en.exit(), en.outboundExit());
    EXPECT_EQ(en.connectivity(), "Connectivity: ");
    EXPECT_EQ(en.entries(), " entries");
    EXPECT_EQ(en.connecting(), "Connecting\u2026");

    const AppLocalizations& es = loaded(locale("es"));
    EXPECT_EQ(es.exit(), "Salir");
    EXPECT_EQ(es.outboundExit(), "Salida");
    EXPECT_EQ(es.download(), "Descarga");
    EXPECT_EQ(es.goDownload(), "Descargar");
    EXPECT_EQ(es.interfaceNameModeCustom(), "Personalizada");

    const AppLocalizations& zh = loaded(locale("zh", "CN"));
    EXPECT_NE(zh.blockQuic(), zh.rulePresetBlockQuic());
    EXPECT_NE(zh.fontSize(), zh.size());
    EXPECT_NE(zh.key(), zh.secretKey());
    EXPECT_EQ(zh.connectivity(), "连通性：");
    EXPECT_EQ(zh.entries(), "个条目");
    EXPECT_EQ(zh.stop(), "暂停");
}

struct MessageCase {
    const char* name;
    Locale locale;
    std::string (*message)(const AppLocalizations&);
    std::string expected;
};

void expectMessages(std::initializer_list<MessageCase> cases)
{
    for (const MessageCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.message(loaded(c.locale)), c.expected);
    }
}

TEST(AppLocalizations, ParameterisedMessagesInEnglish)
{
    const Locale en = locale("en");
    expectMessages({
        {"one item", en, [](const AppLocalizations& m) { return m.itemsCount(1); }, "1 item"},
        {"no items", en, [](const AppLocalizations& m) { return m.itemsCount(0); }, "0 items"},
        {"no grouping", en, [](const AppLocalizations& m) { return m.itemsCount(12345); },
         "12345 items"},
        {"one held as fraction", en, [](const AppLocalizations& m) { return m.itemsCount(1.0); },
         "1 item"},
        {"long relative time", en, [](const AppLocalizations& m) { return m.minutesAgo(1); },
         "1 minute ago"},
        {"short has no one-form", en,
         [](const AppLocalizations& m) { return m.minutesAgoShort(1); }, "1m ago"},
        {"other-form only", en,
         [](const AppLocalizations& m) { return m.accessControlSelectedCount(1); }, "1 selected"},
        {"display text unused for one", en,
         [](const AppLocalizations& m) { return m.rulesCount(1, "x"); }, "1 rule"},
        {"display text for many", en,
         [](const AppLocalizations& m) { return m.rulesCount(2, "2"); }, "2 rules"},
        {"selector is the second argument", en,
         [](const AppLocalizations& m) { return m.profileExpiresIn("D", 1); },
         "Expires D, 1 day left"},
        {"zero days left", en, [](const AppLocalizations& m) { return m.profileExpiresIn("D", 0); },
         "Expires D, 0 days left"},
        {"argument used twice", en,
         [](const AppLocalizations& m) { return m.customIssueDialerLoop("A", "B"); },
         "A dials through B, which leads back to A, so the dial loops"},
        {"literal dash before host", en,
         [](const AppLocalizations& m) { return m.mitmExcludeHostTip("a.com"); },
         "Add -a.com to the top of the hostname list? The host is then never decrypted."},
        {"application name", en,
         [](const AppLocalizations& m) { return m.safeModeAppTitle("Ombrel"); },
         "Ombrel (Safe mode)"},
        {"no plural outside the table", en,
         [](const AppLocalizations& m) { return m.failedCount(1); }, "1 items failed. Tap to view"},
        {"values", en, [](const AppLocalizations& m) { return m.invalidOfCount(3, "10"); },
         "3 of 10 invalid"},
        {"three arguments", en,
         [](const AppLocalizations& m) { return m.numberRangeTip("Port", "1", "9"); },
         "Port must be between 1 and 9"},
        {"several lines", en,
         [](const AppLocalizations& m) { return m.locationPermissionGuide("Ombrel"); },
         "1. Open System Settings > Privacy & Security\n2. Choose Location Services\n"
         "3. Find and check Ombrel in the list\n\nWhen you are done, return to the app to "
         "continue. Thank you for your cooperation."},
    });
    EXPECT_NE(loaded(en).crashDetectedTip("").find("the profile  has been deselected"),
              std::string::npos);
}

TEST(AppLocalizations, ParameterisedMessagesInChinese)
{
    const Locale zh = locale("zh", "CN");
    expectMessages({
        {"arguments reordered", zh,
         [](const AppLocalizations& m) { return m.invalidOfCount(3, 10); }, "10 条中 3 条无效"},
        {"long relative time", zh, [](const AppLocalizations& m) { return m.minutesAgo(1); },
         "1 分钟前"},
        {"short relative time", zh, [](const AppLocalizations& m) { return m.minutesAgoShort(1); },
         "1 分钟前"},
        {"years short", zh, [](const AppLocalizations& m) { return m.yearsAgoShort(2); }, "2 年前"},
        {"one item", zh, [](const AppLocalizations& m) { return m.itemsCount(1); }, "1 项"},
        {"no items", zh, [](const AppLocalizations& m) { return m.itemsCount(0); }, "0 项"},
        {"display text for one", zh, [](const AppLocalizations& m) { return m.rulesCount(1, "1"); },
         "1 条规则"},
        {"display text for many", zh,
         [](const AppLocalizations& m) { return m.rulesCount(1500, "1.5K"); }, "1.5K 条规则"},
        {"full-width colon", zh, [](const AppLocalizations& m) { return m.failedItem("a", "b"); },
         "a：b"},
        {"expiry", zh, [](const AppLocalizations& m) { return m.profileExpiresIn("D", 1); },
         "D 到期，剩余 1 天"},
        {"application name", zh,
         [](const AppLocalizations& m) { return m.safeModeAppTitle("Ombrel"); },
         "Ombrel（安全模式）"},
    });
}

TEST(AppLocalizations, ParameterisedMessagesInSpanish)
{
    const Locale es = locale("es");
    expectMessages({
        {"one-form inserts the count", es,
         [](const AppLocalizations& m) { return m.accessControlSelectedCount(1); },
         "1 seleccionada"},
        {"zero selected", es,
         [](const AppLocalizations& m) { return m.accessControlSelectedCount(0); },
         "0 seleccionadas"},
        {"three selected", es,
         [](const AppLocalizations& m) { return m.accessControlSelectedCount(3); },
         "3 seleccionadas"},
        {"one item", es, [](const AppLocalizations& m) { return m.itemsCount(1); }, "1 elemento"},
        {"two items", es, [](const AppLocalizations& m) { return m.itemsCount(2); }, "2 elementos"},
        {"category many falls back to other", es,
         [](const AppLocalizations& m) { return m.itemsCount(1000000); }, "1000000 elementos"},
        {"long relative time", es, [](const AppLocalizations& m) { return m.minutesAgo(1); },
         "hace 1 minuto"},
        {"short relative time", es, [](const AppLocalizations& m) { return m.minutesAgoShort(1); },
         "hace 1 min"},
        {"years short", es, [](const AppLocalizations& m) { return m.yearsAgoShort(3); },
         "hace 3 a"},
        {"display text unused for one", es,
         [](const AppLocalizations& m) { return m.rulesCount(1, "x"); }, "1 regla"},
        {"display text for many", es,
         [](const AppLocalizations& m) { return m.rulesCount(2, "2"); }, "2 reglas"},
        {"expiry for one day", es,
         [](const AppLocalizations& m) { return m.profileExpiresIn("D", 1); },
         "Vence el D, queda 1 día"},
        {"expiry for five days", es,
         [](const AppLocalizations& m) { return m.profileExpiresIn("D", 5); },
         "Vence el D, quedan 5 días"},
        {"dropped sub-rule", es,
         [](const AppLocalizations& m) { return m.customImportDroppedSubRules(1, "1"); },
         "Se descartó 1 regla SUB-RULE, porque los perfiles personalizados no admiten subreglas"},
        {"values keep their order", es,
         [](const AppLocalizations& m) { return m.invalidOfCount(3, 10); }, "3 de 10 no válidos"},
        {"application name", es,
         [](const AppLocalizations& m) { return m.safeModeAppTitle("Ombrel"); },
         "Ombrel (Modo seguro)"},
    });
}

// French has no catalog yet, so English answers under French plural rules, whose "one"
// covers 0: the one-form shows the count rather than a spelled-out 1.
TEST(AppLocalizations, OneFormShowsTheCountWhereOneCoversZero)
{
    // Portuguese has no catalog, so English answers under rules that file 0 under one.
    const Locale pt = locale("pt");
    expectMessages({
        {"zero under one", pt, [](const AppLocalizations& m) { return m.itemsCount(0); }, "0 item"},
        {"one", pt, [](const AppLocalizations& m) { return m.itemsCount(1); }, "1 item"},
        {"count, not display text", pt,
         [](const AppLocalizations& m) { return m.rulesCount(0, "none"); }, "0 rule"},
        {"many", pt, [](const AppLocalizations& m) { return m.itemsCount(2); }, "2 items"},
    });
}

TEST(AppLocalizations, KeyMissingFromTheCatalogFallsBackToEnglish)
{
    static constexpr CatalogEntry kEntries[] = {
        {"about", "Xabout"},
        {"itemsCount", "{0} xitems", "{0} xitem"},
    };
    static constexpr MessageLookup kCatalog("xx", kEntries);
    MessageRegistry& registry = *test_support::messageRegistry();
    const AppLocalizations& messages = loaded(locale("en"));
    registry.addLocale("xx", [](std::string_view) { return &kCatalog; });
    registry.setCurrentLocale("xx_YY");

    EXPECT_EQ(messages.about(), "Xabout");
    EXPECT_EQ(messages.itemsCount(1), "1 xitem");
    EXPECT_EQ(messages.itemsCount(2), "2 xitems");
    EXPECT_EQ(messages.account(), "Account");
    EXPECT_EQ(messages.groupCount(1), "1 group");
    EXPECT_EQ(messages.groupCount(3), "3 groups");
    loaded(locale("en"));
}

} // namespace
} // namespace l10n
