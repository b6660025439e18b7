#include "app/mitm/mitm_module_reader.h"

#include <gtest/gtest.h>

namespace common {
namespace {

using records::Json;

const mitm::MitmTextMap kResources{{"https://x.example/a.js", "P"},
                                   {"https://x.example/c.js", "C"},
                                   {"https://x.example/n.js", "N"},
                                   {"https://x.example/b.js", "B"},
                                   {"attached.json", "J"}};

// The content without its absent texts and empty lists, so that a case states everything the
// reader made of its text.
Json shown(const models::MitmModuleContent& content)
{
    Json compact = Json::object();
    const Json json = content.toJson();
    for (const auto& [key, value] : json.items()) {
        if (!value.is_null() && !(value.is_array() && value.empty()))
            compact[key] = value;
    }
    return compact;
}

struct Case {
    const char* name;
    const char* text;
    const char* expected;
    mitm::MitmTextMap values = {};
};

void check(const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shown(mitm::parseMitmModule(c.text, c.values, kResources)),
                  Json::parse(c.expected));
    }
}

TEST(MitmModuleReader, ReadsHeadersArgumentsSectionsAndHostnames)
{
    check({
        {"yaml with a section header is a text module",
         "rules:\n  - DOMAIN,a.example,REJECT\n[Rule]\nDOMAIN,b.example,REJECT",
         R"({"rules":["DOMAIN,b.example,REJECT"]})"},
        {"yaml without an override key is a text module", "name: x\nproxies: []", "{}"},
        {"the first name wins", "#!name=A\n#!name=B", R"({"name":"A"})"},
        {"an empty name is absent", "#!name=", "{}"},
        {"an escaped line break in a header", R"(#!name=First\nSecond)",
         R"({"name":"First\nSecond"})"},
        {"header arguments and their placeholders",
         "#!arguments=host:'a.example',debug:false\n[URL Rewrite]\n^https://{{{host}}}/ reject",
         R"({"arguments":[
             {"name":"host","value":"a.example","type":"input","options":[],"title":null,
              "description":null,"numeric":false},
             {"name":"debug","value":"false","type":"toggle","options":[],"title":null,
              "description":null,"numeric":false}],
            "urlRewrites":["^https://a.example/ reject"]})"},
        {"the user's value replaces the default",
         "#!arguments=host:'a.example'\n[URL Rewrite]\n^https://{{{host}}}/ reject",
         R"({"arguments":[{"name":"host","value":"a.example","type":"input","options":[],
             "title":null,"description":null,"numeric":false}],
            "urlRewrites":["^https://mine.example/ reject"]})",
         {{"host", "mine.example"}}},
        {"select header", "#!select = mode, fast, slow\n#!select = alone",
         R"({"arguments":[{"name":"mode","value":"fast","type":"select","options":["fast","slow"],
             "title":null,"description":null,"numeric":false}]})"},
        {"argument section switch", "[Argument]\nkey = switch,'true',tag=Key,desc=On or off",
         R"({"arguments":[{"name":"key","value":"true","type":"toggle","options":[],
             "title":"Key","description":"On or off","numeric":false}]})"},
        {"section names in any case",
         "[url rewrite]\n^https://a/ reject\n[URL Rewrite]\n^https://b/ reject",
         R"({"urlRewrites":["^https://a/ reject","^https://b/ reject"]})"},
        {"unknown section", "[General]\nloglevel = notify",
         R"({"skips":[{"section":"General","text":"loglevel = notify","reason":"section"}]})"},
        {"hostname markers and settings",
         "[MITM]\nhostname = %INSERT% a.example, ,b.example\nhostname = %APPEND%\n"
         "tcp-connection = true\nhostname = c.example",
         R"({"insertHostnames":["a.example","b.example"],"appendHostnames":["c.example"],
             "skips":[{"section":"MITM","text":"tcp-connection = true","reason":"setting"}]})"},
        {"snippet lines without a section; unknown ones vanish",
         "hostname = q.example\n^https://q/ url reject\nnot a line of any kind",
         R"({"appendHostnames":["q.example"],"urlRewrites":["^https://q/ reject"]})"},
        {"jq body rewrites", "[Body Rewrite]\nhttp-response-jq ^https://a/ '.a'",
         R"({"skips":[{"section":"Body Rewrite","text":"http-response-jq ^https://a/ '.a'",
             "reason":"jq"}]})"},
    });
}

