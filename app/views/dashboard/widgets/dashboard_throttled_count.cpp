/*
 * Rebuilds a component from a fast-changing count at a limited pace. The state reads the count
 * once for its first build, then follows the source; followed values enter the throttle, and what
 * it lets out reaches m_count and a rebuild through setState.
 */
#include "app/views/dashboard/widgets/dashboard_throttled_count.h"

#include "app/ui/screen_state.h"
#include "app/widgets/page_hooks/throttled_count.h"

#include <optional>

namespace dashboard {
namespace {

class ThrottledCountState final : public ui::ScreenState<ThrottledCount> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        return component().builder()(context, m_count);
    }

protected:
    void initState() override
    {
        reactive::Container& container = component().container();
        m_count = component().source().read(container);
        // Has to come before follow, whose callback dereferences the throttle: a value delivered
        // earlier would reach an empty optional.
        m_throttle.emplace(scheduler().timers(),
                           [this](std::int64_t value) { setState([&] { m_count = value; }); });
        hold(component().source().follow(
            container, [this](std::int64_t value) { m_throttle->receive(value); }));
    }
    void deactivate() override { m_throttle->pause(); }
    void activate() override { m_throttle->resume(); }
    void dispose() override { m_throttle.reset(); }

private:
    std::int64_t m_count = 0;
    std::optional<page_hooks::ThrottledCount> m_throttle;
};

} // namespace

std::unique_ptr<toolkit::State> ThrottledCount::createState() const
{
    return std::make_unique<ThrottledCountState>();
}

} // namespace dashboard
