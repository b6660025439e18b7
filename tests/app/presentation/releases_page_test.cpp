/*
 * Checks that opening the releases page builds the address from the web host and repository,
 * passes it once to the given launcher and returns the launcher's answer.
 */
#include "app/presentation/releases_page.h"

#include "app/common/network/release_updater.h"

#include <gtest/gtest.h>

#include <vector>

namespace presentation {
namespace {

TEST(OpenReleasesPage, OpensTheLatestReleasePageThroughTheLauncher)
{
    const network::ReleaseUpdater releases({.apiHost = QUrl("https://api.code.test"),
                                            .webHost = QUrl("https://code.test"),
                                            .repository = "pelaxon/pelaxon"},
                                           "1.0.0", nullptr);
    // The list is new in each round, so comparing it with one address also rules out a second
    // launch after a refusal.
    for (const bool opens : {true, false}) {
        std::vector<QUrl> opened;
        EXPECT_EQ(openReleasesPage(releases,
                                   [&opened, opens](const QUrl& url) {
                                       opened.push_back(url);
                                       return opens;
                                   }),
                  opens);
        EXPECT_EQ(opened, std::vector{QUrl("https://code.test/pelaxon/pelaxon/releases/latest")});
    }
}

} // namespace
} // namespace presentation
