/*
 * Feeds normalizeBypassList a table of bypass lists as a user might type them and compares each
 * whole result, order included.
 */
#include "app/plugins/proxy/bypass_list.h"

#include <gtest/gtest.h>

namespace plugins {
namespace {

TEST(BypassList, NormalisesEntriesAsTheSystemProxyTakesThem)
{
    struct Case {
        const char* name;
        QStringList patterns;
        QStringList expected;
    };
    // The first row shows the steps together: "example.com//" loses its slashes and outer spaces,
    // equals the second entry and is kept once, ::1 gets brackets, and <local> goes last because
    // the user did not write it. In a later row "fe80::1/" is bracketed once its slash is gone,
    // while the slash inside fd00::/8 stays.
    const Case cases[] = {
        {"trims, drops slashes, repeats and blanks; brackets IPv6; keeps CIDR",
         {QStringLiteral("  example.com// "), QStringLiteral("example.com"), QStringLiteral("::1"),
          QString(), QStringLiteral("10.0.0.0/8")},
         {QStringLiteral("example.com"), QStringLiteral("[::1]"), QStringLiteral("10.0.0.0/8"),
          QStringLiteral("<local>")}},
        {"keeps <local> where the user put it",
         {QStringLiteral("<local>"), QStringLiteral("a.test")},
         {QStringLiteral("<local>"), QStringLiteral("a.test")}},
        {"an empty list is only <local>", {}, {QStringLiteral("<local>")}},
        {"blank and slash-only entries vanish",
         {QStringLiteral("   "), QStringLiteral("///"), QStringLiteral(" / ")},
         {QStringLiteral("<local>")}},
        {"an IPv6 network is not an address and stays bare",
         {QStringLiteral("fd00::/8"), QStringLiteral("fe80::1/")},
         {QStringLiteral("fd00::/8"), QStringLiteral("[fe80::1]"), QStringLiteral("<local>")}},
        {"IPv4 addresses and wildcards stay as written",
         {QStringLiteral("127.0.0.1"), QStringLiteral("*.lan")},
         {QStringLiteral("127.0.0.1"), QStringLiteral("*.lan"), QStringLiteral("<local>")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(normalizeBypassList(c.patterns), c.expected);
    }
}

} // namespace
} // namespace plugins
