#include "standin/core/share_links.h"

#include <gtest/gtest.h>

namespace standin {
namespace {

using Json = nlohmann::ordered_json;

TEST(ShareLinks, TheLinkTypesRoundTripTheirFields)
{
    const Json proxies[] = {
        {{"name", "HK 1"},
         {"type", "ss"},
         {"server", "a.test"},
         {"port", 8388},
         {"cipher", "aes-128-gcm"},
         {"password", "p@ss:word"}},
        {{"name", "T"},
         {"type", "trojan"},
         {"server", "b.test"},
         {"port", 443},
         {"password", "secret"},
         {"sni", "c.test"}},
        {{"name", "V"},
         {"type", "vless"},
         {"server", "d.test"},
         {"port", 443},
         {"uuid", "1b9c3e52-8c2a-4c6c-9d2f-3c1e0f4a5b6c"},
         {"flow", "xtls-rprx-vision"},
         {"servername", "e.test"},
         {"network", "tcp"}},
    };
    for (const Json& proxy : proxies) {
        SCOPED_TRACE(proxy.dump());
        const std::string link = encodeShareLink(proxy);
        EXPECT_EQ(decodeShareLink(QString::fromStdString(link)), Json::array({proxy})) << link;
    }
}

TEST(ShareLinks, ATypeWithoutALinkEncodesToNothing)
{
    EXPECT_EQ(encodeShareLink({{"name", "W"}, {"type", "wireguard"}, {"server", "a.test"}}), "");
    Json nameless = decodeShareLink("trojan://pw@a.test:1")[0];
    EXPECT_EQ(nameless["name"], "");
    EXPECT_EQ(encodeShareLink(nameless), "trojan://pw@a.test:1");
    EXPECT_EQ(decodeShareLink("ss://YWVzLTEyOC1nY206cHc=@a.test:1#x")[0]["password"], "pw")
        << "padded base64 of the standard alphabet";
}

TEST(ShareLinks, ALineReadsAsEveryLinkOnItOrAsNothing)
{
    EXPECT_EQ(decodeShareLink(" trojan://a@a.test:1#A\ttrojan://b@b.test:2#B ").size(), 2u);
    EXPECT_EQ(decodeShareLink("trojan://a@a.test:1#A and more"), Json::array());
    EXPECT_EQ(decodeShareLink("   "), Json::array());
}

} // namespace
} // namespace standin
