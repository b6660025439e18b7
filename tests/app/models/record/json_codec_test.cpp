#include "app/models/record/json_object_index.h"
#include "app/models/record/json_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

using records::Json;

struct Server {
    std::int64_t id = 0;
    std::string name = "unnamed";
    std::optional<int> port;
    std::vector<std::string> tags;

    static Server fromJson(const Json& json)
    {
        const records::JsonReader in(json);
        Server server;
        in.read("id", server.id);
        in.read("name", server.name);
        in.read("port", server.port);
        in.read("tags", server.tags);
        return server;
    }
    Json toJson() const
    {
        return records::JsonWriter()
            .add("id", id)
            .add("name", name)
            .add("port", port)
            .add("tags", tags)
            .take();
    }
};

TEST(JsonCodec, SixtyFourBitIdsSurviveTextToRecordToText)
{
    const std::string text = R"({"id":375071440896000123,"name":"a","port":null,"tags":["x"]})";
    EXPECT_EQ(Server::fromJson(Json::parse(text)).id, 375071440896000123);
    EXPECT_EQ(Server::fromJson(Json::parse(text)).toJson().dump(), text);
}

TEST(JsonCodec, AbsentAndNullKeepTheDefaults)
{
    for (const char* text : {R"({})", R"({"name":null,"port":null,"tags":null})"}) {
        SCOPED_TRACE(text);
        const Server server = Server::fromJson(Json::parse(text));
        EXPECT_EQ(server.name, "unnamed");
        EXPECT_EQ(server.port, std::nullopt);
        EXPECT_TRUE(server.tags.empty());
    }
}

TEST(JsonCodec, IntegersFromAnyNumberTruncateTowardZero)
{
    struct Case {
        const char* json;
        std::int64_t expected;
    };
    const Case cases[] = {
        {"7", 7},
        {"-7", -7},
        {"7.9", 7},
        {"-7.9", -7},
        {"-0.5", 0},
        {"1e3", 1000},
        {"9223372036854775807", INT64_MAX},
        {"-9223372036854775808", INT64_MIN},
        {"-9223372036854775808.0", INT64_MIN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(records::decodeJson<std::int64_t>(Json::parse(c.json)), c.expected);
    }
}

TEST(JsonCodec, NumbersTheFieldCannotHoldAreTypeErrors)
{
    struct Case {
        const char* name;
        const char* json;
        bool (*read)(const Json&);
    };
    const auto asInt64 = [](const Json& j) { return records::decodeJson<std::int64_t>(j) != 0; };
    const auto asInt = [](const Json& j) { return records::decodeJson<int>(j) != 0; };
    const auto asUnsigned = [](const Json& j) {
        return records::decodeJson<std::uint32_t>(j) != 0;
    };
    const Case cases[] = {
        {"float above int64", "1e19", asInt64},
        {"float at 2^63", "9223372036854775808.0", asInt64},
        {"float below int64", "-1e19", asInt64},
        {"unsigned above int64", "9223372036854775808", asInt64},
        {"above int32", "2147483648", asInt},
        {"float above int32", "3e9", asInt},
        {"negative for unsigned", "-1", asUnsigned},
        {"text for integer", R"("7")", asInt},
        {"boolean for integer", "true", asInt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(c.read(Json::parse(c.json)), records::JsonTypeError);
    }
    EXPECT_EQ(records::decodeJson<double>(Json::parse("3")), 3.0);
    EXPECT_EQ(records::decodeJson<std::uint64_t>(Json::parse("18446744073709551615")), UINT64_MAX);
}

TEST(JsonCodec, WrongTypesNameThePathAndTheKinds)
{
    struct Case {
        const char* json;
        const char* message;
    };
    const Case cases[] = {
        {R"({"name":3})", "name: expected a text but got an integer"},
        {R"({"tags":["a","b",false]})", "tags[2]: expected a text but got a boolean"},
        {R"({"tags":{}})", "tags: expected a list but got an object"},
        {R"({"port":1.5e20})", "port: expected an integer but got the number 1.5e+20"},
        {R"({"port":3e9})",
         "port: expected an integer from -2147483648 to 2147483647 but got 3000000000.0"},
        {R"([])", "expected an object but got a list"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            (void)Server::fromJson(Json::parse(c.json));
            ADD_FAILURE() << "no error";
        } catch (const records::JsonTypeError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

TEST(JsonCodec, NestedPathsJoinKeysWithDotsAndIndexesWithBrackets)
{
    const records::JsonTypeError inner({}, "detail");
    EXPECT_STREQ(inner.atIndex(2).underKey("nameserver").underKey("dns").what(),
                 "dns.nameserver[2]: detail");
    EXPECT_STREQ(inner.underKey("b").atIndex(0).underKey("a").what(), "a[0].b: detail");
}

TEST(JsonObjectIndex, FindsEveryKeyOfALargeObject)
{
    records::JsonWriter writer;
    for (int i = 0; i < 5000; ++i)
        writer.add("proxy-" + std::to_string(i), i);
    const Json object = writer.take();
    const records::JsonObjectIndex index(object);
    EXPECT_EQ(index.size(), 5000u);
    EXPECT_EQ(*index.find("proxy-4321"), 4321);
    EXPECT_EQ(index.find("proxy-5000"), nullptr);
    EXPECT_THROW(records::JsonObjectIndex{Json::array()}, records::JsonTypeError);
}

TEST(JsonCodec, OrderedObjectsKeepKeyOrder)
{
    const auto json = Json::parse(R"({"z":1,"a":2,"m":3})");
    EXPECT_EQ(json.dump(), R"({"z":1,"a":2,"m":3})");
}

} // namespace
