#include "app/views/profiles/custom/groups/group_editor_view.h"

#include "app/database/stores/proxy_groups_dao.h"
#include "app/features/form/form_page.h"
#include "app/features/form/form_row.h"
#include "app/features/form/selection_sheet.h"
#include "app/models/quelt_config/group_option.h"
#include "app/profile_build/profile_build.h"
#include "app/providers/editor_holders.h"
#include "app/providers/setup_state_provider.h"
#include "app/ui/scaffold/scaffold.h"
#include "app/views/profiles/custom/groups/custom_proxy_groups_section.h"
#include "app/views/profiles/custom/groups/group_editor_sheet.h"
#include "app/views/profiles/custom/icon/icon_picker_view.h"
#include "tests/app/features/form/collection_editor_stage.h"
#include "tests/app/views/profiles/custom/custom_editor_fixture.h"
#include "tests/support/core/standin_core_fixture.h"

#include "reactive/spawn.h"
#include "toolkit/rendering/render_editable.h"
#include "toolkit/rendering/render_paragraph.h"
#include "toolkit/widgets/text_components.h"

#include <algorithm>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <vector>

namespace views::profiles {
namespace {

using custom_editor_test::kProfile;
using custom_editor_test::proxyGroup;
using models::GroupOption;
using models::ProxyGroup;
using records::Json;
using test_support::processUntil;
using Names = std::vector<std::string>;

// The title tells the two modes of the editor apart, and the tests use it to wait for the page and
// to find its buttons.
const QString kEdit = QStringLiteral("Edit proxy group");
const QString kAdd = QStringLiteral("Add proxy group");
// Tall enough that every row of an editor is laid out.
constexpr QSizeF kStageSize(900, 2400);

// The group section over the profile's groups in SQLite, from which the editor opens.
class GroupEditorViewTest : public custom_editor_test::CustomEditorFixture {
protected:
    GroupEditorViewTest()
    {
        // Sends dialogs to the stage's navigator, so they open above the editor and can be found
        // and tapped there.
        dialogs.setPresenter(
            std::make_shared<application::RootDialogPresenter>(editor.stage.navigatorKey));
    }

