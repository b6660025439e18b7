/*
 * Exercises the on-demand page's list of excluded SSIDs and its location permission button. List
 * tests plant names in the holder, work through the dialogs and the selection, and read the
 * outcome with saved(). Permission tests set requestAnswer and the presenter's answer, tap the
 * button, and follow the flow by three counts: requests made, alerts raised and settings openings.
 */
#include "app/views/general/on_demand_view.h"

#include "tests/support/persisted_settings_page_stage.h"

#include "toolkit/rendering/render_opacity.h"

namespace views::general {
namespace {

using Names = std::vector<std::string>;

// The plugin's native side answers a request with `requestAnswer` (0 granted, 1 denied, 2
// permanently denied) and counts the requests.
class OnDemandViewTest : public test_support::PersistedSettingsPageStage {
protected:
    void SetUp() override
    {
        PersistedSettingsPageStage::SetUp();
        // The handler is set before the page is shown, so calls made while the page is being built
        // find it. Any method gets requestAnswer back, but only requestPermission raises the
        // count.
        channels.setHandler(plugins::kWifiSsidChannel,
                            [this](QString method, QVariant) -> QCoro::Task<QVariant> {
                                if (method == QStringLiteral("requestPermission"))
                                    ++requests;
                                co_return QVariant(requestAnswer);
                            });
        show(std::make_shared<OnDemandView>(
            container, OnDemandViewOptions{.openLocationSettings = [this] { ++openings; }}));
    }
    // Writes to the holder directly, past the dialog's checks, so that even a list with repeated
    // names can be planted.
    void storeNames(Names names)
    {
        container.notifier(providers::excludeSSIDsProvider)->setState(std::move(names));
        page.pumpAndSettle();
    }
    void confirmDialog() { page.tapText("Submit"); }
    void dismissDialog()
    {
        view.pressKey(Qt::Key_Escape);
        page.pumpAndSettle();
    }
    // Taps the check box at the end of the row of `name`.
    void toggle(const QString& name)
    {
        const auto found = test_support::findShownText(view, name, QRectF(QPointF(), size));
        ASSERT_TRUE(found) << name.toStdString();
        // The check box is reached by position, 44 units in from the window's right edge at the
        // height of the name: in a window 900 wide that is x = 856.
        view.tap(QPointF(size.width() - 44, found->bounds.center().y()));
        page.pumpAndSettle();
    }
    // Whether the text shows, not laid out invisibly.
    [[nodiscard]] bool showsVisibly(const QString& text)
    {
        bool found = false;
        // A std::function is used so that the lambda can call itself. Text under an opacity of
        // exactly zero is laid out but not seen, so the walk turns back there without entering the
        // children.
        const std::function<void(toolkit::RenderObject&)> visit = [&](toolkit::RenderObject& at) {
            if (auto* faded = dynamic_cast<toolkit::RenderOpacity*>(&at);
                faded && faded->opacity() == 0)
                return;
            if (auto* paragraph = dynamic_cast<toolkit::RenderParagraph*>(&at))
                found = found || paragraph->text().toPlainText() == text;
            at.visitChildren(visit);
        };
        visit(view.root().renderView());
        return found;
    }

    // Starts as denied, so the page opens with the button still asking.
    int requestAnswer = 1;
    int requests = 0;
    int openings = 0;
};

TEST_F(OnDemandViewTest, AddingAndEditingKeepTheNamesUniqueAndPutTheNewOneLast)
{
    EXPECT_TRUE(page.shows("SSIDs are empty"));
    storeNames({"A", "B"});
    tapButton("Add");
    // The repeat is reported while typing, before any submit.
    type("A");
    EXPECT_TRUE(page.shows("SSID already exists"));
    dismissDialog();
    tapButton("Add");
    type("");
    confirmDialog();
    EXPECT_TRUE(page.shows("SSID cannot be empty"));
    dismissDialog();
    EXPECT_EQ(saved().excludeSSIDs, (Names{"A", "B"}));

    page.tapText("A");
    // Submitting the unchanged name is no conflict with itself and leaves the order alone.
    confirmDialog();
    EXPECT_EQ(saved().excludeSSIDs, (Names{"A", "B"}));
    page.tapText("A");
    // A changed name moves to the end: A, B with A renamed to C becomes B, C.
    type("C");
    confirmDialog();
    EXPECT_EQ(saved().excludeSSIDs, (Names{"B", "C"}));

    // A repeat already in the stored list goes with the next change: A, B, A plus C is stored as
    // A, B, C.
    storeNames({"A", "B", "A"});
    tapButton("Add");
    type("C");
    confirmDialog();
    EXPECT_EQ(saved().excludeSSIDs, (Names{"A", "B", "C"}));
}

TEST_F(OnDemandViewTest, SelectAllTwiceEmptiesTheSelectionAndDeleteKeepsTheUnselected)
{
    storeNames({"A", "B", "C"});
    toggle("B");
    // With B selected, the first tap selects the remaining names too and the second clears the
    // selection. That Add then works shows that selecting has ended.
    tapButton("Select all");
    tapButton("Select all");
    tapButton("Add");
    EXPECT_TRUE(page.shows("Add SSID"));
    dismissDialog();

    toggle("B");
    // While selecting, a tap on a row toggles it rather than opening it.
    page.tapText("C");
    // The second tap undoes the first, so B alone is still selected when Delete is tapped.
    page.tapText("C");
    EXPECT_FALSE(page.shows("Edit SSID"));
    tapButton("Delete");
    EXPECT_EQ(saved().excludeSSIDs, (Names{"A", "C"}));
    tapButton("Add");
    EXPECT_TRUE(page.shows("Add SSID"));
}

TEST_F(OnDemandViewTest, TheButtonAsksUntilGrantedAndARefusalOffersTheSettings)
{
    EXPECT_TRUE(showsVisibly("Tap to authorize"));
    EXPECT_FALSE(showsVisibly("Authorized"));

    // Refused: the prompt, and cancelling it opens nothing.
    presenter->alertAnswer = false;
    page.tapText("Tap to authorize");
    EXPECT_EQ(requests, 1);
    ASSERT_EQ(presenter->alerts.size(), 1u);
    EXPECT_EQ(presenter->alerts[0].title, "Location permission required");
    EXPECT_EQ(openings, 0);
    presenter->alertAnswer = true;
    page.tapText("Tap to authorize");
    EXPECT_EQ(openings, 1);

    // A granted request raises no alert: requests go from two to three while alerts stay at two.
    requestAnswer = 0;
    page.tapText("Tap to authorize");
    EXPECT_EQ(requests, 3);
    EXPECT_EQ(presenter->alerts.size(), 2u);
    EXPECT_TRUE(showsVisibly("Authorized"));
    // Once granted, a tap neither asks again nor prompts.
    page.tapText("Authorized");
    EXPECT_EQ(requests, 3);
    EXPECT_EQ(presenter->alerts.size(), 2u);
}

TEST_F(OnDemandViewTest, APermanentRefusalGoesStraightToTheSettingsPrompt)
{
    requestAnswer = 2;
    page.tapText("Tap to authorize");
    ASSERT_EQ(requests, 1);
    // The first answer was permanent, so this tap skips the request and still raises the alert.
    // The test sets no alertAnswer, so both openings rest on the presenter accepting by default.
    page.tapText("Tap to authorize");
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(presenter->alerts.size(), 2u);
    EXPECT_EQ(openings, 2);
}

} // namespace
} // namespace views::general
