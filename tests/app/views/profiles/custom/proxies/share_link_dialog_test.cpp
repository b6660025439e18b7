/*
 * Replaces a stored proxy by way of its share link and checks what the editor shows and what is
 * saved. The fixture stores one proxy, opens it from the proxies page and scripts the core's
 * replies; openDialog then brings up the link dialog, and confirm types a link and waits until the
 * core has been asked to read it. A decode reply has to be set before confirm runs. The test puts
 * an unreadable link and then a link of another type through the same dialog, so the decode
 * counter carries over between the two calls.
 */
#include "app/views/profiles/custom/proxies/share_link_dialog.h"

#include "app/database/stores/custom_proxies.h"
#include "app/providers/editor_holders.h"
#include "app/providers/stored_lists_provider.h"
#include "app/views/profiles/custom/proxies/custom_proxies_view.h"
#include "tests/app/features/form/collection_editor_stage.h"
#include "tests/app/views/profiles/custom/custom_editor_fixture.h"

#include "toolkit/rendering/render_editable.h"

#include <functional>
#include <vector>

namespace views::profiles {
namespace {

using core::CoreMethod;
using records::Json;
using test_support::processUntil;

const QString kEditProxy = QStringLiteral("Edit proxy");

const Json kStored = {{"name", "A"},
                      {"type", "ss"},
                      {"server", "a.test"},
                      {"port", 8388},
                      {"cipher", "aes-128-gcm"},
                      {"password", "pa"},
                      {"udp", true}};
const Json kOldReading = {{"name", "A"}, {"type", "ss"}, {"server", "a.test"}, {"port", 8388}};
const Json kTrojan = {{"type", "trojan"}, {"server", "b.test"}, {"port", 443}, {"password", "pb"}};

// One stored ss proxy opened in its editor from the proxies page, over the database file; the
// core writes the proxy's link and reads back what the test tells it to.
class ShareLinkDialogTest : public custom_editor_test::CustomEditorFixture {
protected:
    ShareLinkDialogTest()
    {
        dialogs.setPresenter(
            std::make_shared<application::RootDialogPresenter>(editor.stage.navigatorKey));
        // An empty list means the core has no complaint, so the Save at the end of the test goes
        // through.
        core.answers[CoreMethod::ProxyValidate] = Json::array();
        core.answers[CoreMethod::ShareLinkEncode] = Json::array({"ss://old#A"});
        seed({});
        // The listener does nothing; it keeps a subscriber on the provider while the fixture polls
        // it. The first data must have arrived before the proxy is put in.
        watchers.push_back(
            container.listen(providers::customProxiesProvider, [](const auto*, const auto&) {}));
        processUntil([&] { return container.read(providers::customProxiesProvider).data(); });
        feeds.customProxies().putAll({models::CustomProxy::create(kStored, 1)});
        // The put reaches the database later, so the row is waited for before the page opens.
        processUntil([&] { return query(database::CustomProxiesDao::all()).size() == 1; });
        container.notifier(providers::currentProfileIdProvider)
            ->setState(custom_editor_test::kProfile);
        editor.open(std::make_shared<CustomProxiesView>(
            container,
            [](features::form::QuickEditorRequest) -> toolkit::ComponentPtr { return nullptr; }));
        processUntil([&] {
            editor.stage.tester.pumpAndSettle();
            return editor.shows("A");
        });
        editor.tap("A");
        processUntil([&] {
            editor.stage.tester.pumpAndSettle();
            return editor.frame(kEditProxy) != nullptr;
        });
    }
    void openDialog()
    {
        editor.press(kEditProxy, QStringLiteral("Quick edit"));
        processUntil([&] {
            editor.stage.tester.pumpAndSettle();
            return editor.stage.find<ShareLinkDialog>() != nullptr;
        });
    }
    // Types the link over the dialog's field, beneath the name, server, port and password.
    void confirm(const QString& link)
    {
        // Fields count from zero, so the editor's four take 0 to 3 and the dialog's is 4.
        editor.typeInto(4, link);
        editor.tap(QStringLiteral("Confirm"));
        processUntil([&] {
            editor.stage.tester.pumpAndSettle();
            // The count must pass the decodes already seen: 1 > 0 on the first call, 2 > 1 on the
            // second. Waiting for any decode at all would let the second call return on the first
            // one's.
            return core.countOf(CoreMethod::ShareLinkDecode) > decodes;
        });
        ++decodes;
        editor.stage.tester.pumpAndSettle();
    }
    [[nodiscard]] std::string typeShown()
    {
        return editor.shows("trojan") ? "trojan" : editor.shows("ss") ? "ss" : "";
    }
    // The texts of the fields on screen, in paint order.
    [[nodiscard]] std::vector<QString> fieldTexts()
    {
        std::vector<QString> texts;
        // The function captures itself by reference so that it can hand itself on to the children.
        std::function<void(toolkit::RenderObject&)> visit = [&](toolkit::RenderObject& at) {
            if (const auto* field = dynamic_cast<toolkit::RenderEditable*>(&at))
                texts.push_back(field->text().toPlainText());
            at.visitChildren(visit);
        };
        visit(editor.stage.view.root().renderView());
        return texts;
    }

