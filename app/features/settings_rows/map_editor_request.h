#pragma once

#include "app/models/record/ordered_map.h"

#include "toolkit/widgets/component.h"
#include "toolkit/widgets/route.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>

namespace features::settings_rows {

using TextMap = records::OrderedMap<std::string, std::string>;

// What a row asks of the map editor it opens: the editor shows keys and values as plain texts
// and refuses longer ones than the limits.
struct MapEditorRequest {
    QString title;
    std::optional<QString> description;
    TextMap map;
    int keyMaxLength = 512;
    int valueMaxLength = 2048;
};

// Builds the map editor page for a request; the page is closed with the edited TextMap, or with
// anything else (nothing, among others) when the user leaves it without a result.
using MapEditorPage = std::function<toolkit::ComponentPtr(const MapEditorRequest&)>;

// The edited map a page was closed with; none for any other result.
[[nodiscard]] inline std::optional<TextMap> editedMap(const toolkit::RouteResult& result)
{
    const TextMap* map = result ? std::any_cast<TextMap>(&*result) : nullptr;
    if (!map)
        return std::nullopt;
    return *map;
}

} // namespace features::settings_rows
