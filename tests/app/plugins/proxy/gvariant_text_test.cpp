#include "app/plugins/proxy/native/gvariant_text.h"

#include <gtest/gtest.h>

namespace plugins {
namespace {

TEST(GvariantText, SameValueReadsPastHowTheToolSpellsIt)
{
    struct Case {
        const char* name;
        QString written;
        QString readBack;
        bool same;
    };
    const Case cases[] = {
        {"single quote in double quotes", gvariant::stringArray({QStringLiteral("it's.test")}),
         QStringLiteral("[\"it's.test\"]"), true},
        {"typed empty array", gvariant::stringArray({}), QStringLiteral("[]"), true},
        {"control character escapes", gvariant::string(QStringLiteral("a\nb")),
         QStringLiteral("'a\\nb'"), true},
        {"typed integer", gvariant::integer(7890), QStringLiteral("uint32 7890"), true},
        {"other port", gvariant::integer(7890), QStringLiteral("8080"), false},
        {"other host", gvariant::string(QStringLiteral("127.0.0.1")), QStringLiteral("''"), false},
        {"shorter list", QStringLiteral("['a', 'b']"), QStringLiteral("['a']"), false},
        {"boolean", gvariant::boolean(false), QStringLiteral("true"), false},
        {"unreadable texts compare as written", QStringLiteral("'open"), QStringLiteral("'open"),
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(gvariant::sameValue(c.written, c.readBack), c.same);
        EXPECT_EQ(gvariant::sameValue(c.readBack, c.written), c.same);
    }
}

} // namespace
} // namespace plugins
