#include "app/views/proxies/proxy_card.h"

#include "app/database/stores/profiles_dao.h"
#include "app/providers/actions/delay_test_action.h"
#include "app/providers/derived_config.h"
#include "app/providers/profiles_provider.h"
#include "app/providers/proxy_groups_state.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/selected_proxy.h"
#include "app/providers/settings_holders.h"
#include "app/views/proxies/proxies_glyphs.h"
#include "tests/app/views/dashboard/dashboard_action_stage.h"

#include "lumiq_ui/controls/card.h"
#include "lumiq_ui/hct/color_scheme.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/indicators/loading.h"
#include "lumiq_ui/lists/selection_badge.h"
#include "lumiq_ui/popup/context_menu_region.h"
#include "lumiq_ui/theme/theme.h"

#include <condition_variable>
#include <mutex>

#include <gtest/gtest.h>

namespace views::proxies {
namespace {

using namespace std::chrono_literals;
using dashboard_test::DashboardActionStage;
using models::GroupType;
using test_support::processUntil;

// The stored profile and the current-profile id must agree, so both take this value.
constexpr std::int64_t kProfile = 7;

// Holds every test request until the test lets them all through.
class HeldOrigin {
public:
    HeldOrigin()
        : server([this](httplib::Server& routes) {
              // One request a connection: stopping the server waits for no idle keep-alive.
              routes.set_keep_alive_max_count(1);
              routes.Get("/held", [this](const httplib::Request&, httplib::Response& response) {
                  std::unique_lock lock(m_mutex);
                  // The flag is tested under the lock before sleeping, so a request that arrives
                  // after the release passes at once. Nothing sets the flag back to false.
                  m_released.wait(lock, [this] { return m_open; });
                  response.set_content("ok", "text/plain");
              });
          })
    {}
    // Runs before the members are destroyed, so handlers still blocked in the wait can return
    // before the server goes down, even when a failed assertion ends the test early.
    ~HeldOrigin() { release(); }
    void release()
    {
        {
            std::lock_guard lock(m_mutex);
            m_open = true;
        }
        // Many requests can be held at the same time, so one wake-up would not be enough.
        // Notifying after the inner scope has unlocked lets woken handlers take the mutex straight
        // away.
        m_released.notify_all();
    }
    [[nodiscard]] std::string url() const
    {
        return "http://127.0.0.1:" + std::to_string(server.port) + "/held";
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_open = false;

public:
    // Declared last on purpose: its handler uses the mutex, the condition and the flag, so they
    // must be built before the server and destroyed after it.
    core_test::OriginServer server;
};

// One card at a time over the real state layer: the groups the stand-in core lists from its
// configuration, the current profile's choices in SQLite, and the proxies action sending the
// choices back to the stand-in.
class ProxyCardTest : public DashboardActionStage {
protected:
    ProxyCardTest()
    {
        container.notifier(providers::screenActionsProvider)
            ->setState({.setup = &setup, .core = &coreAction, .proxies = &proxies});
        models::Profile profile = models::Profile::create(kProfile, "Mine");
        // Waits for the write to finish; the provider learns of the new row separately, which is
        // why the wait for a non-empty profile list follows before the profile is made current.
        test_support::resultOf(executor.run([profile](database::Connection& connection) {
            database::ProfilesDao::upsert(connection, profile);
        }));
        processUntil([&] { return !container.read(providers::profilesProvider).empty(); });
        container.notifier(providers::currentProfileIdProvider)->setState(kProfile);
        QByteArray yaml = "proxies:\n";
        for (int index = 0; index < 40; ++index)
            yaml += "  - {name: n" + QByteArray::number(index) +
                    ", type: http, server: 127.0.0.1, port: 9}\n";
        // Each group serves a case: Pick is a plain selector, Auto lists jp first so that pinning
        // hk differs from what the core uses, Chain refuses selection, Nested holds another group
        // and the reserved DIRECT, and Many has more members than can be tested at once.
        yaml += "  - {name: hk, type: http, server: 127.0.0.1, port: 9}\n"
                "  - {name: jp, type: http, server: 127.0.0.1, port: 9}\n"
                "proxy-groups:\n"
                "  - {name: Pick, type: select, proxies: [hk, jp]}\n"
                "  - {name: Auto, type: url-test, proxies: [jp, hk]}\n"
                "  - {name: Chain, type: relay, proxies: [hk, jp]}\n"
                "  - {name: Nested, type: select, proxies: [Pick, DIRECT]}\n"
                "  - {name: Many, type: select, proxies: [";
        // Only the first name goes without a separator, giving n0, n1 and so on up to n39.
        for (int index = 0; index < 40; ++index)
            yaml += (index ? ", n" : "n") + QByteArray::number(index);
        yaml += "]}\n";
        standin.current().setup(yaml);
        refreshGroups();
    }