TEST(MitmModuleReader, ConvertsRulesToTheCoresSyntax)
{
    const auto rule = [](const char* name, const char* line, const char* expected) {
        return Case{name, line, expected};
    };
    check({
        rule("reject", "[Rule]\nDOMAIN-SUFFIX,a.example,REJECT",
             R"({"rules":["DOMAIN-SUFFIX,a.example,REJECT"]})"),
        rule(
            "proxy policy", "[Rule]\nDOMAIN-SUFFIX,a.example,Proxy",
            R"({"skips":[{"section":"Rule","text":"DOMAIN-SUFFIX,a.example,Proxy","reason":"policy"}]})"),
        rule(
            "no policy", "[Rule]\nDOMAIN-SUFFIX,a.example",
            R"({"skips":[{"section":"Rule","text":"DOMAIN-SUFFIX,a.example","reason":"policy"}]})"),
        rule("tiny gif keeps no-resolve", "[Rule]\nIP-CIDR,10.0.0.0/8,REJECT-TINYGIF,no-resolve",
             R"({"rules":["IP-CIDR,10.0.0.0/8,REJECT,no-resolve"]})"),
        rule("host address gets a prefix", "[Rule]\nIP-CIDR,10.0.0.1,DIRECT",
             R"({"rules":["IP-CIDR,10.0.0.1/32,DIRECT"]})"),
        rule("ipv6", "[Rule]\nIP-CIDR6,2001:db8::/32,DIRECT\nIP-CIDR6,::ffff:1.2.3.4,DIRECT",
             R"({"rules":["IP-CIDR6,2001:db8::/32,DIRECT","IP-CIDR6,::ffff:1.2.3.4/128,DIRECT"]})"),
        rule(
            "prefix out of range", "[Rule]\nIP-CIDR,10.0.0.0/33,DIRECT",
            R"({"skips":[{"section":"Rule","text":"IP-CIDR,10.0.0.0/33,DIRECT","reason":"rule"}]})"),
        rule("bad addresses",
             "[Rule]\nIP-CIDR,10.0.0.256,DIRECT\nIP-CIDR6,1::2::3,DIRECT\nIP-CIDR6,fe80::1%eth0,"
             "DIRECT",
             R"({"skips":[{"section":"Rule","text":"IP-CIDR,10.0.0.256,DIRECT","reason":"rule"},
                          {"section":"Rule","text":"IP-CIDR6,1::2::3,DIRECT","reason":"rule"},
                          {"section":"Rule","text":"IP-CIDR6,fe80::1%eth0,DIRECT","reason":"rule"}]})"),
        rule("source address drops no-resolve", "[Rule]\nSRC-IP,10.0.0.1,DIRECT,no-resolve",
             R"({"rules":["SRC-IP-CIDR,10.0.0.1/32,DIRECT"]})"),
        rule("ports", "[Rule]\nDEST-PORT,80/443-444,REJECT-DROP\nDST-PORT,70000,DIRECT",
             R"({"rules":["DST-PORT,80/443-444,REJECT-DROP"],
                 "skips":[{"section":"Rule","text":"DST-PORT,70000,DIRECT","reason":"rule"}]})"),
        rule("logical rule with a protocol",
             "[Rule]\nAND,((DOMAIN,a.example),(PROTOCOL,QUIC)),REJECT",
             R"({"rules":["AND,((DOMAIN,a.example),(NETWORK,UDP)),REJECT"]})"),
        rule("nested logical rule",
             "[Rule]\nOR,((AND,((DOMAIN,a.example),(PROTOCOL,TCP))),(DST-PORT,53)),DIRECT",
             R"({"rules":["OR,((AND,((DOMAIN,a.example),(NETWORK,TCP))),(DST-PORT,53)),DIRECT"]})"),
        rule("protocol outside a logical rule", "[Rule]\nPROTOCOL,UDP,REJECT",
             R"({"skips":[{"section":"Rule","text":"PROTOCOL,UDP,REJECT","reason":"rule"}]})"),
        rule(
            "not with two sub-rules", "[Rule]\nNOT,((DOMAIN,a.example),(DOMAIN,b.example)),DIRECT",
            R"({"skips":[{"section":"Rule","text":"NOT,((DOMAIN,a.example),(DOMAIN,b.example)),DIRECT","reason":"rule"}]})"),
        rule("url regex becomes a rewrite", R"([Rule]
URL-REGEX,^https://ad\.com/,REJECT-DICT)",
             R"({"urlRewrites":["^https://ad\\.com/ reject-dict"]})"),
        rule("user agent", "[Rule]\nUSER-AGENT,x*,REJECT",
             R"({"skips":[{"section":"Rule","text":"USER-AGENT,x*,REJECT","reason":"rule"}]})"),
        rule("process names and quoted domains",
             "[Rule]\nPROCESS-NAME,app.exe,DIRECT\nDOMAIN,\"a.example\",REJECT\nDOMAIN,a b,REJECT",
             R"({"rules":["PROCESS-NAME,app.exe,DIRECT","DOMAIN,a.example,REJECT"],
                 "skips":[{"section":"Rule","text":"DOMAIN,a b,REJECT","reason":"rule"}]})"),
        rule("snippet filters", "host-suffix, a.example, reject\nuser-agent, x*, reject",
             R"({"rules":["DOMAIN-SUFFIX,a.example,REJECT"],
                 "skips":[{"section":"filter_local","text":"user-agent, x*, reject","reason":"rule"}]})"),
    });
}

