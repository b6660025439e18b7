#pragma once

#include "app/ui/screen_state.h"
#include "app/widgets/page_hooks/throttled_count.h"

#include "reactive/container.h"
#include "toolkit/widgets/stateful_component.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace views::dashboard {

template <typename Handle>
class ThrottledCountState;

// A count that may change hundreds of times a second, shown at most once per 300 ms and always
// ending on the newest value. While its element is parked (its page hidden) no timer runs. The
// count's holder is kept by reference (holders are program-wide definitions).
template <typename Handle>
class ThrottledCount final : public toolkit::StatefulComponent {
public:
    using Builder = std::function<toolkit::ComponentPtr(toolkit::BuildContext&, std::int64_t)>;

    ThrottledCount(reactive::Container& container, const Handle& handle, Builder builder)
        : m_container(container), m_handle(handle), m_builder(std::move(builder))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] const Handle& handle() const { return m_handle; }
    [[nodiscard]] const Builder& builder() const { return m_builder; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override
    {
        return std::make_unique<ThrottledCountState<Handle>>();
    }

private:
    reactive::Container& m_container;
    const Handle& m_handle;
    Builder m_builder;
};

template <typename Handle>
class ThrottledCountState final : public ui::ScreenState<ThrottledCount<Handle>> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        return this->component().builder()(context, m_count);
    }

protected:
    void initState() override
    {
        m_count = this->component().container().read(this->component().handle());
        m_throttle.emplace(this->scheduler().timers(), [this](std::int64_t value) {
            this->setState([&] { m_count = value; });
        });
        this->listen(
            this->component().handle(),
            [this](const std::int64_t*, const std::int64_t& value) { m_throttle->receive(value); });
    }
    void deactivate() override { m_throttle->pause(); }
    void activate() override { m_throttle->resume(); }
    void dispose() override { m_throttle.reset(); }

private:
    std::int64_t m_count = 0;
    std::optional<page_hooks::ThrottledCount> m_throttle;
};

template <typename Handle>
[[nodiscard]] toolkit::ComponentPtr throttledCount(reactive::Container& container,
                                                   const Handle& handle,
                                                   typename ThrottledCount<Handle>::Builder builder)
{
    return std::make_shared<ThrottledCount<Handle>>(container, handle, std::move(builder));
}

} // namespace views::dashboard
