/*
 * Runs the page that assigns dialers to a custom profile's proxies, from taps on its rows and
 * selection sheet down to the rows in the database. A test seeds the links first, then opens the
 * page and waits until it has stopped loading. What is shown is read by walking the element tree,
 * and what is stored by querying the database until it matches.
 */
#include "app/views/profiles/custom/dialers/custom_proxy_dialers_view.h"

#include "app/database/stores/proxy_dialers_dao.h"
#include "app/features/form/custom_issue_views.h"
#include "app/features/form/selection_sheet.h"
#include "app/providers/profile_lists_provider.h"
#include "app/views/profiles/custom/dialers/proxy_dialer_item.h"
#include "tests/app/features/form/collection_editor_stage.h"
#include "tests/app/views/profiles/custom/custom_editor_fixture.h"

#include "lumiq_ui/lists/list.h"

#include <algorithm>
#include <string>
#include <vector>

namespace views::profiles {
namespace {

using custom_editor_test::kProfile;
using custom_editor_test::proxyGroup;
using test_support::processUntil;
using Names = std::vector<std::string>;
using Links = std::vector<models::ProxyDialer>;
using Sheet = features::form::SelectionSheet<std::string>;

// open() finds the page's frame by this title.
const QString kTitle = QStringLiteral("Dialer proxy");

// G1 lists A and B, G2 lists C; D is stored but listed by no group. B dials through G2.
class CustomProxyDialersViewTest : public custom_editor_test::CustomEditorFixture {
protected:
    // Sheets requested through the fixture's dialogs open on the stage's own navigator, where find
    // and tap can reach them.
    CustomProxyDialersViewTest()
    {
        dialogs.setPresenter(
            std::make_shared<application::RootDialogPresenter>(editor.stage.navigatorKey));
    }

    void seedLinked(const Links& links)
    {
        // D is stored first, so a page that merely cut the end off the list would still show it.
        seed({proxyGroup(1, "G1", {"A", "B"}), proxyGroup(2, "G2", {"C"})},
             {{24, "D"}, {21, "A"}, {22, "B"}, {23, "C"}});
        write([&](database::Connection& c) {
            for (const models::ProxyDialer& link : links)
                database::ProxyDialersDao::setDialer(c, kProfile, link.proxyId, link.target);
        });
        // Waits for the provider and not just for the write, because the page is opened on this
        // container next.
        processUntil([&] {
            const auto shown = container.read(providers::proxyDialersProvider(kProfile));
            return shown && shown->size() == links.size();
        });
    }
    void open()
    {
        editor.open(std::make_shared<CustomProxyDialersView>(container, kProfile));
        // Every pass pumps frames, since the page leaves its loading state only as the event loop
        // and the frames both move on.
        processUntil([&] {
            editor.stage.tester.pumpAndSettle();
            const ui::ScaffoldOptions* frame = editor.frame(kTitle);
            return frame && !frame->isLoading;
        });
        editor.stage.tester.pumpAndSettle();
    }
    // The names come in tree order, so comparing them checks the order of the rows as well.
    [[nodiscard]] Names rows()
    {
        Names names;
        visit([&](toolkit::Element& at) {
            if (const auto* row = dynamic_cast<const ProxyDialerItem*>(&at.component()))
                names.push_back(row->proxy().name());
        });
        return names;
    }
    // The names the open sheet offers, section by section.
    [[nodiscard]] std::vector<Names> offered()
    {
        // No open sheet gives no sections at all, while a sheet with nothing to offer in a section
        // still gives an empty entry for it. The names come from the sheet's options, not from its
        // rendered rows.
        toolkit::Element* sheet = editor.stage.find<Sheet>();
        if (!sheet)
            return {};
        std::vector<Names> sections;
        for (const auto& section : static_cast<const Sheet&>(sheet->component()).options().sections)
            sections.push_back(section.items);
        return sections;
    }
    [[nodiscard]] Links stored()
    {
        Links links = query(database::ProxyDialersDao::byProfileId(kProfile));
        // Sorted by proxy id, so that expected lists do not depend on the order of the query.
        std::ranges::sort(links, {}, &models::ProxyDialer::proxyId);
        return links;
    }
    // Runs the event loop until the database holds `links`.
    void expectStored(const Links& links)
    {
        // Frames are pumped between the queries so that a choice just tapped can get through to
        // the database.
        processUntil([&] {
            editor.stage.tester.pumpAndSettle();
            return stored() == links;
        });
        EXPECT_EQ(stored(), links);
    }
    template <typename T>
    [[nodiscard]] std::size_t countOf()
    {
        std::size_t count = 0;
        visit([&](toolkit::Element& at) {
            count += dynamic_cast<const T*>(&at.component()) != nullptr;
        });
        return count;
    }
    void visit(const std::function<void(toolkit::Element&)>& each)
    {
        // Goes depth first, parent before children. It is a std::function because the lambda has
        // to name itself in order to recurse. Without a root element nothing is visited, and
        // countOf() then gives 0.
        std::function<void(toolkit::Element&)> walk = [&](toolkit::Element& at) {
            each(at);
            at.visitChildren(walk);
        };
        if (auto* root =
                dynamic_cast<toolkit::Element*>(editor.stage.navigatorKey.currentContext()))
            walk(*root);
    }

