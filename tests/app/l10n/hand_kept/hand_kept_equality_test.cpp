/*
 * Compares the generated key table, catalogs and accessors with the hand-kept ones, from the raw
 * data up to the finished texts. The first two tests walk both tables by index, so order counts as
 * well as content. The last one loads a locale and then collects the texts of both accessor
 * classes under it.
 */
#include "app/l10n/app_localizations.h"
#include "app/l10n/intl/catalog_index.h"
#include "app/l10n/intl/message_key_table.h"
#include "app/l10n/intl/message_lookup.h"
#include "app/l10n/intl/messages_all.h"
#include "app/l10n/locale.h"
#include "tests/app/l10n/hand_kept/every_text.h"
#include "tests/app/l10n/hand_kept/hand_kept.h"
#include "tests/app/l10n/hand_kept/hand_kept_localizations.h"

#include <gtest/gtest.h>

namespace l10n {
namespace {

TEST(HandKeptEquality, KeyTableIsTheSame)
{
    const auto generated = messageKeyTable();
    const auto handKept = handKeptKeyTable();
    // The loop indexes both tables by one counter, so a difference in size has to stop the test
    // here.
    ASSERT_EQ(generated.size(), handKept.size());
    for (std::size_t i = 0; i < generated.size(); ++i) {
        SCOPED_TRACE(std::string(handKept[i].name));
        EXPECT_EQ(generated[i].name, handKept[i].name);
        EXPECT_EQ(generated[i].argumentCount, handKept[i].argumentCount);
        EXPECT_EQ(generated[i].selector, handKept[i].selector);
        // The row number is used as the key, which holds as long as the enumerators are numbered
        // in table order.
        const auto key = static_cast<MessageKey>(i);
        EXPECT_EQ(messageKeyInfo(key).name, handKeptKeyInfo(key).name);
    }
}

TEST(HandKeptEquality, EveryEntryOfEveryCatalogIsTheSame)
{
    struct Case {
        const char* locale;
        const MessageLookup& handKept;
    };
    const Case cases[] = {{"en", handKeptEn()}, {"es", handKeptEs()}, {"zh_CN", handKeptZhCn()}};
    // Three cases are compared below, so a fourth generated catalog would fail here and not slip
    // by unchecked.
    ASSERT_EQ(generatedCatalogs().size(), 3u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        const MessageLookup* generated = findExactCatalog(c.locale);
        // The pointer is dereferenced next, so a missing catalog must end the test.
        ASSERT_NE(generated, nullptr);
        EXPECT_EQ(generated->localeName(), c.handKept.localeName());
        ASSERT_EQ(generated->entries().size(), c.handKept.entries().size());
        for (std::size_t i = 0; i < generated->entries().size(); ++i) {
            const CatalogEntry& a = generated->entries()[i];
            const CatalogEntry& b = c.handKept.entries()[i];
            SCOPED_TRACE(std::string(b.key));
            EXPECT_EQ(a.key, b.key);
            EXPECT_EQ(a.text, b.text);
            EXPECT_EQ(a.one, b.one);
            // The hand-kept side is compared in text and one; the other plural forms must be empty
            // in the generated entries.
            EXPECT_EQ(a.zero, "");
            EXPECT_EQ(a.two, "");
            EXPECT_EQ(a.few, "");
            EXPECT_EQ(a.many, "");
        }
    }
    // Addresses are compared: both ways of reaching English must give the same object.
    EXPECT_EQ(&messagesEn(), findExactCatalog("en"));
}

TEST(HandKeptEquality, EveryAccessorAnswersTheSameInEveryLocale)
{
    // Whole numbers, fractions, zero and a negative are mixed because plural rules can treat 1,
    // 1.0 and 1.5 differently.
    const PluralCount counts[] = {0, 1, 2, 3, 5, 11, 21, 101, 1000000, 1.0, 0.0, 1.5, 2.5, -1};
    // There is no catalog for fr or ru among the three above, so these two cover the fallback.
    const Locale locales[] = {{"en", std::nullopt, std::nullopt},
                              {"es", std::nullopt, std::nullopt},
                              {"zh", std::nullopt, "CN"},
                              {"fr", std::nullopt, "FR"},
                              {"ru", std::nullopt, std::nullopt}};
    std::size_t compared = 0;
    for (const Locale& locale : locales) {
        SCOPED_TRACE(locale.toString());
        // Loading has to come before both calls: HandKeptLocalizations is given no locale and can
        // answer just from what loading has made current.
        const auto generated = AppLocalizations::load(locale);
        const std::vector<std::string> a = everyText(*generated, counts);
        const std::vector<std::string> b = everyText(HandKeptLocalizations{}, counts);
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t i = 0; i < a.size(); ++i)
            EXPECT_EQ(a[i], b[i]) << "text " << i;
        compared += a.size();
    }
    // More than 5390 texts must have been compared, so two empty lists, though equal, cannot pass.
    EXPECT_GT(compared, 5u * 1078u);
}

} // namespace
} // namespace l10n
