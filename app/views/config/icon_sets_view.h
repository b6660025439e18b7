#pragma once

#include "toolkit/widgets/stateful_component.h"

namespace reactive {
class Container;
}

namespace views::config {

// The stored icon sets: a set that came from a URL is synced from there, one imported from a
// file is local. The page imports sets from a URL or a file, syncs, renames or re-points one,
// deletes one, reorders them in sort mode and opens a set's icons in a preview. Long work runs
// under the icon sets' busy flag.
class IconSetsView final : public toolkit::StatefulComponent {
public:
    explicit IconSetsView(reactive::Container& container, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_container(container)
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

    static constexpr double kPreviewIconSize = 32;
    static constexpr int kNameMaxLength = 64;

private:
    reactive::Container& m_container;
};

} // namespace views::config
