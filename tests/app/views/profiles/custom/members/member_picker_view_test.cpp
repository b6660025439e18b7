/*
 * Runs the picker through its real view, opened from the group editor over a seeded profile. Each
 * test seeds groups and proxies, opens one group, then taps candidates and reads the edited group
 * back while the picker is still open. Offers are judged by the texts painted under the picker, so
 * a candidate counts as offered when its title is drawn. The picker has to be open for the helpers
 * that look inside it.
 */
#include "app/views/profiles/custom/members/member_picker_view.h"
#include "tests/app/views/profiles/custom/members/group_members_stage.h"

#include "app/database/stores/proxy_groups_dao.h"

#include <algorithm>

namespace views::profiles {
namespace {

using custom_editor_test::kProfile;
using custom_editor_test::proxyGroup;
using models::ProxyGroup;
using Names = std::vector<std::string>;

class MemberPickerViewTest : public testing::GroupMembersFixture {
protected:
    // Returns once the view is in the tree, since the tap alone does not guarantee that.
    void openPicker()
    {
        editor.tap("Add nodes");
        test_support::processUntil([&] {
            editor.stage.tester.pumpAndSettle();
            return picker() != nullptr;
        });
    }
    // Waits until the view has left the tree, so that a following openPicker cannot mistake the
    // old one for a new one.
    void closePicker()
    {
        editor.back();
        test_support::processUntil([&] {
            editor.stage.tester.pumpAndSettle();
            return picker() == nullptr;
        });
    }
    // Null while the picker is closed; the helpers below dereference it unchecked.
    [[nodiscard]] toolkit::Element* picker() { return editor.stage.find<MemberPickerView>(); }
    [[nodiscard]] std::vector<QString> offered() { return textsUnder(*picker()); }
    [[nodiscard]] bool offers(const QString& text) { return count(text) > 0; }
    [[nodiscard]] long count(const QString& text) { return std::ranges::count(offered(), text); }
    [[nodiscard]] bool searchable()
    {
        // Searches below the picker for its own scaffold, as the page behind has one too. A set
        // searchState is what marks the picker as searchable.
        toolkit::Element* frame =
            editor.stage.find<ui::Scaffold>([](const ui::Scaffold&) { return true; }, picker());
        return frame && static_cast<const ui::Scaffold&>(frame->component()).options().searchState;
    }
    void tick(const QString& title) { tapIn(*picker(), title); }
};

TEST_F(MemberPickerViewTest, TicksAreWrittenAtOnceInTickOrderAndUntickingTakesBackOnlyThem)
{
    usePresets({});
    // A is seeded both as a member and as a known proxy, so its absence from the list comes from
    // membership.
    seed({proxyGroup(1, "Main", {"A"})}, {{1, "A"}, {2, "proxy"}});
    openGroup(proxyGroup(1, "Main", {"A"}));
    openPicker();
    EXPECT_FALSE(offers("A")) << "already a member";
    EXPECT_FALSE(offers("Main")) << "never its own member";

    tick("DIRECT");
    tick("proxy");
    EXPECT_EQ(edited().proxies, (Names{"A", "DIRECT", "proxy"}));
    tick("DIRECT");
    EXPECT_EQ(edited().proxies, (Names{"A", "proxy"}));
    EXPECT_TRUE(offers("DIRECT")) << "an unticked candidate stays listed";

    tick("All referenced proxies");
    EXPECT_EQ(edited().includeAllProxies, true);
    tick("All referenced proxies");
    EXPECT_EQ(edited().includeAllProxies, std::nullopt) << "absent again, not false";

    closePicker();
    EXPECT_EQ(titles(), (std::vector<QString>{"A", "proxy"})) << "the section followed";
    EXPECT_TRUE(editor.stage.view.isIdle());
}

TEST_F(MemberPickerViewTest, AHalfPresentPresetAddsOnlyItsMissingPatterns)
{
    usePresets({{"Both", "x`y"}, {"Had", "x"}});
    ProxyGroup group = proxyGroup(1, "Main", {"DIRECT"});
    group.filter = "x";
    seed({group});
    openGroup(group);
    openPicker();
    // A preset can be listed once under each of the two pattern sections. Had loses its filter
    // listing because x is present, while Both still lacks y.
    EXPECT_EQ(count("Had"), 1) << "only as an exclude filter: all its patterns are filters";
    EXPECT_EQ(count("Both"), 2);
    // The tap lands on the topmost Both, the one among the filters, and x is not added twice.
    tick("Both");
    EXPECT_EQ(edited().filter, "x`y");
}

TEST_F(MemberPickerViewTest, TenCandidatesOfferASearchAndNineDoNot)
{
    usePresets({});
    // Six basic strategies and three other groups.
    seed({proxyGroup(1, "Main", {}), proxyGroup(2, "G1", {"DIRECT"}),
          proxyGroup(3, "G2", {"DIRECT"}), proxyGroup(4, "G3", {"DIRECT"})});
    openGroup(proxyGroup(1, "Main", {}));
    openPicker();
    EXPECT_FALSE(searchable());
    closePicker();

    // Adds the fourth other group to the database while the editor stays open, raising the count
    // from nine to ten.
    write([](database::Connection& c) {
        database::ProxyGroupsDao::addGroup(c, kProfile, "b", proxyGroup(5, "G4", {"DIRECT"}));
    });
    // The picker must not reopen until the profile data shows all five groups, or it would still
    // count nine candidates.
    settle([](const models::CustomProfileData& data) { return data.proxyGroups.size() == 5u; });
    openPicker();
    EXPECT_TRUE(searchable());
}

} // namespace
} // namespace views::profiles
