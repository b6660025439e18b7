#pragma once

#include "reactive/container.h"

#include "toolkit/widgets/stateful_component.h"

#include <cstdint>
#include <functional>

namespace dashboard {

// A count the state layer keeps, read and followed: the counts are holders of different types,
// so the source names its holder once here for the one state that shows it.
struct CountSource {
    std::function<std::int64_t(reactive::Container&)> read;
    std::function<reactive::Subscription(reactive::Container&, std::function<void(std::int64_t)>)>
        follow;
};

template <typename Handle>
[[nodiscard]] CountSource countSourceOf(const Handle& handle)
{
    return CountSource{
        .read = [&handle](reactive::Container& container) { return container.read(handle); },
        .follow =
            [&handle](reactive::Container& container, std::function<void(std::int64_t)> receive) {
                return container.listen(handle, [receive = std::move(receive)](
                                                    const std::int64_t*,
                                                    const std::int64_t& value) { receive(value); });
            }};
}

// A count that may change hundreds of times a second, shown at most once per 300 ms and always
// ending on the newest value. While its element is parked (its page hidden) no timer runs.
class ThrottledCount final : public toolkit::StatefulComponent {
public:
    using Builder = std::function<toolkit::ComponentPtr(toolkit::BuildContext&, std::int64_t)>;

    ThrottledCount(reactive::Container& container, CountSource source, Builder builder)
        : m_container(container), m_source(std::move(source)), m_builder(std::move(builder))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] const CountSource& source() const { return m_source; }
    [[nodiscard]] const Builder& builder() const { return m_builder; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    CountSource m_source;
    Builder m_builder;
};

} // namespace dashboard
