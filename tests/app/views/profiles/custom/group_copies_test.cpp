/*
 * Checks how copied proxy groups are named and what a copy takes over from its source. Names are
 * tried against a set of taken ones, and whole groups are then copied through the same naming.
 */
#include "app/views/profiles/custom/group_copies.h"

#include <gtest/gtest.h>

namespace views::profiles {
namespace {

using Names = std::vector<std::string>;

TEST(GroupCopies, CopyNamesDropACopySuffixAndTakeTheFirstFreeCounter)
{
    const struct {
        const char* name;
        Names sources;
        std::set<std::string> taken;
        Names expected;
    } cases[] = {
        {"a first copy", {"Proxies"}, {"Proxies"}, {"Proxies-01"}},
        {"beside two copies", {"A"}, {"A", "A-01", "A-02"}, {"A-03"}},
        {"two copies at once", {"A-01", "A-02"}, {"A", "A-01", "A-02"}, {"A-03", "A-04"}},
        {"one digit is part of the name", {"Auto-1"}, {"Auto-1"}, {"Auto-1-01"}},
        {"a three-digit suffix", {"B-100"}, {"B-100"}, {"B-01"}},
        {"a proxy's name is taken too", {"HK"}, {"HK", "HK-01"}, {"HK-02"}},
        {"the core's own policies", {"DIRECT-05"}, {}, {"DIRECT-01"}},
        {"counters past 99",
         {"C"},
         [] {
             std::set<std::string> all{"C"};
             // Takes C-01 to C-99, padded to two digits, so the first free counter has three.
             for (int i = 1; i <= 99; ++i)
                 all.insert("C-" + std::string(i < 10 ? "0" : "") + std::to_string(i));
             return all;
         }(),
         {"C-100"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(copyNames(c.sources, c.taken), c.expected);
    }
    // The part after the hyphen is not a number, so nothing is dropped.
    EXPECT_EQ(copyNames({"PASS-RULE"}, {}), Names{"PASS-RULE-01"});
}

TEST(GroupCopies, ACopyKeepsEveryFieldButItsIdAndName)
{
    models::ProxyGroup a;
    a.id = 1;
    a.name = "A";
    a.proxies = Names{"HK", "DIRECT"};
    a.icon = "star";
    models::ProxyGroup b = a;
    b.id = 2;
    b.name = "A-01";
    // The last argument holds names taken by others: with A, A-01 and A-02 gone, the copies get 03
    // and 04.
    const auto copies = groupCopies({a, b}, {1, 2}, {"A-02"});
    ASSERT_EQ(copies.size(), 2u);
    const models::ProxyGroup& ofA = copies.at(1);
    EXPECT_EQ(ofA.name, "A-03") << "A-02 is a proxy";
    EXPECT_EQ(copies.at(2).name, "A-04");
    EXPECT_NE(ofA.id, 1);
    EXPECT_NE(ofA.id, copies.at(2).id);
    // With the source's id and name put back, one comparison covers all the remaining fields.
    models::ProxyGroup renamed = ofA;
    renamed.id = a.id;
    renamed.name = a.name;
    EXPECT_EQ(renamed, a);
}

} // namespace
} // namespace views::profiles
