/*
 * Drives the proxy editor, opened either from a stored row of the proxies page or directly for a
 * new proxy, and checks its rows, validation, saving and deletion. The usual order is to store
 * proxies, open the page, then call openStored or openNew, both of which need the page to be
 * there. Results are read from three places: the definition held in the open editor's own
 * container, the elements and texts on the stage, and the rows in the database. An edit reaches
 * the first at once but the database only after a save.
 */
#include "app/views/profiles/custom/proxies/proxy_editor_view.h"

#include "app/common/input_entries.h"
#include "app/database/stores/custom_proxies.h"
#include "app/features/form/form_row.h"
#include "app/features/form/list_editor_page.h"
#include "app/features/form/selection_sheet.h"
#include "app/providers/editor_holders.h"
#include "app/providers/profiles_provider.h"
#include "app/providers/stored_lists_provider.h"
#include "app/views/profiles/custom/proxies/custom_proxies_view.h"
#include "app/views/profiles/custom/proxies/proxy_editor_sheet.h"
#include "lumiq_ui/controls/common_button.h"
#include "tests/app/features/form/collection_editor_stage.h"
#include "tests/app/views/profiles/custom/custom_editor_fixture.h"

#include "reactive/spawn.h"
#include "toolkit/rendering/render_editable.h"
#include "toolkit/rendering/render_paragraph.h"

#include <functional>
#include <vector>