TEST(MitmModuleReader, ConvertsRewritesAndMapLocals)
{
    check({
        {"loon reject", "[Rewrite]\n^https://a.example/x reject-200",
         R"({"urlRewrites":["^https://a.example/x reject-200"]})"},
        {"loon redirect after the action", "[Rewrite]\n^https://a.example/x 302 https://b.example/",
         R"({"urlRewrites":["^https://a.example/x https://b.example/ 302"]})"},
        {"loon redirect before the action",
         "[Rewrite]\n^https://a.example/x https://b.example/ 307",
         R"({"urlRewrites":["^https://a.example/x https://b.example/ 307"]})"},
        {"loon header", "[Rewrite]\n^https://a.example/x response-header-del X-A",
         R"({"headerRewrites":["http-response ^https://a.example/x header-del X-A"]})"},
        {"a dash before the action takes the replacement after it",
         "[Rewrite]\n^https://a.example/x - 302 https://b.example/\n^https://a.example/y _ 307",
         R"({"urlRewrites":["^https://a.example/x https://b.example/ 302"],
             "skips":[{"section":"Rewrite","text":"^https://a.example/y _ 307","reason":"unreadable"}]})"},
        {"loon quoted pattern keeps its quotes", "[Rewrite]\n\"^https://a.example/a b\" reject",
         R"({"urlRewrites":["\"^https://a.example/a b\" reject"]})"},
        {"loon conditional and json body",
         "[Rewrite]\nresponse if header X then reject\n^https://a/ response-body-json-del a",
         R"({"skips":[{"section":"Rewrite","text":"response if header X then reject","reason":"conditional"},
                      {"section":"Rewrite","text":"^https://a/ response-body-json-del a","reason":"jsonBody"}]})"},
        {"loon mock",
         "[Rewrite]\n^https://a/m mock-response-body data-type=json data=\"{}\" status-code=201",
         R"({"mapLocals":["^https://a/m data-type=\"text\" data=\"{}\" status-code=\"201\" header=\"Content-Type:application/json\""]})"},
        {"snippet rewrites",
         "^https://a.example/x url reject-img\n"
         "^https://a.example/x url response-body a response-body b\n"
         "^https://a.example/x url request-header (\\r\\n)A:1 request-header $1",
         R"({"urlRewrites":["^https://a.example/x reject-img"],
             "bodyRewrites":["http-response ^https://a.example/x a b"],
             "skips":[{"section":"rewrite_local","text":"^https://a.example/x url request-header (\\r\\n)A:1 request-header $1","reason":"rawHeader"}]})"},
        {"surge map local from an attachment and a missing file",
         "[Map Local]\n^https://a/j data=attached.json\n^https://a/k data=gone.json",
         R"({"mapLocals":["^https://a/j data=\"J\""],
             "skips":[{"section":"Map Local","text":"^https://a/k data=gone.json","reason":"relativeData"}]})"},
        {"stash rewrites",
         "http:\n  url-rewrite:\n"
         "    - ^https://a.example/x https://b.example/ transparent\n"
         "    - ^https://a.example/x https://b.example/\n",
         R"({"urlRewrites":["^https://a.example/x https://b.example/ header"],
             "skips":[{"section":"http","text":"^https://a.example/x https://b.example/","reason":"unreadable"}]})"},
        {"stash mock of two lines",
         "http:\n  mock:\n    - match: ^https://a.example/x\n      text: \"line1\\nline2\"\n"
         "      status-code: 200\n",
         R"({"mapLocals":["^https://a.example/x data-type=\"base64\" data=\"bGluZTEKbGluZTI=\" status-code=\"200\""]})"},
    });
}

