#pragma once

#include "lumiq_ui/sliver_list/extent_manager.h"

#include "toolkit/widgets/sliver_multi_box_adaptor.h"

namespace lumiq {

class ListController;

// The element of an estimating list: it builds the items, keeps their extents and serves the
// list controller it is given.
class EstimatingSliverElement final : public toolkit::SliverMultiBoxAdaptorElement,
                                      public ExtentEstimateSource {
public:
    EstimatingSliverElement() : m_extentManager(*this) {}

    [[nodiscard]] ExtentManager& extentManager() { return m_extentManager; }
    [[nodiscard]] std::size_t itemCount() const;
    [[nodiscard]] ListController* listController() const { return m_listController; }

    // The last layout painted less than it was given room for.
    [[nodiscard]] bool didUnderflow() const { return m_didUnderflow; }
    void setDidUnderflow(bool underflow) { m_didUnderflow = underflow; }

    [[nodiscard]] double estimateExtentForItem(std::optional<std::size_t> index) override;
    [[nodiscard]] double offsetToRevealIndex(std::size_t index) override;

protected:
    void mount(toolkit::Element* parent, toolkit::ComponentPtr component,
               toolkit::BuildOwner* owner) override;
    void update(toolkit::ComponentPtr component) override;
    void unmount() override;

private:
    void attachController(ListController* controller);

    ExtentManager m_extentManager;
    ListController* m_listController = nullptr;
    bool m_didUnderflow = false;
};

} // namespace lumiq
