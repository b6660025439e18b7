#include "app/views/proxies/group_section.h"

#include "app/database/stores/profiles_dao.h"
#include "app/providers/actions/delay_test_action.h"
#include "app/providers/profiles_provider.h"
#include "app/providers/proxies_page_state.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"
#include "app/views/proxies/proxies_list_view.h"
#include "app/views/proxies/proxy_card.h"
#include "tests/app/views/dashboard/dashboard_action_stage.h"

#include "lumiq_ui/loading.h"
#include "lumiq_ui/surface_scope.h"
#include "lumiq_ui/tonal/tonal_button.h"

#include <gtest/gtest.h>

namespace proxies {
namespace {

using namespace std::chrono_literals;
using dashboard_test::DashboardActionStage;
using test_support::processUntil;

constexpr std::int64_t kSectionProfile = 7;

// A group section over the real state layer: the stand-in core's groups, the current profile's
// unfolded groups in SQLite, and the proxies action storing them.
class GroupSectionTest : public DashboardActionStage {
protected:
    GroupSectionTest()
    {
        // The actions are registered before anything is shown, so that views built over this
        // container find them.
        container.notifier(providers::screenActionsProvider)
            ->setState({.setup = &setup, .core = &coreAction, .proxies = &proxies});
        test_support::resultOf(executor.run([](database::Connection& connection) {
            database::ProfilesDao::upsert(connection,
                                          models::Profile::create(kSectionProfile, "Mine"));
        }));
        // The stored row reaches the provider through the event loop. Waiting for it here means
        // the profile is already known when its id is made the current one.
        processUntil([&] { return !container.read(providers::profilesProvider).empty(); });
        container.notifier(providers::currentProfileIdProvider)->setState(kSectionProfile);
        // Seven proxies, n0 to n6, are one more than two full rows of 3, which gives the layout
        // test a short last row.
        QByteArray yaml = "proxies:\n";
        for (int index = 0; index < 7; ++index)
            yaml += "  - {name: n" + QByteArray::number(index) +
                    ", type: http, server: 127.0.0.1, port: 9}\n";
        yaml += "proxy-groups:\n"
                "  - {name: Seven, type: select, proxies: [n0, n1, n2, n3, n4, n5, n6]}\n";
        standin.current().setup(yaml);
        auto refresh = outcome(proxies.updateGroups());
        EXPECT_TRUE(refresh->done);
    }