TEST(MitmModuleReader, ConvertsScriptsAndTasks)
{
    check({
        {"surge script with its file",
         "[Script]\nAd = type=http-response,pattern=^https://a.example/api,requires-body=1,"
         "script-path=https://x.example/a.js",
         R"({"scripts":["Ad = type=http-response,pattern=^https://a.example/api,script-path=P,requires-body=1"],
             "scriptSources":["Ad = type=http-response,pattern=^https://a.example/api,requires-body=1,script-path=https://x.example/a.js"],
             "remoteUrls":["https://x.example/a.js"]})"},
        {"surge script not downloaded",
         "[Script]\nAd = type=http-request,pattern=^https://a/,script-path=https://x.example/z.js",
         R"({"scriptSources":["Ad = type=http-request,pattern=^https://a/,script-path=https://x.example/z.js"],
             "remoteUrls":["https://x.example/z.js"],
             "skips":[{"section":"Script","text":"Ad = type=http-request,pattern=^https://a/,script-path=https://x.example/z.js","reason":"notDownloaded"}]})"},
        {"loon script",
         "[Script]\nhttp-response ^https://a.example/api script-path=https://x.example/a.js, "
         "requires-body=true, tag=Ad",
         R"({"scripts":["Ad = type=http-response,pattern=^https://a.example/api,script-path=P,requires-body=true"],
             "scriptSources":["http-response ^https://a.example/api script-path=https://x.example/a.js, requires-body=true, tag=Ad"],
             "remoteUrls":["https://x.example/a.js"]})"},
        {"loon cron, unquoted and quoted",
         "[Script]\ncron 0 8 * * * script-path=https://x.example/c.js, tag=Daily\n"
         "cron \"0 8 * * *\" script-path=https://x.example/c.js, tag=Daily",
         R"({"scripts":["Daily = type=cron,cronexp=\"0 8 * * *\",script-path=C",
                        "Daily = type=cron,cronexp=\"0 8 * * *\",script-path=C"],
             "scriptSources":["cron 0 8 * * * script-path=https://x.example/c.js, tag=Daily",
                              "cron \"0 8 * * *\" script-path=https://x.example/c.js, tag=Daily"],
             "remoteUrls":["https://x.example/c.js"]})"},
        {"snippet cron tasks",
         "0 8 * * * https://x.example/c.js, tag=Daily, enabled=true\n"
         "0 9 * * * https://x.example/c.js, tag=Off, enabled=false",
         R"({"scripts":["Daily = type=cron,cronexp=\"0 8 * * *\",script-path=C,timeout=120"],
             "scriptSources":["0 8 * * * https://x.example/c.js, tag=Daily, enabled=true",
                              "0 9 * * * https://x.example/c.js, tag=Off, enabled=false"],
             "remoteUrls":["https://x.example/c.js"],
             "skips":[{"section":"task_local","text":"0 9 * * * https://x.example/c.js, tag=Off, enabled=false","reason":"disabled"}]})"},
        {"snippet network event", "event-network https://x.example/n.js, tag=Net",
         R"({"scripts":["Net = type=event,event-name=network-changed,script-path=N,timeout=120"],
             "scriptSources":["event-network https://x.example/n.js, tag=Net"],
             "remoteUrls":["https://x.example/n.js"]})"},
        {"snippet script rewrite named after its file",
         "^https://a.example/api url script-response-body https://x.example/b.js",
         R"({"scripts":["b.js = type=http-response,pattern=^https://a.example/api,requires-body=true,script-path=B"],
             "scriptSources":["^https://a.example/api url script-response-body https://x.example/b.js"],
             "remoteUrls":["https://x.example/b.js"]})"},
        {"unsupported events, types and missing attachments",
         "[Script]\nn = type=event,event-name=tile-click,script-path=a.js\n"
         "n = type=dns,script-path=a.js\nn = type=generic,script-path=a.js",
         R"({"scriptSources":["n = type=event,event-name=tile-click,script-path=a.js",
                              "n = type=generic,script-path=a.js"],
             "skips":[{"section":"Script","text":"n = type=event,event-name=tile-click,script-path=a.js","reason":"event"},
                      {"section":"Script","text":"n = type=dns,script-path=a.js","reason":"scriptType"},
                      {"section":"Script","text":"n = type=generic,script-path=a.js","reason":"relativeData"}]})"},
        {"a name with separators",
         "[Script]\ngeneric script-path=https://x.example/a.js, tag=\"a=b,c\"",
         R"({"scripts":["a b c = type=generic,script-path=P"],
             "scriptSources":["generic script-path=https://x.example/a.js, tag=\"a=b,c\""],
             "remoteUrls":["https://x.example/a.js"]})"},
        {"a json argument from named arguments",
         "[Argument]\na = switch,true\nb = input,\"3\",type=number\n[Script]\n"
         "http-request ^https://a/ script-path=https://x.example/a.js, tag=T, argument=[{a},{b}]",
         R"({"arguments":[
               {"name":"a","value":"true","type":"toggle","options":[],"title":null,"description":null,"numeric":false},
               {"name":"b","value":"3","type":"input","options":[],"title":null,"description":null,"numeric":true}],
             "scripts":["T = type=http-request,pattern=^https://a/,script-path=P,argument-json=\"{\\\"a\\\":true,\\\"b\\\":3}\""],
             "scriptSources":["http-request ^https://a/ script-path=https://x.example/a.js, tag=T, argument=[{a},{b}]"],
             "remoteUrls":["https://x.example/a.js"]})"},
        {"an unclosed quote", "[Script]\nn = type=generic,script-path=\"a.js",
         R"({"skips":[{"section":"Script","text":"n = type=generic,script-path=\"a.js","reason":"unreadable"}]})"},
    });
}

