/*
 * Passes the updater's latest release page to the given opener and returns its answer.
 */
#include "app/presentation/releases_page.h"

#include "app/common/network/release_updater.h"

namespace presentation {

bool openReleasesPage(const network::ReleaseUpdater& releases, const LinkOpener& open)
{
    return open(releases.latestReleasePage());
}

} // namespace presentation
