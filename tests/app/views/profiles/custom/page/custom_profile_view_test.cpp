#include "app/views/profiles/custom/page/custom_profile_view.h"

#include "app/database/stores/custom_proxies_dao.h"
#include "app/database/stores/proxy_dialers_dao.h"
#include "app/database/stores/proxy_groups.h"
#include "app/database/stores/proxy_groups_dao.h"
#include "app/database/stores/rules_dao.h"
#include "app/providers/profile_lists_provider.h"
#include "app/views/profiles/custom/groups/proxy_group_row.h"
#include "tests/app/views/profiles/profiles_stage.h"
#include "tests/support/zlib_packed.h"

#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/kit/keyed_subtree.h"
#include "lumiq_ui/theme/theme.h"
#include "toolkit/rendering/render_paragraph.h"

#include <gtest/gtest.h>

#include <QFile>

namespace profiles_test {
namespace {

using core::CoreMethod;
using models::Profile;
using models::ProfileType;

// Serves two purposes: it is the text that gets tapped to start an import, and its absence tells
// the naming test that the page has closed.
const QString kImport = QStringLiteral("Import");
const QString kUnnamed = QStringLiteral("Unnamed");

// Two groups over one dialed proxy, rules ending in MATCH, an inline rule set and two
// sub-rules the custom profile cannot keep.
constexpr const char* kConfiguration = R"(proxies:
  - {name: hk-1, type: ss, server: 1.2.3.4, port: 8388, cipher: aes-128-gcm, password: pw}
  - {name: jp-1, type: trojan, server: jp.example.com, port: 443, password: pw, dialer-proxy: hk-1}
proxy-groups:
  - {name: Choice, type: select, proxies: [hk-1, jp-1, DIRECT]}
  - {name: Fast, type: url-test, proxies: [hk-1, jp-1], url: "http://www.gstatic.com/generate_204", interval: 300}
rule-providers:
  lan: {type: inline, behavior: classical, payload: ["IP-CIDR,192.168.0.0/16"]}
sub-rules:
  inner:
    - MATCH,DIRECT
rules:
  - DOMAIN-SUFFIX,example.com,Choice
  - RULE-SET,lan,DIRECT
  - SUB-RULE,(DOMAIN,a.test),inner
  - SUB-RULE,(DOMAIN,b.test),inner
  - MATCH,Fast
)";

// The custom profile page as the profiles page opens it, over the stage's real state: SQLite,
// the profiles and setup actions and the stand-in core.
class CustomProfileViewTest : public ProfilesStage {
protected:
    // Shows the profiles page with a factory for the custom page, which is called later, when a
    // profile is opened. Everything else a test does on the page depends on this having run, so
    // both `addCustom` and `openExisting` begin with it.
    void showProfiles()
    {
        auto pages = std::make_shared<features::profiles::ProfilePages>();
        pages->customProfile =
            [this](reactive::Container& state, std::int64_t id,
                   features::profiles::JustCreated justCreated) -> toolkit::ComponentPtr {
            // A fresh key for each page built makes `onPage` look inside the page opened last.
            // Tests that open the page twice would otherwise use one key for two pages.
            m_pageKey = toolkit::GlobalKey();
            return std::make_shared<lumiq::KeyedSubtree>(
                m_pageKey.key(), std::make_shared<views::profiles::CustomProfileView>(
                                     state, id, justCreated, features::form::QuickEditorPage{}));
        };
        show(1000, views::profiles::InSheet::No, 720, std::move(pages));
    }
    // Profiles → Add → Custom; answers the new profile's id once its page stands.
    std::int64_t addCustom()
    {
        // The new profile is recognised by its type and by the label "Unnamed", and the first
        // match is returned. A test that calls this repeatedly must therefore rename or remove the
        // earlier profile first, or it may get the old id back.
        showProfiles();
        // Without profiles the page's empty state offers the menu.
        if (container.read(providers::profilesProvider).empty())
            tapText("Add profile");
        else
            tapTooltip("Add profile");
        tapText("Custom");
        waitUntilReady();
        // This runs after the page is ready, when the new profile is expected in the provider's
        // list. If none matches, the failure is recorded and 0 is returned, so the caller carries
        // on with an id that belongs to no profile it created.
        for (const Profile& profile : container.read(providers::profilesProvider))
            if (profile.type == ProfileType::Custom && profile.label == kUnnamed.toStdString())
                return profile.id;
        ADD_FAILURE() << "no new custom profile";
        return 0;
    }
    // Writes the profile straight to storage, past the page's own creation path, so that opening
    // it later counts as editing an existing profile. The id doubles as the sort order.
    void storeCustom(std::int64_t id, const std::string& label)
    {
        Profile custom = Profile::create(id, label);
        custom.type = ProfileType::Custom;
        custom.order = id;
        store(custom);
    }
    // The profile must already be stored, since its row is found by its label and its menu leads
    // to the page.
    void openExisting(const std::string& label)
    {
        showProfiles();
        openMenuOf(QString::fromStdString(label));
        tapText("Edit");
        waitUntilReady();
    }
    // The overview stands once the profile's data are there.
    void waitUntilReady() { waitUntilShown("External resources"); }
    // Each pass advances the stage by 100ms before it looks, so timers and animations that the
    // text depends on get to run between checks.
    void waitUntilShown(const QString& text)
    {
        processUntil([&] {
            settle(100ms);
            return shows(text);
        });
    }
    // Closing the page can start calls to the core, so this waits until none is in flight and
    // settles once more for what their answers trigger. Deleting or applying a profile may still
    // finish later; tests that expect either poll for it afterwards.
    void leave()
    {
        view().pressKey(Qt::Key_Escape);
        processUntil([&] {
            settle(100ms);
            return recorded.inFlight == 0;
        });
        settle();
    }
    // Adds the group through the store instead of the page's editor, which is enough for the page
    // to regard the profile as having content or as changed. The group holds just DIRECT, so it
    // needs no proxy to exist.
    void addGroup(std::int64_t profileId, const std::string& name)
    {
        models::ProxyGroup group;
        // The counter is shared by every profile in a test, so two groups never get the same id:
        // the first is 101, the next 102.
        group.id = ++m_lastGroupId;
        group.name = name;
        group.proxies = {"DIRECT"};
        EXPECT_TRUE(container.read(providers::proxyGroupsStoreProvider(profileId))->put(group));
        test_support::drainIdle();
    }
    // Reads the row from the database and not from the provider, so a test sees what was really
    // written. An empty result means that the profile has no row.
    [[nodiscard]] std::optional<Profile> storedProfile(std::int64_t id)
    {
        return test_support::resultOf(executor.run(
            [id](database::Connection& c) { return database::ProfilesDao::byId(id).read(c); }));
    }
    // The count grows over the whole test, including setups made while preparing it. Compare it
    // with a value taken beforehand instead of with a fixed number.
    [[nodiscard]] std::size_t setups() const
    {
        return recorded.argumentsOf(CoreMethod::ConfigSetup).size();
    }
    // The components of type T on the custom profile page, which its route shows above the
    // profiles page.
    template <typename T>
    [[nodiscard]] std::vector<const T*> onPage()
    {
        // The result holds plain pointers to components owned by the tree. Use them at once and
        // ask again after the stage has been settled, since a rebuild can replace the components.
        std::vector<const T*> found;
        // With no page mounted the key has no context, the cast gives null and the list comes back
        // empty, so callers see zero rows or no enabled button instead of a crash.
        auto* page = dynamic_cast<toolkit::Element*>(m_pageKey.currentContext());
        if (!page)
            return found;
        visitStageElements(*page, [&](toolkit::Element& child) {
            if (const auto* shown = dynamic_cast<const T*>(&child.component()))
                found.push_back(shown);
        });
        return found;
    }
    // A filled button counts as enabled when it has a press handler, and one such button on the
    // page is enough. The import tests wait for this to become true again as the sign that an
    // import has ended.
    [[nodiscard]] bool importEnabled()
    {
        for (const lumiq::FilledButton* button : onPage<lumiq::FilledButton>())
            if (button->options().onPressed)
                return true;
        return false;
    }
    [[nodiscard]] std::size_t groupRows()
    {
        return onPage<views::profiles::ProxyGroupRow>().size();
    }
    // Runs an import from the menu to the file choice and returns without waiting for its result,
    // so the caller has to poll. Opening for writing truncates the file, so a second import in one
    // test doesn't see remains of the first.
    void importFile(const QByteArray& content)
    {
        const QString picked = dir.filePath("picked.yaml");
        QFile file(picked);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        // Closing flushes the content to disk; the page reads the same path through its own handle
        // and might otherwise find an empty file.
        file.close();
        fileDialogs->picked = picked.toStdString();
        tapText(kImport);
        tapText("Import from file");
    }
    // The colour of the topmost text reading `text`: the page above the page below it.
    [[nodiscard]] std::optional<toolkit::Color> colourOf(const QString& text)
    {
        // The walk visits the whole render tree and each later match overwrites the earlier one,
        // which is how the page on top wins. The text must match completely: "1 setting" isn't
        // found by asking for "1". Without a match the result is empty and equals no colour, so a
        // missing text fails the comparison too.
        std::optional<toolkit::Color> found;
        // A `std::function` is needed because the visitor passes itself on to the children, which
        // a lambda held in `auto` can't do by name.
        std::function<void(toolkit::RenderObject&)> visit = [&](toolkit::RenderObject& at) {
            if (auto* paragraph = dynamic_cast<toolkit::RenderParagraph*>(&at);
                paragraph && paragraph->text().toPlainText() == text)
                found = paragraph->text().style.color;
            at.visitChildren(visit);
        };
        visit(view().root().renderView());
        return found;
    }
    // A copy: the theme the kit hands out ends with the expression that asked for it.
    [[nodiscard]] static lumiq::ColorScheme scheme()
    {
        return lumiq::testing::kitTheme()->colorScheme();
    }
    [[nodiscard]] static toolkit::Color errorColour() { return toolkit::Color(scheme().error); }
    [[nodiscard]] static toolkit::Color accentColour() { return toolkit::Color(scheme().primary); }
    [[nodiscard]] static toolkit::Color mutedColour()
    {
        return toolkit::Color(scheme().onSurfaceVariant);
    }

private:
    // Starts well above the small ids that tests choose by hand for their own groups.
    std::int64_t m_lastGroupId = 100;
    toolkit::GlobalKey m_pageKey;
};

TEST_F(CustomProfileViewTest, ANewProfileLeftUntouchedIsDeletedWithoutAQuestion)
{
    // Alone it was current: with it gone nothing is current and the core stops.
    const std::int64_t id = addCustom();
    EXPECT_EQ(container.read(providers::currentProfileIdProvider), id);
    leave();
    // The row is removed after the page has gone, so its disappearance is awaited before the
    // remaining state is checked.
    processUntil([&] {
        settle(100ms);
        return !storedProfile(id).has_value();
    });
    // The naming dialog would show this title; its absence proves that the profile went without a
    // question.
    EXPECT_FALSE(shows("Rename"));
    EXPECT_FALSE(container.read(providers::currentProfileIdProvider).has_value());
    EXPECT_EQ(stopped, 1);
}

TEST_F(CustomProfileViewTest, ANewProfileGivenAGroupIsNamedBeforeThePageCloses)
{
    // Both answers to the naming dialog lead to the same end: the page closes and the profile
    // stays. Only the label differs, "Laptop" when confirmed and "Unnamed" when the dialog is
    // dismissed. The profile is removed at the end of each round, because `addCustom` finds its
    // profile by the label "Unnamed" and the second round creates another one.
    for (const bool confirm : {true, false}) {
        SCOPED_TRACE(confirm);
        const std::int64_t id = addCustom();
        addGroup(id, "Choice");
        // `leave` isn't used here because the first Escape doesn't close the page but brings up
        // the dialog, which then needs an answer of its own.
        view().pressKey(Qt::Key_Escape);
        waitUntilShown("Rename");
        if (confirm) {
            view().inputMethod({}, "Laptop");
            view().pressKey(Qt::Key_Return);
        } else {
            view().pressKey(Qt::Key_Escape);
        }
        processUntil([&] {
            settle(100ms);
            return !shows(kImport);
        });
        const std::optional<Profile> kept = storedProfile(id);
        ASSERT_TRUE(kept.has_value()) << "a profile with a group stays";
        EXPECT_EQ(kept->label, confirm ? "Laptop" : "Unnamed");
        (void)outcome(feeds.profiles().remove(id));
    }
}

TEST_F(CustomProfileViewTest, AnExistingEmptyProfileIsKept)
{
    // This profile has no groups, rules or settings, exactly like the deleted one in the first
    // test. What saves it is that it wasn't created by the page that is now closing.
    storeCustom(7, "Hand-made");
    openExisting("Hand-made");
    leave();
    EXPECT_TRUE(storedProfile(7).has_value());
}

TEST_F(CustomProfileViewTest, LeavingTheCurrentProfileAppliesItOnlyAfterAChange)
{
    storeCustom(7, "Hand-made");
    addGroup(7, "Choice");
    // The profile is made current and applied once up front, so the core already runs it with its
    // group. Without that first run, a setup seen later could be the initial one and not a
    // response to the edit.
    container.notifier(providers::currentProfileIdProvider)->setState(std::int64_t(7));
    auto applying = test_support::start(setup.applyProfile({}));
    processUntil([&] {
        timers.advance(100ms);
        test_support::drainIdle();
        return applying->done;
    });
    ASSERT_TRUE(applying->get());
    // Taken after the first apply has finished, so that both visits below are measured from the
    // same count.
    const std::size_t before = setups();

    openExisting("Hand-made");
    leave();
    EXPECT_EQ(setups(), before) << "nothing changed";

    openExisting("Hand-made");
    addGroup(7, "Second");
    leave();
    processUntil([&] {
        timers.advance(100ms);
        test_support::drainIdle();
        return setups() == before + 1;
    });
    // The loop above stops as soon as one more setup is seen. Settling again gives a second,
    // unwanted setup the chance to appear before the exact count is checked.
    settle();
    EXPECT_EQ(setups(), before + 1);
}

TEST_F(CustomProfileViewTest, ImportingFillsTheProfileAndTheCoreRunsIt)
{
    const std::int64_t id = addCustom();
    EXPECT_TRUE(importEnabled());
    importFile(kConfiguration);
    // Waits for both results, since the rows and the alert may arrive in either order. The two
    // rows are the groups Choice and Fast.
    processUntil([&] {
        settle(100ms);
        return groupRows() == 2u && !presenter->alerts.empty();
    });
    ASSERT_EQ(presenter->alerts.size(), 1u) << "a new empty profile is filled without asking";
    EXPECT_EQ(presenter->alerts[0].title, "Import");
    EXPECT_EQ(presenter->alerts[0].message,
              "2 SUB-RULE rules were dropped, since custom profiles do not support sub-rules");
    EXPECT_TRUE(importEnabled());
    const auto rules = container.read(providers::profileRulesProvider(id));
    ASSERT_TRUE(rules.has_value());
    // Five rules come in and the two SUB-RULE lines are dropped, which leaves the DOMAIN-SUFFIX,
    // RULE-SET and MATCH rules.
    EXPECT_EQ(rules->size(), 3u);
    const auto dialers = container.read(providers::proxyDialersProvider(id));
    ASSERT_TRUE(dialers.has_value());
    // The one link comes from jp-1, whose `dialer-proxy` names hk-1; hk-1 itself has none.
    EXPECT_EQ(dialers->size(), 1u);

    // The import is finished at this point, so the difference of one belongs to the explicit apply
    // that follows.
    const std::size_t before = setups();
    auto applying = test_support::start(setup.applyProfile({}));
    processUntil([&] {
        timers.advance(100ms);
        test_support::drainIdle();
        return applying->done;
    });
    EXPECT_TRUE(applying->get()) << "the core accepts the built configuration";
    EXPECT_EQ(setups(), before + 1);
}

TEST_F(CustomProfileViewTest, ImportAsksBeforeReplacingAndRefusesAnUnreadableFile)
{
    const std::int64_t id = addCustom();
    // The bracket is never closed, so the text isn't valid YAML and the import has to stop before
    // it touches the profile.
    importFile("proxies: [unclosed");
    processUntil([&] {
        settle(100ms);
        // The alert alone isn't enough: the next import can start only once the button is enabled
        // again.
        return !presenter->alerts.empty() && importEnabled();
    });
    EXPECT_EQ(presenter->alerts[0].title, "Import");
    EXPECT_EQ(presenter->alerts[0].message, "This file is not a config that can be imported");
    EXPECT_TRUE(container.read(providers::proxyGroupsProvider(id))->empty());

    // Only a dialer link: that is content, which an import would replace.
    const std::int64_t proxyId = test_support::resultOf(executor.run([](database::Connection& c) {
        return database::CustomProxiesDao::addProxy(
            c, models::CustomProxy::create({{"name", "hk-1"}, {"type", "direct"}}, 11),
            std::nullopt);
    }));
    // Adds the link without any group or rule, so the profile still looks empty in those lists and
    // the question has to come from the dialer link.
    container.read(providers::proxyDialersStoreProvider(id))->set(proxyId, "DIRECT");
    presenter->alertAnswer = false;
    importFile("proxies: []\nrules:\n  - MATCH,DIRECT\n");
    processUntil([&] {
        settle(100ms);
        // The first alert belongs to the unreadable file, so the question about replacing is the
        // second one, at index 1.
        return presenter->alerts.size() == 2u && importEnabled();
    });
    EXPECT_EQ(presenter->alerts[1].message,
              "Importing replaces the proxy groups, rules and settings this profile has now");
    EXPECT_TRUE(presenter->alerts[1].destructive);
    // Stops the test here when there are no buttons, since `back()` on an empty list is undefined.
    ASSERT_FALSE(presenter->alerts[1].buttons.empty());
    EXPECT_EQ(presenter->alerts[1].buttons.back().text, "Replace");
    EXPECT_EQ(container.read(providers::proxyDialersProvider(id))->size(), 1u)
        << "declined, nothing changes";
    EXPECT_TRUE(container.read(providers::profileRulesProvider(id))->empty());
}

TEST_F(CustomProfileViewTest, AGzipBodyIsReadUnpacked)
{
    network_test::LocalHttpServer server;
    // In zlib's convention for window bits, 15 is the largest window and adding 16 asks for a gzip
    // wrapper instead of the zlib one.
    const std::string packed = test_support::zlibPacked(
        "proxy-groups:\n  - {name: Choice, type: select, proxies: [DIRECT]}\nrules:\n"
        "  - MATCH,Choice\n",
        15 + 16);
    // The handler declares plain binary content and sets no Content-Encoding, so the response
    // headers don't announce that the body is packed.
    server.server.Get("/config", [&packed](const httplib::Request&, httplib::Response& response) {
        response.set_content(packed, "application/octet-stream");
    });
    server.start();
    const std::int64_t id = addCustom();
    tapText(kImport);
    tapText("Import from URL");
    waitUntilShown("Cancel");
    typeInto(0, QString::fromStdString(server.url("/config")));
    view().pressKey(Qt::Key_Return);
    processUntil([&] {
        settle(100ms);
        const auto groups = container.read(providers::proxyGroupsProvider(id));
        // The provider may have no value yet, so that is checked before the size is read.
        return groups && groups->size() == 1u;
    });
    EXPECT_EQ(container.read(providers::proxyGroupsProvider(id))->front().name, "Choice");
    EXPECT_TRUE(presenter->alerts.empty()) << "nothing was dropped, so nothing is told";
}

TEST_F(CustomProfileViewTest, TheOverviewTellsEachSectionsState)
{
    storeCustom(7, "Hand-made");
    openExisting("Hand-made");
    EXPECT_EQ(colourOf("Enabled"), accentColour()) << "DNS is on unless an override turns it off";
    EXPECT_EQ(colourOf("Default"), mutedColour());
    EXPECT_EQ(colourOf("0"), mutedColour()) << "no problems: the counts are plain";

    // NTP on and one TUN key: two sections in effect.
    container.read(providers::profilesStoreProvider)->updateById(7, [](const Profile& profile) {
        Profile changed = profile;
        changed.overrides.ntp.enable = true;
        changed.overrides.ntpOverrideKeys.insert(models::NtpOverrideKey::Enable);
        changed.overrides.tunOverrideKeys.insert(models::TunOverrideKey::Mtu);
        return changed;
    });
    settle();
    EXPECT_EQ(colourOf("2 in effect"), accentColour());
    tapText("More");
    waitUntilShown("Dialer proxy");
    // The single TUN key inserted above is the one setting counted here.
    EXPECT_EQ(colourOf("1 setting"), mutedColour());
    EXPECT_EQ(colourOf("Enabled"), mutedColour()) << "the More page colours only problems";
    EXPECT_TRUE(shows("None"));
    EXPECT_TRUE(shows("Disabled")) << "the sniffer";
}

TEST_F(CustomProfileViewTest, ADialerIssueReddensOnlyTheDialerRows)
{
    storeCustom(7, "Hand-made");
    // The proxy is added through the DAO because its generated id is needed to attach the dialer
    // link to it.
    const std::int64_t proxyId = test_support::resultOf(executor.run([](database::Connection& c) {
        return database::CustomProxiesDao::addProxy(
            c, models::CustomProxy::create({{"name", "hk-1"}, {"type", "direct"}}, 11),
            std::nullopt);
    }));
    models::ProxyGroup group;
    group.id = 1;
    group.name = "Choice";
    // The group uses a proxy that exists, so the group itself gives no cause for a problem and the
    // dialer link remains the one to be reported.
    group.proxies = {"hk-1"};
    EXPECT_TRUE(container.read(providers::proxyGroupsStoreProvider(7))->put(group));
    // Nothing seeded here is called "Gone", so the link points to a missing target. It is in place
    // before the page opens.
    container.read(providers::proxyDialersStoreProvider(7))->set(proxyId, "Gone");
    openExisting("Hand-made");
    waitUntilShown("1 in effect");
    EXPECT_EQ(colourOf("1 in effect"), errorColour());
    EXPECT_TRUE(shows("1 items have problems, and applying this profile may fail"));
    tapText("More");
    waitUntilShown("Dialer proxy");
    EXPECT_EQ(colourOf("1 proxy"), errorColour());
    EXPECT_EQ(colourOf("Disabled"), mutedColour()) << "NTP has no problem";
}

} // namespace
} // namespace profiles_test
