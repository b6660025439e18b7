#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace ui {

// What makes a page searchable: the callback that receives every search text, and whether the
// bar search is open (a query, empty when just opened) or closed (none). Pages make it with
// the callback alone; only the frame copies it with a query. The typed text itself stays in
// the frame's field and reaches the page through the callback.
struct AppBarSearchState {
    std::function<void(const QString&)> onSearch;
    std::optional<QString> query = {};

    [[nodiscard]] AppBarSearchState withQuery(std::optional<QString> next) const
    {
        return {onSearch, std::move(next)};
    }
};

// Pages pass a new state object at each build; the frame tells a new state from the one it
// had by identity.
using AppBarSearchStatePtr = std::shared_ptr<const AppBarSearchState>;

} // namespace ui
