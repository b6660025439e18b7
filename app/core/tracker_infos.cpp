#include "app/core/tracker_infos.h"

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

records::Json trackerInfoListOf(const records::Json& value)
{
    records::Json list = records::Json::array();
    for (const models::TrackerInfo& info : trackerInfosOf(value))
        list.push_back(info.toJson());
    return list;
}

} // namespace core
