#include "app/views/proxies/stored_scroll_controller.h"

#include "toolkit/widgets/scroll_position.h"

namespace views::proxies {

StoredScrollController::StoredScrollController(ScrollOffsetStore& store, std::string key)
    : ScrollController(store.contains(key) ? store.at(key) : 0.0), m_store(store),
      m_key(std::move(key)), m_storing(*this, [this] {
          // While two views share it there is no one offset to keep.
          if (positions().size() == 1)
              m_store[m_key] = position().pixels();
      })
{}

std::unique_ptr<toolkit::ScrollPosition>
StoredScrollController::createScrollPosition(toolkit::ScrollContext& context,
                                             toolkit::ScrollPhysics::Ptr physics,
                                             const toolkit::ScrollPosition* old)
{
    const auto stored = m_store.find(m_key);
    const double initial = old && old->hasPixels()   ? old->pixels()
                           : stored != m_store.end() ? stored->second
                                                     : 0.0;
    return std::make_unique<toolkit::ScrollPosition>(context, std::move(physics), initial);
}

} // namespace views::proxies
