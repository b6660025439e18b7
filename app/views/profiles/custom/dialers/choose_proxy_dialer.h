#pragma once

#include "app/models/quelt_config/custom_proxy.h"

#include <QCoroTask>

#include <cstdint>

namespace reactive {
class Container;
}
namespace toolkit {
class BuildContext;
}

namespace views::profiles {

// Offers the proxy's dialers in a sheet ("None", the listed proxies and the groups that would
// not lead back to it) and stores the one chosen in the profile's links; a dismissed sheet
// changes nothing. The context is used only to show the sheet; the container outlives it.
QCoro::Task<void> chooseProxyDialer(toolkit::BuildContext& context, reactive::Container& container,
                                    std::int64_t profileId, models::CustomProxy proxy);

} // namespace views::profiles
