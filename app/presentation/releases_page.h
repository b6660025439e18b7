#pragma once

#include "app/presentation/manual_download.h"

namespace network {
class ReleaseUpdater;
}

namespace presentation {

// Opens the page of the latest release in the browser; false when nothing could open it.
bool openReleasesPage(const network::ReleaseUpdater& releases,
                      const LinkOpener& open = openInBrowser);

} // namespace presentation
