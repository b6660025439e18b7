/*
 * Checks the menu that proxiesStyleMenuItems builds from a ProxiesStyleProps: which entries it
 * holds, which child is checked and which style a tap hands to the callback. Tests that tap catch
 * that style in a local optional and compare it with the one the menu was built from. Entries are
 * found by their English labels, so a changed message breaks these tests as surely as a changed
 * menu.
 */
#include "app/views/proxies/proxies_style_menu.h"

#include "app/l10n/app_localizations.h"
#include "app/l10n/locale.h"
#include "tests/support/loaded_messages.h"

#include <gtest/gtest.h>

namespace views::proxies {
namespace {

using models::ProxiesStyleProps;

const l10n::AppLocalizations& words()
{
    // Loaded on the first call and kept until the program ends, so the reference returned stays
    // valid for every test.
    static const auto loaded = test_support::loadMessages(l10n::Locale{"en", {}, {}});
    return *loaded;
}

std::vector<QString> labelsOf(const lumiq::PopupMenuItems& items)
{
    std::vector<QString> labels;
    for (const lumiq::PopupMenuItemPtr& item : items)
        labels.push_back(item->label);
    return labels;
}

// The first entry with the label wins, and the reference points into the given list, which must
// outlive it. A missing label records a failure and yields a shared null pointer, so the caller
// can assert on it.
const lumiq::PopupMenuItemPtr& itemOf(const lumiq::PopupMenuItems& items, const QString& label)
{
    for (const lumiq::PopupMenuItemPtr& item : items)
        if (item->label == label)
            return item;
    static const lumiq::PopupMenuItemPtr none;
    ADD_FAILURE() << "no item " << label.toStdString();
    return none;
}

TEST(ProxiesStyleMenu, OffersTheIconStyleOnlyForTheListAndOpensTwoSections)
{
    ProxiesStyleProps list;
    const lumiq::PopupMenuItems forList =
        proxiesStyleMenuItems(list, words(), [](ProxiesStyleProps) {});
    EXPECT_EQ(labelsOf(forList), (std::vector<QString>{"Style", "Sort", "Layout", "Size",
                                                       "Icon style", "Hide timed-out proxies"}));
    EXPECT_TRUE(forList.front()->section);
    EXPECT_TRUE(forList.back()->section);
    EXPECT_FALSE(forList[1]->section);

    ProxiesStyleProps tab;
    tab.type = models::ProxiesType::Tab;
    EXPECT_EQ(labelsOf(proxiesStyleMenuItems(tab, words(), [](ProxiesStyleProps) {})),
              (std::vector<QString>{"Style", "Sort", "Layout", "Size", "Hide timed-out proxies"}));
}

TEST(ProxiesStyleMenu, ChecksTheCurrentValueAndStoresOnlyTheFieldChosen)
{
    // Layout and size differ from their defaults, so a menu that checked the defaults whatever the
    // style would fail.
    ProxiesStyleProps style;
    style.layout = models::ProxiesLayout::Tight;
    style.cardType = models::ProxyCardType::Compact;
    std::optional<ProxiesStyleProps> stored;
    const lumiq::PopupMenuItems items =
        proxiesStyleMenuItems(style, words(), [&](ProxiesStyleProps next) { stored = next; });

    struct Case {
        const char* submenu;
        std::vector<QString> children;
        const char* checked;
    };
    const Case cases[] = {
        {"Style", {"Tab", "List"}, "List"},
        {"Sort", {"Default", "Delay", "Name"}, "Default"},
        {"Layout", {"Loose", "Standard", "Tight"}, "Tight"},
        {"Size", {"Loose", "Standard", "Compact"}, "Compact"},
        {"Icon style", {"Filled", "Plain", "Hidden"}, "Filled"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.submenu);
        const lumiq::PopupMenuItemPtr& item = itemOf(items, row.submenu);
        ASSERT_TRUE(item);
        EXPECT_EQ(labelsOf(item->children), row.children);
        // Checks the unchecked children too: under "Layout" only "Tight" may be checked, not
        // "Loose" or "Standard".
        for (const lumiq::PopupMenuItemPtr& child : item->children)
            EXPECT_EQ(child->checked, child->label == row.checked) << child->label.toStdString();
    }

    itemOf(itemOf(items, "Sort")->children, "Delay")->onTap();
    // A copy with one field changed, so "Tight" and "Compact" must survive the tap; an empty
    // optional would not compare equal either.
    ProxiesStyleProps expected = style;
    expected.sortType = models::ProxiesSortType::Delay;
    EXPECT_EQ(stored, expected);
}

TEST(ProxiesStyleMenu, HidingTimedOutProxiesFlipsOnEveryChoice)
{
    // Both starting values are needed: a tap that stored true regardless would pass with false
    // alone.
    for (const bool hidden : {false, true}) {
        ProxiesStyleProps style;
        style.hideTimeoutProxies = hidden;
        std::optional<ProxiesStyleProps> stored;
        const lumiq::PopupMenuItems items =
            proxiesStyleMenuItems(style, words(), [&](ProxiesStyleProps next) { stored = next; });
        const lumiq::PopupMenuItemPtr& hide = itemOf(items, "Hide timed-out proxies");
        EXPECT_EQ(hide->checked, hidden);
        hide->onTap();
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->hideTimeoutProxies, !hidden);
    }
}

} // namespace
} // namespace views::proxies
