/*
 * Mounts the row over a real settings container and taps first its label, then its switch. After
 * each tap the whole settings value is compared with a copy taken beforehand, so a write that
 * disturbs another setting fails the test too.
 */
#include "app/features/ip_quality/hide_ip_item.h"

#include "app/providers/settings_holders.h"

#include "reactive/container.h"
#include "tests/support/settings_row_stage.h"

#include "lumiq_ui/toggles/switch.h"
#include "toolkit/rendering/render_box.h"
#include "toolkit/widgets/element.h"

#include <gtest/gtest.h>

namespace features::ip_quality {
namespace {

using models::AppSettingProps;

// Where the row's switch is drawn.
QPointF switchCentre(toolkit::Element& at)
{
    // The first switch found wins; an element is looked at before its children.
    std::optional<QPointF> found;
    std::function<void(toolkit::Element&)> walk = [&](toolkit::Element& element) {
        if (!found && dynamic_cast<const lumiq::Switch*>(&element.component())) {
            const toolkit::RenderBox* box = element.findRenderBox();
            found = box->transformTo(nullptr).mapRect(QRectF(QPointF(), box->size())).center();
        }
        element.visitChildren(walk);
    };
    walk(at);
    // With no switch in the tree, this point lies outside the view, so a tap there changes nothing
    // and the caller's expectation fails.
    return found.value_or(QPointF(-1, -1));
}

TEST(HideIpItem, TheSwitchAndTheRowWriteOnlyHideIpTheRowTheOppositeOfWhatItShows)
{
    reactive::Container container;
    // Other settings away from their defaults, to see that they stay.
    container.notifier(providers::appSettingProvider)->update([](AppSettingProps props) {
        props.developerMode = true;
        props.serviceOrder = {"google", "github"};
        return props;
    });
    const AppSettingProps before = container.read(providers::appSettingProvider);
    toolkit::GlobalKey row;
    test_support::SettingsRowStage stage({std::make_shared<HideIpItem>(container, row.key())});
    ASSERT_TRUE(stage.shows("Hide IP"));

    const auto expectHidden = [&](bool hidden) {
        AppSettingProps expected = before;
        expected.hideIp = hidden;
        EXPECT_EQ(container.read(providers::appSettingProvider), expected);
    };
    // The taps share one container, so each starts from what the last one wrote: true, then false,
    // then true again through the switch.
    stage.tapText("Hide IP");
    expectHidden(true);
    stage.tapText("Hide IP");
    expectHidden(false);

    stage.view.tap(switchCentre(static_cast<toolkit::Element&>(*row.currentContext())));
    stage.tester.pumpAndSettle();
    expectHidden(true);
}

} // namespace
} // namespace features::ip_quality