    // Returns a copy of the loaded group. ADD_FAILURE is used because the ASSERT macros need a
    // void function; if the group is missing, the test is marked failed and goes on with an empty
    // one.
    models::Group seven()
    {
        for (const models::Group& shown : container.read(providers::groupsProvider))
            if (shown.name == "Seven")
                return shown;
        ADD_FAILURE() << "no group Seven";
        return {};
    }
    void showSection(models::Group group)
    {
        show(std::make_shared<GroupSection>(
                 container,
                 GroupSection::Options{.group = std::move(group),
                                       .columns = 3,
                                       .spacing = 12,
                                       .onChange =
                                           [this](const std::string& name) {
                                               // A copy, since the provider's own set must change
                                               // through the action and not in place.
                                               auto names =
                                                   container.read(providers::unfoldSetProvider);
                                               // erase() reports whether the name was there. If it
                                               // removed nothing the group was folded, so the name
                                               // is inserted; with {"Seven"} a tap gives {}, and
                                               // the next tap gives {"Seven"} again.
                                               if (!names.erase(name))
                                                   names.insert(name);
                                               proxies.updateCurrentUnfoldSet(std::move(names));
                                           },
                                       .onScrollToSelected = {}}),
             dashboard::DashboardDensity::Mobile, {640, 600});
    }
    // The cards' bounds in the order the tree is walked. The layout checks index into this list
    // and so rely on that order being the order of the proxies.
    std::vector<QRectF> cards()
    {
        std::vector<QRectF> shown;
        dashboard_test::visitStageElements(element(), [&](toolkit::Element& found) {
            if (dynamic_cast<const ProxyCard*>(&found.component()))
                shown.push_back(boundsOf(found));
        });
        return shown;
    }
    bool shows(const QString& text)
    {
        // The whole text has to match, so a label that merely contains the words does not count.
        return find<toolkit::Text>([&](const toolkit::Text& shown) {
                   return shown.span().toPlainText() == text;
               }) != nullptr;
    }
    // The group's name stands for its header. Null if no such text is built, so a test must have
    // the section shown before it dereferences this.
    toolkit::Element* header()
    {
        return find<toolkit::Text>(
            [](const toolkit::Text& shown) { return shown.span().toPlainText() == "Seven"; });
    }
    std::optional<models::Profile> storedProfile()
    {
        // Reads the row back from SQLite through the executor instead of asking a provider, which
        // proves that the change was stored and not just held in memory.
        return test_support::resultOf(executor.run([](database::Connection& connection) {
            return database::ProfilesDao::byId(kSectionProfile).read(connection);
        }));
    }
};

TEST_F(GroupSectionTest, ATapOnTheHeaderUnfoldsTheGroupIntoRowsAndStoresIt)
{
    showSection(seven());
    EXPECT_TRUE(shows("Selector")) << "folded, the header names the type";
    EXPECT_FALSE(shows("Delay test"));
    EXPECT_TRUE(cards().empty());

    tapOn(*header());
    view.advance(100ms);
    EXPECT_TRUE(container.read(providers::unfoldSetProvider).contains("Seven"));
    // Stops the test here if the row is missing, because the next lines dereference the optional.
    ASSERT_TRUE(storedProfile());
    EXPECT_TRUE(storedProfile()->unfoldSet.contains("Seven")) << "the profile keeps it";
    EXPECT_FALSE(shows("Selector"));
    EXPECT_TRUE(shows("Scroll to selected"));
    EXPECT_TRUE(shows("Delay test"));

    // With 3 columns, cards 0 to 2, 3 to 5 and 6 form the rows. Cards 3 and 4 therefore share a
    // top, and card 6 stands alone under card 0.
    const std::vector<QRectF> shown = cards();
    ASSERT_EQ(shown.size(), 7u);
    EXPECT_DOUBLE_EQ(shown[3].top(), shown[4].top()) << "3 columns";
    EXPECT_GT(shown[3].top(), shown[0].top());
    EXPECT_GT(shown[6].top(), shown[3].top()) << "3 rows";
    EXPECT_DOUBLE_EQ(shown[6].width(), shown[0].width()) << "a short last row keeps the width";
    EXPECT_DOUBLE_EQ(shown[6].left(), shown[0].left());
    // The gap between cards is 8, not the 12 passed as the section's spacing. Half a pixel is
    // allowed for rounding.
    EXPECT_NEAR(shown[1].left() - shown[0].right(), 8, 0.5);

    tapOn(*header());
    view.advance(100ms);
    EXPECT_FALSE(container.read(providers::unfoldSetProvider).contains("Seven"));
    EXPECT_TRUE(cards().empty());
    EXPECT_FALSE(storedProfile()->unfoldSet.contains("Seven"));
}

TEST_F(GroupSectionTest, AnUnfoldedGroupWithoutProxiesShowsItsHeaderAlone)
{
    // The unfold set goes by name, so it can hold a group that the core has not reported.
    proxies.updateCurrentUnfoldSet({"Empty"});
    models::Group empty;
    empty.name = "Empty";
    showSection(empty);
    EXPECT_TRUE(shows("Delay test"));
    EXPECT_TRUE(cards().empty());
    EXPECT_EQ(find<lumiq::SurfaceScope>(), nullptr) << "no body";
}

TEST_F(GroupSectionTest, WhileTheGroupIsTestedItsButtonSpinsAndIsGone)
{
    proxies.updateCurrentUnfoldSet({"Seven"});
    showSection(seven());
    const auto delayButton = [&] {
        return find<lumiq::TonalButton>([](const lumiq::TonalButton&) { return true; });
    };
    ASSERT_NE(delayButton(), nullptr);
    EXPECT_EQ(find<lumiq::ActivityIndicator>(), nullptr);
    // Marks the group as being tested without starting a real test, so the busy state stays until
    // the test case ends. tryAdd() returning true shows that the name was not marked before.
    ASSERT_TRUE(container.notifier(providers::delayTestingGroupsProvider)->tryAdd("Seven"));
    view.advance(100ms);
    EXPECT_NE(find<lumiq::ActivityIndicator>(), nullptr);
    EXPECT_FALSE(shows("Delay test")) << "nothing left to tap";
}

TEST_F(GroupSectionTest, TheListShowsEachGroupAndStoresAToggledOne)
{
    // The stand-in does not say whether a group is hidden, which the rule mode reads as hidden.
    models::PatchQueltConfig overlay = container.read(providers::patchQueltConfigProvider);
    overlay.mode = models::Mode::Global;
    container.notifier(providers::patchQueltConfigProvider)->setState(overlay);
    show(std::make_shared<ProxiesListView>(container), dashboard::DashboardDensity::Mobile,
         {640, 600});
    ASSERT_NE(find<GroupSection>(), nullptr);
    tapOn(*header());
    view.advance(100ms);
    // Here the list itself handles the toggle; the onChange written in showSection() takes no
    // part.
    EXPECT_TRUE(storedProfile()->unfoldSet.contains("Seven"));
    EXPECT_EQ(cards().size(), 7u);
    tapOn(*header());
    view.advance(100ms);
    EXPECT_FALSE(storedProfile()->unfoldSet.contains("Seven"));
    EXPECT_TRUE(cards().empty());
}

TEST_F(GroupSectionTest, TheListInDirectModeHasNoGroupsAndSaysSo)
{
    // The constructor has loaded the group Seven, so the empty list comes from the mode and not
    // from a lack of data.
    models::PatchQueltConfig overlay = container.read(providers::patchQueltConfigProvider);
    overlay.mode = models::Mode::Direct;
    container.notifier(providers::patchQueltConfigProvider)->setState(overlay);
    show(std::make_shared<ProxiesListView>(container), dashboard::DashboardDensity::Mobile,
         {640, 600});
    EXPECT_TRUE(shows("No Proxies yet"));
    EXPECT_EQ(find<GroupSection>(), nullptr);
}

} // namespace
} // namespace proxies
