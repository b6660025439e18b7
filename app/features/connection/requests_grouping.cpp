/*
 * Keeps one entry of the record groupings in the application settings, translating between the
 * stored name and the enum value. Both functions share one key, so what one saves the other finds.
 */
#include "app/features/connection/requests_grouping.h"

#include "app/providers/settings_holders.h"

#include "reactive/reactive.h"

#include <string>

namespace features::connection {

namespace {

const std::string kRequestsView = "requests";

} // namespace

std::optional<models::RecordGrouping> savedRequestsGrouping(reactive::Container& container)
{
    const models::AppSettingProps props = container.read(providers::appSettingProvider);
    const std::string* name = props.recordGroupings.find(kRequestsView);
    return name ? models::recordGroupingNamed(*name) : std::nullopt;
}

void saveRequestsGrouping(reactive::Container& container,
                          std::optional<models::RecordGrouping> grouping)
{
    container.notifier(providers::appSettingProvider)->update([&](models::AppSettingProps props) {
        // Erasing first covers both cases: without a grouping the entry stays gone, otherwise set
        // adds it afresh.
        props.recordGroupings.erase(kRequestsView);
        if (grouping)
            props.recordGroupings.set(kRequestsView, std::string(models::nameOf(*grouping)));
        return props;
    });
}

} // namespace features::connection
