#include "app/views/profiles/custom/proxy_list_quick_edit.h"

#include "app/common/message_exception.h"
#include "app/database/stores/custom_proxies.h"
#include "app/presentation/dialogs.h"
#include "app/providers/editor_holders.h"
#include "app/providers/stored_lists_provider.h"
#include "app/views/profiles/custom/proxy_editor.h"
#include "app/views/profiles/custom/proxy_link_edit.h"
#include "tests/app/views/profiles/custom/custom_editor_fixture.h"
#include "tests/support/core/standin_core_fixture.h"
#include "tests/support/providers/recording_presenter.h"

namespace views::profiles {
namespace {

using core::CoreMethod;
using custom_editor_test::proxyGroup;
using models::CustomProxy;
using records::Json;
using test_support::processUntil;
using test_support::resultOf;
using Names = std::vector<std::string>;

// The udp field is here because an ss link does not carry it, which lets the tests see whether
// stored fields survive a trip through the link.
const Json kA{{"name", "A"},
              {"type", "ss"},
              {"server", "a.test"},
              {"port", 8388},
              {"cipher", "aes-128-gcm"},
              {"password", "pa"},
              {"udp", true}};
const Json kW{{"name", "W"}, {"type", "wireguard"}, {"server", "w.test"}, {"port", 51820}};
const Json kB{
    {"name", "B"}, {"type", "trojan"}, {"server", "b.test"}, {"port", 443}, {"password", "pb"}};

// Takes the definition by value, so the shared constants stay as they are.
Json with(Json definition, const std::string& key, const Json& value)
{
    definition[key] = value;
    return definition;
}

// The stored proxies A (ss), W (which no link can express) and B (trojan), in that order, the
// real stand-in core to write and read their links, and a dialog that answers as told.
class ShareLinkQuickEditTest : public custom_editor_test::CustomEditorFixture {
protected:
    ShareLinkQuickEditTest()
    {
        dialogs.setPresenter(presenter);
        // The group Main takes its name out of use for proxies, which the case of a line named
        // after a group relies on.
        seed({proxyGroup(1, "Main", {"A"})});
        write([](database::Connection& c) {
            const std::vector<std::tuple<int, Json, std::string>> rows{
                {11, kA, "a5"}, {12, kW, "a6"}, {13, kB, "a7"}};
            for (const auto& [id, definition, order] : rows)
                database::CustomProxiesDao::addProxy(c, CustomProxy::create(definition, id), order);
        });
        // The tests read the feed and not the database, so they may start only after the feed has
        // delivered all three rows.
        processUntil([&] { return stored().size() == 3; });
    }

    // Empty until the feed has its first value.
    std::vector<CustomProxy> stored() { return feeds.customProxies().currentOrEmpty(); }
    Names storedNames()
    {
        Names names;
        for (const CustomProxy& proxy : stored())
            names.push_back(proxy.name());
        return names;
    }
    // Asks the core for the link, so no test depends on how a link is spelled.
    std::string linkOf(const Json& definition)
    {
        return resultOf(shareLinkOf(&standin.handler, definition));
    }
    features::form::QuickEdit openList()
    {
        return resultOf(proxyListQuickEdit(withStandin, messages(), feeds.customProxies()));
    }
    // Applies text and waits until the database holds what it wrote.
    void apply(const features::form::QuickEdit& edit, const std::string& text)
    {
        // A refused or declined edit throws out of this line, so the wait below runs only after a
        // successful apply.
        resultOf(edit.apply(text));
        processUntil([&] { return feeds.customProxies().state().writesInFlight() == 0; });
    }
    // Returns 0 when no proxy has the name; the seeded ids are 11, 12 and 13, so 0 cannot be
    // mistaken for one of them.
    std::int64_t idOf(const std::string& name)
    {
        for (const CustomProxy& proxy : stored())
            if (proxy.name() == name)
                return proxy.id;
        return 0;
    }

