/*
 * Checks the two-way mapping between enumeration values and their texts, both directly and through
 * JSON fields. Level has one text per value and no fallback, so unknown text is an error; Mode has
 * a second spelling and a fallback, so unknown text still reads. Both tables are found through the
 * wireTable overload for the enumeration.
 */
#include "app/models/record/json_reader.h"
#include "app/models/record/wire_enum.h"

#include <gtest/gtest.h>

namespace {

enum class Level { Debug, Info, Warning, Error, Silent };
constexpr auto wireTable(Level)
{
    using enum Level;
    // The order of this table is also the order in which the error for an unknown text lists the
    // supported values.
    return records::wires<Level>({{Debug, "debug"},
                                  {Info, "info"},
                                  {Warning, "warning"},
                                  {Error, "error"},
                                  {Silent, "silent"}});
}

enum class Mode { Rule, Global, Direct };
constexpr auto wireTable(Mode)
{
    using enum Mode;
    // "global" was once spelled "Global"; both read, the first is written.
    return records::wires<Mode>(
        {{Rule, "rule"}, {Global, "global"}, {Global, "Global"}, {Direct, "direct"}}, Rule);
}

TEST(WireEnum, WritesAndReadsEachValueByItsText)
{
    // Evaluated by the compiler, so the lookup has to stay usable in constant expressions.
    static_assert(records::toWire(Level::Warning) == "warning");
    EXPECT_EQ(records::fromWire<Level>("silent"), Level::Silent);
    EXPECT_EQ(records::fromWire<Mode>("Global"), Mode::Global);
    EXPECT_EQ(records::toWire(Mode::Global), "global");
    // tryFromWire answers with nullopt where fromWire would throw.
    EXPECT_EQ(records::tryFromWire<Level>("verbose"), std::nullopt);
}

TEST(WireEnum, UnknownTextFailsWithTheSupportedValues)
{
    try {
        (void)records::fromWire<Level>("foo");
        FAIL() << "no error";
    } catch (const records::ArgumentError& error) {
        EXPECT_STREQ(error.what(),
                     "`foo` is not one of the supported values: debug, info, warning, error, "
                     "silent");
    }
}

TEST(WireEnum, UnknownTextReadsAsTheFallbackWhereOneIsNamed)
{
    EXPECT_EQ(records::fromWire<Mode>("script"), Mode::Rule);
}

TEST(WireEnum, JsonFieldsUseTheWireTexts)
{
    struct Holder {
        Level level = Level::Info;
    } holder;
    const auto json = records::Json::parse(R"({"level":"error"})");
    records::JsonReader(json).read("level", holder.level);
    EXPECT_EQ(holder.level, Level::Error);
    EXPECT_EQ(records::encodeJson(Level::Debug), "debug");

    const auto unknown = records::Json::parse(R"({"level":"loud"})");
    // A text that is not in the table and a value that is not a text fail with different
    // exceptions, so callers can tell them apart.
    EXPECT_THROW(records::JsonReader(unknown).read("level", holder.level), records::ArgumentError);
    const auto number = records::Json::parse(R"({"level":3})");
    EXPECT_THROW(records::JsonReader(number).read("level", holder.level), records::JsonTypeError);
}

} // namespace
