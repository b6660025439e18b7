/*
 * Exercises records that describe themselves through a static fields() list, from which reading,
 * writing, text form, equality and hashing are derived. Group combines scalars, an enumeration, an
 * optional secret, nested records, ordered containers and free JSON, and kGroupJson is the sample
 * most tests read it from. The equality and hash tests belong together: values that compare equal
 * must hash equal, whatever the order of their sets, maps and JSON objects. The last tests use the
 * ordered containers on their own, with their insertion order, their JSON form and their errors.
 */
#include "app/models/record/json_value.h"
#include "app/models/record/ordered_map.h"
#include "app/models/record/ordered_set.h"
#include "app/models/record/record_fields.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <unordered_set>

namespace {

using records::Json;

enum class Kind { Select, UrlTest };
// The unnamed parameter carries no value; its type alone lets argument-dependent lookup pick this
// table for Kind.
constexpr auto wireTable(Kind)
{
    return records::wires<Kind>({{Kind::Select, "Selector"}, {Kind::UrlTest, "URLTest"}});
}

struct Member {
    std::string name;
    int weight = 1;

    // The member pointers tie each name to its storage, so a new member takes part in JSON and
    // text only once it is listed here.
    static constexpr auto fields()
    {
        return records::fields("Member", records::field("name", &Member::name),
                               records::field("weight", &Member::weight));
    }
    friend bool operator==(const Member&, const Member&) = default;
};

struct Group {
    std::int64_t id = 0;
    std::string name;
    Kind kind = Kind::Select;
    std::optional<std::string> password;
    double ratio = 1.0;
    std::vector<Member> members;
    records::OrderedSet<std::string> tags;
    records::OrderedMap<std::string, int> weights;
    records::JsonValue extra;