    // Declared before the container, which is built with a pointer to this handler and must be
    // destroyed first.
    core_test::StandinCore standin;
    reactive::Container withStandin{withCore(&standin.handler), timers};
    std::shared_ptr<providers_test::RecordingPresenter> presenter =
        std::make_shared<providers_test::RecordingPresenter>();
};

TEST_F(ShareLinkQuickEditTest, TheUnchangedTextKeepsEveryProxyAndRenewsOnlyTheOrder)
{
    const features::form::QuickEdit edit = openList();
    // One link per line with no newline at the end, and W is skipped without leaving a blank line.
    EXPECT_EQ(edit.initialText, linkOf(kA) + "\n" + linkOf(kB)) << "W has no link";
    const std::vector<CustomProxy> before = stored();
    apply(edit, edit.initialText);
    const std::vector<CustomProxy> after = stored();
    ASSERT_EQ(after.size(), 3u);
    for (std::size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].id, before[i].id);
        EXPECT_EQ(after[i].definition, before[i].definition);
    }
    // Even an unchanged text hands out new order keys; ids and definitions are what must stay.
    EXPECT_NE(after[0].order, before[0].order);
    EXPECT_TRUE(presenter->alerts.empty());
}

TEST_F(ShareLinkQuickEditTest, LinesMapOntoStoredProxiesByIdentityAndName)
{
    const std::string a = linkOf(kA);
    const std::string b = linkOf(kB);
    // The names are the stored order after applying the text. W has no line, so it follows the
    // nearest kept proxy that stood before it, where kept means that the line is still the stored
    // link. Swapping the lines gives B, A, W because W goes with A; changing A's port leaves no
    // kept proxy before W, so it comes first. A name already taken gets a suffix: a second A
    // becomes A-01.
    const struct {
        const char* name;
        std::string text;
        Names names;
    } cases[] = {
        {"two equal lines", a + "\n" + a + "\n" + b, {"A", "W", "A-01", "B"}},
        {"swapped lines carry the linkless proxy along", b + "\n\n" + a, {"B", "A", "W"}},
        {"a line holding two links, changed, so that no kept proxy precedes W",
         a + " " + linkOf(with(kB, "name", "C")) + "\n" + b,
         {"W", "A", "C", "B"}},
        {"a built-in policy's name",
         a + "\n" + b + "\n" + linkOf(with(kB, "name", "DIRECT")),
         {"A", "W", "B", "DIRECT-01"}},
        {"a group's name",
         a + "\n" + b + "\n" + linkOf(with(kB, "name", "Main")),
         {"A", "W", "B", "Main-01"}},
        {"a changed port, so that no kept proxy precedes W",
         linkOf(with(kA, "port", 9999)) + "\r\n" + b,
         {"W", "A", "B"}},
    };
    const std::vector<CustomProxy> original = stored();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        apply(openList(), c.text);
        EXPECT_EQ(storedNames(), c.names);
        // The id survives in each case, also where A's line changed, because a changed link is
        // still matched to the stored proxy by its name.
        EXPECT_EQ(idOf("A"), 11);
        EXPECT_TRUE(presenter->alerts.empty()) << "nothing was deleted";
        // Puts the seeded proxies back, so each case starts from the same list and the cases do
        // not depend on their order.
        feeds.customProxies().replaceAll(original);
        presenter->alerts.clear();
    }
}

TEST_F(ShareLinkQuickEditTest, AChangedPortReusesTheProxyAndKeepsWhatTheLinkCannotSay)
{
    apply(openList(), linkOf(with(kA, "port", 9999)) + "\n" + linkOf(kB));
    // Index 1 and not 0: A's line changed, so W has no kept proxy before it and moves to the
    // front.
    const CustomProxy a = stored()[1];
    EXPECT_EQ(a.id, 11);
    EXPECT_EQ(a.map().at("port"), 9999);
    EXPECT_EQ(a.map().at("udp"), true) << "an ss link does not carry udp";
}

