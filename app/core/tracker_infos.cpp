/*
 * Reads connection listings out of core replies, dropping items that are not objects. A listing
 * comes in two shapes: an object with a "connections" array, or a bare array of records such as
 * trackerInfoListOf builds. connectionListOf tells them apart by JSON type and leaves the first
 * shape to trackerInfosOf.
 */
#include "app/core/tracker_infos.h"

#include "app/core/core_codes.h"
#include "app/core/core_method_exception.h"

namespace core {

std::vector<models::TrackerInfo> trackerInfosOf(const records::Json& value)
{
    std::vector<models::TrackerInfo> infos;
    if (!value.is_object())
        return infos;
    const auto connections = value.find("connections");
    if (connections == value.end() || !connections->is_array())
        return infos;
    infos.reserve(connections->size());
    for (const records::Json& item : *connections)
        if (item.is_object())
            infos.push_back(models::TrackerInfo::fromJson(item));
    return infos;
}

std::vector<models::TrackerInfo> connectionListOf(const records::Json& result)
{
    // Tested before the shape, since trackerInfosOf would turn null into an empty list and a
    // missing answer would look like no connections.
    if (result.is_null())
        throw CoreMethodException(core::codes::kEmptyResult,
                                  "Core answered connection.list with nothing");
    if (!result.is_array())
        return trackerInfosOf(result);
    std::vector<models::TrackerInfo> infos;
    infos.reserve(result.size());
    for (const records::Json& item : result)
        if (item.is_object())
            infos.push_back(models::TrackerInfo::fromJson(item));
    return infos;
}

records::Json trackerInfoListOf(const records::Json& value)
{
    records::Json list = records::Json::array();
    for (const models::TrackerInfo& info : trackerInfosOf(value))
        list.push_back(info.toJson());
    return list;
}

} // namespace core
