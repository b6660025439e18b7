#pragma once

#include "lumiq_ui/sliver_list/extent_list.h"

#include <limits>
#include <optional>

namespace lumiq {

// What the list supplies to the extent bookkeeping: estimates for items not yet measured.
class ExtentEstimateSource {
public:
    virtual ~ExtentEstimateSource() = default;
    // An item index, or none for a uniform estimate. Called only once the list has been laid
    // out, because estimates depend on its cross-axis extent.
    [[nodiscard]] virtual double estimateExtentForItem(std::optional<std::size_t> index) = 0;
    // The scroll offset that centres the item in the list's viewport; not a number when the
    // source shows no list or the index lies past its items.
    [[nodiscard]] virtual double offsetToRevealIndex(std::size_t index)
    {
        (void)index;
        return std::numeric_limits<double>::quiet_NaN();
    }
};

// The extents of one estimating list, following its item count.
class ExtentManager {
public:
    explicit ExtentManager(ExtentEstimateSource& delegate) : m_delegate(delegate) {}

    void setItemCount(std::size_t count);
    void setExtent(std::size_t index, double extent) { m_extents.setExtent(index, extent); }

    [[nodiscard]] std::size_t itemCount() const { return m_extents.length(); }
    [[nodiscard]] double extent(std::size_t index) const { return m_extents.extent(index); }
    [[nodiscard]] double totalExtent() const { return m_extents.totalExtent(); }
    [[nodiscard]] double offsetOfIndex(std::size_t index) const
    {
        return m_extents.offsetOfIndex(index);
    }
    [[nodiscard]] std::optional<std::size_t> indexAtOffset(double offset) const
    {
        return m_extents.indexAtOffset(offset);
    }
    [[nodiscard]] const ExtentList& extentList() const { return m_extents; }
    [[nodiscard]] double offsetToRevealIndex(std::size_t index)
    {
        return m_delegate.offsetToRevealIndex(index);
    }

private:
    ExtentEstimateSource& m_delegate;
    ExtentList m_extents;
};

} // namespace lumiq
