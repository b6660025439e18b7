#pragma once

#include "toolkit/foundation/listenable.h"
#include "toolkit/widgets/scroll_controller.h"

#include <map>
#include <string>

namespace views::proxies {

// Where each stored scroll view was left, by its storage key, for the program's run.
using ScrollOffsetStore = std::map<std::string, double>;

// A scroll controller that keeps its view's offset under a storage key: every move is written
// there, and a view that attaches anew starts from it. So a grid that is dropped and built
// again, or whose controller is made again under the same key, comes back where it was left.
class StoredScrollController final : public toolkit::ScrollController {
public:
    // The store must outlive the controller.
    StoredScrollController(ScrollOffsetStore& store, std::string key);

    [[nodiscard]] const std::string& storageKey() const { return m_key; }

    [[nodiscard]] std::unique_ptr<toolkit::ScrollPosition>
    createScrollPosition(toolkit::ScrollContext& context, toolkit::ScrollPhysics::Ptr physics,
                         const toolkit::ScrollPosition* old) override;

private:
    ScrollOffsetStore& m_store;
    std::string m_key;
    toolkit::ListenerSubscription m_storing;
};

} // namespace views::proxies
