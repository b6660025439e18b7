/*
 * Tests the port sheet opened from the general page: its range and conflict messages, its steady
 * layout, and how it saves and resets five ports. The tests fill the entries by position, read the
 * messages through banner() and submit with Enter. A listener on the overlay holder counts the
 * writes, which shows whether a save happened and that several ports went in together.
 */
#include "app/views/general/general_view.h"

#include "tests/support/persisted_settings_page_stage.h"

#include <QTcpServer>

namespace views::general {
namespace {

class PortFormTest : public test_support::PersistedSettingsPageStage {
protected:
    void SetUp() override
    {
        PersistedSettingsPageStage::SetUp();
        show(std::make_shared<GeneralView>(container, features::form::QuickEditorPage{}));
        // Counts each change of the overlay, including those a test plants itself, so a test that
        // plants one sets the count back to zero afterwards.
        m_overlayWatch = container.listen(providers::patchQueltConfigProvider,
                                          [this](const auto*, const auto&) { ++overlayWrites; });
    }
    void open()
    {
        // The row is found by the port it currently shows, so this works for whichever mixed port
        // is stored.
        page.tapText(
            QString::number(container.read(providers::patchQueltConfigProvider).mixedPort));
        ASSERT_TRUE(page.shows("Mixed port"));
    }
    // The five entries, top to bottom.
    [[nodiscard]] std::vector<toolkit::RenderEditable*> fields()
    {
        std::vector<toolkit::RenderEditable*> found;
        collect(view.root().renderView(), found);
        return found;
    }
    // Types each text into its entry; none leaves the entry as it is.
    void fill(const std::vector<std::optional<QString>>& texts)
    {
        // The entries are collected anew for each text, because typing can rebuild the sheet and
        // pointers from before may no longer hold.
        for (std::size_t at = 0; at < texts.size(); ++at) {
            if (texts[at])
                typeInto(*fields().at(at), *texts[at]);
        }
    }
    void submit()
    {
        view.pressKey(Qt::Key_Return);
        page.pumpAndSettle();
    }
    [[nodiscard]] QString banner()
    {
        // The messages are recognised by their wording, and the first match is returned, or an
        // empty text if there is none. Another text on the page containing " must " would be taken
        // for the banner.
        for (const test_support::ShownText& text : test_support::shownTexts(view)) {
            if (text.text.contains(" must ") || text.text.startsWith("Please enter"))
                return text.text;
        }
        return {};
    }

    int overlayWrites = 0;

private:
    static void collect(toolkit::RenderObject& at, std::vector<toolkit::RenderEditable*>& found)
    {
        if (auto* field = dynamic_cast<toolkit::RenderEditable*>(&at))
            found.push_back(field);
        // Going depth first, a parent before its children, gives the entries in tree order, on
        // which the positions used by fill() depend.
        at.visitChildren([&found](toolkit::RenderObject& child) { collect(child, found); });
    }

