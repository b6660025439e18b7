#pragma once

namespace models {

// The optional settings of a proxy group that the group editor adds and removes one by one,
// each standing for the `ProxyGroup` field of the same name. Declaration order is the order
// of the editor's rows and of its "add setting" sheet.
enum class GroupOption {
    EmptyFallback,
    Url,
    Interval,
    Timeout,
    MaxFailedTimes,
    Lazy,
    ExpectedStatus,
    Tolerance,
    DefaultSelected,
    Strategy,
    HashKey,
    Hidden,
    DisableUdp,
};

} // namespace models