    // The section receives the fixture's quick editor page, so an editor opened from a row uses it
    // as well.
    void openSection()
    {
        ui::ScaffoldOptions frame;
        frame.title = QStringLiteral("Mine");
        frame.body = std::make_shared<CustomProxyGroupsSection>(
            container,
            CustomProxyGroupsSectionOptions{.profileId = kProfile, .quickEditor = quickEditor});
        editor.open(std::make_shared<ui::Scaffold>(std::move(frame)));
        rest();
    }
    void openStored(const QString& name)
    {
        openSection();
        // Rows appear only after the groups have loaded, so the tap has to wait for the name.
        processUntil([&] {
            rest();
            return editor.shows(name);
        });
        editor.tap(name);
        waitFor(kEdit);
    }
    // Opens the editor without a tap, which is the way to start with no group or with a prefilled
    // new one. The section must be on stage first, as its element is where the editor is opened
    // from.
    void openGroup(std::optional<ProxyGroup> group)
    {
        openSection();
        toolkit::Element* section = editor.stage.find<CustomProxyGroupsSection>();
        ASSERT_NE(section, nullptr);
        reactive::spawn(
            openGroupEditor(*section, container, kProfile, std::move(group), quickEditor),
            "test group editor");
        // No group and a group with id -1 are both new and open under the add title; another id
        // means a stored group.
        waitFor(group && group->id != -1 ? kEdit : kAdd);
    }
    // Settles; while a test holds the database's worker settling would wait for it, so the
    // clock then moves by hand for as long as the page's motions take.
    void rest()
    {
        if (workHeld)
            editor.stage.advance(std::chrono::seconds(1));
        else
            editor.stage.tester.pumpAndSettle();
    }
    void waitFor(const QString& title)
    {
        processUntil([&] {
            rest();
            return editor.frame(title) != nullptr;
        });
        // The frame is found as soon as the page is in the tree, so one more rest lets its motion
        // end before a test taps or types.
        rest();
    }
    // The open view's own container. Needs the editor on stage; the fixture's container is a
    // different one.
    [[nodiscard]] reactive::Container& scope()
    {
        toolkit::Element* view = editor.stage.find<GroupEditorView>();
        return static_cast<const GroupEditorView&>(view->component()).container();
    }
    [[nodiscard]] ProxyGroup edited() { return scope().read(providers::proxyGroupProvider); }
    // Changes a copy and publishes it whole, so the rows react as to a change of their own and a
    // test can set fields without going through the sheets.
    void edit(const std::function<void(ProxyGroup&)>& change)
    {
        ProxyGroup next = edited();
        change(next);
        scope().notifier(providers::proxyGroupProvider)->setState(next);
        rest();
    }
    // Null when no row carries the title, which tests use to show that a row is hidden or removed.
    [[nodiscard]] toolkit::Element* row(const QString& title)
    {
        return editor.stage.find<features::form::FormRow>(
            [&title](const features::form::FormRow& at) { return at.title() == title; });
    }
    // Needs the row on stage. Ask again after each change and do not keep the reference, since a
    // rebuild can replace the row's component.
    [[nodiscard]] const features::form::FormRowOptions& rowOptions(const QString& title)
    {
        return static_cast<const features::form::FormRow&>(row(title)->component()).options();
    }
    // Presses the row as a tap on it does, wherever the sheet has scrolled it.
    void pressRow(const QString& title)
    {
        ASSERT_NE(row(title), nullptr) << title.toStdString();
        rowOptions(title).onPressed();
        rest();
    }
    // Compares whole texts, so "30" does not match a row showing "300". A missing row gives false,
    // the same as a row with another text.
    [[nodiscard]] bool rowShows(const QString& title, const QString& text)
    {
        toolkit::Element* at = row(title);
        if (!at || !at->findRenderObject())
            return false;
        bool found = false;
        // Held in a std::function so that the lambda can call itself by name for the children.
        std::function<void(toolkit::RenderObject&)> visit = [&](toolkit::RenderObject& object) {
            if (const auto* paragraph = dynamic_cast<toolkit::RenderParagraph*>(&object))
                found = found || paragraph->text().toPlainText() == text;
            // What is typed into a field is drawn by an editable and not by a paragraph, so both
            // kinds are looked at.
            if (const auto* field = dynamic_cast<toolkit::RenderEditable*>(&object))
                found = found || field->text().toPlainText() == text;
            object.visitChildren(visit);
        };
        visit(*at->findRenderObject());
        return found;
    }
    // The entries of the open choice sheet, section by section.
    template <typename T>
    [[nodiscard]] std::vector<std::vector<T>> sheetEntries()
    {
        // Waits for the sheet, so it may follow the press that opens it directly. The type tells
        // sheets apart: option values for the add sheet, text for type and fallback. Some tests
        // call it just for the wait.
        processUntil([&] {
            rest();
            return editor.stage.find<features::form::SelectionSheet<T>>() != nullptr;
        });
        const auto& sheet = static_cast<const features::form::SelectionSheet<T>&>(
            editor.stage.find<features::form::SelectionSheet<T>>()->component());
        // The entries are copied out, so the result stays valid after the sheet closes.
        std::vector<std::vector<T>> entries;
        for (const features::form::SelectionSection<T>& section : sheet.options().sections)
            entries.push_back(section.items);
        return entries;
    }
    // Hands the value to the sheet's callback without a tap, so the entry need not be visible. The
    // sheet must already be open, and nothing here closes it.
    template <typename T>
    void pick(const T& value)
    {
        const auto& sheet = static_cast<const features::form::SelectionSheet<T>&>(
            editor.stage.find<features::form::SelectionSheet<T>>()->component());
        sheet.options().onSelect(value);
        rest();
    }
    void closeSheet()
    {
        (void)editor.navigator().maybePop();
        rest();
    }
    // The groups as the database holds them, in stored order, apart from any edits not saved yet.
    [[nodiscard]] std::vector<ProxyGroup> stored()
    {
        return query(database::ProxyGroupsDao::byProfileId(kProfile));
    }
    // The sheet shows a Cancel of its own, so a dialog is known by its text.
    void waitForText(const QString& text)
    {
        processUntil([&] {
            rest();
            return editor.shows(text);
        });
    }