    // A fatal assertion needs a function returning void, so the constructor goes through this one.
    // A failure leaves only this function; the caller carries on.
    void refreshGroups()
    {
        auto refresh = outcome(proxies.updateGroups());
        ASSERT_TRUE(refresh->done);
    }
    // Gives a copy of the group as the provider lists it now. An unknown name fails the test but
    // still returns an empty group, so the caller goes on instead of crashing.
    models::Group group(const std::string& name)
    {
        for (const models::Group& shown : container.read(providers::groupsProvider))
            if (shown.name == name)
                return shown;
        ADD_FAILURE() << "no group " << name;
        return {};
    }
    models::Proxy member(const models::Group& shown, const std::string& name)
    {
        for (const models::Proxy& proxy : shown.all)
            if (proxy.name == name)
                return proxy;
        ADD_FAILURE() << "no member " << name;
        return {};
    }
    // The card is given the group type and the proxy as they stand at this moment; later changes
    // have to reach it through the container. Without a test URL of its own, the card shows
    // results kept under the default one.
    void showCard(const std::string& groupName, const std::string& proxyName,
                  models::ProxyCardType type = models::ProxyCardType::Standard,
                  std::optional<std::string> testUrl = std::nullopt)
    {
        const models::Group shown = group(groupName);
        // A new tree each time: the application root keeps the first home it was given.
        view.setContent(toolkit::ConstrainedBox::sized(0, 0));
        view.advance(100ms);
        show(std::make_shared<ProxyCard>(container,
                                         ProxyCard::Options{.groupName = groupName,
                                                            .groupType = shown.type,
                                                            .proxy = member(shown, proxyName),
                                                            .cardType = type,
                                                            .testUrl = std::move(testUrl)}),
             dashboard::DashboardDensity::Mobile, {220, 120});
    }
    // A card must already be on show, because the search result is dereferenced unchecked.
    void tapCard() { tapOn(*find<lumiq::Card>()); }
    // Null means the card has no badge. The pointer belongs to the mounted tree, so ask again
    // after each tap or advance instead of keeping it.
    const lumiq::SelectionBadge* badge()
    {
        toolkit::Element* found = find<lumiq::SelectionBadge>();
        return found ? &static_cast<const lumiq::SelectionBadge&>(found->component()) : nullptr;
    }
    // Reads the entries from the region itself, without opening the menu. The second value is
    // empty for a plain action and true or false for an entry with a check mark; no region gives
    // an empty list.
    std::vector<std::pair<QString, std::optional<bool>>> menu()
    {
        std::vector<std::pair<QString, std::optional<bool>>> shown;
        if (toolkit::Element* region = find<lumiq::ContextMenuRegion>())
            for (const auto& item :
                 static_cast<const lumiq::ContextMenuRegion&>(region->component()).items())
                shown.emplace_back(item->label, item->checked);
        return shown;
    }
    // The choice is sent only after a delay, so the timers move past it first; waiting before that
    // would find nothing in flight and end too early. The names cover every selection sent since
    // the test began, not just those since the last call.
    std::vector<std::string> selectsSent()
    {
        timers.advance(providers::ProxiesAction::kSelectionDelay);
        processUntil([&] { return recorded.inFlight == 0; });
        std::vector<std::string> names;
        for (const records::Json& arguments : recorded.argumentsOf(core::CoreMethod::ProxySelect))
            names.push_back(arguments.at("proxy-name").get<std::string>());
        return names;
    }
    std::optional<std::string> stored(const std::string& groupName)
    {
        return container.read(providers::proxyNameProvider(groupName));
    }
    std::string defaultTestUrl()
    {
        return container.read(providers::patchQueltConfigProvider).testUrl;
    }
    const toolkit::Text* textOf(const QString& shown)
    {
        toolkit::Element* found = find<toolkit::Text>(
            [&](const toolkit::Text& text) { return text.span().toPlainText() == shown; });
        return found ? &static_cast<const toolkit::Text&>(found->component()) : nullptr;
    }
    bool showsGlyph(const lumiq::GlyphPtr& glyph)
    {
        return find<lumiq::GlyphIcon>(
                   [&](const lumiq::GlyphIcon& icon) { return icon.glyph() == glyph; }) != nullptr;
    }
};

TEST_F(ProxyCardTest, ASelectorsCardTakesTheSelectionToTheCore)
{
    showCard("Pick", "jp");
    // Nothing has chosen jp, and hk comes first in Pick, so there is no badge and the entry is
    // unchecked.
    EXPECT_EQ(badge(), nullptr);
    EXPECT_EQ(menu(), (std::vector<std::pair<QString, std::optional<bool>>>{
                          {"Select", false}, {"Add to local proxies", std::nullopt}}));
    tapCard();
    ASSERT_NE(badge(), nullptr);
    EXPECT_EQ(badge()->glyph(), lumiq::checkGlyph());
    EXPECT_EQ(menu().front(), std::make_pair(QString("Select"), std::optional(true)));
    // Exact equality also proves that one tap sends one call.
    EXPECT_EQ(selectsSent(), std::vector<std::string>{"jp"});
}

TEST_F(ProxyCardTest, AnAutomaticGroupsCardPinsAndASecondTapUnpins)
{
    showCard("Auto", "hk");
    EXPECT_EQ(badge(), nullptr);
    EXPECT_EQ(menu().front(), std::make_pair(QString("Preferred"), std::optional(false)));
    tapCard();
    EXPECT_EQ(stored("Auto"), "hk");
    // The pin shows from the stored choice at once, before the core has heard of it; the tonal
    // badge marks that gap.
    ASSERT_NE(badge(), nullptr);
    EXPECT_EQ(badge()->glyph(), preferredGlyph());
    EXPECT_TRUE(badge()->tonal()) << "the core still uses jp";
    EXPECT_EQ(menu().front(), std::make_pair(QString("Preferred"), std::optional(true)));
    EXPECT_EQ(selectsSent(), std::vector<std::string>{"hk"});
    // The core now has the pin, but the card learns what the core uses only from the group list.
    // The same card stays mounted, so it must pick up the refreshed list by itself.
    refreshGroups();
    view.advance(100ms);
    ASSERT_NE(badge(), nullptr);
    EXPECT_FALSE(badge()->tonal()) << "the core now uses the pinned proxy";

    tapCard();
    // No stored name and an empty stored name both count as unpinned.
    EXPECT_EQ(stored("Auto").value_or(""), "");
    EXPECT_EQ(menu().front(), std::make_pair(QString("Preferred"), std::optional(false)));
}

TEST_F(ProxyCardTest, ARelaysCardRefusesWithABannerAndSendsNothing)
{
    for (const char* groupName : {"Chain"}) {
        SCOPED_TRACE(groupName);
        showCard(groupName, "jp");
        EXPECT_EQ(menu(), (std::vector<std::pair<QString, std::optional<bool>>>{
                              {"Add to local proxies", std::nullopt}}));
        tapCard();
        ASSERT_FALSE(presenter->banners.empty());
        EXPECT_EQ(presenter->banners.back().message, "The current proxy group cannot be selected");
        EXPECT_EQ(presenter->banners.back().level, presentation::BannerLevel::Warning);
        // selectsSent moves past the selection delay first, so a send that was merely postponed
        // would show up here too.
        EXPECT_TRUE(selectsSent().empty());
        // No value at all, not an empty name: the refused tap wrote nothing for the group.
        EXPECT_EQ(stored(groupName), std::nullopt);
    }
}

TEST_F(ProxyCardTest, DelaysReadAndColourByTheirClass)
{
    enum class Tone { Success, Warning, Error };
    struct Case {
        const char* name;
        std::int64_t delay;
        QString text;
        Tone tone;
    };
    // 599 and 600 sit on either side of the border between success and warning. Of the values
    // below 1, -1 reads as a timeout while -2 and 0 read as failed, so the card never shows "0
    // ms".
    const Case cases[] = {
        {"fast", 599, "599 ms", Tone::Success},          {"slow", 600, "600 ms", Tone::Warning},
        {"timeout", -1, "Timeout", Tone::Error},         {"failed", -2, "Failed", Tone::Error},
        {"zero reads failed", 0, "Failed", Tone::Error},
    };
    showCard("Pick", "hk");
    EXPECT_TRUE(showsGlyph(delayTestGlyph())) << "never tested";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Results are kept by proxy name and test URL, so the default URL is needed for this card
        // to find them. Each case replaces the one before, and the explicit flush publishes it
        // without waiting for the flush window.
        proxies.delayTests().addDelay({"hk", defaultTestUrl(), c.delay});
        proxies.delayTests().flushDelayResults();
        view.advance(400ms);
        const toolkit::Text* shown = textOf(c.text);
        ASSERT_NE(shown, nullptr);
        const auto theme = lumiq::testing::kitTheme();
        const lumiq::ColorScheme& scheme = theme->colorScheme();
        const lumiq::Argb expected = c.tone == Tone::Success   ? scheme.success()
                                     : c.tone == Tone::Warning ? scheme.warning()
                                                               : scheme.error;
        EXPECT_EQ(shown->span().style.color, toolkit::Color(expected));
    }
}

TEST_F(ProxyCardTest, ATestShowsTheSpinnerWhileItRunsAndTheClockWhileItWaits)
{
    HeldOrigin origin;
    showCard("Many", "n39", models::ProxyCardType::Standard, origin.url());
    // Starts the batch without waiting for it: the origin is still closed, so awaiting it here
    // would never return.
    auto batch = test_support::start(
        proxies.delayTests().testDelays({{.proxies = group("Many").all, .testUrl = origin.url()}}));
    timers.advance(providers::DelayTestAction::kFlushWindow);
    view.advance(100ms);
    // With 32 slots for 40 members in order, n0 to n31 are running and n32 to n39 queue, so the
    // last member is certain to be waiting.
    EXPECT_TRUE(showsGlyph(queuedGlyph())) << "the 40th waits for one of 32 slots";

    // Swapping the card leaves the batch alone; n0 is among the first 32 and its request is still
    // held by the origin.
    showCard("Many", "n0", models::ProxyCardType::Standard, origin.url());
    EXPECT_NE(find<lumiq::ActivityIndicator>(), nullptr);

    origin.release();
    processUntil([&] {
        // Results keep arriving as slots free up, and each lot needs the clock to pass another
        // flush window, so the timers move inside the wait.
        timers.advance(providers::DelayTestAction::kFlushWindow);
        return batch->done;
    });
    view.advance(400ms);
    EXPECT_EQ(find<lumiq::ActivityIndicator>(), nullptr);
    const auto delay = container.read(providers::delayProvider({"n0", origin.url()}));
    // At least 1 rules out the timeout, failure and zero readings, so the text checked next has to
    // be a real time.
    ASSERT_TRUE(delay && *delay >= 1);
    EXPECT_NE(textOf(QString::number(*delay) + " ms"), nullptr);
}

TEST_F(ProxyCardTest, ATapOnTheBoltTestsThatProxyThroughTheCore)
{
    HeldOrigin origin;
    // Opened before the tap, so both measurements get their replies at once.
    origin.release();
    showCard("Pick", "hk", models::ProxyCardType::Standard, origin.url());
    // Straight away, with no hover before: the pointer's arrival must not cost the tap.
    view.tap(boundsOf(*find<lumiq::GlyphIcon>([](const lumiq::GlyphIcon& icon) {
                 return icon.glyph() == delayTestGlyph();
             })).center());
    // The call count tells the second test from the first, whose delay is already stored when the
    // second tap comes. The phase must also have cleared, since a result could otherwise be read
    // while a test is still running.
    const auto measured = [&](std::size_t tests) {
        processUntil([&] {
            timers.advance(providers::DelayTestAction::kFlushWindow);
            return recorded.argumentsOf(core::CoreMethod::ProxyTestDelay).size() == tests &&
                   container.read(providers::delayTestPhaseProvider({"hk", origin.url()})) ==
                       std::nullopt &&
                   container.read(providers::delayProvider({"hk", origin.url()})).has_value();
        });
        view.advance(400ms);
    };
    measured(1);
    const auto delay = container.read(providers::delayProvider({"hk", origin.url()}));
    const toolkit::Text* result = textOf(QString::number(*delay) + " ms");
    ASSERT_NE(result, nullptr);
    // Once there is a result, its text takes the place of the bolt as the tap target. Matching by
    // address hits exactly the text found above.
    tapOn(*find<toolkit::Text>([&](const toolkit::Text& text) { return &text == result; }));
    measured(2);
}

TEST_F(ProxyCardTest, ALooseCardOfAGroupNamesWhatItResolvesTo)
{
    // Makes the choice without a card, so that Pick resolves to jp when it is shown as a member of
    // Nested.
    proxies.changeProxy("Pick", "jp");
    showCard("Nested", "Pick", models::ProxyCardType::Loose);
    // The stand-in names a group's type as its configuration does.
    EXPECT_TRUE(shows("select(jp)"));
    // The entry is checked although nothing here chose for Nested: Pick is its first member.
    EXPECT_EQ(menu(), (std::vector<std::pair<QString, std::optional<bool>>>{{"Select", true}}))
        << "a group is never copied to the local proxies";
    showCard("Nested", "DIRECT", models::ProxyCardType::Loose);
    EXPECT_TRUE(shows("Direct"));
    EXPECT_EQ(menu().size(), 1u) << "DIRECT is reserved";
}

} // namespace
} // namespace views::proxies
