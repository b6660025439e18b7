/*
 * Checks that ExtentManager turns a new item count into questions to its source, and that set
 * extents show up in later queries.
 */
#include "lumiq_ui/sliver_list/extent_manager.h"

#include <gtest/gtest.h>

#include <vector>

namespace lumiq {
namespace {

class RecordingSource final : public ExtentEstimateSource {
public:
    double estimateExtentForItem(std::optional<std::size_t> index) override
    {
        calls.push_back(index);
        // With uniform left at 0, the manager has to fall back to these answers of 10 for each
        // index.
        return index ? 10.0 : uniform;
    }

    double uniform = 0.0;
    std::vector<std::optional<std::size_t>> calls;
};

TEST(ExtentManager, FollowsTheItemCountWithTheDelegatesEstimates)
{
    RecordingSource source;
    ExtentManager manager(source);
    EXPECT_EQ(manager.itemCount(), 0u);
    EXPECT_EQ(manager.totalExtent(), 0.0);

    manager.setItemCount(3);
    EXPECT_EQ(source.calls, (std::vector<std::optional<std::size_t>>{std::nullopt, 0, 1, 2}));
    EXPECT_EQ(manager.totalExtent(), 30.0);

    source.calls.clear();
    manager.setItemCount(3);
    EXPECT_TRUE(source.calls.empty());

    manager.setExtent(1, 25);
    EXPECT_EQ(manager.offsetOfIndex(2), 35.0);
    EXPECT_EQ(manager.indexAtOffset(12), 1u);
    EXPECT_EQ(manager.extent(1), 25.0);

    source.uniform = 4;
    // The items held sum to 10 + 25 + 10 = 45, and the two new ones take 4 each without being
    // asked for singly: 53.
    manager.setItemCount(5);
    EXPECT_EQ(source.calls, (std::vector<std::optional<std::size_t>>{std::nullopt}));
    EXPECT_EQ(manager.totalExtent(), 53.0);
}

} // namespace
} // namespace lumiq
