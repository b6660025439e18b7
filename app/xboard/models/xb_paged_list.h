#pragma once

#include "xboard_sdk/core/models/model_text.h"

#include <string>
#include <vector>

namespace xbpanel {

template <typename T>
struct XbPagedList {
    std::vector<T> items;
    long long page = 1;
    long long pageSize = 0;
    // Items on every page together.
    long long total = 0;

    bool operator==(const XbPagedList&) const = default;
    // "XbPagedList<OrderSummary>(items: [...], page: 1, pageSize: 20, total: 35)".
    [[nodiscard]] std::string text(const std::string& itemType) const
    {
        return xboard::ModelText("XbPagedList<" + itemType + ">")
            .add("items", items)
            .add("page", page)
            .add("pageSize", pageSize)
            .add("total", total)
            .str();
    }
};

} // namespace xbpanel
