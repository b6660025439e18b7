#include "app/views/dashboard/cards/outbound_mode.h"

#include "app/database/stores/profiles_dao.h"
#include "app/providers/derived_config.h"
#include "app/providers/profiles_provider.h"
#include "app/providers/settings_holders.h"
#include "tests/app/views/dashboard/dashboard_action_stage.h"

#include "lumiq_ui/controls/dashboard_connected_button.h"

#include <gtest/gtest.h>

namespace views::dashboard {
namespace {

using dashboard_test::DashboardActionStage;
using dashboard_test::visitStageElements;
using models::Mode;
using test_support::processUntil;

constexpr std::int64_t kModeProfile = 7;

// The segments of both forms over the stored mode, the current profile in SQLite, and every
// stored change reaching the stand-in core through the core container's configuration update.
class OutboundModeTest : public DashboardActionStage {
protected:
    explicit OutboundModeTest(bool panelEnabled = false, const QStringList& faults = {})
        : DashboardActionStage(panelEnabled, faults)
    {
        test_support::resultOf(executor.run([](database::Connection& connection) {
            database::ProfilesDao::upsert(connection,
                                          models::Profile::create(kModeProfile, "Mine"));
        }));
        // The stored row reaches profilesProvider some time after the write, so the id is made
        // current only once the list has it.
        processUntil([&] { return !container.read(providers::profilesProvider).empty(); });
        container.notifier(providers::currentProfileIdProvider)->setState(kModeProfile);
        // Listening starts after the setup is done, so overlayWrites counts what a test causes and
        // starts from 0.
        m_writes = container.listen(providers::patchQueltConfigProvider,
                                    [this](const auto*, const auto&) { ++overlayWrites; });
    }

    const lumiq::DashboardConnectedButton* segment(const QString& label)
    {
        toolkit::Element* found = find<lumiq::DashboardConnectedButton>(
            [&](const lumiq::DashboardConnectedButton& button) {
                return button.options().label == label;
            });
        return found ? &static_cast<const lumiq::DashboardConnectedButton&>(found->component())
                     : nullptr;
    }
    // A missing label is a fatal failure that ends only this helper: the tap is skipped, but the
    // calling test goes on to its next line.
    void tapSegment(const QString& label)
    {
        toolkit::Element* found = find<lumiq::DashboardConnectedButton>(
            [&](const lumiq::DashboardConnectedButton& button) {
                return button.options().label == label;
            });
        ASSERT_NE(found, nullptr) << label.toStdString();
        tapOn(*found);
    }
    // Takes the first segment found with its selected option set. With none selected the result is
    // an empty string, so a comparison fails with a readable message instead of dereferencing
    // null.
    QString selectedLabel()
    {
        toolkit::Element* found = find<lumiq::DashboardConnectedButton>(
            [](const lumiq::DashboardConnectedButton& button) {
                return button.options().selected;
            });
        return found ? static_cast<const lumiq::DashboardConnectedButton&>(found->component())
                           .options()
                           .label
                     : QString();
    }
    // Lets the debounced configuration update run to the stand-in's answer.
    std::vector<records::Json> configUpdates()
    {
        timers.advance(5s);
        QCoreApplication::processEvents();
        // The list holds every update recorded since the test began, not just the new ones: after
        // Global and then Direct it has two entries, the latest at the back.
        return recorded.argumentsOf(core::CoreMethod::ConfigUpdate);
    }
    // Gives an empty string both without a current profile and for a profile that has no group
    // stored.
    std::string currentGroup()
    {
        const auto profile = container.read(providers::currentProfileProvider);
        return profile ? profile->currentGroupName.value_or("") : std::string();
    }

    int overlayWrites = 0;

private:
    // Declared after overlayWrites and therefore destroyed before the counter its callback
    // increments.
    reactive::Subscription m_writes;
};

class PanelOutboundModeTest : public OutboundModeTest {
protected:
    PanelOutboundModeTest() : OutboundModeTest(true) {}
};

// The text after the last equals sign, "mode refused", is what the test later looks for in the
// banners.
class RefusingCoreOutboundModeTest : public OutboundModeTest {
protected:
    RefusingCoreOutboundModeTest()
        : OutboundModeTest(false,
                           {"OMBREL_STANDIN_ERROR=config.update=invalid_config=mode refused"})
    {}
};

TEST_F(OutboundModeTest, TheSelectedSegmentChangesNothing)
{
    // Both forms run in one fixture, so the counters carry over: a write caused by the card would
    // still show while the bar is checked.
    for (bool wide : {false, true}) {
        SCOPED_TRACE(wide ? "bar" : "card");
        if (wide)
            show(std::make_shared<OutboundModeBar>(container), DashboardDensity::Compact,
                 {880, 56});
        else
            show(std::make_shared<OutboundModeCard>(container));
        EXPECT_EQ(selectedLabel(), "Rule");
        tapSegment("Rule");
        EXPECT_EQ(overlayWrites, 0);
        EXPECT_TRUE(configUpdates().empty());
        EXPECT_EQ(currentGroup(), "");
    }
}

TEST_F(OutboundModeTest, GlobalReachesTheRunningCoreAndPicksTheGlobalGroup)
{
    show(std::make_shared<OutboundModeCard>(container));
    tapSegment("Global");
    EXPECT_EQ(container.read(providers::patchQueltConfigProvider).mode, Mode::Global);
    EXPECT_EQ(selectedLabel(), "Global");
    // The mode can be read right after the tap, but the group travels through the stored profile
    // and has to be awaited.
    processUntil([&] { return currentGroup() == "GLOBAL"; });
    EXPECT_EQ(currentGroup(), "GLOBAL") << "stored with the current profile";

    const std::vector<records::Json> updates = configUpdates();
    // Fatal on purpose, since front() on an empty vector is undefined.
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates.front().at("mode"), "global");
    EXPECT_TRUE(presenter->bannerTexts().empty()) << "the stand-in took it";

