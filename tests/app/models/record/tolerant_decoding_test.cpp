/*
 * Tests the repair of damaged JSON: when a decode fails, the entries that the decoder refuses are
 * dropped, the rest is decoded again and one warning lists what was lost. pruneDamaged does the
 * dropping and is compared with LiteralPruner, a slow but simple reference that asks the decoder
 * about every entry in turn. Settings, Dns and Filter are the records being decoded, and
 * decodesAsSettings turns success or failure into the yes or no that both pruners need. The
 * TolerantDecoding fixture captures the warnings, so its tests can check their wording, their
 * number and the thread they belong to.
 */
#include "app/models/record/ordered_map.h"
#include "app/models/record/record_fields.h"
#include "app/models/record/tolerant_decoding.h"

#include <gtest/gtest.h>

#include <mutex>
#include <numeric>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using records::Json;

enum class RouteMode { Rule, Global };
constexpr auto wireTable(RouteMode)
{
    return records::wires<RouteMode>({{RouteMode::Rule, "rule"}, {RouteMode::Global, "global"}});
}

// A list element that needs both of its texts: a decoder that does not take every prefix of
// what it takes.
struct Filter {
    std::string label;
    std::string regex;
    int priority = 0;

    static Filter fromJson(const Json& json)
    {
        const records::JsonReader in(json);
        // read accepts an absent key, as it does for priority, so the two needed texts have to be
        // checked before. This makes {"label":"a"} fail although nothing in it is damaged.
        if (!in.find("label") || !in.find("regex"))
            throw std::invalid_argument("a filter needs a label and a regex");
        Filter filter;
        in.read("label", filter.label);
        in.read("regex", filter.regex);
        in.read("priority", filter.priority);
        return filter;
    }
    Json toJson() const { return {}; }
};

struct Dns {
    bool enable = true;
    std::vector<std::string> nameserver;
    // Lists inside a map inside a record give the repair paths such as dns.nameserver-policy.b[0].
    records::OrderedMap<std::string, std::vector<std::string>> policy;

    static constexpr auto fields()
    {
        return records::fields("Dns", records::field("enable", &Dns::enable),
                               records::field("nameserver", &Dns::nameserver),
                               records::field("policy", "nameserver-policy", &Dns::policy));
    }
};

struct Settings {
    // The defaults matter to the tests: a dropped port comes back as 7890.
    int port = 7890;
    RouteMode mode = RouteMode::Rule;
    Dns dns;
    std::vector<Filter> filters;
    std::vector<int> ids;
    records::OrderedMap<std::string, int> widths;

    static constexpr auto fields()
    {
        return records::fields(
            "Settings", records::field("port", &Settings::port),
            records::field("mode", &Settings::mode), records::field("dns", &Settings::dns),
            records::field("filters", &Settings::filters), records::field("ids", &Settings::ids),
            records::field("widths", &Settings::widths));
    }
};

