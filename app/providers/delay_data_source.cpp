#include "app/providers/delay_data_source.h"

#include <optional>

namespace providers {

void DelayDataSource::apply(const std::vector<models::Delay>& delays)
{
    if (!isMounted())
        return;
    std::optional<common::DelayDataSource> changed;
    for (const models::Delay& delay : delays) {
        const common::DelayDataSource& current = changed ? *changed : state();
        if (const auto* byName = current.find(delay.url)) {
            if (const auto* held = byName->find(delay.name); held && *held == delay.value)
                continue;
        }
        if (!changed)
            changed = state();
        auto* byName = changed->find(delay.url);
        if (!byName) {
            changed->set(delay.url, {});
            byName = changed->find(delay.url);
        }
        byName->set(delay.name, delay.value);
    }
    if (changed)
        setState(std::move(*changed));
}

} // namespace providers
