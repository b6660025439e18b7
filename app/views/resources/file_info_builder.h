#pragma once

#include "app/views/resources/resource_entries.h"

#include "toolkit/widgets/stateful_component.h"

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace reactive {
class Container;
}

namespace views::resources {

// What a resource row knows of its file, handed to its builder.
struct FileInfoView {
    std::optional<models::FileInfo> info;
    // A read of its own is pending and nothing is known yet.
    bool loading = false;
    // The resource's key is held in the updating set.
    bool updating = false;
};

using FileInfoLoad = std::function<QCoro::Task<std::optional<models::FileInfo>>()>;

struct FileInfoBuilderOptions {
    // The resource key, which the updating set marks.
    std::string key;
    // The record the row shows, as text: a row rebuilt with another record reads again.
    std::string identity;
    // The page's first read; null until it ended.
    std::shared_ptr<const FileInfos> fileInfos;
    // Reads this resource's file; none for a resource without a file or one that cannot be read.
    // Never throws.
    FileInfoLoad load;
    std::function<toolkit::ComponentPtr(const FileInfoView&)> build;
};

// Keeps a resource row's file information true: it takes the page's first read, reads the file
// itself when that has no entry for the key or the record changed, and again whenever an update
// of the resource ends. The last answer stays shown while a newer read runs.
class FileInfoBuilder final : public toolkit::StatefulComponent {
public:
    FileInfoBuilder(reactive::Container& container, FileInfoBuilderOptions options,
                    toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_container(container), m_options(std::move(options))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] const FileInfoBuilderOptions& options() const { return m_options; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    FileInfoBuilderOptions m_options;
};

} // namespace views::resources