namespace views::profiles::editor_view_test {
namespace {

using core::CoreMethod;
using models::ProxyField;
using records::Json;
using test_support::processUntil;

// The titles double as keys: waitFor and save find the editor's frame by them, so they must equal
// the text the editor shows.
const QString kEditProxy = QStringLiteral("Edit proxy");
const QString kAddProxy = QStringLiteral("Add proxy");
// Tall enough that every row of an editor is laid out.
constexpr QSizeF kStageSize(900, 2400);

// The proxies page over stored proxies in the database file, from which the editor opens; the
// core accepts every definition unless told otherwise.
class ProxyEditorViewTest : public custom_editor_test::CustomEditorFixture {
protected:
    ProxyEditorViewTest()
    {
        dialogs.setPresenter(
            std::make_shared<application::RootDialogPresenter>(editor.stage.navigatorKey));
        // A test that wants a refusal replaces this answer before it opens the editor.
        core.answers[CoreMethod::ProxyValidate] = Json::array();
        seed({});
        watchers.push_back(
            container.listen(providers::customProxiesProvider, [](const auto*, const auto&) {}));
        // The proxies provider must have delivered data, here an empty list, before a test stores
        // anything through the feed.
        processUntil([&] { return container.read(providers::customProxiesProvider).data(); });
    }
    void store(std::vector<models::CustomProxy> proxies)
    {
        // Counted before the move below, after which the vector's size can no longer be relied on.
        const std::size_t count = proxies.size();
        feeds.customProxies().putAll(std::move(proxies));
        // The count covers the whole table, so this suits a single store into an empty one.
        processUntil([&] { return query(database::CustomProxiesDao::all()).size() == count; });
    }
    void openPage()
    {
        container.notifier(providers::currentProfileIdProvider)
            ->setState(custom_editor_test::kProfile);
        editor.open(std::make_shared<CustomProxiesView>(
            container,
            [](features::form::QuickEditorRequest) -> toolkit::ComponentPtr { return nullptr; }));
        // Nothing here waits for stored rows, so the page can also be opened empty, as the tests
        // of a new proxy do.
        editor.stage.tester.pumpAndSettle();
    }
    void openStored(const QString& name)
    {
        // The row appears once the stored list has reached the page, so the name is awaited before
        // it is tapped.
        processUntil([&] {
            editor.stage.tester.pumpAndSettle();
            return editor.shows(name);
        });
        editor.tap(name);
        waitFor(kEditProxy);
    }
    void openNew()
    {
        toolkit::Element* page = editor.stage.find<CustomProxiesView>();
        ASSERT_NE(page, nullptr);
        // The task is started without waiting for its result, and the test goes on as soon as the
        // frame titled for a new proxy exists. Passing nullopt is what makes it a new one.
        reactive::spawn(openProxyEditor(*page, container, std::nullopt), "test editor");
        waitFor(kAddProxy);
    }
    void waitFor(const QString& title)
    {
        processUntil([&] {
            editor.stage.tester.pumpAndSettle();
            return editor.frame(title) != nullptr;
        });
        // Settles once more after the frame is found, so that taps and lookups that follow see a
        // page at rest.
        editor.stage.tester.pumpAndSettle();
    }
    [[nodiscard]] models::CustomProxy edited()
    {
        // Reads the editor's own container, not the fixture's, so unsaved edits are visible here.
        // The editor must be open, as the element is dereferenced unchecked.
        toolkit::Element* view = editor.stage.find<ProxyEditorView>();
        return static_cast<const ProxyEditorView&>(view->component())
            .container()
            .read(providers::customProxyProvider);
    }
    // Gives the new shadowsocks proxy what its type requires, as if typed and chosen.
    void fillRequired()
    {
        toolkit::Element* view = editor.stage.find<ProxyEditorView>();
        auto proxy = static_cast<const ProxyEditorView&>(view->component())
                         .container()
                         .notifier(providers::customProxyProvider);
        // Writes through the notifier rather than the text fields, and leaves the name alone: with
        // the rest filled in, an empty name is the one issue left.
        proxy->update([](const models::CustomProxy& edited) {
            return edited.withValue("server", "1.2.3.4")
                .withValue("port", 8388)
                .withValue("cipher", "aes-128-gcm")
                .withValue("password", "secret");
        });
        editor.stage.tester.pumpAndSettle();
    }
    [[nodiscard]] toolkit::Element* row(const QString& title)
    {
        // Gives the first row with the title, or null when there is none, which the tests use to
        // check that a field is not offered.
        return editor.stage.find<features::form::FormRow>(
            [&title](const features::form::FormRow& at) { return at.title() == title; });
    }
    [[nodiscard]] bool rowShows(const QString& title, const QString& text)
    {
        // A row that does not exist or has no render object yields false, the same as a row
        // showing something else.
        toolkit::Element* at = row(title);
        if (!at || !at->findRenderObject())
            return false;
        bool found = false;
        std::function<void(toolkit::RenderObject&)> visit = [&](toolkit::RenderObject& object) {
            if (const auto* paragraph = dynamic_cast<toolkit::RenderParagraph*>(&object))
                found = found || paragraph->text().toPlainText() == text;
            object.visitChildren(visit);
        };
        visit(*at->findRenderObject());
        return found;
    }
    // Whether a drawn text holds the line, alone or as an item of the page's list of issues.
    [[nodiscard]] bool showsLine(const QString& line)
    {
        bool found = false;
        std::function<void(toolkit::RenderObject&)> visit = [&](toolkit::RenderObject& object) {
            if (const auto* paragraph = dynamic_cast<toolkit::RenderParagraph*>(&object))
                for (const QString& shown : paragraph->text().toPlainText().split(u'\n'))
                    found = found || shown == line || shown == QStringLiteral("• ") + line;
            object.visitChildren(visit);
        };
        visit(editor.stage.view.root().renderView());
        return found;
    }
    [[nodiscard]] std::vector<QString> fieldTexts()
    {
        // Collects what the editables draw, in tree order across the whole view. An obscured field
        // therefore gives its bullets and not its value.
        std::vector<QString> texts;
        std::function<void(toolkit::RenderObject&)> visit = [&](toolkit::RenderObject& at) {
            if (const auto* field = dynamic_cast<toolkit::RenderEditable*>(&at))
                texts.push_back(field->text().toPlainText());
            at.visitChildren(visit);
        };
        visit(editor.stage.view.root().renderView());
        return texts;
    }
    // Scrolls the editor to its end, where the options are.
    void scrollDown()
    {
        // Qt counts 120 units to a wheel notch, so this is 30 notches downwards, sent to the
        // middle of the stage at (450, 1200).
        editor.stage.view.wheel(QPointF(kStageSize.width() / 2, kStageSize.height() / 2),
                                QPoint(0, -120 * 30));
        editor.stage.tester.pumpAndSettle();
    }
    // Taps the first icon button with the tooltip.
    void tapButton(const QString& tooltip)
    {
        // With several matching buttons the first in the tree is taken, which the test of the
        // secrets relies on.
        toolkit::Element* button = editor.stage.find<lumiq::IconButton>(
            [&tooltip](const lumiq::IconButton& at) { return at.options().tooltip == tooltip; });
        ASSERT_NE(button, nullptr) << tooltip.toStdString();
        editor.stage.view.tap(features::form::testing::FormStage::boxOf(*button).center());
        editor.stage.tester.pumpAndSettle();
    }
    void save(const QString& title)
    {
        // Comes back on either outcome, the editor closed or the refusal shown, so the caller has
        // to check which of the two it got.
        editor.press(title, QStringLiteral("Save"));
        processUntil([&] {
            editor.stage.tester.pumpAndSettle();
            return editor.stage.find<ProxyEditorView>() == nullptr ||
                   editor.shows(QStringLiteral("Can't save"));
        });
    }
    [[nodiscard]] models::CustomProxy storedProxy()
    {
        // The first row in list order; there must be at least one, since front() on an empty
        // vector is undefined.
        return query(database::CustomProxiesDao::all()).front();
    }

