#pragma once

#include "toolkit/widgets/stateful_component.h"

namespace reactive {
class Container;
}

namespace views::backup_and_restore {

// The backup page: the WebDAV server with its account, file and transfers, the local backup
// and restore, and the restore strategy. Its tasks run through the run's backup services
// (backupPageServicesProvider); while one runs the page shows itself busy and its task rows
// take no taps, so that a restore never mixes its files with a running backup's.
class BackupAndRestoreView final : public toolkit::StatefulComponent {
public:
    explicit BackupAndRestoreView(reactive::Container& container) : m_container(container) {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
};

} // namespace views::backup_and_restore
