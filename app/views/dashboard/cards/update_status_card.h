#pragma once

#include "app/models/common/update_download.h"

#include "toolkit/widgets/stateless_component.h"

namespace reactive {
class Container;
}

namespace views::dashboard {

// The card of a download under way (its bar and size) or of a ready update (what installing
// does); its cross stops the download or drops the ready update. Tapping a ready card asks, as
// the wide page's button does, before it installs. Never built for no update.
class UpdateStatusCard final : public toolkit::StatelessComponent {
public:
    UpdateStatusCard(reactive::Container& container, models::UpdateDownload download)
        : m_container(container), m_download(std::move(download))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    reactive::Container& m_container;
    models::UpdateDownload m_download;
};

} // namespace views::dashboard