    tapSegment("Direct");
    EXPECT_EQ(selectedLabel(), "Direct");
    ASSERT_EQ(configUpdates().size(), 2u);
    EXPECT_EQ(recorded.argumentsOf(core::CoreMethod::ConfigUpdate).back().at("mode"), "direct");
    EXPECT_EQ(currentGroup(), "GLOBAL") << "only Global picks a group";
}

TEST_F(OutboundModeTest, TheSegmentPressedLastPaintsOverItsNeighbours)
{
    show(std::make_shared<OutboundModeCard>(container));
    // Collects the labels in the order the element tree is walked; a later sibling is painted over
    // an earlier one.
    const auto paintOrder = [this] {
        std::vector<QString> labels;
        visitStageElements(element(), [&labels](toolkit::Element& child) {
            if (const auto* button =
                    dynamic_cast<const lumiq::DashboardConnectedButton*>(&child.component()))
                labels.push_back(button->options().label);
        });
        return labels;
    };
    EXPECT_EQ(paintOrder(), (std::vector<QString>{"Rule", "Global", "Direct"}));
    tapSegment("Global");
    tapSegment("Rule");
    // Each press moves its segment to the end: Rule, Global, Direct becomes Rule, Direct, Global
    // after the first tap and Direct, Global, Rule after the second.
    EXPECT_EQ(paintOrder(), (std::vector<QString>{"Direct", "Global", "Rule"}));
    EXPECT_EQ(selectedLabel(), "Rule");
}

TEST_F(OutboundModeTest, AChangeMadeElsewhereShowsInTheBar)
{
    show(std::make_shared<OutboundModeBar>(container), DashboardDensity::Standard, {880, 64});
    // Changes the mode without touching the bar, so the new selection can only come from the bar
    // following the stored state.
    setup.changeMode(Mode::Direct);
    view.advance(300ms);
    EXPECT_EQ(selectedLabel(), "Direct");
}

TEST_F(PanelOutboundModeTest, DirectStaysRuleUnderThePanel)
{
    show(std::make_shared<OutboundModeCard>(container));
    tapSegment("Direct");
    EXPECT_EQ(selectedLabel(), "Rule");
    // The tap leaves the stored mode at Rule, and without a change there is no update to send.
    EXPECT_EQ(container.read(providers::patchQueltConfigProvider).mode, Mode::Rule);
    EXPECT_TRUE(configUpdates().empty()) << "nothing changed";
}

TEST_F(RefusingCoreOutboundModeTest, ACoreThatRefusesTheModeShowsTheFailure)
{
    show(std::make_shared<OutboundModeCard>(container));
    tapSegment("Global");
    ASSERT_EQ(configUpdates().size(), 1u);
    // Waits for an alert as well as a banner, so a failure reported the other way ends the wait
    // and is then caught by the banner check.
    processUntil([&] { return !presenter->bannerTexts().empty() || !presenter->alerts.empty(); });
    const std::vector<std::string> banners = presenter->bannerTexts();
    EXPECT_TRUE(std::ranges::any_of(banners, [](const std::string& text) {
        return text.find("mode refused") != std::string::npos;
    })) << testing::PrintToString(banners);
    EXPECT_EQ(selectedLabel(), "Global") << "the stored mode stays";
}

TEST_F(OutboundModeTest, TheBarKeepsTitleAndLabelsInsideANarrowRow)
{
    show(std::make_shared<OutboundModeBar>(container), DashboardDensity::Compact, {240, 56});
    toolkit::Element* title = find<toolkit::Text>(
        [](const toolkit::Text& text) { return text.span().toPlainText() == "Outbound mode"; });
    ASSERT_NE(title, nullptr);
    // The limit is (240 - 16 - 8) / 4 = 54, with half a pixel of tolerance for rounding.
    EXPECT_LE(boundsOf(*title).width(), (240 - 16 - 8) / 4.0 + 0.5) << "a quarter of the row";
    for (const QString label : {"Rule", "Global", "Direct"}) {
        toolkit::Element* shown = find<lumiq::DashboardConnectedButton>(
            [&](const lumiq::DashboardConnectedButton& button) {
                return button.options().label == label;
            });
        ASSERT_NE(shown, nullptr);
        // No segment may reach past 240 - 8 = 232, again with half a pixel to spare.
        EXPECT_LE(boundsOf(*shown).right(), 240 - 8 + 0.5) << label.toStdString();
    }
}

} // namespace
} // namespace views::dashboard
