/*
 * Checks which launch arguments LaunchLinks takes as links, and that it holds them while nobody
 * listens.
 */
#include "app/application/launch_links.h"

#include <gtest/gtest.h>

namespace application {
namespace {

TEST(LaunchLinks, HoldsTheApplicationsLinksUntilTheHandlingListens)
{
    LaunchLinks links;
    links.receive({"--clear-stale-proxy=1", "app.pelaxon://install-config?url=https%3A%2F%2Fa",
                   "https://example.com", "", "APP.PELAXON://other"});
    std::vector<QString> handled;
    links.listen([&](const QUrl& link) { handled.push_back(link.toString()); });
    // The option, the https link and the empty argument are dropped; the upper-case scheme matches
    // and comes out in lower case.
    EXPECT_EQ(handled, (std::vector<QString>{"app.pelaxon://install-config?url=https%3A%2F%2Fa",
                                             "app.pelaxon://other"}));

    links.receive({"app.pelaxon://later"});
    EXPECT_EQ(handled.back(), "app.pelaxon://later");

    // An empty handler ends the listening.
    links.listen({});
    links.receive({"app.pelaxon://held"});
    EXPECT_EQ(handled.size(), 3u);
}

} // namespace
} // namespace application