    // Last, so that it goes first: its pages watch the container.
    features::form::testing::CollectionEditorStage editor;
};

TEST_F(CustomProxyDialersViewTest, ListsTheListedProxiesInStoredOrderWithTheirDialers)
{
    seedLinked({{kProfile, 22, "G2"}});
    open();
    EXPECT_EQ(rows(), (Names{"A", "B", "C"})) << "D is listed by no group";
    EXPECT_TRUE(editor.shows("G2")) << "B's dialer beneath its name";
    EXPECT_EQ(countOf<features::form::CustomIssueButton>(), 0u);
    EXPECT_TRUE(editor.stage.view.isIdle());
}

TEST_F(CustomProxyDialersViewTest, AProxyIsNeverOfferedItselfNorWhatLeadsBackToIt)
{
    seedLinked({{kProfile, 22, "G2"}});
    open();
    editor.tap("C");
    EXPECT_EQ(offered(), (std::vector<Names>{{""}, {"A"}, {}}))
        << "B dials through G2, which lists C; G1 lists B; G2 lists C itself";
    editor.back();
    // G1 lists A and is left out. B stays on offer here, because its chain runs through G2 to C
    // and never reaches A.
    editor.tap("A");
    EXPECT_EQ(offered(), (std::vector<Names>{{""}, {"B", "C"}, {"G2"}}));
    // The empty name of the first section is what the sheet shows as "None".
    EXPECT_TRUE(editor.shows("None"));
    EXPECT_TRUE(editor.shows("Local proxies"));
    EXPECT_TRUE(editor.shows("Proxy group"));
}

TEST_F(CustomProxyDialersViewTest, AChoiceIsStoredAndNoneRemovesOnlyALinkThatExists)
{
    seedLinked({{kProfile, 22, "G2"}});
    open();
    // The first tap opens the sheet of row A, the second picks C within it.
    editor.tap("A");
    editor.tap("C");
    EXPECT_FALSE(editor.stage.find<Sheet>()) << "a choice closes the sheet";
    expectStored({{kProfile, 21, "C"}, {kProfile, 22, "G2"}});
    EXPECT_EQ(rows(), (Names{"A", "B", "C"}));

    // C is set to None before B is, so an unwanted row for C would be on its way before B's link
    // goes, and would spoil the exact match below.
    editor.tap("C");
    editor.tap("None");
    editor.tap("B");
    editor.tap("None");
    // C had no link and got no row.
    expectStored({{kProfile, 21, "C"}});
    EXPECT_FALSE(editor.shows("G2"));
}

TEST_F(CustomProxyDialersViewTest, ADismissedSheetChangesNothing)
{
    seedLinked({{kProfile, 22, "G2"}});
    open();
    editor.tap("B");
    // Asserted, because the back() that follows is meant for the sheet and not for the page.
    ASSERT_TRUE(editor.stage.find<Sheet>());
    editor.back();
    EXPECT_FALSE(editor.stage.find<Sheet>());
    // A later write lands after anything the dismissal might have sent.
    editor.tap("A");
    editor.tap("C");
    expectStored({{kProfile, 21, "C"}, {kProfile, 22, "G2"}});
}

TEST_F(CustomProxyDialersViewTest, AMissingTargetMarksOnlyItsRow)
{
    // No group or proxy is called "Gone", so the link of A leads nowhere.
    seedLinked({{kProfile, 21, "Gone"}});
    open();
    EXPECT_TRUE(editor.shows("Gone")) << "a vanished target stays shown";
    EXPECT_EQ(countOf<features::form::CustomIssueButton>(), 1u);
    std::vector<bool> marked;
    // Collects the error flag of each list item in tree order, which gives one entry each for A, B
    // and C.
    visit([&](toolkit::Element& at) {
        if (const auto* row = dynamic_cast<const lumiq::DecorationListItem*>(&at.component()))
            marked.push_back(row->options().error);
    });
    EXPECT_EQ(marked, (std::vector<bool>{true, false, false}));

    editor.tap("A");
    editor.tap("None");
    expectStored({});
    // The page follows the database with a delay, so the button may outlast the stored link for a
    // few frames.
    processUntil([&] {
        editor.stage.tester.pumpAndSettle();
        return countOf<features::form::CustomIssueButton>() == 0;
    });
}

TEST_F(CustomProxyDialersViewTest, NoListedProxyReadsNoLocalProxies)
{
    // G1 lists only the built-in DIRECT, and A is stored but listed by no group, so no row is left
    // to show.
    seed({proxyGroup(1, "G1", {"DIRECT"})}, {{21, "A"}});
    open();
    EXPECT_TRUE(editor.shows("No local proxies"));
    EXPECT_TRUE(rows().empty());
}

} // namespace
} // namespace views::profiles
