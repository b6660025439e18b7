/*
 * Checks two mappings from app state to what a widget shows: the menu of a proxy card and the
 * button for an update's progress. The tests call the functions directly, with no view, and
 * compare the results with English literals. For the menu, the group type picks the choice
 * offered, while the proxy's origin and the profile decide whether it can be added to the local
 * proxies.
 */
#include "app/l10n/app_localizations.h"
#include "app/l10n/locale.h"
#include "app/widgets/proxy/proxy_card_menu.h"
#include "app/widgets/update/update_status_button.h"
#include "tests/support/loaded_messages.h"

#include <gtest/gtest.h>

namespace widgets {
namespace {

using models::GroupType;

// Sets the three fields these cases use and leaves the rest at their defaults; with no provider
// name the proxy counts as a profile's own.
models::Proxy proxyOf(std::string name, std::string type,
                      std::optional<std::string> providerName = std::nullopt)
{
    models::Proxy proxy;
    proxy.name = std::move(name);
    proxy.type = std::move(type);
    proxy.providerName = std::move(providerName);
    return proxy;
}

std::shared_ptr<const l10n::AppLocalizations> english()
{
    return test_support::loadMessages(l10n::Locale{"en", {}, {}});
}

TEST(ProxyCardMenu, OffersTheChoiceTheGroupTypeTakes)
{
    using Items = std::vector<ProxyCardMenuItem>;
    // Carries a provider name, which is why it can still be added from a custom profile while
    // "mine", which has none, cannot.
    const models::Proxy hk = proxyOf("hk", "Shadowsocks", "sub");
    const ProxyCardMenuItem add{ProxyCardAction::AddToLocalProxies, "Add to local proxies", false};
    struct Case {
        const char* name;
        ProxyCardMenuContext context;
        Items expected;
    };
    // The flags after the proxy say, as the cases show, whether it is in use, whether it is
    // pinned, and whether the profile is a custom one. A selector ticks its entry by the first, a
    // URL test or fallback by the second.
    const Case cases[] = {
        {"selected in a selector",
         {GroupType::Selector, hk, true, false, false},
         {{ProxyCardAction::Select, "Select", true}, add}},
        {"other member of a selector",
         {GroupType::Selector, hk, false, false, false},
         {{ProxyCardAction::Select, "Select", false}, add}},
        {"pinned in a URL test, used or not",
         {GroupType::URLTest, hk, false, true, false},
         {{ProxyCardAction::Preferred, "Preferred", true}, add}},
        {"used by a fallback but not pinned",
         {GroupType::Fallback, hk, true, false, false},
         {{ProxyCardAction::Preferred, "Preferred", false}, add}},
        {"load balancer", {GroupType::LoadBalance, hk, true, false, false}, {add}},
        {"a subscription's proxy in a custom profile",
         {GroupType::Relay, hk, false, false, true},
         {add}},
        {"a custom profile's own proxy",
         {GroupType::Relay, proxyOf("mine", "Vmess"), false, false, true},
         {}},
        {"a reserved name", {GroupType::Relay, proxyOf("DIRECT", "Direct")}, {}},
        {"a group", {GroupType::Relay, proxyOf("Auto", "Selector")}, {}},
        {"another profile's own proxy",
         {GroupType::Relay, proxyOf("mine", "Vmess"), false, false, false},
         {add}},
    };
    const auto messages = english();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(proxyCardMenu(c.context, *messages), c.expected);
    }
}

TEST(ProxyCardMenu, OnlyAnAutomaticGroupsStoredChoicePins)
{
    EXPECT_TRUE(isPreferredProxy(GroupType::URLTest, "hk", "hk"));
    EXPECT_TRUE(isPreferredProxy(GroupType::Fallback, "hk", "hk"));
    EXPECT_FALSE(isPreferredProxy(GroupType::URLTest, "hk", "jp"));
    // Two equal but empty names do not count as a pin.
    EXPECT_FALSE(isPreferredProxy(GroupType::URLTest, "", ""));
    EXPECT_FALSE(isPreferredProxy(GroupType::Selector, "hk", "hk"));
}

TEST(UpdateStatusButton, ShowsProgressOrReadinessAndAsksBeforeActing)
{
    const auto messages = english();
    // A default download state yields no button at all, so callers have to test the result before
    // reading it.
    EXPECT_FALSE(updateStatusButton(models::UpdateDownload{}, *messages));

    const auto ready = updateStatusButton(models::UpdateReady{"2.0.0", "/tmp/setup"}, *messages);
    ASSERT_TRUE(ready);
    EXPECT_EQ(ready->icon, UpdateStatusIcon::CheckCircle);
    EXPECT_EQ(ready->label, "Update ready");
    EXPECT_TRUE(ready->filled);
    EXPECT_EQ(
        ready->confirmation,
        (UpdateStatusConfirmation{"Update ready",
                                  "The update has downloaded. Tap to install it.\nPelaxon closes "
                                  "to install the update and opens again when it is done.",
                                  "Update", false}));
    EXPECT_EQ(ready->press, UpdateStatusPress::Install);

    const auto quarter =
        updateStatusButton(models::UpdateDownloading{"2.0.0", 512, 2048}, *messages);
    ASSERT_TRUE(quarter);
    EXPECT_EQ(quarter->label, "25%");
    EXPECT_EQ(quarter->tooltip, "Downloading update");
    EXPECT_EQ(quarter->confirmation.text, "Stop downloading the update?");
    EXPECT_TRUE(quarter->confirmation.destructive);
    EXPECT_EQ(quarter->press, UpdateStatusPress::CancelDownload);
    // 2047 / 2048 is 99.95%, so rounding would announce 100% before the download has ended.
    EXPECT_EQ(updateStatusButton(models::UpdateDownloading{"2.0.0", 2047, 2048}, *messages)->label,
              "99%")
        << "the remainder is dropped";
    // With a total of 0 no percentage can be worked out, so the label gives the bytes received:
    // 1536 / 1024 = 1.5.
    EXPECT_EQ(updateStatusButton(models::UpdateDownloading{"2.0.0", 1536, 0}, *messages)->label,
              "1.5KB");
}

} // namespace
} // namespace widgets
