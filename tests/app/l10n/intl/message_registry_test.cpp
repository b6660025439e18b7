#include "app/l10n/intl/message_registry.h"

#include "app/l10n/intl/message_lookup.h"
#include "app/l10n/intl/messages_all.h"

#include <gtest/gtest.h>

namespace l10n {
namespace {

TEST(MessageRegistry, LocaleWithoutCatalogNameChangesNothing)
{
    MessageRegistry registry;
    EXPECT_FALSE(initializeMessages(registry, "de_DE"));
    EXPECT_FALSE(registry.isInstalled());
    EXPECT_EQ(registry.catalogFor("de_DE"), nullptr);
}

TEST(MessageRegistry, RegistersTheMatchedCatalogUnderItsOwnName)
{
    struct Case {
        const char* name;
        const char* locale;
        const char* registeredAs;
        const char* catalog;
    };
    const Case cases[] = {
        {"region dropped", "en_US", "en", "en"},
        {"language and region", "zh_CN", "zh_CN", "zh_CN"},
        {"script dropped", "zh_Hans_CN", "zh_CN", "zh_CN"},
        {"language alone", "es", "es", "es"},
        {"posix locale", "en_ISO", "en", "en"},
        {"French of France", "fr_FR", "fr", "fr"},
        {"Japanese of Japan", "ja_JP", "ja", "ja"},
        {"Korean of Korea", "ko_KR", "ko", "ko"},
        {"Russian of Russia", "ru_RU", "ru", "ru"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MessageRegistry registry;
        EXPECT_TRUE(initializeMessages(registry, c.locale));
        EXPECT_TRUE(registry.isInstalled());
        EXPECT_TRUE(registry.hasLocale(c.registeredAs));
        const MessageLookup* catalog = registry.catalogFor(c.locale);
        ASSERT_NE(catalog, nullptr);
        EXPECT_EQ(catalog->localeName(), c.catalog);
    }
}

TEST(MessageRegistry, CatalogRegisteredLaterServesANameAskedForBefore)
{
    MessageRegistry registry;
    ASSERT_TRUE(initializeMessages(registry, "en"));
    EXPECT_EQ(registry.catalogFor("es_MX"), nullptr);

    ASSERT_TRUE(initializeMessages(registry, "es_MX"));
    const MessageLookup* catalog = registry.catalogFor("es_MX");
    ASSERT_NE(catalog, nullptr);
    EXPECT_EQ(catalog->localeName(), "es");
}

TEST(MessageRegistry, FindsOnlyTheCatalogsThatExist)
{
    EXPECT_EQ(catalogLocaleNames().size(), 7u);
    EXPECT_EQ(findExactCatalog("zh_CN")->localeName(), "zh_CN");
    EXPECT_EQ(findExactCatalog("zh"), nullptr);
    EXPECT_EQ(findExactCatalog("ko")->localeName(), "ko");
    EXPECT_EQ(findGeneratedMessagesFor("zh_Hans_CN")->localeName(), "zh_CN");
    EXPECT_EQ(findGeneratedMessagesFor("pt_BR"), nullptr);
}

} // namespace
} // namespace l10n