    static constexpr auto fields()
    {
        // A second name is the JSON key where it differs from the name in the text form: kind is
        // printed as "kind" but stored under "type". secret() masks the value in the text form
        // only; toJson still writes the password.
        return records::fields(
            "Group", records::field("id", &Group::id), records::field("name", &Group::name),
            records::field("kind", "type", &Group::kind),
            records::field("password", &Group::password).secret(),
            records::field("ratio", &Group::ratio), records::field("members", &Group::members),
            records::field("tags", &Group::tags), records::field("weights", &Group::weights),
            records::field("extra", "extra-options", &Group::extra));
    }
    static Group fromJson(const Json& json) { return fields().read(json); }
    Json toJson() const { return fields().write(*this); }
    friend bool operator==(const Group&, const Group&) = default;
};

// Written without spaces and in the order of fields(), since a test compares it character by
// character with the dump.
const char* const kGroupJson =
    R"({"id":375071440896000123,"name":"Auto","type":"URLTest","password":"hunter2",)"
    R"("ratio":0.5,"members":[{"name":"a","weight":2}],"tags":["x","y"],)"
    R"("weights":{"a":1,"b":2},"extra-options":{"k":[1,{"p":true,"q":null}]}})";

TEST(RecordFields, WriteGivesBackTheTextThatWasRead)
{
    const Group group = Group::fromJson(Json::parse(kGroupJson));
    // The id lies above 2^53 and is odd, so a detour through double would change its last digits.
    EXPECT_EQ(group.id, 375071440896000123);
    EXPECT_EQ(group.kind, Kind::UrlTest);
    EXPECT_EQ(group.members, (std::vector<Member>{{"a", 2}}));
    EXPECT_EQ(group.toJson().dump(), kGroupJson);
}

TEST(RecordFields, WritesEveryKeyWithAbsentValuesAsNull)
{
    // An empty optional and an unset JsonValue both keep their key and become null, while empty
    // containers stay [] or {}.
    EXPECT_EQ(Group{}.toJson().dump(),
              R"({"id":0,"name":"","type":"Selector","password":null,"ratio":1.0,)"
              R"("members":[],"tags":[],"weights":{},"extra-options":null})");
}

TEST(RecordFields, TextFormListsFieldsInOrderAndHidesSecrets)
{
    const Group group = Group::fromJson(Json::parse(kGroupJson));
    // Texts stand without quotes here, lists in square brackets, sets and maps in braces; only the
    // free JSON value keeps its JSON spelling.
    EXPECT_EQ(records::textOf(group),
              "Group(id: 375071440896000123, name: Auto, kind: URLTest, password: ***, "
              "ratio: 0.5, members: [Member(name: a, weight: 2)], tags: {x, y}, "
              "weights: {a: 1, b: 2}, extra: {\"k\":[1,{\"p\":true,\"q\":null}]})");
    // secret takes just the name, so the hidden value never has to be handed over.
    EXPECT_EQ(records::RecordText("Proxy").add("port", 7890).secret("uuid").str(),
              "Proxy(port: 7890, uuid: ***)");
}

TEST(RecordEquality, SetsMapsAndJsonObjectsCompareRegardlessOfOrder)
{
    const Group a = Group::fromJson(Json::parse(kGroupJson));
    Group b = a;
    b.tags = {"y", "x"};
    b.weights = {{"b", 2}, {"a", 1}};
    b.extra = {Json::parse(R"({"k":[1,{"q":null,"p":true}]})")};
    EXPECT_EQ(a, b);
    // Needs a hash that does not depend on the order of set members, map entries or object keys,
    // since b holds them reversed.
    EXPECT_EQ(records::hashValue(a), records::hashValue(b));
    // ordered_json's own equality is order-sensitive for objects.
    EXPECT_NE(Json::parse(R"({"p":1,"q":2})"), Json::parse(R"({"q":2,"p":1})"));

    std::unordered_set<Group, records::Hasher> set{a};
    // The lookup finds b by hash first and equality second, so it fails if either one minds the
    // order.
    EXPECT_TRUE(set.contains(b));
}

TEST(RecordHash, NestedOptionalsAndListsHashTheirContents)
{
    using Nested = std::optional<std::vector<std::optional<std::vector<int>>>>;
    const Nested a = std::vector<std::optional<std::vector<int>>>{std::vector{1, 2}, std::nullopt};
    EXPECT_EQ(records::hashValue(a), records::hashValue(Nested(a)));
    // A missing outer value must not hash like a list that is present, even one with an empty
    // element.
    EXPECT_NE(records::hashValue(a), records::hashValue(Nested()));
}

TEST(RecordEquality, DifferencesAnywhereAreUnequal)
{
    const Group base = Group::fromJson(Json::parse(kGroupJson));
    struct Case {
        const char* name;
        void (*change)(Group&);
    };
    // Each change touches a single place of a fresh copy, so a failure names the part that the
    // comparison overlooks. Order still counts inside lists, both in members and in JSON arrays.
    const Case cases[] = {
        {"list order",
         [](Group& g) {
             g.members.push_back({"b", 1});
         }},
        {"set member",
         [](Group& g) {
             g.tags = {"x", "z"};
         }},
        {"map value",
         [](Group& g) {
             g.weights = {{"a", 1}, {"b", 3}};
         }},
        {"json list order",
         [](Group& g) { g.extra.value["k"] = Json::parse(R"([{"p":true,"q":null},1])"); }},
        {"json number", [](Group& g) { g.extra.value["k"][0] = 2; }},
        {"secret", [](Group& g) { g.password = "other"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Group changed = base;
        c.change(changed);
        EXPECT_NE(base, changed);
    }
}

TEST(RecordEquality, JsonNumbersCompareAndHashByValue)
{
    const records::JsonValue integer{Json::parse("[1]")};
    const records::JsonValue floating{Json::parse("[1.0]")};
    EXPECT_EQ(integer, floating);
    // Follows from the line above: since 1 and 1.0 compare equal, hashing them by their stored
    // kind would break lookups in hashed containers.
    EXPECT_EQ(integer.hash(), floating.hash());
}

TEST(OrderedContainers, KeepInsertionOrderThroughUpdatesAndErasure)
{
    // The second "a" is ignored and the first keeps its place.
    records::OrderedSet<std::string> set{"c", "a", "b", "a"};
    EXPECT_EQ(set.values(), (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_FALSE(set.insert("c"));
    EXPECT_TRUE(set.erase("a"));
    // Erasing gives up the old place, so "a" now goes behind "b".
    EXPECT_TRUE(set.insert("a"));
    EXPECT_EQ(set.values(), (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_TRUE(set.contains("b"));

    records::OrderedMap<std::string, int> map{{"z", 1}, {"a", 2}};
    // Setting a key that exists changes its value in place: z stays in front of m.
    map.set("z", 3);
    map.set("m", 4);
    EXPECT_TRUE(map.erase("a"));
    EXPECT_EQ(records::encodeJson(map).dump(), R"({"z":3,"m":4})");
    EXPECT_EQ(map.at("m"), 4);
    // find answers a missing key with a null pointer, at with an exception.
    EXPECT_EQ(map.find("a"), nullptr);
    EXPECT_THROW((void)map.at("a"), std::out_of_range);
}

TEST(OrderedContainers, ReadFromJsonWithRepeatsKeptOnceAndErrorsByPath)
{
    const auto byKind = records::decodeJson<records::OrderedMap<Kind, std::string>>(
        Json::parse(R"({"URLTest":"u","Selector":"s"})"));
    EXPECT_EQ(*byKind.find(Kind::Select), "s");
    EXPECT_EQ(records::encodeJson(byKind).dump(), R"({"URLTest":"u","Selector":"s"})");
    using KindMap = records::OrderedMap<Kind, int>;
    // Keys pass through the wire table as values do, so an unknown text fails instead of being
    // skipped.
    EXPECT_THROW((void)records::decodeJson<KindMap>(Json::parse(R"({"x":1})")),
                 records::ArgumentError);

    const auto set = records::decodeJson<records::OrderedSet<int>>(Json::parse("[3,1,3,2]"));
    EXPECT_EQ(set.values(), (std::vector<int>{3, 1, 2}));
    try {
        (void)records::decodeJson<records::OrderedMap<std::string, int>>(
            Json::parse(R"({"a":1,"b":"x"})"));
        FAIL() << "no error";
    } catch (const records::JsonTypeError& error) {
        // The path names the entry that failed, b, and not the sound entry a before it.
        EXPECT_STREQ(error.what(), "b: expected an integer but got a text");
    }
}

} // namespace
