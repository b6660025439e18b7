/*
 * Checks that the set of measured nodes counts overlapping measurements, so that a node leaves it
 * only after as many removes as adds.
 */
#include "app/xboard/view_models/xb_measuring_nodes.h"

#include "reactive/container.h"

#include <gtest/gtest.h>

namespace xbpanel {
namespace {

TEST(MeasuringNodes, OverlappingMeasurementsKeepANodeUntilTheLastEnds)
{
    reactive::Container container;
    const reactive::Subscription watching =
        container.listen(xbMeasuringNodesProvider, [](const auto*, const auto&) {});
    const auto measuring = container.notifier(xbMeasuringNodesProvider);
    using Names = std::set<std::string>;

    measuring->add("HK 01");
    measuring->add("HK 01");
    measuring->add("JP 02");
    // Two adds and one remove leave one measurement open, so the name stays.
    measuring->remove("HK 01");
    EXPECT_EQ(container.read(xbMeasuringNodesProvider), (Names{"HK 01", "JP 02"}));
    measuring->remove("HK 01");
    // One remove too many is ignored, as is the unknown name below.
    measuring->remove("HK 01");
    measuring->remove("never added");
    EXPECT_EQ(container.read(xbMeasuringNodesProvider), (Names{"JP 02"}));
}

} // namespace
} // namespace xbpanel
