#pragma once

#include "app/views/resources/resource_entries.h"

#include "toolkit/widgets/stateful_component.h"

#include <memory>

namespace reactive {
class Container;
}

namespace views::resources {

// The row of one geo-data file: its size and age, its update, and the URL it downloads from
// (editable only where one is configured).
class GeoResourceItem final : public toolkit::StatefulComponent {
public:
    GeoResourceItem(reactive::Container& container, models::GeoResource resource,
                    std::shared_ptr<const FileInfos> fileInfos, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_container(container), m_resource(resource),
          m_fileInfos(std::move(fileInfos))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] models::GeoResource resource() const { return m_resource; }
    [[nodiscard]] const std::shared_ptr<const FileInfos>& fileInfos() const { return m_fileInfos; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    models::GeoResource m_resource;
    std::shared_ptr<const FileInfos> m_fileInfos;
};

// A stored rule provider's row: the size and age of its data file.
[[nodiscard]] toolkit::ComponentPtr ruleProviderItem(reactive::Container& container,
                                                     const models::QueltProvider& provider,
                                                     std::shared_ptr<const FileInfos> fileInfos);
// A script's row: its file's size, and the time the script itself was last updated.
[[nodiscard]] toolkit::ComponentPtr scriptItem(reactive::Container& container,
                                               const models::Script& script,
                                               std::shared_ptr<const FileInfos> fileInfos);
// An icon set's row: how many icons it has; it has no file.
[[nodiscard]] toolkit::ComponentPtr iconSetItem(reactive::Container& container,
                                                const models::IconSet& iconSet);

} // namespace views::resources