bool decodesAsSettings(const Json& json)
{
    // A wrong type and an unknown enumeration text throw different exceptions; both count as a
    // plain refusal here.
    try {
        (void)records::decodeJson<Settings>(json);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The repair as it reads when every entry is tested on its own, with copies throughout.
class LiteralPruner {
public:
    using Test = std::function<bool(const Json&)>;

    // Adds up over calls to prune, so each case takes a new pruner.
    int decodes = 0;

    records::PrunedJson prune(const Json& object, const Test& accepts)
    {
        // Wraps the decoder once at the root; the nested tests below all end up here, so each
        // question is counted exactly once.
        const Test counting = [&](const Json& candidate) {
            ++decodes;
            return accepts(candidate);
        };
        records::PrunedJson result;
        result.kept = pruneMap(object, counting, result.dropped, "");
        return result;
    }

private:
    Json pruneMap(const Json& map, const Test& test, std::vector<std::string>& dropped,
                  const std::string& path)
    {
        // Starts empty and takes in one accepted entry at a time, so an entry is judged together
        // with the kept entries before it and never with those after it.
        Json kept = Json::object();
        for (const auto& [key, value] : map.items()) {
            const std::string childPath = path.empty() ? key : path + "." + key;
            // Puts the candidate into a copy of what is kept and hands that to the test one level
            // up, which does the same with its own copy. The decoder therefore sees a document
            // from the root down: for dns.nameserver[2] it gets
            // {"port":1,"dns":{"enable":true,"nameserver":["a","b",3]}}.
            const Test childTest = [&](const Json& candidate) {
                Json copy = kept;
                copy[key] = candidate;
                return test(copy);
            };
            if (auto repaired = pruneValue(value, childTest, dropped, childPath))
                kept[key] = *repaired;
        }
        return kept;
    }

    Json pruneList(const Json& list, const Test& test, std::vector<std::string>& dropped,
                   const std::string& path)
    {
        Json kept = Json::array();
        for (std::size_t i = 0; i < list.size(); ++i) {
            const Test elementTest = [&](const Json& candidate) {
                Json copy = kept;
                copy.push_back(candidate);
                return test(copy);
            };
            // Uses the index in the original list, not in the shrinking copy: in ["a","b",3,"d"]
            // the 3 is reported as [2], and "d" then moves into that place.
            const std::string elementPath = path + "[" + std::to_string(i) + "]";
            if (auto repaired = pruneValue(list[i], elementTest, dropped, elementPath))
                kept.push_back(*repaired);
        }
        return kept;
    }

    std::optional<Json> pruneValue(const Json& value, const Test& test,
                                   std::vector<std::string>& dropped, const std::string& path)
    {
        // A sound value is taken whole after one decode, without a look at its parts.
        if (test(value))
            return value;
        // Paths found inside are held back until it is clear that the container survives. For
        // {"ids":["a","b"]} nothing survives, so the report says ids and not ids[0] and ids[1].
        std::vector<std::string> inner;
        std::optional<Json> cleaned;
        if (value.is_object())
            cleaned = pruneMap(value, test, inner, path);
        else if (value.is_array())
            cleaned = pruneList(value, test, inner, path);
        // A container that was emptied by the repair is dropped whole, and one with entries left
        // is tested once more, as the entries kept may still not satisfy the decoder. Numbers,
        // texts and other scalars never set cleaned and go straight to the drop below.
        if (cleaned && !cleaned->empty() && test(*cleaned)) {
            dropped.insert(dropped.end(), inner.begin(), inner.end());
            return cleaned;
        }
        dropped.push_back(path);
        return std::nullopt;
    }
};

// Bad positions hold the text "x": manyInts(4, {2}) gives [0,1,"x",3].
std::string manyInts(int count, const std::vector<int>& badAt)
{
    std::string text = "[";
    for (int i = 0; i < count; ++i) {
        text += i ? "," : "";
        const bool bad = std::find(badAt.begin(), badAt.end(), i) != badAt.end();
        text += bad ? "\"x\"" : std::to_string(i);
    }
    return text + "]";
}

std::vector<int> everyIndex(int count)
{
    std::vector<int> indexes(static_cast<std::size_t>(count));
    std::iota(indexes.begin(), indexes.end(), 0);
    return indexes;
}

// Bad positions hold a list where an integer belongs: manyWidths(3, {1}) gives
// {"c0":0,"c1":[1],"c2":2}.
std::string manyWidths(int count, const std::vector<int>& badAt)
{
    std::string text = "{";
    for (int i = 0; i < count; ++i) {
        text += i ? "," : "";
        const bool bad = std::find(badAt.begin(), badAt.end(), i) != badAt.end();
        text += "\"c" + std::to_string(i) + "\":" + (bad ? "[1]" : std::to_string(i));
    }
    return text + "}";
}

TEST(PruneDamaged, DropsThePathsOfEntryByEntryTesting)
{
    struct Case {
        const char* name;
        std::string json;
        std::vector<std::string> dropped;
    };
    // In the filter with the bad priority, {"label":"a"} is refused for want of a regex and
    // dropped, then {"regex":"b"} is refused for want of the label. No entry is left, so the whole
    // of filters[0] goes although only its priority was damaged. A faster pruner has to arrive at
    // the same answer.
    const Case cases[] = {
        {"one bad list element deep down",
         R"({"port":1,"dns":{"enable":true,"nameserver":["a","b",3,"d"]}})",
         {"dns.nameserver[2]"}},
        {"a number where an object belongs", R"({"dns":5,"port":2})", {"dns"}},
        {"a list whose every element is bad", R"({"ids":["a","b"],"port":2})", {"ids"}},
        {"an unknown enumeration text", R"({"mode":"loud","port":1})", {"mode"}},
        {"an empty element that is refused",
         R"({"filters":[{},{"label":"a","regex":"b"}]})",
         {"filters[0]"}},
        {"an element whose needed texts are damaged",
         R"({"filters":[{"label":"a","regex":"b"},{"label":1,"regex":"b"}]})",
         {"filters[1]"}},
        {"an element needing a later entry for an earlier one",
         R"({"filters":[{"label":"a","regex":"b","priority":"x","note":"n"},{"label":"c","regex":"d"}]})",
         {"filters[0]"}},
        {"damage in several sections",
         R"({"port":"x","dns":{"nameserver-policy":{"a":["1"],"b":[2,"3"],"c":4}},"ids":[1,"y"]})",
         {"port", "dns.nameserver-policy.b[0]", "dns.nameserver-policy.c", "ids[1]"}},
        {"a large list",
         R"({"ids":)" + manyInts(1000, {3, 500, 501, 999}) + "}",
         {"ids[3]", "ids[500]", "ids[501]", "ids[999]"}},
        {"a large list that is all bad",
         R"({"ids":)" + manyInts(100, everyIndex(100)) + "}",
         {"ids"}},
        {"a large map",
         R"({"widths":)" + manyWidths(300, {0, 150, 299}) + R"(,"port":true})",
         {"widths.c0", "widths.c150", "widths.c299", "port"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Json json = Json::parse(c.json);
        // The reference runs on the same document, so its answer and its number of decodes are the
        // yardstick for the checks below.
        LiteralPruner literal;
        const auto expected = literal.prune(json, decodesAsSettings);
        int decodes = 0;
        const auto actual = records::pruneDamaged(json, [&](const Json& candidate) {
            ++decodes;
            return decodesAsSettings(candidate);
        });
        EXPECT_EQ(actual.dropped, expected.dropped);
        EXPECT_EQ(actual.kept, expected.kept);
        // Testing groups of entries at once can cost extra decodes when nearly all are bad, as in
        // the list of 100 bad elements; twice the reference is the accepted limit.
        EXPECT_LE(decodes, 2 * literal.decodes);
        if (!c.dropped.empty()) {
            EXPECT_EQ(actual.dropped, c.dropped);
        }
    }
}

TEST(PruneDamaged, LargeListsCostFarFewerDecodesThanEntryByEntry)
{
    const Json json = Json::parse(R"({"ids":)" + manyInts(5000, {2500}) + "}");
    int decodes = 0;
    const auto pruned = records::pruneDamaged(json, [&](const Json& candidate) {
        ++decodes;
        return decodesAsSettings(candidate);
    });
    EXPECT_EQ(pruned.dropped, (std::vector<std::string>{"ids[2500]"}));
    EXPECT_EQ(pruned.kept["ids"].size(), 4999u);
    // Entry by entry, this list would take more than 5,000 decodes. Halving 5,000 down to one
    // element takes about 13 steps, so 40 leaves room for a few such searches but not for a walk
    // along the list.
    EXPECT_LT(decodes, 40);
}

class TolerantDecoding : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The sink is shared by the whole process and captures this fixture, so TearDown has to
        // remove it before the fixture is destroyed.
        records::setLogSink([this](records::LogSeverity severity, std::string_view message) {
            // Warnings can arrive from a worker thread, as in the last test.
            const std::lock_guard lock(m_mutex);
            EXPECT_EQ(severity, records::LogSeverity::Warning);
            // Stores a copy, since a string_view does not own the text it refers to.
            m_warnings.emplace_back(message);
        });
    }
    void TearDown() override { records::setLogSink({}); }

    std::vector<std::string> warnings()
    {
        // Returns a copy made under the lock, so the caller can compare it without holding the
        // mutex.
        const std::lock_guard lock(m_mutex);
        return m_warnings;
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_warnings;
};

Settings decodeSettings(const Json& json)
{
    return records::decodeJson<Settings>(json);
}

TEST_F(TolerantDecoding, ASoundDocumentDecodesOnceWithoutReport)
{
    int decodes = 0;
    const Settings settings = records::decodeTolerant(
        [&](const Json& json) {
            ++decodes;
            return decodeSettings(json);
        },
        Json::parse(R"({"port":1})"), "config");
    EXPECT_EQ(settings.port, 1);
    // A sound document must not pay for the repair: its first decode is also the result.
    EXPECT_EQ(decodes, 1);
    EXPECT_TRUE(warnings().empty());
}

TEST_F(TolerantDecoding, DamagedValuesTakeTheirDefaultsAndAreReportedOnce)
{
    const Settings settings = records::decodeTolerant(
        decodeSettings, Json::parse(R"({"port":"x","dns":{"nameserver":["a",2,"c"]}})"),
        "app settings");
    EXPECT_EQ(settings.port, 7890);
    EXPECT_EQ(settings.dns.nameserver, (std::vector<std::string>{"a", "c"}));
    // Both dropped paths are listed, in document order, but only one error is quoted: the one for
    // port, the first field to fail.
    EXPECT_EQ(warnings(),
              (std::vector<std::string>{"Discarded damaged app settings values port, "
                                        "dns.nameserver[1]: port: expected an integer but "
                                        "got a text"}));
    // The repair raises a depth while it runs; back at 0, later warnings are not muted.
    EXPECT_EQ(records::damageWarningDepth(), 0);
}

TEST_F(TolerantDecoding, ARepairInsideAnotherRepairReportsOnlyTheOuter)
{
    struct Outer {
        int port = 0;
        Settings inner;
    };
    const auto decodeOuter = [](const Json& json) {
        const records::JsonReader in(json);
        Outer outer;
        in.read("port", outer.port);
        // The repair of the outer document decodes it several times, and each decode that gets
        // this far starts a repair of the inner one. Without muting, the damaged inner port would
        // be reported again and again; the expected list holds the outer warning alone.
        if (const Json* inner = in.find("inner"))
            outer.inner = records::decodeTolerant(decodeSettings, *inner, "inner settings");
        return outer;
    };
    const Outer outer = records::decodeTolerant(
        decodeOuter, Json::parse(R"({"port":"x","inner":{"port":"y","ids":[1]}})"), "config");
    EXPECT_EQ(outer.inner.ids, std::vector<int>{1});
    EXPECT_EQ(warnings(), (std::vector<std::string>{"Discarded damaged config values port: "
                                                    "port: expected an integer but got a text"}));
}

TEST_F(TolerantDecoding, AFailureOfTheLastDecodeReachesTheCallerAfterTheReport)
{
    // Refuses any candidate without a name, and the document has none. So port and ids are both
    // dropped although their values are sound, and the decode of what remains fails with the same
    // error.
    const auto needsName = [](const Json& json) {
        if (!json.contains("name"))
            throw std::invalid_argument("name is required");
        return decodeSettings(json);
    };
    // With nothing left to repair, the exception goes to the caller, but the warning must have
    // been written by then.
    EXPECT_THROW((void)records::decodeTolerant(needsName, Json::parse(R"({"port":1,"ids":[]})"),
                                               "proxy group options"),
                 std::invalid_argument);
    EXPECT_EQ(warnings(), (std::vector<std::string>{"Discarded damaged proxy group options "
                                                    "values port, ids: name is required"}));
    // Holds after an exception too, so the depth has to be restored during unwinding.
    EXPECT_EQ(records::damageWarningDepth(), 0);
}

TEST_F(TolerantDecoding, DecodeOrDefaultReportsAndFallsBack)
{
    const auto list = records::decodeOrDefault(
        "string list",
        [] { return records::decodeJson<std::vector<std::string>>(Json::parse("[1]")); },
        [] { return std::vector<std::string>{"default"}; });
    EXPECT_EQ(list, std::vector<std::string>{"default"});
    // The fallback here would give an empty list, so the result shows that it was not used, and
    // the single warning below comes from the first call.
    const auto sound = records::decodeOrDefault(
        "string list", [] { return std::vector<std::string>{"a"}; },
        [] { return std::vector<std::string>{}; });
    EXPECT_EQ(sound, std::vector<std::string>{"a"});
    EXPECT_EQ(warnings(),
              (std::vector<std::string>{"Discarded damaged string list and restored defaults: "
                                        "[0]: expected a text but got an integer"}));
}

TEST_F(TolerantDecoding, QuietRegionsBelongToTheirThread)
{
    {
        // Mutes warnings until the end of this block, for the current thread only.
        const records::QuietDamageWarnings quiet;
        records::warnDamaged("muted on this thread");
        std::thread worker([] { records::warnDamaged("from a worker"); });
        // Joining inside the block makes the worker log while this thread is still muted, which is
        // the situation under test.
        worker.join();
    }
    records::warnDamaged("after the region");
    EXPECT_EQ(warnings(), (std::vector<std::string>{"from a worker", "after the region"}));
}

} // namespace
