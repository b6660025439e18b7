/*
 * Feeds whole subscription texts through the step that renames proxies whose names clash with the
 * core's built-in policies, and compares the outcome as parsed YAML. A result without a value
 * means the text needs no change or cannot be handled, so that the caller can keep the original
 * bytes, comments included.
 */
#include "app/profile_build/reserved_proxy_names.h"

#include "app/models/record/yaml_reader.h"

#include <gtest/gtest.h>

namespace {

using records::Json;

TEST(ReservedProxyNames, ProxiesNamedAsTheCoresPoliciesAreRenamedAndTheirGroupsFollow)
{
    struct Case {
        const char* name;
        std::string body;
        std::optional<Json> expected;
    };
    // A new name is the old one plus the first free two-digit suffix. With DIRECT, DIRECT-01 and
    // DIRECT as input, 01 is taken, so the two become DIRECT-02 and DIRECT-03, and the group's
    // DIRECT now means DIRECT-02.
    const Case cases[] = {
        {"each reserved name",
         "proxies: [{name: DIRECT}, {name: REJECT}, {name: REJECT-DROP}, {name: PASS}, "
         "{name: COMPATIBLE}, {name: hk}]",
         Json{{"proxies",
               {{{"name", "DIRECT-01"}},
                {{"name", "REJECT-01"}},
                {{"name", "REJECT-DROP-01"}},
                {{"name", "PASS-01"}},
                {{"name", "COMPATIBLE-01"}},
                {{"name", "hk"}}}}}},
        {"groups follow, the policies they name stay",
         "proxies: [{name: DIRECT, type: ss}]\n"
         "proxy-groups: [{name: G, proxies: [DIRECT, REJECT]}, {name: H, use: [p]}]",
         Json{{"proxies", {{{"name", "DIRECT-01"}, {"type", "ss"}}}},
              {"proxy-groups",
               {{{"name", "G"}, {"proxies", {"DIRECT-01", "REJECT"}}},
                {{"name", "H"}, {"use", {"p"}}}}}}},
        {"clear of names already taken, the first of two keeps the references",
         "proxies: [{name: DIRECT}, {name: DIRECT-01}, {name: DIRECT}]\n"
         "proxy-groups: [{name: G, proxies: [DIRECT]}]",
         Json{{"proxies",
               {{{"name", "DIRECT-02"}}, {{"name", "DIRECT-01"}}, {{"name", "DIRECT-03"}}}},
              {"proxy-groups", {{{"name", "G"}, {"proxies", {"DIRECT-02"}}}}}}},
        {"nothing to rename", "proxies: [{name: hk}]\n# kept\n", std::nullopt},
        {"no proxies list", "proxies: DIRECT", std::nullopt},
        {"no configuration", "- DIRECT", std::nullopt},
        {"no YAML", "proxies: [", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<QByteArray> renamed =
            profile_build::withReservedProxyNamesReplaced(QByteArray::fromStdString(c.body));
        // Stops the test on a mismatch, since the comparison below reads the expected value
        // whenever there is a result.
        ASSERT_EQ(renamed.has_value(), c.expected.has_value());
        if (renamed)
            EXPECT_EQ(records::readYaml(renamed->toStdString()), *c.expected);
    }
}

} // namespace
