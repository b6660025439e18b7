#include "app/models/core/update_params.h"

#include <gtest/gtest.h>

namespace {

using models::GeneralOverrideKey;
using records::Json;

models::PatchQueltConfig overlay()
{
    models::PatchQueltConfig overlay;
    overlay.mixedPort = 7890;
    overlay.allowLan = true;
    overlay.mode = models::Mode::Global;
    overlay.logLevel = models::LogLevel::Warning;
    overlay.ipv6 = true;
    overlay.tcpConcurrent = false;
    overlay.unifiedDelay = false;
    overlay.externalController = models::ExternalControllerStatus::Open;
    overlay.secret = "s3cr3tS3cr3tS3cr3tS3cr3tS3cr3t12";
    overlay.tun.enable = false;
    overlay.tun.mtu = 1500;
    overlay.tun.routeAddress = {"10.0.0.0/8"};
    return overlay;
}

const models::CoreOptions kUpdateOptions =
    models::CoreOptions::derive(models::PatchQueltConfig{}, true, 5000);

TEST(UpdateParams, WritesEveryKeyInOrderWithTheReducedTun)
{
    const Json json = models::toUpdateParams(overlay(), {"user:pa:ss"}, kUpdateOptions).toJson();
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"tun", "mixed-port", "allow-lan", "find-process-mode",
                                              "mode", "log-level", "ipv6", "tcp-concurrent",
                                              "external-controller", "secret", "unified-delay",
                                              "authentication", "geo-auto-update",
                                              "geo-update-interval", "geox-url", "options"}));
    EXPECT_EQ(json["tun"].dump(),
              R"({"enable":false,"device":"Ombrel","stack":"mips","auto-route":true})");
    EXPECT_EQ(json["mode"], "global");
    EXPECT_EQ(json["log-level"], "warning");
    EXPECT_EQ(json["find-process-mode"], "off");
    EXPECT_EQ(json["external-controller"], "127.0.0.1:9090");
    EXPECT_EQ(json["authentication"], Json::array({"user:pa:ss"}));
    EXPECT_EQ(json["geox-url"].size(), 4u);
    EXPECT_EQ(json["options"], kUpdateOptions.toJson());
}

TEST(UpdateParams, SendsGeneralValuesOnlyWhenOverridden)
{
    struct Case {
        const char* name;
        models::OverrideKeySet<GeneralOverrideKey> keys;
        Json ipv6;
        Json tcpConcurrent;
        Json unifiedDelay;
    };
    const Case cases[] = {
        {"none", {}, nullptr, nullptr, nullptr},
        {"ipv6 only", {GeneralOverrideKey::Ipv6}, true, nullptr, nullptr},
        {"all",
         {GeneralOverrideKey::UnifiedDelay, GeneralOverrideKey::TcpConcurrent,
          GeneralOverrideKey::Ipv6},
         true,
         false,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto source = overlay();
        source.generalOverrideKeys = c.keys;
        const Json json = models::toUpdateParams(source, {}, kUpdateOptions).toJson();
        EXPECT_EQ(json["ipv6"], c.ipv6);
        EXPECT_EQ(json["tcp-concurrent"], c.tcpConcurrent);
        EXPECT_EQ(json["unified-delay"], c.unifiedDelay);
    }
}

TEST(UpdateParams, SendsAClosedControllerAsTheEmptyText)
{
    auto source = overlay();
    source.externalController = models::ExternalControllerStatus::Close;
    source.secret.clear();
    const Json json = models::toUpdateParams(source, {}, kUpdateOptions).toJson();
    EXPECT_EQ(json["external-controller"], "");
    EXPECT_EQ(json["secret"], "");
}

TEST(UpdateParams, TextFormHidesTheSecretAndCredentials)
{
    const std::string text =
        models::toUpdateParams(overlay(), {"user:pa:ss"}, kUpdateOptions).toString();
    EXPECT_EQ(text.find("s3cr3t"), std::string::npos);
    EXPECT_EQ(text.find("pa:ss"), std::string::npos);
    EXPECT_NE(text.find("secret: ***"), std::string::npos);
    EXPECT_NE(text.find("authentication: ***"), std::string::npos);
}

} // namespace