    // A member of the derived class, so the stage is destroyed before the container and the
    // dialogs that the base fixture provides.
    features::form::testing::CollectionEditorStage editor{kStageSize};
};

TEST_F(ProxyEditorViewTest, ANewProxyShowsItsEmptyNameOnlyOnceSaveWasTried)
{
    openPage();
    openNew();
    fillRequired();
    // Before the first save neither the issue's text nor the mark on the row may appear, although
    // the name is empty already.
    EXPECT_FALSE(editor.shows("The name is empty"));
    EXPECT_FALSE(
        static_cast<const features::form::FormRow&>(row("Name")->component()).options().invalid);
    save(kAddProxy);
    EXPECT_TRUE(editor.shows("Can't save"));
    // The dialog is dismissed first, so that the text found next can only be the one on the page.
    editor.dismiss();
    EXPECT_TRUE(editor.shows("The name is empty")) << "listed on the page from now on";
}

TEST_F(ProxyEditorViewTest, AnOutOfRangePortAndAnEmptyRequiredFieldAreRefusedBeforeTheCore)
{
    openPage();
    openNew();
    editor.typeInto(0, "N");
    // Field 0 is the name and field 2 the port. 99999 lies above 65535, and typing it raises no
    // dialog by itself.
    editor.typeInto(2, "99999");
    EXPECT_FALSE(editor.shows("Can't save"));
    save(kAddProxy);
    EXPECT_TRUE(editor.shows("Can't save"));
    editor.dismiss();
    // Four issues are reported from one save, so the check does not stop at the first one it
    // meets.
    for (const char* said : {"Port must be between 1 and 65535", "Server cannot be empty",
                             "Cipher cannot be empty", "Password cannot be empty"})
        EXPECT_TRUE(showsLine(QString::fromUtf8(said))) << said;
    // The count runs over the whole test, so typing must not have asked the core either.
    EXPECT_EQ(core.countOf(CoreMethod::ProxyValidate), 0u) << "the core is not asked";
    EXPECT_TRUE(query(database::CustomProxiesDao::all()).empty());
}

TEST_F(ProxyEditorViewTest, PickingACipherStoresItAndClosesItsSheet)
{
    openPage();
    openNew();
    editor.tap(QStringLiteral("Cipher"));
    ASSERT_TRUE(editor.shows(QStringLiteral("2022-blake3-aes-128-gcm"))) << "the sheet is open";
    editor.tap(QStringLiteral("2022-blake3-aes-128-gcm"));
    // A single tap on a choice writes it to the definition; no further confirmation is needed.
    EXPECT_EQ(edited().map()["cipher"], "2022-blake3-aes-128-gcm");
    // Looks for a different choice, because the picked cipher stays visible on its row after the
    // sheet has closed.
    EXPECT_FALSE(editor.shows(QStringLiteral("aes-256-gcm"))) << "the sheet has closed";
    EXPECT_TRUE(rowShows(QStringLiteral("Cipher"), QStringLiteral("2022-blake3-aes-128-gcm")));
}

TEST_F(ProxyEditorViewTest, DirectMarksTheNameAtOnceAndThePortStoresANumber)
{
    openPage();
    openNew();
    // Unlike an empty name, this one is marked without a save having been tried.
    editor.typeInto(0, "DIRECT");
    EXPECT_TRUE(
        static_cast<const features::form::FormRow&>(row("Name")->component()).options().invalid);
    // The text becomes a number, so "08080" is stored as 8080 and the leading zero is lost.
    editor.typeInto(2, "08080");
    EXPECT_EQ(edited().map()["port"], 8080);
    editor.typeInto(2, "");
    // Clearing the field removes the key instead of leaving a 0 or an empty text behind.
    EXPECT_FALSE(edited().map().contains("port"));
}

TEST_F(ProxyEditorViewTest, ARefusedSaveShowsTheCoresMessageWhichStaysOnThePage)
{
    // The index is 0 because the edited proxy is the first and only one in the request.
    core.answers[CoreMethod::ProxyValidate] =
        Json::array({{{"index", 0}, {"message", "unknown cipher: x"}}});
    openPage();
    openNew();
    // The required fields and the name must be valid here, or the save would be refused before the
    // core is asked.
    fillRequired();
    editor.typeInto(0, "N");
    const QString refusal = QStringLiteral("The core cannot parse this proxy: unknown cipher: x");
    EXPECT_FALSE(editor.shows(refusal)) << "held back before the first save";
    save(kAddProxy);
    EXPECT_TRUE(editor.shows("Can't save"));
    EXPECT_EQ(editor.textBoxes(refusal).size(), 2u) << "in the dialog and on the page";
    editor.dismiss();
    EXPECT_TRUE(editor.shows(refusal)) << "stays on the page";
    EXPECT_NE(editor.stage.find<ProxyEditorView>(), nullptr);
    EXPECT_TRUE(query(database::CustomProxiesDao::all()).empty());
}

TEST_F(ProxyEditorViewTest, EasytierShowsItsNetworkInsteadOfServerAndPort)
{
    // The peers are given as a plain string rather than an array, the form that the count below
    // has to cope with.
    store({models::CustomProxy::create(
        {{"name", "mesh"}, {"type", "easytier"}, {"network-name", "home"}, {"peers", "tcp://p"}},
        1)});
    openPage();
    openStored("mesh");
    EXPECT_EQ(row("Server"), nullptr);
    EXPECT_EQ(row("Port"), nullptr);
    EXPECT_TRUE(editor.shows("Network"));
    EXPECT_TRUE(rowShows("Peers", "1 item")) << "a lone text is one item";
    // Neither this field nor the virtual address is in the definition; their rows still say what
    // applies without a value.
    EXPECT_TRUE(rowShows("Exit nodes", "None"));
    EXPECT_TRUE(rowShows("Virtual IPv4", "DHCP"));
}

TEST_F(ProxyEditorViewTest, ASecretShowsOnlyWhileItsOwnEyeIsOn)
{
    store({models::CustomProxy::create({{"name", "W"},
                                        {"type", "wireguard"},
                                        {"server", "w.test"},
                                        {"private-key", "k1"},
                                        {"pre-shared-key", "k2"}},
                                       1)});
    openPage();
    openStored("W");
    // Two bullets, one for each character of "k1" or "k2".
    const QString hidden = QString(2, QChar(0x2022));
    // The private key, the public key between them, and the pre-shared key.
    const auto secrets = [&] {
        // Counted from the end, so the fields before the keys do not matter; there must be at
        // least three in the view.
        std::vector<QString> texts = fieldTexts();
        return std::vector<QString>(texts.end() - 3, texts.end());
    };
    EXPECT_EQ(secrets(), (std::vector<QString>{hidden, "", hidden}));
    // Takes the first eye, that of the private key. Its tooltip then changes to "Hide password",
    // so the second tap finds the same button again.
    tapButton("Show password");
    EXPECT_EQ(secrets(), (std::vector<QString>{"k1", "", hidden})) << "only the one revealed";
    tapButton("Hide password");
    EXPECT_EQ(secrets(), (std::vector<QString>{hidden, "", hidden}));
}

TEST_F(ProxyEditorViewTest, RowsHintTheirFormatAndCountTheirItems)
{
    models::CustomProxy proxy = models::CustomProxy::create(
        {{"name", "H"}, {"type", "hysteria"}, {"server", "h.test"}, {"alpn", "h3"}}, 1);
    // Neither field has a value in the definition. Naming them in emptyOptions keeps a row for
    // each, on which the hint can be seen.
    proxy.emptyOptions.insert(ProxyField::Ports);
    proxy.emptyOptions.insert(ProxyField::Protocol);
    store({proxy});
    openPage();
    openStored("H");
    // This and the port range are hints for fields left unset, while the ALPN row counts the plain
    // text "h3" as one item.
    EXPECT_TRUE(rowShows("Upload bandwidth", "100 Mbps"));
    EXPECT_TRUE(rowShows("Port hopping", "443,8000-9000"));
    EXPECT_TRUE(rowShows("Protocol", "Optional")) << "an optional choice without a value";
    EXPECT_TRUE(rowShows("ALPN", "1 item"));
}

TEST_F(ProxyEditorViewTest, AnAddedEmptyRowComesBackAfterSavingAndReopening)
{
    // Every field the editor requires of this type is filled in, so the save further down is not
    // held up by something unrelated.
    store({models::CustomProxy::create({{"name", "V"},
                                        {"type", "vmess"},
                                        {"server", "v.test"},
                                        {"port", 443},
                                        {"uuid", "u"},
                                        {"alterId", 0},
                                        {"cipher", "auto"}},
                                       1)});
    openPage();
    openStored("V");
    scrollDown();
    editor.tap("Add setting");
    processUntil([&] {
        editor.stage.tester.pumpAndSettle();
        return editor.stage.find<features::form::SelectionSheet<ProxyField>>() != nullptr;
    });
    const auto& sheet = static_cast<const features::form::SelectionSheet<ProxyField>&>(
        editor.stage.find<features::form::SelectionSheet<ProxyField>>()->component());
    // Both choices go through the callback without a pump between them, as the reference points
    // into the mounted component, which a rebuild could replace. The sheet stays open after a
    // choice and is closed with back.
    sheet.options().onSelect(ProxyField::Servername);
    sheet.options().onSelect(ProxyField::Tls);
    editor.back();
    processUntil([&] {
        editor.stage.tester.pumpAndSettle();
        return editor.stage.find<features::form::SelectionSheet<ProxyField>>() == nullptr;
    });
    // The row for Servername carries the title SNI.
    ASSERT_NE(row("SNI"), nullptr);
    EXPECT_EQ(edited().map()["tls"], true) << "an added toggle starts on";

    save(kEditProxy);
    // The editor closes on saving, but the test waits for the database to hold the empty option
    // before reopening.
    processUntil([&] { return storedProxy().emptyOptions.contains(ProxyField::Servername); });
    openStored("V");
    // Servername was given no value, so its row can return only through emptyOptions; TLS was
    // stored as true.
    EXPECT_NE(row("SNI"), nullptr) << "the empty row is back";
    EXPECT_NE(row("TLS"), nullptr);
}

TEST_F(ProxyEditorViewTest, DeletingAUsedProxyNamesItsProfileAndClosesTheEditor)
{
    // The group refers to the proxy by its name, "hk", and that is what makes the proxy count as
    // used.
    write([](database::Connection& c) {
        database::ProxyGroupsDao::addGroup(c, custom_editor_test::kProfile, "a0",
                                           custom_editor_test::proxyGroup(1, "Main", {"hk"}));
    });
    store({models::CustomProxy::create({{"name", "hk"}, {"type", "ss"}}, 1),
           models::CustomProxy::create({{"name", "jp"}, {"type", "ss"}}, 2)});
    // The question contains the profile's name, so the profiles have to be loaded before it is
    // asked.
    watchers.push_back(
        container.listen(providers::profilesProvider, [](const auto*, const auto&) {}));
    processUntil([&] { return !container.read(providers::profilesProvider).empty(); });
    openPage();
    openStored("hk");
    const QString question = QStringLiteral("hk is still used by Mine, which will not work "
                                            "properly once it is deleted. Are you sure you want "
                                            "to delete it?");
    // Used twice, once to decline and once to accept. It returns when the question is on screen,
    // so the next action is aimed at the dialog.
    const auto ask = [&] {
        scrollDown();
        editor.tap("Delete");
        processUntil([&] {
            editor.stage.tester.pumpAndSettle();
            return editor.shows(question);
        });
    };
    ask();
    editor.dismiss();
    ASSERT_NE(editor.stage.find<ProxyEditorView>(), nullptr) << "declined: the editor stays";
    EXPECT_EQ(query(database::CustomProxiesDao::all()).size(), 2u);

    ask();
    editor.tap("Delete");
    processUntil([&] {
        editor.stage.tester.pumpAndSettle();
        return editor.stage.find<ProxyEditorView>() == nullptr;
    });
    // The editor closing and the row leaving the table are awaited separately, as one does not
    // prove the other.
    processUntil([&] { return query(database::CustomProxiesDao::all()).size() == 1u; });
    EXPECT_EQ(storedProxy().name(), "jp");
}

TEST_F(ProxyEditorViewTest, TcpTakesTheWebSocketRowsAwayWithTheirValues)
{
    store({models::CustomProxy::create({{"name", "V"},
                                        {"type", "vmess"},
                                        {"server", "v.test"},
                                        {"port", 443},
                                        {"uuid", "u"},
                                        {"alterId", 0},
                                        {"cipher", "auto"},
                                        {"network", "ws"},
                                        {"ws-opts", {{"path", "/p"}}}},
                                       1)});
    openPage();
    openStored("V");
    ASSERT_NE(row("WebSocket Path"), nullptr);
    scrollDown();
    // The network row is found by its current value; "tcp" becomes visible once the choices are
    // open.
    editor.tap("ws");
    processUntil([&] {
        editor.stage.tester.pumpAndSettle();
        return editor.shows("tcp");
    });
    editor.tap("tcp");
    processUntil([&] {
        editor.stage.tester.pumpAndSettle();
        return row("WebSocket Path") == nullptr;
    });
    EXPECT_EQ(edited().map()["network"], "tcp");
    // The whole ws-opts object goes, not just its path, so no WebSocket setting lingers under
    // another network.
    EXPECT_FALSE(edited().map().contains("ws-opts"));
}

TEST_F(ProxyEditorViewTest, DeletingTheLastItemOfAListFieldRemovesItsKey)
{
    store({models::CustomProxy::create(
        {{"name", "T"}, {"type", "trojan"}, {"server", "t.test"}, {"alpn", Json::array({"h2"})}},
        1)});
    openPage();
    openStored("T");
    scrollDown();
    editor.tap("ALPN");
    // The list opens as a page titled like the row, so waiting for a frame tells it apart from the
    // row itself.
    waitFor("ALPN");
    editor.toggle("h2");
    editor.press("ALPN", "Delete");
    processUntil([&] {
        editor.stage.tester.pumpAndSettle();
        return editor.shows("Cancel");
    });
    editor.tap("Delete");
    processUntil([&] {
        editor.stage.tester.pumpAndSettle();
        // Removing "h2", the last item, has to drop the key; an empty array left in its place
        // would keep this wait from ending.
        return !edited().map().contains("alpn");
    });
    editor.back();
    processUntil([&] {
        editor.stage.tester.pumpAndSettle();
        return rowShows("ALPN", "None");
    });
}

TEST_F(ProxyEditorViewTest, AHeaderPageRefusesTheHostInAnyCaseAndStoresANewHeaderAsAList)
{
    store({models::CustomProxy::create(
        {{"name", "V"},
         {"type", "vmess"},
         {"server", "v.test"},
         {"port", 443},
         {"uuid", "u"},
         {"alterId", 0},
         {"cipher", "auto"},
         {"network", "http"},
         {"http-opts",
          {{"headers", {{"Host", Json::array({"h"})}, {"X-A", Json::array({"1", "2"})}}}}}},
        1)});
    openPage();
    openStored("V");
    scrollDown();
    editor.tap("HTTP Headers");
    waitFor("HTTP Headers");
    // A header with several values is shown with them joined by a comma, though they remain
    // separate items in the definition.
    EXPECT_TRUE(editor.shows("1, 2"));
    using Page = features::form::ListEditorPage<common::KeyValue, std::string>;
    // Calls the page's add callback directly. The entry is then typed in two steps, first the name
    // and then the value, with enter after each.
    const auto add = [&] {
        static_cast<const Page&>(editor.stage.find<Page>()->component()).options().onAdd();
        editor.stage.tester.pumpAndSettle();
    };
    add();
    // Differs from the stored "Host" in case alone, so a comparison that minded case would let it
    // through and make three headers.
    editor.type("HOST");
    editor.enter();
    editor.type("x");
    editor.enter();
    EXPECT_EQ(edited().map()["http-opts"]["headers"].size(), 2u) << "the host has its own row";

    // Leaves the refused entry before a second one is begun.
    editor.back();
    add();
    editor.type("a");
    editor.enter();
    editor.type("v");
    editor.enter();
    processUntil([&] {
        editor.stage.tester.pumpAndSettle();
        return edited().map()["http-opts"]["headers"].contains("a");
    });
    // The typed "v" is stored as a list of one, matching its neighbours, and X-A must not have
    // turned into the joined text "1, 2".
    EXPECT_EQ(edited().map()["http-opts"]["headers"], Json({{"Host", Json::array({"h"})},
                                                            {"X-A", Json::array({"1", "2"})},
                                                            {"a", Json::array({"v"})}}))
        << "the list of two stays a list";
}

} // namespace
} // namespace views::profiles::editor_view_test