TEST_F(ShareLinkQuickEditTest, ARenamedLinkAnnouncesTheDeletionAndTheAddition)
{
    const features::form::QuickEdit edit = openList();
    presenter->alertAnswer = false;
    // C matches no stored proxy by link or by name, so the edit counts as deleting A and adding C,
    // and a no to the question ends it with an exception.
    EXPECT_THROW(resultOf(edit.apply(linkOf(with(kA, "name", "C")) + "\n" + linkOf(kB))),
                 features::form::QuickEditCancelled);
    ASSERT_EQ(presenter->alerts.size(), 1u);
    EXPECT_EQ(presenter->alerts[0].title, "Tip");
    EXPECT_TRUE(presenter->alerts[0].destructive);
    EXPECT_EQ(presenter->alerts[0].message, messages().proxiesReplacedTip("A", "C"));
    EXPECT_EQ(storedNames(), (Names{"A", "W", "B"})) << "declined: nothing stored";

    presenter->alertAnswer = true;
    // The same edit can be applied again after a declined one. The alerts were not cleared, so
    // this question is the second entry.
    apply(edit, linkOf(kB));
    EXPECT_EQ(presenter->alerts[1].message, messages().proxiesRemovedTip("A"));
    EXPECT_EQ(storedNames(), (Names{"W", "B"})) << "W had no link, so it stays";
}

TEST_F(ShareLinkQuickEditTest, EmptyingTheTextAsksToDeleteEveryLinkedProxyAndKeepsTheLinkless)
{
    const features::form::QuickEdit edit = openList();
    presenter->alertAnswer = false;
    EXPECT_THROW(resultOf(edit.apply("")), features::form::QuickEditCancelled);
    EXPECT_EQ(storedNames(), (Names{"A", "W", "B"})) << "declined: nothing stored";

    presenter->alertAnswer = true;
    // Lines of blanks count as empty, so this text asks for the same deletion as the empty one
    // above. The question names A and B but not W, which was never in the text.
    apply(edit, "\n  \n");
    ASSERT_EQ(presenter->alerts.size(), 2u);
    EXPECT_EQ(presenter->alerts[1].message, messages().proxiesRemovedTip("A, B"));
    EXPECT_EQ(storedNames(), (Names{"W"}));
}

TEST_F(ShareLinkQuickEditTest, ALineTheCoreCannotReadIsNamedByItsNumber)
{
    const features::form::QuickEdit edit = openList();
    try {
        resultOf(edit.apply(linkOf(kA) + "\n\nnot a link"));
        ADD_FAILURE() << "applied";
    } catch (const common::MessageException& error) {
        EXPECT_EQ(error.message(), "Line 3: No proxy could be read from the links");
    }
    EXPECT_EQ(storedNames(), (Names{"A", "W", "B"}));
}

class ProxyLinkDialogTest : public ShareLinkQuickEditTest {
protected:
    // Reads an entered link against the current definition and its link. The result is only
    // returned, as the call is given no feed to write to.
    Json read(const std::string& entered, const Json& current)
    {
        return resultOf(
            readEnteredLink(&standin.handler, messages(), entered, linkOf(current), current));
    }
};

TEST_F(ProxyLinkDialogTest, ALinkOfTheSameTypeKeepsWhatItCannotSayAndAnotherTypeReplacesAll)
{
    // With the type unchanged the link is laid over the current definition: the port comes from
    // the link and udp from what was there.
    const Json sameType = read(linkOf(with(kA, "port", 1)), kA);
    EXPECT_EQ(sameType.at("port"), 1);
    EXPECT_EQ(sameType.at("udp"), true);

    // Fields of an ss proxy mean nothing to a trojan one, so a new type starts from the link alone
    // and cipher and udp go.
    const Json otherType = read(linkOf(kB), kA);
    EXPECT_EQ(otherType.at("type"), "trojan");
    EXPECT_FALSE(otherType.contains("udp"));
    EXPECT_FALSE(otherType.contains("cipher"));

    try {
        (void)read("not a link", kA);
        ADD_FAILURE() << "read";
    } catch (const common::MessageException& error) {
        EXPECT_EQ(error.message(), "No proxy could be read from the links");
    }
}