    // The configuration a setup of the profile builds from its stored groups.
    [[nodiscard]] std::string builtConfig(const QString& profilesPath)
    {
        // Goes through the setup provider and not through the editor, so only what was really
        // saved can reach the configuration.
        const std::shared_ptr<const models::SetupState> state =
            test_support::resultOf(container.future(providers::setupStateProvider(kProfile)));
        models::MakeRealProfileState input;
        input.profilesPath = profilesPath.toStdString();
        input.profileId = kProfile;
        input.realPatchConfig.mixedPort = 0;
        // Each pointer shares ownership of the whole setup state while pointing at one member, so
        // the lists are used without a copy and stay alive as long as the input does.
        input.proxyGroups = {state, &state->proxyGroups};
        input.rules = {state, &state->rules};
        input.profileType = models::ProfileType::Custom;
        return profile_build::makeRealProfile(input).yaml;
    }

    features::form::testing::CollectionEditorStage editor{kStageSize};
    // Whether the test holds the database's worker.
    bool workHeld = false;
    // What the editor asked the code editor page to show.
    std::vector<features::form::QuickEditorRequest> quickEdits;
    // A plain text page stands in for the code editor. It keeps each request, so a test can call
    // the request's save callback itself with whatever text it wants.
    features::form::QuickEditorPage quickEditor =
        [this](features::form::QuickEditorRequest request) {
            quickEdits.push_back(std::move(request));
            return std::make_shared<toolkit::Text>(QStringLiteral("Quick editor"));
        };
};

TEST_F(GroupEditorViewTest, TheNameRefusesCommasAndKeeps64CharactersAndEnterSaves)
{
    seed({proxyGroup(1, "Main", {"DIRECT"})});
    openGroup(std::nullopt);
    EXPECT_EQ(row("Delete"), nullptr) << "nothing to delete yet";
    EXPECT_FALSE(editor.shows("The name is empty")) << "not before the first save";
    // Field 0 is the name. The comma is dropped as it is typed and the letters around it stay,
    // which turns "a,b" into "ab".
    editor.typeInto(0, "a,b");
    EXPECT_EQ(edited().name, "ab");
    editor.type(QString(70, 'x'));
    // Of the 70 characters typed, the first 64 are kept; the rest are cut off and the input as a
    // whole is not refused.
    EXPECT_EQ(edited().name, std::string(64, 'x'));

    edit([](ProxyGroup& group) { group.proxies = std::vector<std::string>{"DIRECT"}; });
    editor.typeInto(0, "Fresh");
    // Saves from the keyboard, with no press on the Save button.
    editor.enter();
    processUntil([&] { return stored().size() == 2u; });
    EXPECT_EQ(stored().back().name, "Fresh") << "a new group goes last";
}

TEST_F(GroupEditorViewTest, ATakenNameIsRefusedInTheCannotSaveDialog)
{
    seed({proxyGroup(1, "A", {"DIRECT"})});
    // Id -1 makes this a new group, so its name collides with the stored group 1 and is not taken
    // for that group's own.
    openGroup(proxyGroup(-1, "A", {"DIRECT"}));
    editor.press(kAdd, "Save");
    waitForText("Can't save");
    EXPECT_TRUE(editor.shows("The name A is already used by another proxy or proxy group"));
    // The refusal comes before any write, so only the seeded group is stored.
    EXPECT_EQ(stored().size(), 1u);
}

TEST_F(GroupEditorViewTest, ARelayIsReadButNeverOfferedAndTheSameTypeChangesNothing)
{
    ProxyGroup relay = proxyGroup(1, "Chain", {"DIRECT"});
    relay.type = models::GroupType::Relay;
    seed({relay});
    openStored("Chain");
    EXPECT_TRUE(rowShows("Proxy type", "Relay"));
    pressRow("Proxy type");
    // One section with four types: the stored relay is shown in the row, yet it is no entry of the
    // sheet.
    EXPECT_EQ(sheetEntries<QString>(), (std::vector<std::vector<QString>>{
                                           {"Selector", "URLTest", "Fallback", "LoadBalance"}}));
    pick(QStringLiteral("URLTest"));
    EXPECT_EQ(edited().type, models::GroupType::URLTest);
}

TEST_F(GroupEditorViewTest, ASelectorOffersTheDefaultSelectionButNoBalancingOption)
{
    seed({proxyGroup(1, "Main", {"DIRECT", "REJECT"})});
    openStored("Main");
    pressRow("Add setting");
    const std::vector<std::vector<GroupOption>> offered = sheetEntries<GroupOption>();
    std::vector<GroupOption> all;
    // The sections are joined into one list, since this test asks what is offered and not where it
    // stands.
    for (const auto& section : offered)
        all.insert(all.end(), section.begin(), section.end());
    EXPECT_NE(std::ranges::find(all, GroupOption::DefaultSelected), all.end());
    // Tolerance belongs to url-test, and strategy and hash key to load balancing, so a selector
    // must not be offered them.
    for (const GroupOption absent :
         {GroupOption::Tolerance, GroupOption::Strategy, GroupOption::HashKey})
        EXPECT_EQ(std::ranges::find(all, absent), all.end()) << int(absent);
    closeSheet();
}

TEST_F(GroupEditorViewTest, RoundRobinHidesAShownHashRowAndKeepsItsValue)
{
    ProxyGroup balance = proxyGroup(1, "Balance", {"DIRECT"});
    balance.type = models::GroupType::LoadBalance;
    balance.hashKey = "in-user";
    // Set together with a hash key, so the row is hidden from the start although its field has a
    // value.
    balance.strategy = models::LoadBalanceStrategy::RoundRobin;
    seed({balance});
    openStored("Balance");
    EXPECT_EQ(row("Hash by inbound user"), nullptr);
    // Only the strategy changes here. The row that appears must therefore find its value in the
    // field, where it was all along.
    edit([](ProxyGroup& group) { group.strategy = models::LoadBalanceStrategy::StickySessions; });
    ASSERT_NE(row("Hash by inbound user"), nullptr);
    EXPECT_EQ(edited().hashKey, "in-user") << "kept while hidden";
    // The row is on, so pressing it turns it off. That writes empty text and does not clear the
    // field, which would mean removing the option.
    rowOptions("Hash by inbound user").onPressed();
    rest();
    EXPECT_EQ(edited().hashKey, "") << "off is empty text";
}

TEST_F(GroupEditorViewTest, AddedOptionsStartAtTheirValuesAndARemovedOneIsOfferedAgain)
{
    seed({proxyGroup(1, "Main", {"DIRECT"})});
    openStored("Main");
    pressRow("Add setting");
    (void)sheetEntries<GroupOption>();
    // Both options are picked from one opening of the sheet, because others remain to be added
    // after the first.
    pick(GroupOption::Interval);
    pick(GroupOption::Lazy);
    closeSheet();
    EXPECT_EQ(edited().interval, 300);
    EXPECT_TRUE(rowShows("Test interval", "300"));
    ASSERT_NE(row("Test when used"), nullptr);
    EXPECT_EQ(edited().lazy, true) << "shown on";
    rowOptions("Test when used").onPressed();
    rest();
    EXPECT_EQ(edited().lazy, false);

    // Field 1 is the interval, the only text field added after the name. Clearing it makes the
    // value absent without removing the row, so the user can go on typing.
    editor.typeInto(1, "");
    EXPECT_EQ(edited().interval, std::nullopt) << "an empty field is absent";
    EXPECT_NE(row("Test interval"), nullptr) << "and its row stays";
    // A value other than the starting 300, so the leaving row can be seen to show what was typed
    // and not the default.
    editor.typeInto(1, "45");
    ASSERT_EQ(edited().interval, 45);

    // An entry button whose add() is false is the remove button. The search stays under the
    // interval's row, as the other rows have one too.
    toolkit::Element* remove = editor.stage.find<features::form::EntryButton>(
        [](const features::form::EntryButton& button) { return !button.add(); },
        row("Test interval"));
    ASSERT_NE(remove, nullptr);
    editor.stage.view.tap(features::form::testing::FormStage::boxOf(*remove).center());
    // Looks 50 ms into the row's leaving motion. Settling here would let the motion finish, and
    // there would be no row left to inspect.
    editor.stage.view.advance(std::chrono::milliseconds(50));
    // The field is cleared at once while the row still shows 45, so the text on screen comes from
    // the value remembered for the leaving row.
    EXPECT_EQ(edited().interval, std::nullopt);
    EXPECT_TRUE(rowShows("Test interval", "45")) << "the leaving row keeps its value";
    rest();
    EXPECT_EQ(row("Test interval"), nullptr);
    pressRow("Add setting");
    bool healthCheck = false;
    // Both options must be in the same section; finding them in two different ones would not
    // count.
    for (const std::vector<GroupOption>& section : sheetEntries<GroupOption>())
        healthCheck =
            healthCheck || (std::ranges::find(section, GroupOption::Interval) != section.end() &&
                            std::ranges::find(section, GroupOption::Url) != section.end());
    EXPECT_TRUE(healthCheck) << "offered again beside the test URL";
}

TEST_F(GroupEditorViewTest, TheLastPickOfTheAddSheetClosesIt)
{
    // A relay has nine options, and eight are set here. Hidden is set to false, which still counts
    // as present, so only disabling UDP is left to offer.
    ProxyGroup full = proxyGroup(1, "Main", {"DIRECT"});
    full.type = models::GroupType::Relay;
    full.emptyFallback = "DIRECT";
    full.url = "https://example.test";
    full.interval = 1;
    full.timeout = 1;
    full.maxFailedTimes = 1;
    full.lazy = true;
    full.expectedStatus = "204";
    full.hidden = false;
    seed({full});
    openStored("Main");
    pressRow("Add setting");
    EXPECT_EQ(sheetEntries<GroupOption>(),
              (std::vector<std::vector<GroupOption>>{{GroupOption::DisableUdp}}));
    // A real tap and not pick(), so that the sheet's own handling of the entry runs, and with it
    // the closing this test is about.
    editor.tap("Disable UDP");
    processUntil([&] {
        rest();
        return editor.stage.find<features::form::SelectionSheet<GroupOption>>() == nullptr;
    });
    EXPECT_EQ(row("Add setting"), nullptr) << "nothing left to add";
    EXPECT_TRUE(editor.stage.view.isIdle()) << "the rows have come to rest";
}

TEST_F(GroupEditorViewTest, TheEmptyFallbackSheetListsTheBasicStrategiesAndMarksCompatible)
{
    ProxyGroup unset = proxyGroup(1, "Main", {"DIRECT"});
    // Present but empty, so the row is shown and reads COMPATIBLE in place of blank text.
    unset.emptyFallback = "";
    seed({unset});
    openStored("Main");
    EXPECT_TRUE(rowShows("Empty fallback", "COMPATIBLE"));
    pressRow("Empty fallback");
    const auto entries = sheetEntries<QString>();
    // Only the first section is compared; the sheet may list further ones after it.
    ASSERT_GE(entries.size(), 1u);
    EXPECT_EQ(entries[0], (std::vector<QString>{"DIRECT", "REJECT", "REJECT-DROP", "COMPATIBLE",
                                                "PASS", "PASS-RULE"}));
    pick(QStringLiteral("REJECT"));
    EXPECT_EQ(edited().emptyFallback, "REJECT");
}

TEST_F(GroupEditorViewTest, DeletingAsksAndClosesTheEditor)
{
    seed({proxyGroup(1, "A", {"DIRECT"}), proxyGroup(2, "B", {"A"})});
    openStored("A");
    pressRow("Delete");
    // B lists A and stays, so the question names A as in use. It is still only a question:
    // confirming deletes the group.
    waitForText(QString::fromStdString(messages().proxyGroupInUse("A")));
    editor.tap("Delete");
    processUntil([&] {
        rest();
        // The stored row going and the editor closing are separate effects, so both are awaited.
        return stored().size() == 1u && editor.stage.find<GroupEditorView>() == nullptr;
    });
}

TEST_F(GroupEditorViewTest, TheIconPickerAnsweringEmptyRemovesTheIcon)
{
    ProxyGroup iconed = proxyGroup(1, "Main", {"DIRECT"});
    iconed.icon = "https://example.test/icon.png";
    seed({iconed});
    openStored("Main");
    // "Optional" is what the row reads without an icon; its absence now makes the check at the end
    // meaningful.
    EXPECT_FALSE(rowShows("Icon", "Optional"));
    pressRow("Icon");
    toolkit::Element* remove = nullptr;
    processUntil([&] {
        rest();
        toolkit::Element* picker = editor.stage.find<profiles::IconPickerView>();
        // The search is limited to the picker, so a remove button on the editor page beneath
        // cannot be taken by mistake.
        remove = picker
                     ? editor.stage.find<features::form::EntryButton>(
                           [](const features::form::EntryButton& button) { return !button.add(); },
                           picker)
                     : nullptr;
        return remove != nullptr;
    });
    editor.stage.view.tap(features::form::testing::FormStage::boxOf(*remove).center());
    processUntil([&] {
        rest();
        return editor.stage.find<profiles::IconPickerView>() == nullptr;
    });
    // The picker's empty answer ends as an absent icon and not as empty text.
    EXPECT_EQ(edited().icon, std::nullopt);
    EXPECT_TRUE(rowShows("Icon", "Optional"));
}

TEST_F(GroupEditorViewTest, TwoQuickSavesStoreTheGroupOnce)
{
    seed({proxyGroup(1, "Main", {"DIRECT"})});
    openGroup(proxyGroup(-1, "Fresh", {"DIRECT"}));
    const auto* page = static_cast<const features::form::FormPage*>(
        &editor.stage.find<features::form::FormPage>()->component());
    // The callback is copied, so it can be called a second time whatever the first call does to
    // the page.
    const std::function<void()> save = page->options().onSubmit;
    // No frame is pumped between the two calls, so the second arrives before the editor has had a
    // chance to close.
    save();
    save();
    processUntil([&] {
        rest();
        return editor.stage.find<GroupEditorView>() == nullptr;
    });
    const std::vector<ProxyGroup> groups = stored();
    // Counted by name and not by the number of groups, so a failure points straight at a doubled
    // Fresh.
    EXPECT_EQ(std::ranges::count(groups, std::string("Fresh"), &ProxyGroup::name), 1);
}

TEST_F(GroupEditorViewTest, ASavedGroupReachesTheBuiltConfigurationWhichTheCoreRuns)
{
    seed({proxyGroup(1, "Main", {"DIRECT"})});
    openGroup(std::nullopt);
    editor.typeInto(0, "Auto");
    edit([](ProxyGroup& group) {
        group.type = models::GroupType::URLTest;
        // The order is deliberately not alphabetical, so the checks below can tell that it
        // survives storing, building and loading.
        group.proxies = std::vector<std::string>{"REJECT", "Main", "DIRECT"};
        group.url = "https://example.test/ping";
        group.interval = 120;
        group.lazy = false;
    });
    editor.press(kAdd, QStringLiteral("Save"));
    processUntil([&] {
        rest();
        // Waits for the write as well as the close, since the configuration below is built from
        // what is stored.
        return stored().size() == 2u && editor.stage.find<GroupEditorView>() == nullptr;
    });

    core_test::StandinCore standin;
    standin.setup(QByteArray::fromStdString(builtConfig(standin.home.filePath("profiles"))));
    // Reads the configuration back from the core's home, so the comparison covers what the core
    // was really given.
    const Json running =
        standin.call(core::CoreMethod::ConfigRead,
                     {{"path", standin.home.filePath("config.yaml").toStdString()}});
    ASSERT_EQ(running["proxy-groups"].size(), 2u);
    // Index 1, as the new group goes after Main. The mapping is compared whole, so an unset option
    // or an internal field such as the id would fail the test if it were written out.
    EXPECT_EQ(running["proxy-groups"][1], (Json{{"name", "Auto"},
                                                {"type", "url-test"},
                                                {"proxies", {"REJECT", "Main", "DIRECT"}},
                                                {"url", "https://example.test/ping"},
                                                {"interval", 120},
                                                {"lazy", false}}));
    // The second look asks the core for its running proxies, which shows that the group was
    // accepted and not merely written to a file.
    const Json listing = standin.call(core::CoreMethod::ProxyList);
    EXPECT_EQ(listing["proxies"]["Auto"]["all"], Json::array({"REJECT", "Main", "DIRECT"}));
}

TEST_F(GroupEditorViewTest, AQuickEditRefusesAPlainListAndAMappingReplacesTheGroup)
{
    seed({proxyGroup(1, "Main", {"DIRECT"})});
    openStored("Main");
    editor.press(kEdit, QStringLiteral("Quick edit"));
    ASSERT_EQ(quickEdits.size(), 1u);

    // The save is started and not awaited, because it completes only after the question it raises
    // has been answered.
    auto refused = test_support::start(quickEdits[0].save({}, "- a\n- b\n"));
    waitForText("The configuration must be a YAML mapping with a name and a type\n\n"
                "Discard the changes?");
    editor.tap(QStringLiteral("Cancel"));
    processUntil([&] {
        rest();
        return refused->done;
    });
    // Cancel keeps the changes, so the save reports false and the group behind it is untouched, as
    // the next check shows.
    EXPECT_FALSE(refused->get()) << "the editor stays on the refused text";
    EXPECT_EQ(edited().type, models::GroupType::Selector);

    // A mapping replaces the group as a whole, so the type, the members and the three health check
    // options all come from this text.
    auto applied = test_support::start(
        quickEdits[0].save({}, "name: Main\ntype: url-test\nproxies: [DIRECT]\n"
                               "url: https://example.test\ninterval: 60\nlazy: false\n"));
    processUntil([&] {
        rest();
        return applied->done;
    });
    EXPECT_TRUE(applied->get());
    editor.back();
    EXPECT_FALSE(editor.shows(QStringLiteral("Quick editor")));
    // The text has no id, so the editor has to carry it over; otherwise saving would not update
    // the stored group 1.
    EXPECT_EQ(edited().id, 1) << "the same group";
    EXPECT_EQ(edited().type, models::GroupType::URLTest);
    // The replaced options must bring their rows with them. The last one is shown although its
    // value is false.
    for (const char* title : {"Test URL", "Test interval", "Test when used"})
        EXPECT_NE(row(QString::fromLatin1(title)), nullptr) << title;
    EXPECT_TRUE(rowShows("Test interval", "60"));
    EXPECT_TRUE(rowShows("Proxy type", "URLTest"));
}

TEST_F(GroupEditorViewTest, BeforeTheProfileLoadsTheFallbackSheetListsOnlyTheBasicStrategies)
{
    ProxyGroup unset = proxyGroup(1, "Main", {"DIRECT", "hk"});
    unset.emptyFallback = "";
    storeProfile({unset}, {{7, "hk"}});
    // The database finishes nothing queued behind this until the test lets it go.
    struct Gate {
        std::promise<void> opened;
        // Opening the gate on destruction frees the worker even when a failed assertion leaves the
        // test early.
        ~Gate() { opened.set_value(); }
    };
    auto gate = std::make_unique<Gate>();
    auto held = test_support::start(executor.run(
        [shut = gate->opened.get_future().share()](database::Connection&) { shut.wait(); }));
    // From here rest() moves the clock by hand, since settling would wait for the held worker.
    workHeld = true;
    // Opened from the home page with the group in hand. The section could not serve here, as its
    // rows would have to come from the blocked database.
    reactive::spawn(openGroupEditor(*editor.home, container, kProfile, unset, quickEditor),
                    "test group editor");
    waitFor(kEdit);
    // Confirms that the profile is still unloaded, without which the short list below would prove
    // nothing.
    ASSERT_FALSE(container.read(providers::customProfileDataProvider(kProfile)).has_value());
    pressRow("Empty fallback");
    const std::vector<QString> basic{"DIRECT",     "REJECT", "REJECT-DROP",
                                     "COMPATIBLE", "PASS",   "PASS-RULE"};
    EXPECT_EQ(sheetEntries<QString>(), std::vector<std::vector<QString>>{basic});
    closeSheet();

    // The worker is freed before workHeld is cleared, so the first rest() that settles again has
    // nothing blocked to wait for.
    gate.reset();
    workHeld = false;
    processUntil([&] {
        rest();
        // The held job being done is not enough: the profile's load was queued behind it and has
        // to arrive as well.
        return held->done &&
               container.read(providers::customProfileDataProvider(kProfile)).has_value();
    });
    pressRow("Empty fallback");
    // Opened again after the load, the sheet keeps the basic strategies first and adds the
    // profile's own proxy as a second section.
    EXPECT_EQ(sheetEntries<QString>(), (std::vector<std::vector<QString>>{basic, {"hk"}}));
    closeSheet();
}

TEST_F(GroupEditorViewTest, ARefusedPatternShowsTheCoresWordsAndTheCheckComesToRest)
{
    seed({proxyGroup(1, "Main", {"DIRECT"})});
    openStored("Main");
    edit([](ProxyGroup& group) { group.filter = "hk("; });
    // The check waits for a pause in editing. After 399 nothing has been asked; one more makes
    // 400, and exactly one request goes out.
    advance(399);
    EXPECT_EQ(core.countOf(core::CoreMethod::FilterValidate), 0u);
    advance(1);
    ASSERT_EQ(core.countOf(core::CoreMethod::FilterValidate), 1u);
    // Answers the pending request by hand. The message in the reply is repeated word for word in
    // the text awaited below.
    core.waiting(core::CoreMethod::FilterValidate)
        .reply.complete(Json::array({{{"index", 0}, {"message", "missing )"}}}));
    waitForText("Filter is not a valid regex: missing )");
    // No timer is left, so a refused pattern is not checked again until something changes.
    EXPECT_EQ(timers.pendingCount(), 0u);
    EXPECT_TRUE(editor.stage.view.isIdle());
}

} // namespace
} // namespace views::profiles
