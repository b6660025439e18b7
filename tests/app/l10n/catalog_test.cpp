/*
 * Checks the built-in message catalogs against the shared key table and against wording fixed
 * here. The helpers turn a catalog into ordered maps, sets or key lists, and the tests compare
 * those with literal expectations, so a changed text shows up as a difference in a list. The first
 * tests cover structure: key order, equal key sets and argument use. Later ones look for
 * untranslated entries and hold Chinese and Spanish to their own conventions. Results are views
 * into the catalogs and the key table, so no text is copied on the way.
 */
#include "app/l10n/intl/catalog_index.h"
#include "app/l10n/intl/message_key_table.h"
#include "app/l10n/intl/message_lookup.h"
#include "app/l10n/intl/messages_all.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace l10n {
namespace {

// The result of the lookup is dereferenced directly, so the es catalog has to be among the
// built-in ones. The lookup gives a pointer, which is null for a locale without a catalog.
const MessageLookup& messagesEs()
{
    return *findExactCatalog("es");
}

const MessageLookup& messagesZhCn()
{
    return *findExactCatalog("zh_CN");
}

std::span<const MessageLookup* const> allCatalogs()
{
    return generatedCatalogs();
}

// Counts each byte that is not a UTF-8 continuation byte (10xxxxxx), so a character counts once
// however many bytes it takes: "é" is C3 A9, and only C3 is counted.
std::size_t codePoints(std::string_view text)
{
    return static_cast<std::size_t>(std::ranges::count_if(
        text, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Finds single-digit arguments only: "{1} of {0}" gives {0, 1}, a repeated argument counts once,
// and "{10}" is not matched because its closing brace is not two places after the opening one.
std::set<int> placeholders(std::string_view pattern)
{
    std::set<int> found;
    // Adding 2 to i, instead of subtracting 2 from the size, keeps the unsigned comparison right
    // for patterns shorter than three characters.
    for (std::size_t i = 0; i + 2 < pattern.size(); ++i) {
        if (pattern[i] == '{' && pattern[i + 2] == '}' && pattern[i + 1] >= '0' &&
            pattern[i + 1] <= '9')
            found.insert(pattern[i + 1] - '0');
    }
    return found;
}

// A missing key gives a visible marker instead of a null dereference, so a comparison fails with
// "<missing>" in its output.
std::string_view text(const MessageLookup& catalog, std::string_view key)
{
    const CatalogEntry* entry = catalog.find(key);
    return entry ? entry->text : std::string_view("<missing>");
}

// Plain texts only, by key.
std::map<std::string_view, std::string_view> plainTexts(const MessageLookup& catalog)
{
    // The keys come from the key table and not from the catalog, so every catalog yields the same
    // key set here, and a key it lacks appears with the marker text.
    std::map<std::string_view, std::string_view> texts;
    for (const MessageKeyInfo& info : messageKeyTable()) {
        if (info.argumentCount == 0)
            texts.emplace(info.name, text(catalog, info.name));
    }
    return texts;
}

// Texts that more than one key shares, each with its keys in key order.
std::map<std::string_view, std::vector<std::string_view>> sharedTexts(const MessageLookup& catalog)
{
    // plainTexts iterates in key order, so each vector fills in that order and needs no sorting
    // before it is compared with a literal list.
    std::map<std::string_view, std::vector<std::string_view>> byText;
    for (const auto& [key, value] : plainTexts(catalog))
        byText[value].push_back(key);
    // Groups can be dropped only after all keys are in, as a text with one key so far may still
    // gain a second.
    std::erase_if(byText, [](const auto& item) { return item.second.size() < 2; });
    return byText;
}

// The size of this set complements sharedTexts: it equals the number of plain keys less the
// surplus keys of each shared group.
std::set<std::string_view> distinctTexts(const MessageLookup& catalog)
{
    std::set<std::string_view> texts;
    for (const auto& [key, value] : plainTexts(catalog))
        texts.insert(value);
    return texts;
}

// Kept in key order, because it is compared as a vector with the output of keysWithLineBreaks. The
// Chinese and the Spanish test share it, so both languages must break lines under the same keys.
const std::vector<std::string_view> kParagraphKeys{
    "disclaimerLicenseContent",    "disclaimerPrivacyContent", "disclaimerResponsibilityContent",
    "disclaimerThirdPartyContent", "disclaimerUsageContent",   "disclaimerWarrantyContent"};

std::vector<std::string_view> keysWithLineBreaks(const MessageLookup& catalog)
{
    std::vector<std::string_view> keys;
    for (const auto& [key, value] : plainTexts(catalog)) {
        if (value.find('\n') != std::string_view::npos)
            keys.push_back(key);
    }
    return keys;
}

// Keys whose text, for a parameterised key its template, is the English one.
std::vector<std::string_view> keysWithEnglishText(const MessageLookup& catalog)
{
    // Follows the order of the key table, which fixes the order of the expected lists. Only the
    // main text is compared, so a plural form that differs from English does not take a key off
    // the list.
    std::vector<std::string_view> keys;
    for (const MessageKeyInfo& info : messageKeyTable()) {
        if (text(catalog, info.name) == text(messagesEn(), info.name))
            keys.push_back(info.name);
    }
    return keys;
}

// The code points of UTF-8 text; the catalogs are checked valid UTF-8 by the generator.
std::u32string codePointsOf(std::string_view text)
{
    std::u32string result;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte alone gives the length of the sequence. This relies on starting at a
        // character boundary, as a continuation byte such as 0xA9 would pass for the lead of a
        // two-byte sequence.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The mask keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three,
        // 0x07 for four. For "é" (C3 A9), C3 gives 3, and the next step makes (3 << 6) | 0x29 =
        // 0xE9.
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        // The second condition stops a sequence cut off at the end of the text from reading past
        // it.
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
            point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        result.push_back(point);
        i += length;
    }
    return result;
}

// Covers the basic Cyrillic block only, not its supplements.
bool isCyrillic(char32_t c)
{
    return c >= 0x0400 && c <= 0x04FF;
}

// Covers the precomposed syllables, then the conjoining letters (jamo), then the compatibility
// letters.
bool isHangul(char32_t c)
{
    return (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0x1100 && c <= 0x11FF) ||
           (c >= 0x3130 && c <= 0x318F);
}

// Kana and Han share one predicate, as Japanese text may consist of either. The Chinese row uses
// it too, so kana would count as script there as well.
bool isKanaOrHan(char32_t c)
{
    return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0x4E00 && c <= 0x9FFF);
}

// Keys none of whose forms holds a character of the language's own script.
std::vector<std::string_view> keysWithoutScript(const MessageLookup& catalog,
                                                bool (*inScript)(char32_t))
{
    std::vector<std::string_view> keys;
    for (const CatalogEntry& entry : catalog.entries()) {
        // An unused form is an empty view and holds no character, so it can't satisfy the check.
        // One form with a single matching character is enough to keep the key off the list.
        const bool any = std::ranges::any_of(
            std::array{entry.text, entry.one, entry.few, entry.many}, [&](std::string_view form) {
                return std::ranges::any_of(codePointsOf(form), inScript);
            });
        if (!any)
            keys.push_back(entry.key);
    }
    return keys;
}

TEST(MessageCatalogs, KeyTableIsInCodeUnitOrder)
{
    const auto table = messageKeyTable();
    ASSERT_EQ(table.size(), 1108u);
    // With <= as the comparison, two equal neighbours also count as out of order, so this demands
    // strictly rising names and rejects a duplicate key as well as a misplaced one.
    EXPECT_TRUE(std::ranges::is_sorted(
        table, [](const auto& a, const auto& b) { return a.name <= b.name; }));
    // These three lookups tie the enumerators to the rows of the table: if the two orders drifted
    // apart, an enumerator would return the name of another key.
    EXPECT_EQ(messageKeyInfo(MessageKey::About).name, "about");
    EXPECT_EQ(messageKeyInfo(MessageKey::ZhCN).name, "zhCN");
    EXPECT_EQ(messageKeyInfo(MessageKey::IpFlagVpn).name, "ipFlagVpn");

    std::vector<std::string_view> parameterised;
    for (const MessageKeyInfo& info : table) {
        if (info.argumentCount > 0)
            parameterised.push_back(info.name);
    }
    // With 1108 keys in total, 119 parameterised ones leave 989 plain ones, the number from which
    // the distinct text counts of the Chinese and Spanish tests follow.
    ASSERT_EQ(parameterised.size(), 119u);
    EXPECT_EQ(parameterised.front(), "accessControlSelectedCount");
    // A name from the middle of the list catches a shift that the size and the two ends would not
    // show, such as one key gaining an argument while another loses it.
    EXPECT_EQ(parameterised[52], "invalidOfCount");
    EXPECT_EQ(parameterised.back(), "yearsAgoShort");
    // A selector of 0 or more is the index of the argument that picks the plural form. A negative
    // one marks a key without plural forms.
    EXPECT_EQ(std::ranges::count_if(table, [](const auto& info) { return info.selector >= 0; }),
              22);
}

TEST(MessageCatalogs, EveryCatalogHoldsExactlyTheKeysInOrder)
{
    const auto table = messageKeyTable();
    for (const MessageLookup* catalog : allCatalogs()) {
        SCOPED_TRACE(std::string(catalog->localeName()));
        // The sizes must agree before the loop, since it indexes the entries by positions of the
        // table.
        ASSERT_EQ(catalog->entries().size(), table.size());
        // Stops at the first mismatch: one missing key shifts all later ones, and reporting each
        // of them would bury the cause.
        for (std::size_t i = 0; i < table.size(); ++i)
            ASSERT_EQ(catalog->entries()[i].key, table[i].name) << "at position " << i;
    }
}

TEST(MessageCatalogs, EntriesTakeTheArgumentsOfTheirKey)
{
    for (const MessageLookup* catalog : allCatalogs()) {
        for (const MessageKeyInfo& info : messageKeyTable()) {
            SCOPED_TRACE(std::string(catalog->localeName()) + " " + std::string(info.name));
            // Dereferenced without a check, so this test builds on every catalog holding every
            // key, which the test before it establishes.
            const CatalogEntry& entry = *catalog->find(info.name);
            EXPECT_FALSE(entry.text.empty());
            if (info.argumentCount == 0) {
                EXPECT_TRUE(entry.one.empty());
                // A plain key has no arguments to fill in, so something like "{0}" in its text
                // would reach the user literally.
                EXPECT_TRUE(placeholders(entry.text).empty());
                continue;
            }
            // Collects the arguments over all forms of the entry, because a single form may leave
            // one out as long as another shows it.
            std::set<int> used = placeholders(entry.text);
            for (const std::string_view form : {entry.zero, entry.two, entry.few, entry.many}) {
                if (!form.empty()) {
                    // A plural form makes sense only if some argument can select it.
                    ASSERT_GE(info.selector, 0);
                    used.merge(placeholders(form));
                }
            }
            if (!entry.one.empty()) {
                ASSERT_GE(info.selector, 0);
                // A one-form shows the number through an argument, as the count or as the
                // arguments of the other form, so that no language shows "1" for 0.
                const std::set<int> shown = placeholders(entry.one);
                // Say the selector is 0 and the other form is "{1} days left". Then "{0} day left"
                // passes through the selector and "{1} day left" through the inclusion, while "1
                // day left" fails both.
                EXPECT_TRUE(shown.contains(info.selector) ||
                            std::ranges::includes(shown, placeholders(entry.text)));
                used.merge(placeholders(entry.one));
            }
            for (int index = 0; index < info.argumentCount; ++index) {
                // The selector may go unshown, as its work is to pick the form. Any other argument
                // that no form uses would be passed in and lost.
                if (index != info.selector) {
                    EXPECT_TRUE(used.contains(index)) << "argument " << index << " unused";
                }
            }
            // The set is ordered, so its last element is the highest index used. With two
            // arguments, a text that mentions {2} fails here.
            EXPECT_LT(*used.rbegin(), info.argumentCount);
        }
    }
}

TEST(MessageCatalogs, NoServiceStatementIsExactInEveryLanguage)
{
    // The statement is pinned word for word in three languages, so any edit to it, even of
    // punctuation, has to be made here too. Adjacent literals join into one string, which is why
    // the blanks at the line ends count.
    EXPECT_EQ(text(messagesEn(), "disclaimerNoServiceStatement"),
              "The Software itself does not provide any proxy server, node, subscription, or "
              "network access service, and has no partnership, agency, or guarantee relationship "
              "with any provider of such services.");
    EXPECT_EQ(text(messagesZhCn(), "disclaimerNoServiceStatement"),
              "本软件自身不提供任何代理服务器、节点、订阅、机场或网络接入服务，也不与任何此类服务的"
              "提供者存在合作、代理或担保关系。");
    EXPECT_EQ(text(messagesEs(), "disclaimerNoServiceStatement"),
              "El Software en sí no proporciona ningún servidor proxy, nodo, suscripción ni "
              "servicio de acceso a la red, y no mantiene ninguna relación de asociación, "
              "representación ni garantía con ningún proveedor de dichos servicios.");
}

TEST(MessageCatalogs, TextsKeepTheirExactCharacters)
{
    // Holds the catalog by pointer, so one table can mix languages. The locale and key go into the
    // trace, as the loop reports every failure from the same line.
    struct Case {
        const MessageLookup* catalog;
        std::string_view key;
        std::string_view expected;
    };
    // These rows guard characters that are easily lost in editing: the single ellipsis character,
    // the curly apostrophe, and the blanks at the end of "Connectivity: " and the start of "
    // entries". Chinese uses a full-width colon with no blank after it.
    const Case cases[] = {
        {&messagesEn(), "connecting", "Connecting\u2026"},
        {&messagesEn(), "connectivity", "Connectivity: "},
        {&messagesEn(), "entries", " entries"},
        {&messagesEn(), "mitmModuleRulesDesc",
         "Routing rules go in front of the profile\u2019s own."},
        {&messagesEn(), "settingEntries", "settings"},
        {&messagesEn(), "checkUpdateError", "The app is already up to date"},
        {&messagesZhCn(), "cacheCorrupt", "缓存已损坏，是否清空？"},
        {&messagesZhCn(), "iconSetsEmptyTip", "暂无图标集，可在「自定义配置资源 → 图标集」中添加"},
        {&messagesZhCn(), "sendFromPhonePageTitle", "把链接发送到 Pelaxon"},
        {&messagesZhCn(), "connectivity", "连通性："},
        {&messagesZhCn(), "entries", "个条目"},
        {&messagesEs(), "about", "Acerca de"},
        {&messagesEs(), "cacheCorrupt", "La caché está dañada. ¿Borrarla?"},
        {&messagesEs(), "connectivity", "Conectividad: "},
        {&messagesEs(), "entries", " entradas"},
        {&messagesEs(), "invalidPortRangeContent",
         "Introduce un puerto o un rango como 443 u 8000-9000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.catalog->localeName()) + " " + std::string(c.key));
        EXPECT_EQ(text(*c.catalog, c.key), c.expected);
    }
}

TEST(MessageCatalogs, KeepOnlyTheListedTextsAsInEnglish)
{
    // Any other text equal to the English one is an entry left untranslated.
    using Keys = std::vector<std::string_view>;
    // Each list must be in key table order, since vectors are compared element by element. That
    // order is by code unit, with capitals before small letters: "portValue" comes before "ports".
    // A translation that stops matching English must leave its list, just as a new match must join
    // it.
    const std::map<std::string_view, Keys> expected{
        {"es",
         {"actionTun",
          "app",
          "color",
          "error",
          "failedItem",
          "general",
          "geoResources",
          "global",
          "hex",
          "host",
          "http2",
          "internet",
          "ipAsn",
          "ipFlagProxy",
          "ipFlagTor",
          "ipFlagVpn",
          "ipQualityNormal",
          "liquidGlass",
          "local",
          "logcat",
          "matchTarget",
          "mitm",
          "no",
          "proxies",
          "proxiesCount",
          "restoreStrategyCompatible",
          "root",
          "script",
          "sniffer",
          "total",
          "tun",
          "ultra",
          "url",
          "userAgent"}},
        {"fr",
         {"action",
          "actionTun",
          "app",
          "arguments",
          "auto",
          "cache",
          "compact",
          "destination",
          "direct",
          "geoResources",
          "global",
          "hex",
          "http2",
          "internet",
          "ipAsn",
          "ipFlagProxy",
          "ipFlagTor",
          "ipFlagVpn",
          "ipQualitySources",
          "ipType",
          "liquidGlass",
          "local",
          "logcat",
          "matchTarget",
          "minutes",
          "mitm",
          "mitmModule",
          "mitmModules",
          "mode",
          "monochromeScheme",
          "obfs",
          "options",
          "plugin",
          "port",
          "portValue",
          "ports",
          "regex",
          "restoreStrategyCompatible",
          "root",
          "saturation",
          "script",
          "sniffer",
          "source",
          "standard",
          "style",
          "total",
          "trafficTotal",
          "transport",
          "tun",
          "ultra",
          "url",
          "userAgent"}},
        {"ja",
         {"actionTun", "fakeipTtl", "geoResources", "http2", "ipAsn", "ipFlagTor", "ipFlagVpn",
          "matchTarget", "mitm", "root", "tun", "url", "userAgent"}},
        {"ko",
         {"actionTun", "failedItem", "fakeipTtl", "geoResources", "http2", "ipAsn", "ipFlagTor",
          "ipFlagVpn", "liquidGlass", "logcat", "matchTarget", "mitm", "root", "tun", "url",
          "userAgent"}},
        {"ru",
         {"actionTun", "failedItem", "geoResources", "hex", "http2", "ipAsn", "ipFlagTor",
          "ipFlagVpn", "matchTarget", "mitm", "root", "tun", "url", "userAgent"}},
        {"zh_CN",
         {"fakeipTtl", "geoResources", "http2", "ipAsn", "ipFlagTor", "ipFlagVpn", "matchTarget",
          "mitm", "root", "url"}},
    };
    for (const MessageLookup* catalog : allCatalogs()) {
        // English is recognised by address, which works because messagesEn and the list of
        // catalogs refer to the same object. Without the skip, its row would have to name every
        // key.
        if (catalog == &messagesEn())
            continue;
        SCOPED_TRACE(std::string(catalog->localeName()));
        const auto row = expected.find(catalog->localeName());
        // Stops before the end iterator is dereferenced, and makes a newly added catalog fail
        // until its accepted matches are listed.
        ASSERT_NE(row, expected.end()) << "every catalog needs its row";
        EXPECT_EQ(keysWithEnglishText(*catalog), row->second);
    }
}

// Catches what the comparison with English can't: a text that differs from English yet has no
// character of its own script. "confirm" in Japanese and "failedItem" in Chinese are listed here
// but not there. Spanish and French have no row, as their Latin letters would not set them apart
// from English.
TEST(MessageCatalogs, ListTheTextsWithoutTheirLanguagesScript)
{
    struct Case {
        std::string_view locale;
        bool (*inScript)(char32_t);
        std::vector<std::string_view> keys;
    };
    const Case cases[] = {
        {"ja",
         isKanaOrHan,
         {"actionTun", "confirm", "failedItem", "fakeipTtl", "geoResources", "http2", "ipAsn",
          "ipFlagTor", "ipFlagVpn", "matchTarget", "mitm", "root", "tun", "url", "userAgent"}},
        {"ko",
         isHangul,
         {"actionTun", "failedItem", "fakeipTtl", "geoResources", "http2", "ipAsn", "ipFlagTor",
          "ipFlagVpn", "liquidGlass", "logcat", "matchTarget", "mitm", "root", "tun", "url",
          "userAgent"}},
        {"ru",
         isCyrillic,
         {"actionTun", "failedItem", "geoResources", "hex", "http2", "ipAsn", "ipFlagTor",
          "ipFlagVpn", "matchTarget", "mitm", "root", "tun", "url", "userAgent"}},
        {"zh_CN",
         isKanaOrHan,
         {"failedItem", "fakeipTtl", "geoResources", "http2", "ipAsn", "ipFlagTor", "ipFlagVpn",
          "matchTarget", "mitm", "root", "url"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.locale));
        const MessageLookup* catalog = findExactCatalog(c.locale);
        // The lookup takes a literal locale name, so a misspelt or removed one ends the test here
        // instead of being dereferenced.
        ASSERT_NE(catalog, nullptr);
        EXPECT_EQ(keysWithoutScript(*catalog, c.inScript), c.keys);
    }
}

TEST(ChineseCatalog, SharesTextsOnlyInItsNineteenGroups)
{
    using Keys = std::vector<std::string_view>;
    // The whole map is compared, so two keys that start to share a text fail as surely as a group
    // that splits.
    const std::map<std::string_view, Keys> expected{
        {"自定义", {"custom", "customProfile", "customResources", "interfaceNameModeCustom"}},
        {"系统代理", {"actionProxy", "systemProxy"}},
        {"虚拟网卡", {"actionTun", "tun"}},
        {"自动更新间隔", {"autoUpdateInterval", "resourceUpdateInterval"}},
        {"关闭", {"close", "turnOff"}},
        {"关闭连接", {"closeConnection", "closeConnections"}},
        {"紧凑", {"compact", "tight"}},
        {"连接", {"connection", "connections"}},
        {"筛选", {"filter", "filters"}},
        {"跟随配置", {"followProfile", "interfaceNameModeFollow"}},
        {"代理", {"ipFlagProxy", "proxies"}},
        {"日志", {"log", "logs"}},
        {"模块", {"mitmModule", "mitmModules"}},
        {"端口", {"port", "ports"}},
        {"配置", {"profile", "profiles"}},
        {"协议", {"protocol", "sniffProtocols"}},
        {"请求", {"request", "requests"}},
        {"规则", {"rule", "rules"}},
        {"规则集", {"ruleProviders", "ruleSet"}},
    };
    EXPECT_EQ(sharedTexts(messagesZhCn()), expected);
    // Follows from the groups above: one group of four keys has three surplus keys and eighteen
    // pairs have one each, 21 in all, and 989 plain keys less 21 give 968. Changing a group
    // usually changes this number too.
    EXPECT_EQ(distinctTexts(messagesZhCn()).size(), 968u);
}

TEST(ChineseCatalog, BreaksLinesOnlyBetweenDisclaimerParagraphs)
{
    EXPECT_EQ(keysWithLineBreaks(messagesZhCn()), kParagraphKeys);
    std::size_t breaks = 0;
    std::size_t longest = 0;
    std::string_view longestKey;
    int overHundred = 0;
    for (const auto& [key, value] : plainTexts(messagesZhCn())) {
        // Searching on from at + 2 steps over the pair just found, so three line breaks in a row
        // count as one paragraph break and four count as two.
        for (std::size_t at = value.find("\n\n"); at != std::string_view::npos;
             at = value.find("\n\n", at + 2))
            ++breaks;
        // front and back need a text that is not empty, which EntriesTakeTheArgumentsOfTheirKey
        // checks for every entry.
        EXPECT_NE(value.front(), ' ') << key;
        EXPECT_NE(value.back(), ' ') << key;
        // Measured in code points, because a Chinese character usually takes three bytes and a
        // byte count would triple the limits below.
        const std::size_t length = codePoints(value);
        // The strict comparison keeps the first key in key order when two texts are equally long.
        if (length > longest) {
            longest = length;
            longestKey = key;
        }
        // A text of exactly 100 code points does not count as over.
        overHundred += length > 100 ? 1 : 0;
    }
    // Seven breaks over the six paragraph keys mean that at least one of those texts has more than
    // two paragraphs.
    EXPECT_EQ(breaks, 7u);
    EXPECT_EQ(longest, 163u);
    EXPECT_EQ(longestKey, "mitmInstallSystemCaTip");
    EXPECT_EQ(overHundred, 9);
}

TEST(SpanishCatalog, SharesTextsOnlyInItsElevenGroups)
{
    using Keys = std::vector<std::string_view>;
    const std::map<std::string_view, Keys> expected{
        {"Proxy del sistema", {"actionProxy", "systemProxy"}},
        {"TUN", {"actionTun", "tun"}},
        {"Intervalo de actualización automática", {"autoUpdateInterval", "resourceUpdateInterval"}},
        {"Bloquear QUIC", {"blockQuic", "rulePresetBlockQuic"}},
        {"Personalizado", {"custom", "customProfile", "customResources"}},
        {"Destino", {"destination", "target"}},
        {"Tamaño", {"fontSize", "size"}},
        {"Clave", {"key", "secretKey"}},
        {"Salida", {"outbound", "outboundExit"}},
        {"Enviar", {"send", "submit"}},
        {"Subida", {"upload", "uploadShort"}},
    };
    EXPECT_EQ(sharedTexts(messagesEs()), expected);
    // The group of three keys has two surplus keys and the ten pairs have one each, so 989 plain
    // keys less 12 give 977.
    EXPECT_EQ(distinctTexts(messagesEs()).size(), 977u);
}

TEST(SpanishCatalog, FollowsItsWritingConventions)
{
    EXPECT_EQ(keysWithLineBreaks(messagesEs()), kParagraphKeys);
    // In these three texts a question mark is allowed without an opening one.
    const std::set<std::string_view> wildcardKeys{"ruleActionDomainWildcardDesc",
                                                  "ruleActionProcessNameWildcardDesc",
                                                  "ruleActionProcessPathWildcardDesc"};
    // Collected instead of checked one by one, so the test can demand that exactly the expected
    // keys have such a blank.
    std::vector<std::string_view> blankAtAnEnd;
    for (const auto& [key, value] : plainTexts(messagesEs())) {
        SCOPED_TRACE(std::string(key));
        if (value.front() == ' ' || value.back() == ' ')
            blankAtAnEnd.push_back(key);
        // The inverted mark takes two bytes in UTF-8, so it is searched for as a whole string.
        // find_first_of would match either byte alone, and other Spanish letters contain the byte
        // C2 or A1 too. The ASCII quotes below have no such problem.
        EXPECT_EQ(value.find("¡"), std::string_view::npos);
        EXPECT_EQ(value.find_first_of("\"'"), std::string_view::npos);
        // Lowering a copy lets the search find the phrase at the start of a sentence as well. The
        // lambda takes unsigned char because tolower must not be given the negative values that
        // bytes of accented letters can have.
        std::string lower(value);
        std::ranges::transform(lower, lower.begin(),
                               [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        EXPECT_EQ(lower.find("por favor"), std::string::npos);
        if (value.find('?') != std::string_view::npos && !wildcardKeys.contains(key)) {
            // One opening mark anywhere in the text is enough; the marks are not paired up.
            EXPECT_NE(value.find("¿"), std::string_view::npos);
        }
    }
    // The blanks are part of the wording that TextsKeepTheirExactCharacters fixes: "Conectividad:
    // " ends with one and " entradas" starts with one.
    EXPECT_EQ(blankAtAnEnd, (std::vector<std::string_view>{"connectivity", "entries"}));
}

} // namespace
} // namespace l10n