    reactive::Subscription m_overlayWatch;
};

TEST_F(PortFormTest, OnlyTheMixedPortRefusesZeroAndEqualPortsBothShowTheConflict)
{
    open();
    ASSERT_EQ(fields().size(), 5u);
    // Three zeros give one message: zero is refused for the mixed port alone, and equal zeros are
    // no conflict.
    fill({"0", "0", "0"});
    EXPECT_EQ(banner(), "Mixed port must be between 1024 and 49151");

    // The second and third entries clash, and each reports it, so the same sentence appears twice.
    fill({"7890", "8080", "8080"});
    EXPECT_EQ(banner(), "Please enter a different port\nPlease enter a different port");
    submit();
    EXPECT_TRUE(page.shows("Mixed port"));
    EXPECT_EQ(overlayWrites, 0);
    EXPECT_EQ(saved().patchQueltConfig.mixedPort, 27890);

    // A sixth digit never reaches the entry.
    fill({std::nullopt, "123456"});
    EXPECT_EQ(fields()[1]->text().toPlainText(), "12345");
}

TEST_F(PortFormTest, TheBannerOfATypedMistakeLeavesTheRowsWhereThePointerIs)
{
    open();
    // Maps the entry's own rectangle into window coordinates, the ones the pointer uses, so places
    // taken before and after the banner can be compared.
    const auto placeOf = [this](std::size_t at) {
        toolkit::RenderEditable& field = *fields().at(at);
        return field.transformTo(nullptr).mapRect(QRectF(QPointF(), field.size()));
    };
    const QRectF hovered = placeOf(1);
    const QRectF reset = placeOf(4);
    // The pointer rests on the second entry while the first one gets its mistake. If the banner
    // pushed the rows down, the entry under the pointer would change.
    view.hover(hovered.center());
    fill({"0"});
    ASSERT_EQ(banner(), "Mixed port must be between 1024 and 49151");
    EXPECT_EQ(placeOf(1), hovered);
    EXPECT_EQ(placeOf(4), reset);
    fill({"7890"});
    ASSERT_EQ(banner(), "");
    EXPECT_EQ(placeOf(1), hovered);
}

TEST_F(PortFormTest, TheRangeEndsAreKeptLeadingZerosDroppedAndAllFiveStoredAtOnce)
{
    const struct {
        const char* typed;
        // Both ends of 1024 to 49151 belong to the range, and their neighbours 1023 and 49152 are
        // refused.
        bool accepted;
    } cases[] = {{"1023", false}, {"49152", false}, {"1024", true}, {"49151", true}};
    open();
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.typed);
        fill({std::nullopt, entry.typed});
        EXPECT_EQ(banner().isEmpty(), entry.accepted) << banner().toStdString();
    }
    // "08080" is stored as 8080, and the two zeros are accepted side by side.
    fill({"08080", "1024", "0", "0", "49151"});
    submit();
    EXPECT_FALSE(page.shows("Mixed port"));
    // One write for five changed ports: listeners don't see a half-stored set.
    EXPECT_EQ(overlayWrites, 1);
    const models::PatchQueltConfig stored = saved().patchQueltConfig;
    EXPECT_EQ(stored.mixedPort, 8080);
    EXPECT_EQ(stored.port, 1024);
    EXPECT_EQ(stored.socksPort, 0);
    EXPECT_EQ(stored.redirPort, 0);
    EXPECT_EQ(stored.tproxyPort, 49151);
}

TEST_F(PortFormTest, AnUnchangedSaveClosesAndResetAsksThenStoresTheDefaults)
{
    open();
    // Typing the value already stored is not a change, so the sheet closes without a write.
    typeInto(*fields()[0], "27890");
    submit();
    EXPECT_FALSE(page.shows("Mixed port"));
    EXPECT_EQ(overlayWrites, 0);

    storeOverlay([](models::PatchQueltConfig& patch) { patch.socksPort = 7891; });
    // Planting the port above was counted as a write too, so the count starts afresh.
    overlayWrites = 0;
    open();
    // This unsaved 9000 must be dropped by the reset and not stored along with it.
    fill({"9000"});
    page.tapText("Reset");
    EXPECT_TRUE(page.shows("Are you sure you want to reset?"));
    // The same label now has to reach the confirmation's button, not the one in the sheet that
    // raised the question.
    page.tapText("Reset");
    EXPECT_FALSE(page.shows("Mixed port"));
    EXPECT_EQ(overlayWrites, 1);
    const models::PatchQueltConfig stored = saved().patchQueltConfig;
    // The default is 7890, unlike the 27890 these tests start from, so the reset is visible in the
    // stored value.
    EXPECT_EQ(stored.mixedPort, 7890);
    EXPECT_EQ(stored.socksPort, 0);
    EXPECT_EQ(stored.port, 0);
}

TEST_F(PortFormTest, APortAnotherProgramHoldsIsRefusedAndTheCoreKeepsItsOwn)
{
    QTcpServer other;
    // Port 0 lets the system pick a free port, which stays taken for as long as this server
    // listens.
    ASSERT_TRUE(other.listen(QHostAddress::LocalHost, 0));
    const QString taken = QString::number(other.serverPort());
    open();
    fill({taken});
    submit();
    const QString why =
        "Port " + taken + " is already in use by another program. Choose another port.";
    EXPECT_TRUE(page.shows(why));
    EXPECT_TRUE(page.shows("Mixed port")) << "the sheet stays open";
    EXPECT_EQ(overlayWrites, 0);
    EXPECT_EQ(saved().patchQueltConfig.mixedPort, 27890);

    other.close();
    // The same number goes in again: the edit alone clears the message, and with the port released
    // the submit now succeeds.
    typeInto(*fields()[0], taken);
    EXPECT_FALSE(page.shows(why)) << "an edit clears the message";
    submit();
    EXPECT_FALSE(page.shows("Mixed port"));
    EXPECT_EQ(saved().patchQueltConfig.mixedPort, taken.toLongLong());
}

} // namespace
} // namespace views::general