TEST_F(ProxyLinkDialogTest, ALinkWithoutANameKeepsTheProxysNameInTheEditor)
{
    // The empty listener keeps a subscription to the provider open, so that its data can arrive
    // and be read below.
    watchers.push_back(
        withStandin.listen(providers::customProxiesProvider, [](const auto*, const auto&) {}));
    processUntil([&] { return withStandin.read(providers::customProxiesProvider).data(); });
    // The child container narrows the editor to B, the third stored proxy, with id 13; reads of
    // other providers still go to the parent.
    reactive::Container scope(withStandin,
                              {providers::customProxyProvider.overrideWithValue(stored()[2])});
    int rebuilds = 0;
    CustomProxyEditor editor(scope, feeds.customProxies(), [&] { ++rebuilds; });
    Json nameless = kB;
    nameless.erase("name");
    // The port is changed too, so the checks can tell an applied link from one that was ignored.
    nameless["port"] = 8443;
    const auto opening = test_support::start(editor.openLinkDialog(messages()));
    processUntil([&] { return opening->done; });
    // Moves the dialog out of the finished task, so the value can be taken only once.
    const std::unique_ptr<ProxyLinkDialog> dialog = std::move(*opening->value);
    EXPECT_EQ(dialog->initialLink(), linkOf(kB));
    const auto closed = resultOf(dialog->submit(linkOf(nameless)));
    ASSERT_TRUE(closed && closed->definition);
    editor.applyDecodedDefinition(*closed->definition);
    const CustomProxy edited = scope.read(providers::customProxyProvider);
    EXPECT_EQ(edited.name(), "B");
    EXPECT_EQ(edited.id, 13);
    EXPECT_EQ(edited.map().at("port"), 8443);
    EXPECT_EQ(editor.viewGeneration(), 1);
    EXPECT_EQ(rebuilds, 1);

    // Names are made unique against the other stored proxies: A belongs to proxy 11, so this one
    // becomes A-01.
    editor.applyDecodedDefinition(Json{{"name", "A"}, {"type", "trojan"}, {"server", "x"}});
    EXPECT_EQ(scope.read(providers::customProxyProvider).name(), "A-01")
        << "another stored proxy holds A";
}

TEST_F(ProxyLinkDialogTest, ConfirmingTheUnchangedLinkClosesWithoutAskingTheCore)
{
    int reads = 0;
    // Counts its calls and then fails. The co_return after the throw is never reached, but the
    // body needs a coroutine keyword for the lambda to be a coroutine.
    ProxyLinkDialog dialog("trojan://pb@b.test:443#B", [&](std::string) -> QCoro::Task<Json> {
        ++reads;
        throw common::MessageException("No proxy could be read from the links");
        co_return Json();
    });
    // Blanks around the link are ignored in the comparison. The dialog closes with a result that
    // holds no definition, which tells the caller that nothing changed.
    const auto unchanged = resultOf(dialog.submit("  trojan://pb@b.test:443#B \n"));
    ASSERT_TRUE(unchanged);
    EXPECT_FALSE(unchanged->definition);
    EXPECT_EQ(reads, 0);

    // An empty result means that the dialog does not close; the error is then shown in it, and the
    // busy state has ended so that another link can be entered.
    EXPECT_EQ(resultOf(dialog.submit("x://")), std::nullopt) << "stays open";
    EXPECT_EQ(dialog.error(), "No proxy could be read from the links");
    EXPECT_FALSE(dialog.isBusy());
    EXPECT_EQ(reads, 1);
}

} // namespace
} // namespace views::profiles
