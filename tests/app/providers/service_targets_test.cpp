/*
 * Checks how the settings turn into two lists of service targets: all of them in display order,
 * and the enabled ones among them. Both are derived from the app settings, where the order and the
 * disabled services are stored as names, so the rows also cover names that match no service.
 */
#include "app/providers/service_targets.h"

#include "app/providers/settings_holders.h"

#include "reactive/reactive.h"

#include <gtest/gtest.h>

namespace providers {
namespace {

using models::ServiceTarget;

TEST(ServiceTargets, OrderAndEnabledListFollowTheSettings)
{
    using enum ServiceTarget;
    const std::vector<ServiceTarget> standard{Google, Github,  Youtube,    Chatgpt,    Claude,
                                              Gemini, Netflix, DisneyPlus, PrimeVideo, Spotify,
                                              Tiktok, Discord, Bilibili};
    // The names come from the same conversion the settings use, so the last row really disables
    // every service.
    std::vector<std::string> all;
    for (const ServiceTarget target : standard)
        all.emplace_back(records::toWire(target));
    // The two target lists are only the expected beginnings; the sizes are checked apart from
    // them.
    struct Case {
        const char* name;
        std::vector<std::string> order;
        std::vector<std::string> disabled;
        std::vector<ServiceTarget> firstOrdered;
        std::vector<ServiceTarget> firstEnabled;
        std::size_t enabledCount;
    };
    // Named services come first, once each, and the rest follow in standard order, so the ordered
    // list has 13 entries in every row. Disabling google leaves it in the ordered list and takes
    // it from the enabled one: 13 - 1 = 12. With all disabled, the enabled list returns to the
    // full 13 and not to nothing.
    const Case cases[] = {
        {"standard order", {}, {}, {Google, Github}, {Google, Github}, 13},
        {"named first", {"github", "google"}, {}, {Github, Google, Youtube}, {Github, Google}, 13},
        {"unknown and repeated names",
         {"youtube", "nope", "youtube", "Google"},
         {},
         {Youtube, Google, Github},
         {Youtube},
         13},
        {"one disabled", {}, {"google", "unknown"}, {Google}, {Github, Youtube}, 12},
        {"all disabled", {}, all, {Google}, {Google, Github}, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reactive::Container container;
        container.notifier(appSettingProvider)->update([&](models::AppSettingProps props) {
            props.serviceOrder = c.order;
            props.disabledServices = c.disabled;
            return props;
        });
        const auto ordered = container.read(serviceTargetsProvider);
        const auto enabled = container.read(enabledServiceTargetsProvider);
        // Stops the row here if the list is short, because std::equal below reads as many elements
        // as the expected beginning has.
        ASSERT_EQ(ordered.size(), 13u);
        EXPECT_TRUE(std::equal(c.firstOrdered.begin(), c.firstOrdered.end(), ordered.begin()));
        ASSERT_EQ(enabled.size(), c.enabledCount);
        EXPECT_TRUE(std::equal(c.firstEnabled.begin(), c.firstEnabled.end(), enabled.begin()));
    }
}

} // namespace
} // namespace providers
