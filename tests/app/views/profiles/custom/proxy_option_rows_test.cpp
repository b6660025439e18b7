/*
 * Checks which optional fields the proxy editor shows as rows, how they are grouped and labelled,
 * and how list and header values are read from and written to a definition. ProxyOptionRows
 * remembers the rows added during an edit, while the values live in the proxy, so its add, remove
 * and setValue take a proxy and return the changed one, which must be passed to the next call.
 * Changes made past it have to be reported with noteValues. On saving, withEmptyOptions writes the
 * rows still without a value into the proxy, from which a new ProxyOptionRows restores them.
 */
#include "app/views/profiles/custom/proxy_option_rows.h"

#include "app/l10n/app_localizations.h"
#include "app/l10n/locale.h"
#include "app/models/quelt_config/proxy_field_rules.h"
#include "app/views/profiles/custom/proxy_field_values.h"
#include "tests/support/loaded_messages.h"

#include <gtest/gtest.h>

namespace views::profiles {
namespace {

using models::CustomProxy;
using models::ProxyField;
using records::Json;
using Fields = std::vector<ProxyField>;

// The second argument lists options to be remembered as empty, as a saved proxy would carry them.
CustomProxy proxyOf(Json definition, std::vector<ProxyField> emptyOptions = {})
{
    CustomProxy proxy = CustomProxy::create(definition, 1);
    for (const ProxyField field : emptyOptions)
        proxy.emptyOptions.insert(field);
    return proxy;
}

const Json kVmess = {{"name", "V"}, {"type", "vmess"}, {"server", "v.test"}, {"port", 443},
                     {"uuid", "u"}, {"alterId", 0},    {"cipher", "auto"}};

TEST(ProxyOptionRows, AnAddedToggleStartsOnAChoiceAtItsFirstOptionAndATextEmpty)
{
    CustomProxy proxy = proxyOf(kVmess);
    ProxyOptionRows rows(proxy);
    // The uuid, alterId and cipher in the definition make no option rows; these belong to the
    // fixed part of a vmess proxy.
    EXPECT_TRUE(rows.rows(proxy).empty());

    proxy = rows.add(proxy, ProxyField::Tls);
    EXPECT_EQ(*proxy.fieldValue(ProxyField::Tls), true);
    proxy = rows.add(proxy, ProxyField::ClientFingerprint);
    // The expected value is asked of the catalogue, so the test holds when the list of choices
    // changes.
    EXPECT_EQ(*proxy.fieldValue(ProxyField::ClientFingerprint),
              std::string(models::choicesOf(proxy, ProxyField::ClientFingerprint).front()));
    proxy = rows.add(proxy, ProxyField::Servername);
    // A text has no sensible first value, so the key stays out of the definition and the row is
    // known to the rows object alone.
    EXPECT_EQ(proxy.fieldValue(ProxyField::Servername), nullptr);
    // Servername was added last but stands before ClientFingerprint, so the order of adding does
    // not count.
    EXPECT_EQ(rows.rows(proxy),
              (Fields{ProxyField::Tls, ProxyField::Servername, ProxyField::ClientFingerprint}))
        << "in catalogue order";

    // Tls and ClientFingerprint already have values that bring their rows back, so they need no
    // note.
    const CustomProxy saved = rows.withEmptyOptions(proxy);
    EXPECT_EQ(saved.emptyOptions.values(), Fields{ProxyField::Servername})
        << "only the empty row is remembered";
    const ProxyOptionRows reopened(saved);
    EXPECT_EQ(reopened.rows(saved), rows.rows(proxy)) << "and comes back after reopening";
}

TEST(ProxyOptionRows, ARowTypedInAndClearedAgainIsNotRemembered)
{
    CustomProxy proxy = proxyOf(kVmess);
    ProxyOptionRows rows(proxy);
    proxy = rows.add(proxy, ProxyField::Servername);
    proxy = models::withFieldValue(proxy, ProxyField::Servername, "a.test");
    // withFieldValue goes past the rows object, so each step is reported. Without this first call
    // it would not learn that the row ever held a value, and the cleared row would look like one
    // added and never filled.
    rows.noteValues(proxy);
    proxy = models::withFieldValue(proxy, ProxyField::Servername, nullptr);
    rows.noteValues(proxy);
    EXPECT_EQ(rows.rows(proxy), Fields{ProxyField::Servername}) << "shown while editing";
    // The row is dropped on saving: it has no value, and having held one it does not count as
    // deliberately empty.
    const CustomProxy saved = rows.withEmptyOptions(proxy);
    EXPECT_TRUE(saved.emptyOptions.empty());
    EXPECT_TRUE(ProxyOptionRows(saved).rows(saved).empty());
}

TEST(ProxyOptionRows, ChoosingWebSocketShowsItsRowsAndTcpTakesThemAwayWithTheirValues)
{
    CustomProxy proxy = proxyOf(kVmess);
    ProxyOptionRows rows(proxy);
    proxy = rows.add(proxy, ProxyField::Network);
    // The choice goes through setValue instead of withFieldValue because it also changes which
    // other rows belong to the proxy.
    proxy = rows.setValue(proxy, ProxyField::Network, "ws");
    const Fields shown = rows.rows(proxy);
    EXPECT_NE(std::ranges::find(shown, ProxyField::WsPath), shown.end());
    EXPECT_NE(std::ranges::find(shown, ProxyField::WsHeaders), shown.end());
    proxy = models::withFieldValue(proxy, ProxyField::WsPath, "/p");
    rows.noteValues(proxy);

    // Leaving ws removes the whole ws-opts map, including the path "/p" typed above, and the
    // dependent rows with it. The headers row was never filled and must not be remembered as empty
    // either.
    proxy = rows.setValue(proxy, ProxyField::Network, "tcp");
    EXPECT_EQ(rows.rows(proxy), Fields{ProxyField::Network});
    EXPECT_FALSE(proxy.map().contains("ws-opts")) << "their values went with them";
    EXPECT_TRUE(rows.withEmptyOptions(proxy).emptyOptions.empty());
}

TEST(ProxyOptionRows, ARemovedRowLosesItsValueAndIsOfferedAgain)
{
    CustomProxy proxy = proxyOf(kVmess);
    proxy = proxy.withValue("tfo", true);
    // The row is there without an add, because the definition already holds tfo.
    ProxyOptionRows rows(proxy);
    EXPECT_EQ(rows.rows(proxy), Fields{ProxyField::Tfo});
    proxy = rows.remove(proxy, ProxyField::Tfo);
    EXPECT_FALSE(proxy.map().contains("tfo"));
    EXPECT_TRUE(rows.rows(proxy).empty());
    const Fields addable = rows.addable(proxy);
    EXPECT_NE(std::ranges::find(addable, ProxyField::Tfo), addable.end());
}

TEST(ProxyOptionRows, WithEveryOptionShownNothingIsLeftToAdd)
{
    CustomProxy proxy = proxyOf({{"name", "D"}, {"type", "direct"}});
    ProxyOptionRows rows(proxy);
    // The list to add is taken once, before the first add, so the shrinking choice does not
    // disturb the loop.
    for (const ProxyField field : rows.addable(proxy))
        proxy = rows.add(proxy, field);
    EXPECT_FALSE(rows.rows(proxy).empty());
    EXPECT_TRUE(rows.addable(proxy).empty());
}

TEST(ProxyOptionRows, TheAddSheetGroupsFieldsInSectionOrder)
{
    const auto messages = test_support::loadMessages(l10n::Locale{"en", {}, {}});
    // WsPath is given last but joins Network under Transport, and the groups come out in section
    // order, with Other ahead of Connection.
    const std::vector<ProxyOptionGroup> groups =
        proxyOptionGroups({ProxyField::Username, ProxyField::Network, ProxyField::Tls,
                           ProxyField::Mtu, ProxyField::Tfo, ProxyField::WsPath},
                          *messages);
    EXPECT_EQ(groups, (std::vector<ProxyOptionGroup>{
                          {"Authentication", {ProxyField::Username}},
                          {"Transport", {ProxyField::Network, ProxyField::WsPath}},
                          {"TLS", {ProxyField::Tls}},
                          {"Other", {ProxyField::Mtu}},
                          {"Connection", {ProxyField::Tfo}}}));
}

TEST(ProxyFieldLabels, LimitsAndLabelsByField)
{
    const auto messages = test_support::loadMessages(l10n::Locale{"en", {}, {}});
    struct Case {
        ProxyField field;
        int maxLength;
        const char* label;
    };
    // The label doubles as the message when a length is wrong, which tells the cases apart.
    for (const Case& c : std::vector<Case>{{ProxyField::WsPath, 2048, "WebSocket Path"},
                                           {ProxyField::Username, 128, "Username"},
                                           {ProxyField::Mtu, 10, "MTU"},
                                           {ProxyField::Alpn, 64, "ALPN"},
                                           {ProxyField::Password, 512, "Password"},
                                           {ProxyField::WsHeaders, 512, "WebSocket Headers"},
                                           {ProxyField::Ports, 512, "Port hopping"}}) {
        EXPECT_EQ(proxyFieldMaxLength(c.field), c.maxLength) << c.label;
        EXPECT_EQ(proxyFieldLabel(c.field, *messages), c.label);
    }
}

TEST(ProxyFieldValues, ALoneTextIsOneItemAndAnEmptyListRemovesTheKey)
{
    const std::array<std::string_view, 1> alpn{"alpn"};
    // The definition holds "h2" as plain text, not as a list. Reading gives a list of one, and
    // writing back always uses the list form here.
    CustomProxy proxy = proxyOf({{"name", "T"}, {"type", "trojan"}, {"alpn", "h2"}});
    EXPECT_EQ(proxyFieldValues(proxy, alpn), std::vector<std::string>{"h2"});
    proxy = withFieldValues(proxy, alpn, {"h2", "h3"});
    EXPECT_EQ(proxy.map()["alpn"], Json::array({"h2", "h3"}));
    // An empty list takes the key out instead of storing [], and reading the missing key again
    // gives no items.
    proxy = withFieldValues(proxy, alpn, {});
    EXPECT_FALSE(proxy.map().contains("alpn"));
    EXPECT_TRUE(proxyFieldValues(proxy, alpn).empty());
}

TEST(ProxyFieldValues, AHeaderListStaysAListAndANewHttpHeaderIsStoredAsOne)
{
    CustomProxy proxy = proxyOf(
        {{"name", "V"},
         {"type", "vmess"},
         {"network", "http"},
         {"http-opts",
          {{"headers",
            {{"Host", Json::array({"h"})}, {"X-A", Json::array({"1", "2"})}, {"X-B", "b"}}}}}});
    // Three headers are stored but two are shown, X-A and X-B.
    const auto shown = models::mapFieldValue(proxy, ProxyField::HttpHeaders);
    ASSERT_EQ(shown.size(), 2u) << "Host has its own row";
    // X-A had two items, so "1, 2" is split at the comma into two again. X-B was plain text and
    // becomes a list of one, as does the new "a". Host is not among the entries written, yet it
    // must survive the write.
    proxy =
        withMapEntries(proxy, ProxyField::HttpHeaders, {{"X-A", "1, 2"}, {"X-B", "c"}, {"a", "v"}});
    EXPECT_EQ(proxy.map()["http-opts"]["headers"], Json({{"Host", Json::array({"h"})},
                                                         {"X-A", Json::array({"1", "2"})},
                                                         {"X-B", Json::array({"c"})},
                                                         {"a", Json::array({"v"})}}));
    // The reserved key is in lower case although the definition spells it Host, so the match
    // ignores case.
    EXPECT_TRUE(models::reservedMapKeys(ProxyField::HttpHeaders) ==
                std::vector<std::string>{"host"});
}

} // namespace
} // namespace views::profiles
