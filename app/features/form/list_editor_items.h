#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace features::form {

// The items a list editor page reads from its holder; none while the holder loads. A holder
// that keeps its list shared hands that list over, so that a change of one item among many
// thousand copies none and the page tells an unchanged list by its identity; a holder of a
// plain list is copied once per change.
template <typename T>
class ListEditorItems final {
public:
    using List = std::vector<T>;

    explicit ListEditorItems(std::shared_ptr<const List> shared) : m_list(std::move(shared)) {}
    explicit ListEditorItems(std::optional<List> items)
        : m_list(items ? std::make_shared<const List>(std::move(*items)) : nullptr)
    {}

    [[nodiscard]] const std::shared_ptr<const List>& list() const { return m_list; }

private:
    std::shared_ptr<const List> m_list;
};

} // namespace features::form
