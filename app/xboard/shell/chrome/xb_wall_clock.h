#pragma once

#include "reactive/provider.h"

#include <QDateTime>

namespace xbpanel {

// Where the shell's views read the local time they compare dates with (an expiry against now),
// so that a test can set the moment.
struct XbWallClock {
    QDateTime (*now)() = &QDateTime::currentDateTime;

    bool operator==(const XbWallClock&) const = default;
};

inline const reactive::Provider<XbWallClock> xbWallClockProvider{
    [](reactive::Ref&) { return XbWallClock{}; }, reactive::Lifetime::Kept};

} // namespace xbpanel
