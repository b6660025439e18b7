#include "app/views/profiles/profiles_view.h"

#include "app/database/stores/proxy_groups_dao.h"
#include "app/providers/loading.h"
#include "app/providers/updating_keys.h"
#include "app/views/profiles/profile_item.h"
#include "tests/app/views/profiles/profiles_stage.h"
#include "toolkit/rendering/render_editable.h"

#include "lumiq_ui/controls/tooltip.h"
#include "lumiq_ui/popup/context_menu_region.h"

#include <QFile>

#include <gtest/gtest.h>

namespace profiles_test {
namespace {

using core::CoreMethod;
using models::Profile;
using models::ProfileType;

Profile urlProfile(std::int64_t id, const std::string& label, const std::string& url,
                   std::int64_t order)
{
    Profile profile = Profile::create(id, label, url);
    profile.order = order;
    return profile;
}

class ProfilesViewTest : public ProfilesStage {
protected:
    // The horizontal places of the cards, left to right, one per column.
    std::set<double> cardColumns()
    {
        std::set<double> lefts;
        for (toolkit::Element* card : all<views::profiles::ProfileItem>())
            lefts.insert(std::round(boundsOf(*card).left()));
        return lefts;
    }
    const lumiq::ContextMenuRegion* menuOf(std::int64_t id)
    {
        for (toolkit::Element* card :
             all<views::profiles::ProfileItem>([id](const views::profiles::ProfileItem& item) {
                 return item.profile().id == id;
             }))
            for (toolkit::Element* region : [&] {
                     std::vector<toolkit::Element*> found;
                     visitStageElements(*card, [&](toolkit::Element& child) {
                         if (dynamic_cast<const lumiq::ContextMenuRegion*>(&child.component()))
                             found.push_back(&child);
                     });
                     return found;
                 }())
                return static_cast<const lumiq::ContextMenuRegion*>(&region->component());
        return nullptr;
    }
    std::vector<toolkit::Element*> withTooltip(const QString& message)
    {
        return all<lumiq::Tooltip>(
            [&](const lumiq::Tooltip& tooltip) { return tooltip.message() == message; });
    }
    std::size_t setups() const { return recorded.argumentsOf(CoreMethod::ConfigSetup).size(); }
    // Replaces the text of the dialog's field, the last one laid out, and submits it.
    void submitInField(const QString& text)
    {
        toolkit::RenderEditable* field = nullptr;
        std::function<void(toolkit::RenderObject&)> visit = [&](toolkit::RenderObject& at) {
            if (auto* editable = dynamic_cast<toolkit::RenderEditable*>(&at))
                field = editable;
            at.visitChildren(visit);
        };
        visit(view().root().renderView());
        ASSERT_TRUE(field);
        view().tap(field->transformTo(nullptr).mapRect(QRectF(QPointF(), field->size())).center());
        view().pressKey(Qt::Key_A, Qt::ControlModifier);
        view().pressKey(Qt::Key_Delete);
        for (const QChar c : text)
            view().pressKey(Qt::Key_unknown, {}, QString(c));
        view().pressKey(Qt::Key_Return);
        settle();
    }
    void storeCustomWithAGroup(std::int64_t id, const std::string& label)
    {
        Profile custom = Profile::create(id, label);
        custom.type = ProfileType::Custom;
        custom.order = 0;
        custom.currentGroupName = "Proxy";
        store(custom);
        test_support::resultOf(executor.run([id](database::Connection& connection) {
            models::ProxyGroup group;
            group.name = "Proxy";
            database::ProxyGroupsDao::addGroup(connection, id, std::nullopt, group);
        }));
    }
    std::vector<std::pair<std::int64_t, std::optional<std::int64_t>>> storedOrders()
    {
        std::vector<std::pair<std::int64_t, std::optional<std::int64_t>>> orders;
        for (const Profile& profile : test_support::resultOf(executor.run(
                 [](database::Connection& c) { return database::ProfilesDao::all().read(c); })))
            orders.emplace_back(profile.id, profile.order);
        return orders;
    }
};

TEST_F(ProfilesViewTest, AnEmptyListOffersToAddAProfileAndNothingElse)
{
    for (const auto inSheet : {views::profiles::InSheet::No, views::profiles::InSheet::Yes}) {
        SCOPED_TRACE(inSheet == views::profiles::InSheet::Yes ? "in a sheet" : "on its own");
        show(1000, inSheet);
        EXPECT_TRUE(shows("No Profiles yet"));
        EXPECT_TRUE(shows("Add a profile to get started"));
        EXPECT_TRUE(shows("Add profile"));
        EXPECT_TRUE(withTooltip("Update").empty()) << "no update action";
        EXPECT_TRUE(withTooltip("Add profile").empty()) << "no floating button";
    }
}

TEST_F(ProfilesViewTest, CardsReadTheirUsageOrTheirKind)
{
    Profile used = urlProfile(1, "Office", served.url("/office"), 0);
    used.subscriptionInfo = models::SubscriptionInfo{
        .upload = 536870912, .download = 1073741824, .total = 10737418240, .expire = 4102444800};
    Profile remote = urlProfile(2, "Spare", served.url("/home"), 1);
    remote.subscriptionInfo = models::SubscriptionInfo{};
    Profile local = Profile::create(3, "Laptop");
    local.order = 2;
    local.subscriptionInfo = used.subscriptionInfo;
    Profile expired = urlProfile(4, "Old", served.url("/home"), 3);
    expired.subscriptionInfo = models::SubscriptionInfo{.expire = 946684800};
    for (const Profile& profile : {used, remote, local, expired})
        store(profile);
    show(1280);

    EXPECT_TRUE(shows("1.5GB / 10GB"));
    EXPECT_TRUE(shows("2100-01-01")) << "the expiry chip";
    EXPECT_EQ(texts().count("Remote"), 2) << "without a total a subscription reads as remote";
    EXPECT_TRUE(shows("Local")) << "a file profile never shows usage";
    EXPECT_EQ(texts().count("1.5GB / 10GB"), 1);
    EXPECT_TRUE(shows("2000-01-01")) << "a past expiry still shows, in the error colour";
    EXPECT_FALSE(shows("1970-01-01")) << "no chip without an expiry";
}

TEST_F(ProfilesViewTest, TheWidthChoosesUpToThreeColumns)
{
    for (std::int64_t id = 1; id <= 4; ++id)
        store(urlProfile(id, "P" + std::to_string(id), served.url("/home"), id));
    for (const auto& [width, columns] :
         std::vector<std::pair<double, std::size_t>>{{1000, 3}, {700, 2}, {600, 1}, {2400, 3}}) {
        SCOPED_TRACE(width);
        show(width);
        EXPECT_EQ(cardColumns().size(), columns);
    }
}

TEST_F(ProfilesViewTest, ATapMakesACardCurrentAndTheCoreRunsIt)
{
    store(urlProfile(1, "Office", served.url("/office"), 0));
    store(urlProfile(2, "Home", served.url("/home"), 1));
    for (const auto inSheet : {views::profiles::InSheet::No, views::profiles::InSheet::Yes}) {
        container.notifier(providers::currentProfileIdProvider)->setState(std::nullopt);
        show(1000, inSheet);
        const std::size_t before = setups();
        tapText("Home");
        EXPECT_EQ(container.read(providers::currentProfileIdProvider), 2);
        processUntil([&] {
            settle(100ms);
            return setups() > before;
        });
        EXPECT_GT(setups(), before) << "the stand-in core received its configuration";
    }
}

TEST_F(ProfilesViewTest, SyncDownloadsAgainWithoutAMenuMeanwhile)
{
    store(urlProfile(1, "Office", served.url("/office"), 0));
    show(1000);
    ASSERT_NE(menuOf(1), nullptr);
    EXPECT_FALSE(menuOf(1)->items().empty());
    openMenuOf("Office");
    tapText("Sync");
    EXPECT_TRUE(container.read(providers::isUpdatingProvider("profile_1")) ||
                served.requests.load() == 1);
    processUntil([&] {
        settle(100ms);
        return served.requests.load() == 1 &&
               !container.read(providers::isUpdatingProvider("profile_1")) && shows("1.5GB / 10GB");
    });
    EXPECT_EQ(served.requests.load(), 1);
    EXPECT_TRUE(shows("1.5GB / 10GB")) << "the downloaded usage";
    EXPECT_TRUE(presenter->alerts.empty());
    EXPECT_FALSE(menuOf(1)->items().empty()) << "the menu is back";
}

TEST_F(ProfilesViewTest, AnUpdatingCardHasNoMenu)
{
    store(urlProfile(1, "Office", served.url("/office"), 0));
    show(1000);
    auto& keys = *container.notifier(providers::updatingKeysProvider);
    const std::int64_t token = keys.acquire("profile_1");
    settle(400ms);
    EXPECT_TRUE(menuOf(1)->items().empty());
    keys.release("profile_1", token);
    settle(400ms);
    EXPECT_FALSE(menuOf(1)->items().empty());
}

TEST_F(ProfilesViewTest, UpdateAllReportsTheFailuresTogether)
{
    struct Case {
        const char* name;
        std::vector<std::string> paths;
        std::vector<std::string> banners;
        std::size_t listed;
    };
    const Case cases[] = {
        {"no subscription", {}, {}, 0},
        {"one failure", {"/gone", "/office"}, {"P1: "}, 0},
        {"two failures", {"/gone", "/gone", "/home"}, {"2 items failed. Tap to view"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const Profile& stored : container.read(providers::profilesProvider))
            (void)outcome(feeds.profiles().remove(stored.id));
        processUntil([&] { return container.read(providers::profilesProvider).empty(); });
        Profile file = Profile::create(100, "Laptop");
        store(file);
        for (std::size_t i = 0; i < c.paths.size(); ++i)
            store(urlProfile(std::int64_t(i + 1), "P" + std::to_string(i + 1),
                             served.url(c.paths[i]), std::int64_t(i + 1)));
        presenter->banners.clear();
        show(1000);
        const int requestsBefore = served.requests.load();
        const auto update = withTooltip("Update");
        ASSERT_EQ(update.size(), 1u);
        view().tap(boundsOf(*update.front()).center());
        view().tap(boundsOf(*update.front()).center());
        processUntil([&] {
            settle(100ms);
            return container.read(providers::updatingKeysProvider).empty();
        });
        settle(1200ms);
        const std::vector<std::string> banners = presenter->bannerTexts();
        ASSERT_EQ(banners.size(), c.banners.size()) << testing::PrintToString(banners);
        for (std::size_t i = 0; i < banners.size(); ++i)
            EXPECT_TRUE(banners[i].starts_with(c.banners[i])) << banners[i];
        const int good = int(std::ranges::count_if(
            c.paths, [](const std::string& path) { return path != "/gone"; }));
        EXPECT_EQ(served.requests.load() - requestsBefore, good) << "the second press is ignored";
        if (c.listed > 0) {
            ASSERT_FALSE(presenter->banners.empty());
            ASSERT_TRUE(presenter->banners.back().onTap);
            presenter->banners.back().onTap();
            ASSERT_EQ(presenter->details.size(), 1u);
        }
    }
}

TEST_F(ProfilesViewTest, DeleteAsksThenTheNextProfileBecomesCurrent)
{
    store(urlProfile(1, "Office", served.url("/office"), 0));
    store(urlProfile(2, "Home", served.url("/home"), 1));
    QFile file(paths.profilePath(1));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("proxies: []\n");
    file.close();
    container.notifier(providers::currentProfileIdProvider)->setState(1);
    show(1000);

    presenter->alertAnswer = false;
    openMenuOf("Office");
    tapText("Delete");
    ASSERT_EQ(presenter->alerts.size(), 1u);
    EXPECT_EQ(presenter->alerts.back().message, "Are you sure you want to delete this Profile?");
    EXPECT_EQ(container.read(providers::profilesProvider).size(), 2u) << "no is no";

    presenter->alertAnswer = true;
    openMenuOf("Office");
    tapText("Delete");
    // The delete ends by choosing the next current profile, once the core has let go of it.
    processUntil([&] {
        settle(100ms);
        return container.read(providers::profilesProvider).size() == 1u &&
               container.read(providers::currentProfileIdProvider) != 1;
    });
    EXPECT_FALSE(QFile::exists(paths.profilePath(1)));
    EXPECT_EQ(container.read(providers::currentProfileIdProvider), 2);
    EXPECT_FALSE(shows("Office"));
    EXPECT_FALSE(recorded.argumentsOf(CoreMethod::ProfileClearEffect).empty());
}

TEST_F(ProfilesViewTest, DeletingTheLastProfileStopsTheCore)
{
    store(urlProfile(2, "Home", served.url("/home"), 1));
    container.notifier(providers::currentProfileIdProvider)->setState(2);
    show(1000);
    presenter->alertAnswer = true;
    openMenuOf("Home");
    tapText("Delete");
    processUntil([&] {
        settle(100ms);
        return container.read(providers::profilesProvider).empty();
    });
    for (int turn = 0; turn < 50 && stopped == 0; ++turn)
        settle(100ms);
    EXPECT_EQ(container.read(providers::currentProfileIdProvider), std::nullopt);
    EXPECT_EQ(stopped, 1) << "with none left the core stops";
}

TEST_F(ProfilesViewTest, TheOrderSheetSavesItsOrderOverTheListAsStoredThen)
{
    store(urlProfile(1, "Alpha", served.url("/home"), 0));
    store(urlProfile(2, "Beta", served.url("/home"), 5));
    store(urlProfile(3, "Gamma", served.url("/home"), 7));
    show(1000);
    tapTooltip("Sort profiles");
    EXPECT_EQ(texts().count("Alpha"), 2) << "the sheet lists the profiles over the page";

    (void)outcome(feeds.profiles().remove(2));
    store(urlProfile(4, "Delta", served.url("/home"), 1));
    recordRowWrites();
    tapTooltip("Save");
    processUntil([&] { return writtenRows().size() >= 2; });
    settle();
    EXPECT_EQ(storedOrders(), (std::vector<std::pair<std::int64_t, std::optional<std::int64_t>>>{
                                  {1, 0}, {3, 1}, {4, 2}}))
        << "a profile deleted meanwhile stays away, one added meanwhile ends last";
    EXPECT_EQ(writtenRows(), (std::vector<std::int64_t>{3, 4}))
        << "an unchanged order is not written";
    EXPECT_EQ(texts().count("Alpha"), 1) << "the sheet has closed";
}

TEST_F(ProfilesViewTest, ADraggedRowTakesItsNewPlaceOnSave)
{
    store(urlProfile(1, "Alpha", served.url("/home"), 0));
    store(urlProfile(2, "Beta", served.url("/home"), 1));
    show(1000);
    tapTooltip("Sort profiles");
    recordRowWrites();
    // The topmost "Alpha" and "Beta" are the sheet's rows.
    const QRectF alpha = *boundsOfText("Alpha");
    const QRectF beta = *boundsOfText("Beta");
    view().pointerDown(alpha.center());
    for (double y = alpha.center().y(); y <= beta.center().y() + 40; y += 8) {
        view().pointerMove(QPointF(alpha.center().x(), y));
        settle(100ms);
    }
    view().pointerUp(QPointF(alpha.center().x(), beta.center().y() + 40));
    settle();
    tapTooltip("Save");
    processUntil([&] { return writtenRows().size() >= 2; });
    EXPECT_EQ(storedOrders(),
              (std::vector<std::pair<std::int64_t, std::optional<std::int64_t>>>{{2, 0}, {1, 1}}));
}

TEST_F(ProfilesViewTest, ACustomCardCountsItsGroupsAndHasNoDownloadEntries)
{
    storeCustomWithAGroup(5, "Hand-made");
    show(1280);
    processUntil([&] {
        settle(100ms);
        return !withTooltip("1 proxy group").empty();
    });
    EXPECT_EQ(withTooltip("1 proxy group").size(), 1u);
    openMenuOf("Hand-made");
    EXPECT_TRUE(shows("Rename"));
    for (const QString entry : {"Sync", "More", "Extend"})
        EXPECT_FALSE(shows(entry)) << entry.toStdString();
}

TEST_F(ProfilesViewTest, RenameRefusesAnEmptyName)
{
    storeCustomWithAGroup(5, "Hand-made");
    show(1000);
    openMenuOf("Hand-made");
    tapText("Rename");
    submitInField("");
    EXPECT_TRUE(shows("Please enter the profile name"));
    EXPECT_TRUE(shows("Rename")) << "the dialog stays";
}

TEST_F(ProfilesViewTest, RenameStoresTheLabelOnly)
{
    storeCustomWithAGroup(5, "Hand-made");
    show(1000);
    openMenuOf("Hand-made");
    tapText("Rename");
    submitInField("Mine");
    processUntil([&] {
        settle(100ms);
        const auto shown = container.read(providers::profilesProvider);
        return !shown.empty() && shown.front().label == "Mine";
    });
    settle();
    const std::optional<Profile> stored = test_support::resultOf(executor.run(
        [](database::Connection& c) { return database::ProfilesDao::byId(5).read(c); }));
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->label, "Mine");
    EXPECT_EQ(stored->currentGroupName, "Proxy") << "the rest stays as stored";
    EXPECT_EQ(stored->type, ProfileType::Custom);
}

TEST_F(ProfilesViewTest, RenamingAProfileDeletedMeanwhileLeavesItDeleted)
{
    storeCustomWithAGroup(5, "Hand-made");
    show(1000);
    openMenuOf("Hand-made");
    tapText("Rename");
    (void)outcome(feeds.profiles().remove(5));
    submitInField("Mine");
    settle();
    EXPECT_TRUE(container.read(providers::profilesProvider).empty());
    EXPECT_TRUE(storedOrders().empty());
}

TEST_F(ProfilesViewTest, OneLinkIsAddedAloneAndSeveralGoInOneBatch)
{
    Profile laptop = Profile::create(100, "Laptop");
    laptop.order = 0;
    store(laptop);
    show(1000);
    tapTooltip("Add profile");
    tapText("Link");
    settle(1000ms);
    typeInto(1, QString::fromStdString(served.url("/office")));
    tapText("Submit");
    processUntil([&] {
        settle(100ms);
        return container.read(providers::profilesProvider).size() == 2u;
    });
    EXPECT_EQ(served.requests.load(), 1);
    const auto added = container.read(providers::profilesProvider);
    EXPECT_TRUE(std::ranges::any_of(added, [&](const Profile& profile) {
        return profile.url == served.url("/office") && profile.type == ProfileType::Url;
    }));

    tapTooltip("Add profile");
    tapText("Link");
    settle(1000ms);
    tapTooltip("Batch import");
    typeInto(0, QString::fromStdString(served.url("/home") + "\n" + served.url("/home?two") + "\n" +
                                       served.url("/office?three")));
    tapText("Submit");
    processUntil([&] {
        settle(100ms);
        return container.read(providers::profilesProvider).size() == 5u;
    });
    EXPECT_EQ(served.requests.load(), 4) << "each link downloaded once";
}

TEST_F(ProfilesViewTest, ADownloadNamedWithTheUrlsEscapesIsLabelledDecoded)
{
    Profile laptop = Profile::create(100, "Laptop");
    laptop.order = 0;
    store(laptop);
    show(1000);
    tapTooltip("Add profile");
    tapText("Link");
    settle(1000ms);
    typeInto(1, QString::fromStdString(served.url("/Tour%20Cloud.yaml")));
    tapText("Submit");
    processUntil([&] {
        settle(100ms);
        return container.read(providers::profilesProvider).size() == 2u;
    });
    const auto added = container.read(providers::profilesProvider);
    EXPECT_TRUE(std::ranges::any_of(
        added, [](const Profile& profile) { return profile.label == "Tour Cloud.yaml"; }));
}

TEST_F(ProfilesViewTest, ExportProposesTheLabelAsAFileName)
{
    store(urlProfile(1, "home.YML", served.url("/home"), 0));
    store(urlProfile(2, "home", served.url("/office"), 1));
    show(1000);
    for (const QString label : {"home.YML", "home"}) {
        openMenuOf(label);
        tapText("More");
        tapText("Export file");
        processUntil([&] { return fileDialogs->proposed.size() == (label == "home" ? 2u : 1u); });
    }
    EXPECT_EQ(fileDialogs->proposed, (std::vector<std::string>{"home.YML", "home.yaml"}));
    EXPECT_TRUE(presenter->bannerTexts().empty()) << "a cancelled save says nothing";
}

TEST_F(ProfilesViewTest, TheCurrentProfileFarDownIsBroughtToTheMiddleOnce)
{
    for (std::int64_t id = 1; id <= 40; ++id)
        store(urlProfile(id, "P" + std::to_string(id), served.url("/home"), id));
    container.notifier(providers::currentProfileIdProvider)->setState(31);
    show(600);
    const std::optional<QRectF> card = boundsOfText("P31");
    ASSERT_TRUE(card.has_value());
    EXPECT_NEAR(card->center().y(), 360, 60) << "row 30 sits in the middle";

    container.notifier(providers::currentProfileIdProvider)->setState(2);
    show(600);
    EXPECT_TRUE(boundsOfText("P1").has_value()) << "a card in view moves nothing";

    container.notifier(providers::currentProfileIdProvider)->setState(99);
    show(600);
    EXPECT_TRUE(boundsOfText("P1").has_value()) << "an unknown current id scrolls nothing";
    // The setup falls back to the first profile and downloads it; the download lands while the
    // state it resumes into stands.
    processUntil([&] {
        settle();
        return QFileInfo::exists(paths.profilePath(1));
    });
}

TEST_F(ProfilesViewTest, TheGridOpensWhereItWasLeft)
{
    for (std::int64_t id = 1; id <= 40; ++id)
        store(urlProfile(id, "P" + std::to_string(id), served.url("/home"), id));
    scrollMemory = std::make_shared<ui::ScrollMemory>();
    show(600);
    view().wheel({300, 400}, QPoint(0, -1200));
    settle();
    const double left = scrollMemory->offset;
    ASSERT_GT(left, 0);
    ASSERT_FALSE(boundsOfText("P1").has_value());

    show(600);
    EXPECT_EQ(scrollMemory->offset, left);
    EXPECT_FALSE(boundsOfText("P1").has_value()) << "not back at the top";
}

TEST_F(ProfilesViewTest, APageAtRestHasOnlyTheMinuteTickPending)
{
    Profile updated = urlProfile(1, "Office", served.url("/office"), 0);
    updated.lastUpdateDate = models::DateTime::now();
    store(updated);
    show(1000);
    settle(2000ms);
    EXPECT_FALSE(view().scheduler().hasScheduledFrame());
    EXPECT_LE(view().timers().pendingCount(), 1u) << "the update time's minute tick";
}

TEST_F(ProfilesViewTest, DeletingAProfileOthersUseAsAProviderNamesThem)
{
    store(urlProfile(1, "Office", served.url("/office"), 0));
    store(urlProfile(2, "Home", served.url("/home"), 1));
    providerActions.users[{models::ProviderKind::Proxy, "Office"}] = {
        urlProfile(2, "Home", served.url("/home"), 1), urlProfile(1, "Office", "", 0)};
    show(1000);
    presenter->alertAnswer = false;
    openMenuOf("Office");
    tapText("Delete");
    ASSERT_EQ(presenter->alerts.size(), 1u);
    EXPECT_EQ(presenter->alerts.back().message,
              "Office is still used by Home, which will not work properly once it is deleted. "
              "Are you sure you want to delete it?")
        << "the profile itself is not among its users";
    EXPECT_EQ(container.read(providers::profilesProvider).size(), 2u);
}

// The state layer then falls back to the first profile, which is in view already.
TEST_F(ProfilesViewTest, ACurrentIdOfNoProfileMovesNothing)
{
    for (int i = 0; i < 30; ++i)
        store(urlProfile(i + 1, "Plan " + std::to_string(i), served.url("/office"), i));
    container.notifier(providers::currentProfileIdProvider)->setState(99);
    show(1000);
    const std::optional<QRectF> first = boundsOfText("Plan 0");
    ASSERT_TRUE(first.has_value()) << "the list has not moved";
    EXPECT_LT(first->top(), 200);
}

TEST_F(ProfilesViewTest, CancellingThePickerOrTheLinkFormAddsNothing)
{
    store(urlProfile(1, "Office", served.url("/office"), 0));
    show(1000);
    tapTooltip("Add profile");
    tapText("File");
    settle(1000ms);
    tapTooltip("Add profile");
    tapText("Link");
    settle(1000ms);
    view().pressKey(Qt::Key_Escape);
    settle(1000ms);
    EXPECT_EQ(container.read(providers::profilesProvider).size(), 1u);
    EXPECT_TRUE(presenter->alerts.empty());
    EXPECT_EQ(served.requests, 0);
}

} // namespace
} // namespace profiles_test
