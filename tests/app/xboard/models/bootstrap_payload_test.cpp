/*
 * Follows one bootstrap payload from fromJson through sanitized to toJson and back, so a change to
 * one of these steps shows in a single test. The other tests pin which malformed fields throw
 * BootstrapFormatError and which are let through, the exact text forms, the trimming of base URLs
 * and the two fields an envelope needs. The input is JSON text written inline, so no network or
 * fixture takes part.
 */
#include "app/xboard/models/bootstrap_envelope.h"
#include "app/xboard/models/bootstrap_format_error.h"
#include "app/xboard/models/bootstrap_payload.h"
#include "app/xboard/models/trim_base_url.h"

#include <gtest/gtest.h>

namespace xbpanel {
namespace {

using records::Json;

TEST(BootstrapPayload, SanitizedPayloadIsUsableWithTrimmedUrls)
{
    // Reading is lenient and cleaning is a second step: the bare 7 still counts as an endpoint
    // here, giving a size of 2, and sanitized then drops it together with the blank next URL.
    const BootstrapPayload payload = BootstrapPayload::fromJson(Json::parse(R"({
        "api_endpoints": [{"url": "https://api.example/ ", "region": "OVERSEAS"}, 7],
        "subscription_endpoints": ["https://sub.example"],
        "next_bootstrap_urls": [" https://next.example/config.json ", "  "]})"));
    EXPECT_EQ(payload.apiEndpoints.size(), 2u);
    const BootstrapPayload clean = payload.sanitized();
    EXPECT_TRUE(clean.isUsable());
    EXPECT_EQ(clean.apiEndpoints,
              (std::vector<BootstrapEndpoint>{{"https://api.example", BootstrapRegion::Overseas}}));
    EXPECT_EQ(clean.subscriptionUrls(), (std::vector<std::string>{"https://sub.example"}));
    EXPECT_EQ(clean.nextBootstrapUrls,
              (std::vector<std::string>{"https://next.example/config.json"}));
    EXPECT_EQ(BootstrapPayload::fromJson(clean.toJson()), clean);
    EXPECT_FALSE(BootstrapPayload{}.isUsable());
}

TEST(BootstrapPayload, MalformedFieldsThrow)
{
    // A text in place of the list, a number inside it, and an endpoint object without a url.
    for (const char* text :
         {R"({"next_bootstrap_urls": "https://x"})", R"({"next_bootstrap_urls": ["https://x", 1]})",
          R"({"api_endpoints": [{"region": "cn"}]})"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW((void)BootstrapPayload::fromJson(Json::parse(text)), BootstrapFormatError);
    }
    // The two lists differ in strictness: a text is tolerated for api_endpoints, while
    // next_bootstrap_urls accepts null but not a text.
    EXPECT_NO_THROW((void)BootstrapPayload::fromJson(
        Json::parse(R"({"api_endpoints": "x", "next_bootstrap_urls": null})")));
}

TEST(BootstrapPayload, TextFormsNameEveryField)
{
    const BootstrapPayload payload{{{"https://a", BootstrapRegion::Cn}}, {}, {"https://n"}};
    EXPECT_EQ(payload.toString(),
              "BootstrapPayload(apiEndpoints: [BootstrapEndpoint(url: https://a, region: cn)], "
              "subscriptionEndpoints: [], nextBootstrapUrls: [https://n])");
    EXPECT_EQ((BootstrapEnvelope{2, "xyz"}).toString(),
              "BootstrapEnvelope(schemaVersion: 2, encrypted: xyz)");
}

TEST(BootstrapPayload, TrimBaseUrlKeepsTheSchemeSeparator)
{
    struct Case {
        const char* input;
        const char* expected;
    };
    const Case cases[] = {
        {" https://a.example/// ", "https://a.example"},
        {"https://", "https://"},
        {"https:///", "https://"},
        {"///", "/"},
        {"   ", ""},
        {"https://a/b/", "https://a/b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(trimBaseUrl(c.input), c.expected);
    }
}

TEST(BootstrapEnvelope, OwnFormNeedsANumberAndAText)
{
    // A fractional version is cut to its whole part, 1.7 to 1, but a version given as text throws.
    EXPECT_EQ(
        BootstrapEnvelope::fromJson(Json::parse(R"({"schema_version": 1.7, "encrypted": "e"})")),
        (BootstrapEnvelope{1, "e"}));
    EXPECT_EQ(BootstrapEnvelope{}.toJson().dump(), R"({"schema_version":1,"encrypted":""})");
    EXPECT_THROW((void)BootstrapEnvelope::fromJson(
                     Json::parse(R"({"schema_version": "1", "encrypted": "e"})")),
                 BootstrapFormatError);
    EXPECT_THROW((void)BootstrapEnvelope::fromJson(Json::parse(R"({"schema_version": 1})")),
                 BootstrapFormatError);
}

} // namespace
} // namespace xbpanel