    features::form::testing::CollectionEditorStage editor;
    std::size_t decodes = 0;
};

TEST_F(ShareLinkDialogTest, AnUnreadableLinkStaysOnTheDialogAndAnotherTypeReplacesEveryField)
{
    // Two bullets mask the password. Both "pa" and "pb" have two characters, so the same text fits
    // before and after the change; the saved definition tells them apart.
    const QString hidden = QString(2, QChar(0x2022));
    EXPECT_EQ(fieldTexts(), (std::vector<QString>{"A", "a.test", "8388", hidden}));
    openDialog();
    EXPECT_EQ(core.callsOf(CoreMethod::ShareLinkEncode).front()->arguments,
              Json({{"proxies", Json::array({kStored})}}));

    // There is one list of readings per line sent, in the same order: the typed link reads as
    // nothing, the old link as a single proxy.
    core.answers[CoreMethod::ShareLinkDecode] = Json::array({Json::array(), {kOldReading}});
    confirm(QStringLiteral("x://"));
    // The proxy's own link goes along behind the typed one, so the core reads both in the same
    // call.
    EXPECT_EQ(core.callsOf(CoreMethod::ShareLinkDecode).back()->arguments,
              Json({{"lines", Json::array({"x://", "ss://old#A"})}}));
    EXPECT_TRUE(editor.shows("No proxy could be read from the links"));
    ASSERT_NE(editor.stage.find<ShareLinkDialog>(), nullptr) << "stays open";

    core.answers[CoreMethod::ShareLinkDecode] = Json::array({{kTrojan}, {kOldReading}});
    confirm(QStringLiteral("trojan://pb@b.test:443"));
    processUntil([&] {
        editor.stage.tester.pumpAndSettle();
        return editor.stage.find<ShareLinkDialog>() == nullptr;
    });
    EXPECT_EQ(typeShown(), "trojan") << "the type row rebuilt";
    EXPECT_EQ(fieldTexts(), (std::vector<QString>{"A", "b.test", "443", hidden}))
        << "a nameless link keeps the name, and every field refilled";
    EXPECT_EQ(query(database::CustomProxiesDao::all()).front().definition.value, kStored)
        << "nothing stored before Save";

    editor.press(kEditProxy, QStringLiteral("Save"));
    processUntil(
        [&] { return query(database::CustomProxiesDao::all()).front().type() == "trojan"; });
    const models::CustomProxy saved = query(database::CustomProxiesDao::all()).front();
    // The id is still 1: the stored row was changed, not joined by a second one.
    EXPECT_EQ(saved.id, 1);
    // The reading has no name, so "A" comes from the editor. Comparing the whole definition also
    // catches a leftover cipher or udp from kStored.
    Json expected = kTrojan;
    expected["name"] = "A";
    EXPECT_EQ(saved.definition.value, expected) << "no field of the old type carried over";
}

} // namespace
} // namespace views::profiles
