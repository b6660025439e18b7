#pragma once

#include "app/models/record/wire_enum.h"

// The choices of the VPN's per-application access control.
namespace models {

// Which list applies: the accept list or the reject list.
enum class AccessControlMode { AcceptSelected, RejectSelected };

constexpr auto wireTable(AccessControlMode)
{
    using enum AccessControlMode;
    return records::wires<AccessControlMode>(
        {{AcceptSelected, "acceptSelected"}, {RejectSelected, "rejectSelected"}});
}

enum class AccessSortType { None, Name, Time };

constexpr auto wireTable(AccessSortType)
{
    using enum AccessSortType;
    return records::wires<AccessSortType>({{None, "none"}, {Name, "name"}, {Time, "time"}});
}

} // namespace models
