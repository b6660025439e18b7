#include "tests/support/core/core_test_support.h"

#include "app/core/native/charset_transcoder.h"
#include "app/core/native/hot_key_registry.h"
#include "app/core/native/script_evaluator.h"

#include <gtest/gtest.h>

namespace core {
namespace {

using namespace core_test;

TEST(CharsetTranscoder, ConvertsKnownCharsetsAndLeavesOthersAlone)
{
    // "中文" in GBK.
    const QByteArray gbk("\xd6\xd0\xce\xc4", 4);
    EXPECT_EQ(resultOf(transcodeCharset(gbk, QStringLiteral("gbk"), Lossy::No)),
              QByteArray("\xe4\xb8\xad\xe6\x96\x87"));
    EXPECT_EQ(resultOf(transcodeCharset("caf\xe9", QStringLiteral(" ISO-8859-1 "), Lossy::No)),
              QByteArray("caf\xc3\xa9"));
    EXPECT_FALSE(resultOf(transcodeCharset("x", QStringLiteral("utf-8"), Lossy::No)));
    EXPECT_FALSE(resultOf(transcodeCharset("x", QStringLiteral("no-such-charset"), Lossy::No)));

    const QByteArray broken("\x81", 1);
    EXPECT_THROW(resultOf(transcodeCharset(broken, QStringLiteral("Shift_JIS"), Lossy::No)),
                 std::runtime_error);
    EXPECT_TRUE(resultOf(transcodeCharset(broken, QStringLiteral("Shift_JIS"), Lossy::Yes)));
}

TEST(ScriptEvaluator, RunsMainOverTheConfigurationAndReportsFailures)
{
    // A main declared as a function, or bound with const or let as the new script's template
    // binds it, which the global object does not hold.
    for (const char* script : {"function main(config) { config.b = config.a + 1; return config; }",
                               "const main = (config) => {\n  config.b = config.a + 1;\n  return "
                               "config;\n} // the end",
                               "let main = (config) => Object.assign(config, {b: 2})"}) {
        SCOPED_TRACE(script);
        EXPECT_EQ(resultOf(evaluateScript(R"({"a":1})", script)), R"({"a":1,"b":2})");
    }
    struct Case {
        const char* name;
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"syntax error", "function main(", "SyntaxError"},
        {"no main", "var x = 1;", "script has no main function"},
        {"main not a function", "let main = 1;", "script has no main function"},
        {"throws", "function main() { throw new Error('boom'); }", "boom"},
        {"endless", "function main() { for (;;) {} }", "script exceeded 200ms"},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        try {
            resultOf(evaluateScript("{}", testCase.script, std::chrono::milliseconds(200)));
            ADD_FAILURE() << "the script succeeded";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(testCase.message), std::string::npos)
                << error.what();
        }
    }
}

TEST(HotKeyRegistry, RegistersEachCombinationOnceAndEmitsItsAction)
{
    HotKeyRegistry registry;
    const common::HotKey controlA{{common::HotKeyModifier::Control}, 0x70004};
    const auto failures = registry.setHotKeys({{3, controlA}, {5, controlA}, {7, {}}});
    EXPECT_EQ(failures,
              (std::vector<HotKeyFailure>{{5, "the key combination is already registered"},
                                          {7, "no key given"}}));
    std::vector<std::uint32_t> pressed;
    QObject::connect(&registry, &HotKeyRegistry::hotKeyPressed,
                     [&](std::uint32_t action) { pressed.push_back(action); });
    EXPECT_TRUE(registry.press(controlA));
    EXPECT_FALSE(registry.press({{}, 0x70004}));
    EXPECT_EQ(pressed, (std::vector<std::uint32_t>{3}));
    EXPECT_TRUE(registry.setHotKeys({}).empty());
    EXPECT_FALSE(registry.press(controlA));
}

} // namespace
} // namespace core
