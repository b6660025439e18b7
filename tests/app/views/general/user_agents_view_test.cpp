/*
 * Tests the User-Agent page, where the list of texts lives in the application settings and the
 * chosen one in the overlay. storeList plants both, and the tests then add, edit, delete and drag
 * through the page and check the two together. A chosen text absent from the stored list is still
 * shown, and the next change to the list stores it as well.
 */
#include "app/views/general/user_agents_view.h"

#include "tests/support/persisted_settings_page_stage.h"

#include <algorithm>

namespace views::general {
namespace {

using Texts = std::vector<std::string>;

class UserAgentsViewTest : public test_support::PersistedSettingsPageStage {
protected:
    void SetUp() override
    {
        PersistedSettingsPageStage::SetUp();
        show(std::make_shared<UserAgentsView>(container));
    }
    // Writes both holders directly, so repeats and a choice outside the list can be planted. No
    // chosen value stands for the Default row.
    void storeList(Texts texts, std::optional<std::string> chosen)
    {
        container.notifier(providers::appSettingProvider)
            ->update([&texts](models::AppSettingProps props) {
                props.userAgents = texts;
                return props;
            });
        storeOverlay([&chosen](models::PatchQueltConfig& patch) { patch.globalUa = chosen; });
    }
    // The list's texts from top to bottom, each as often as it shows.
    [[nodiscard]] Texts shownRows(const Texts& candidates)
    {
        // Pairs sort by their first member, so ordering by the top edge gives the reading order.
        // Texts that are not candidates, such as buttons and titles, are left out.
        std::vector<std::pair<double, std::string>> rows;
        for (const test_support::ShownText& shown : test_support::shownTexts(view))
            if (std::find(candidates.begin(), candidates.end(), shown.text.toStdString()) !=
                candidates.end())
                rows.emplace_back(shown.bounds.top(), shown.text.toStdString());
        std::sort(rows.begin(), rows.end());
        Texts texts;
        for (const auto& row : rows)
            texts.push_back(row.second);
        return texts;
    }
    void confirmDialog() { page.tapText("Submit"); }
    void dismissDialog()
    {
        view.pressKey(Qt::Key_Escape);
        page.pumpAndSettle();
    }
    void openMenuOf(const QString& text)
    {
        const auto found = test_support::findShownText(view, text, QRectF(QPointF(), size));
        ASSERT_TRUE(found) << text.toStdString();
        const QPointF at = found->bounds.center();
        // A press and release of the right mouse button at the same point opens the row's menu.
        view.pointerDown(at, toolkit::PointerDeviceKind::Mouse, 0, Qt::RightButton);
        view.pointerUp(at, toolkit::PointerDeviceKind::Mouse, 0, Qt::RightButton);
        page.pumpAndSettle();
    }
};

TEST_F(UserAgentsViewTest, AChosenTextMissingFromTheListShowsLastAndAnyChangeStoresIt)
{
    // The repeated A/1 shows once, and the chosen C/1, absent from the list, comes last.
    storeList({"A/1", "B/1", "A/1"}, "C/1");
    EXPECT_EQ(shownRows({"Default", "A/1", "B/1", "C/1"}), (Texts{"Default", "A/1", "B/1", "C/1"}));

    tapButton("Add");
    // The outer spaces are dropped, so D/1 is stored. The list is saved as shown: without the
    // repeat, with C/1 kept and D/1 at the end.
    type(" D/1 ");
    confirmDialog();
    const models::Config stored = saved();
    EXPECT_EQ(stored.appSettingProps.userAgents, (Texts{"A/1", "B/1", "C/1", "D/1"}));
    EXPECT_EQ(stored.patchQueltConfig.globalUa, "C/1");

    page.tapText("Default");
    // Choosing Default clears the stored value and does not store the word itself.
    EXPECT_EQ(saved().patchQueltConfig.globalUa, std::nullopt);
    page.tapText("B/1");
    EXPECT_EQ(saved().patchQueltConfig.globalUa, "B/1");
}

TEST_F(UserAgentsViewTest, TheDialogRefusesRepeatsAndSpacesAndAnUnchangedEditStoresNothing)
{
    storeList({"A/1", "B/1"}, std::nullopt);
    tapButton("Add");
    type("B/1");
    EXPECT_TRUE(page.shows("User-Agent already exists"));
    dismissDialog();
    tapButton("Add");
    type("   ");
    EXPECT_TRUE(page.shows("User-Agent cannot be empty"));
    confirmDialog();
    dismissDialog();
    EXPECT_EQ(saved().appSettingProps.userAgents, (Texts{"A/1", "B/1"}));

    int changes = 0;
    // Declared after the counter it refers to, so the subscription ends before the counter does.
    const reactive::Subscription watch = container.listen(
        providers::appSettingProvider, [&changes](const auto*, const auto&) { ++changes; });
    // The index counts from zero, so this opens the second row, B/1. Its own text must not be
    // reported as a repeat.
    tapButton("Edit", 1);
    EXPECT_FALSE(page.shows("User-Agent already exists"));
    confirmDialog();
    EXPECT_EQ(changes, 0);
}

TEST_F(UserAgentsViewTest, EditingTheChosenKeepsItChosenAndDeletingItReturnsToDefault)
{
    storeList({"A/1", "A/1", "B/1"}, "A/1");
    tapButton("Edit");
    type("Z/1");
    confirmDialog();
    models::Config stored = saved();
    // Editing one A/1 leaves no other behind: A/1, A/1, B/1 becomes Z/1, B/1, and the choice
    // follows the new text.
    EXPECT_EQ(stored.appSettingProps.userAgents, (Texts{"Z/1", "B/1"}));
    EXPECT_EQ(stored.patchQueltConfig.globalUa, "Z/1");

    // Refused first, to show that the question comes before anything is deleted.
    presenter->alertAnswer = false;
    openMenuOf("Z/1");
    page.tapText("Delete");
    ASSERT_EQ(presenter->alerts.size(), 1u);
    EXPECT_EQ(presenter->alerts[0].message, "Are you sure you want to delete this User-Agent?");
    EXPECT_EQ(saved().appSettingProps.userAgents, (Texts{"Z/1", "B/1"}));

    presenter->alertAnswer = true;
    openMenuOf("Z/1");
    page.tapText("Delete");
    stored = saved();
    EXPECT_EQ(stored.appSettingProps.userAgents, (Texts{"B/1"}));
    // The chosen text is gone from the list, so the choice is cleared and does not linger as an
    // extra row.
    EXPECT_EQ(stored.patchQueltConfig.globalUa, std::nullopt);
}

TEST_F(UserAgentsViewTest, ADragStoresTheShownListInItsNewOrder)
{
    storeList({"A/1", "B/1"}, "C/1");
    const auto first = test_support::findShownText(view, "A/1", QRectF(QPointF(), size));
    const auto last = test_support::findShownText(view, "C/1", QRectF(QPointF(), size));
    ASSERT_TRUE(first && last);
    const QPointF from = first->bounds.center();
    view.pointerDown(from);
    // The pointer moves in steps of 8 with 16 ms between them, so the list can follow the drag
    // frame by frame. It ends 40 below the centre of the last row, far enough for A/1 to drop
    // behind it.
    for (double y = from.y(); y <= last->bounds.center().y() + 40; y += 8) {
        view.pointerMove(QPointF(from.x(), y));
        view.advance(std::chrono::milliseconds(16));
    }
    view.pointerUp(QPointF(from.x(), last->bounds.center().y() + 40));
    page.pumpAndSettle();
    // C/1 was chosen but not in the stored list; the drag stores the rows as shown, so it is now
    // part of it.
    EXPECT_EQ(saved().appSettingProps.userAgents, (Texts{"B/1", "C/1", "A/1"}));
}

} // namespace
} // namespace views::general