TEST(MitmModuleReader, ReadsStashOverrides)
{
    check({
        {"hosts and unknown root keys",
         "http:\n  mitm: ['*.a.example:*', 'b.example:443']\nproxies: []\n",
         R"({"appendHostnames":["*.a.example","b.example:443"],
             "skips":[{"section":"proxies","text":"proxies","reason":"section"}]})"},
        {"references to undeclared arguments and escaped ones",
         "arguments:\n  y: {default: v}\nhttp:\n  header-rewrite:\n"
         "    - ^https://a/ request-add X ${args.x}$${args.y}${args.y}\n",
         R"({"arguments":[{"name":"y","value":"v","type":"input","options":[],"title":null,
                           "description":null,"numeric":false}],
             "headerRewrites":["http-request ^https://a/ header-add X ${args.x}${args.y}v"]})"},
        {"rules of the wrong shape", "rules: {a: 1}\n",
         R"({"skips":[{"section":"rules","text":"rules","reason":"section"}]})"},
        {"header arguments do not feed references",
         "#!arguments=x:1\nhttp:\n  header-rewrite:\n    - ^https://a/ request-add X ${args.x}\n",
         R"({"arguments":[{"name":"x","value":"1","type":"input","options":[],"title":null,
                           "description":null,"numeric":false}],
             "headerRewrites":["http-request ^https://a/ header-add X ${args.x}"]})"},
        {"cron settings and scripts without a provider",
         "cron:\n  timezone: UTC\n  script:\n    - {name: nobody, cron: '0 8 * * *'}\n",
         R"({"scriptSources":["{\"name\":\"nobody\",\"cron\":\"0 8 * * *\"}"],
             "skips":[{"section":"cron","text":"timezone","reason":"setting"},
                      {"section":"cron","text":"{\"name\":\"nobody\",\"cron\":\"0 8 * * *\"}","reason":"relativeData"}]})"},
        {"json references",
         "arguments:\n  on: {type: switch, default: true}\n  n: {type: select, options: [1, 2]}\n"
         "  s: {default: 'say \"hi\"'}\n"
         "http:\n  header-rewrite:\n    - ^https://a/ request-add X "
         "${args.on|json}${args.n|json}${args.s|json}\n",
         R"({"arguments":[
               {"name":"on","value":"true","type":"toggle","options":[],"title":null,"description":null,"numeric":false},
               {"name":"n","value":"1","type":"select","options":["1","2"],"title":null,"description":null,"numeric":true},
               {"name":"s","value":"say \"hi\"","type":"input","options":[],"title":null,"description":null,"numeric":false}],
             "headerRewrites":["http-request ^https://a/ header-add X true1\"say \\\"hi\\\"\""]})"},
    });
}

TEST(MitmModuleReader, CountsSkipsButNotNamesAsContent)
{
    EXPECT_TRUE(mitm::parseMitmModule("#!name=Only a name\n", {}).isEmpty());
    EXPECT_FALSE(mitm::parseMitmModule("[General]\na = b\n", {}).isEmpty());
    EXPECT_TRUE(mitm::parseMitmModule("", {}).isEmpty());
}

TEST(MitmModuleReader, ListsEveryInterceptionLineInListOrder)
{
    const models::MitmModuleContent content = mitm::parseMitmModule(
        "[Script]\nn = type=generic,script-path=https://x.example/a.js\n[MITM]\n"
        "hostname = a.example\nhostname = %INSERT% b.example\n[URL Rewrite]\n^https://a/ reject\n",
        {}, kResources);
    EXPECT_EQ(content.lines(),
              (std::vector<std::string>{"b.example", "a.example", "^https://a/ reject",
                                        "n = type=generic,script-path=P"}));
}

TEST(MitmModuleReader, InsertsALineIntoItsSection)
{
    const std::string text = "#!name=A\n\n[MITM]\nhostname = a.example\n\n";
    EXPECT_EQ(mitm::insertModuleLine(text, "mitm", "hostname = %APPEND% b.example"),
              "#!name=A\n\n[MITM]\nhostname = a.example\nhostname = %APPEND% b.example\n\n");
    EXPECT_EQ(mitm::insertModuleLine(text, "Map Local", "^https://a/ data-type=tiny-gif"),
              "#!name=A\n\n[MITM]\nhostname = a.example\n\n[Map Local]\n"
              "^https://a/ data-type=tiny-gif\n");
    EXPECT_EQ(mitm::insertModuleLine("[Rule]\n\n[MITM]\n", "Rule", "DOMAIN,a,REJECT"),
              "[Rule]\nDOMAIN,a,REJECT\n\n[MITM]\n");
    EXPECT_EQ(mitm::insertModuleLine("", "Rule", "DOMAIN,a,REJECT"), "[Rule]\nDOMAIN,a,REJECT\n");
    EXPECT_EQ(mitm::insertModuleLine("http:\n  mitm: [a.example]\n", "MITM", "hostname = b"),
              std::nullopt);
}

TEST(MitmModuleReader, BuildsAPatternForAUrlWithAnyQuery)
{
    EXPECT_EQ(mitm::urlPattern("https://a.example/x.json?t=1"),
              R"(^https://a\.example/x\.json(\?|$))");
    EXPECT_EQ(mitm::urlPattern("https://a.example/(a)+[b]#top"),
              R"(^https://a\.example/\(a\)\+\[b\](\?|$))");
}

TEST(MitmModuleReader, FindsSectionHeaders)
{
    EXPECT_TRUE(mitm::isHeader(" [Map Local] "));
    EXPECT_TRUE(mitm::isHeader("[ map local ]", "Map Local"));
    EXPECT_FALSE(mitm::isHeader("[Rule]", "MITM"));
    EXPECT_FALSE(mitm::isHeader("hostname = [a]"));
}

TEST(MitmModuleReader, TellsWhetherANewVersionBringsScripts)
{
    const std::string one = "[Script]\na = type=generic,script-path=https://x.example/a.js\n";
    const std::string two = one + "c = type=generic,script-path=https://x.example/c.js\n";
    const std::string swapped = "[Script]\nc = type=generic,script-path=https://x.example/c.js\n"
                                "a = type=generic,script-path=https://x.example/a.js\n";
    const auto brings = [](std::string after, std::string before,
                           mitm::MitmTextMap resourcesAfter) {
        return mitm::bringsNewScripts(
            {std::move(after), std::move(before), std::move(resourcesAfter), kResources, {}});
    };
    EXPECT_TRUE(brings(two, one, kResources));
    EXPECT_FALSE(brings(one, two, kResources));
    EXPECT_FALSE(brings(swapped, two, kResources));
    EXPECT_TRUE(brings(one, one, {{"https://x.example/a.js", "P2"}}));
}

TEST(MitmModuleReader, ReadsTextThatIsNotUtf8)
{
    const std::string text = "[MITM]\nhostname = a\xff.example\n[Rule]\nDOMAIN,\xc3,REJECT\n";
    const models::MitmModuleContent content = mitm::parseMitmModule(text, {});
    EXPECT_EQ(content.appendHostnames, (std::vector<std::string>{"a\xef\xbf\xbd.example"}));
    EXPECT_EQ(content.rules, (std::vector<std::string>{"DOMAIN,\xef\xbf\xbd,REJECT"}));
}

} // namespace
} // namespace common
