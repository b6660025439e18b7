#include "app/models/common/dav_props.h"
#include "app/models/common/hot_key_action.h"
#include "app/models/common/icon_set_document.h"
#include "app/models/common/stored_item.h"
#include "app/models/common/stored_item_paths.h"
#include "app/models/record/record_hash.h"

#include <gtest/gtest.h>

namespace {

using namespace models;
using records::Json;

TEST(StoredItems, SettingsPartsRoundTripThroughJson)
{
    const HotKeyAction actions[] = {
        {HotAction::Tun, std::nullopt, {}},
        {HotAction::CopyEnv, 0x7004f, {KeyboardModifier::Shift, KeyboardModifier::Control}},
        {HotAction::Exit, 9007199254740993, {KeyboardModifier::Fn}},
    };
    for (const auto& action : actions) {
        SCOPED_TRACE(action.toString());
        EXPECT_EQ(HotKeyAction::fromJson(Json::parse(action.toJson().dump())), action);
    }
    const auto reverse = [](std::string_view text) {
        return std::string(text.rbegin(), text.rend());
    };
    const DAVProps props{"https://dav.example/", "me", "s3cret", "mine.zip"};
    const Json stored = props.toJson(reverse);
    EXPECT_EQ(stored["password"], "terc3s");
    EXPECT_EQ(DAVProps::fromJson(stored, reverse), props);
    EXPECT_EQ(props.toString(),
              "DAVProps(uri: https://dav.example/, user: me, password: ***, fileName: mine.zip)");
    const IconSetIcon icon{"Hong_Kong.png", "https://i.example/hk.png"};
    EXPECT_EQ(IconSetIcon::fromJson(icon.toJson()), icon);
}

TEST(StoredItems, DecodesHotKeysAndDavPropsFromStoredSettings)
{
    const HotKeyAction tun = HotKeyAction::fromJson(Json::parse(R"({"action": "tun"})"));
    EXPECT_FALSE(tun.key);
    EXPECT_TRUE(tun.modifiers.empty());
    const HotKeyAction held = HotKeyAction::fromJson(
        Json::parse(R"({"action": "tun", "modifiers": ["shift", "meta", "control", "fn"]})"));
    EXPECT_EQ(held.modifierLabels(), (std::vector<std::string>{"Fn", "Ctrl", "Shift", "Win"}));
    EXPECT_EQ(bindingOf({held}, HotAction::Tun), held);
    EXPECT_EQ(bindingOf({held}, HotAction::View), (HotKeyAction{HotAction::View, {}, {}}));

    const auto never = [](std::string_view) -> std::string { throw std::logic_error("called"); };
    const DAVProps props = DAVProps::fromJson(Json::parse(R"({"uri": "u", "user": "me"})"), never);
    EXPECT_EQ(props.fileName, "backup.zip");
    EXPECT_EQ(props.password, "");
    EXPECT_EQ(props.toJson(never)["password"], "");

    struct Case {
        const char* name;
        std::function<void()> decode;
        std::string message;
    };
    const Case failures[] = {
        {"unknown action",
         [] { (void)HotKeyAction::fromJson(Json::parse(R"({"action": "fly"})")); },
         "`fly` is not one of the supported values: start, view, mode, proxy, tun, ruleMode, "
         "globalMode, directMode, delayTest, updateProfiles, copyEnv, exit"},
        {"missing action", [] { (void)HotKeyAction::fromJson(Json::object()); },
         "action: expected a text but got null"},
        {"unknown modifier",
         [] {
             (void)HotKeyAction::fromJson(
                 Json::parse(R"({"action": "view", "modifiers": ["cmd"]})"));
         },
         "`cmd` is not one of the supported values: alt, capsLock, control, fn, meta, shift"},
        {"dav without user",
         [&] { (void)DAVProps::fromJson(Json::parse(R"({"uri": "u"})"), never); },
         "user: expected a text but got null"},
    };
    for (const Case& c : failures) {
        SCOPED_TRACE(c.name);
        try {
            c.decode();
            ADD_FAILURE() << "no error";
        } catch (const std::exception& error) {
            EXPECT_EQ(error.what(), c.message);
        }
    }
}

TEST(StoredItems, DerivedValues)
{
    QueltProvider provider{42, "ads", "", std::nullopt, std::nullopt, std::nullopt};
    EXPECT_TRUE(provider.isCompilable());
    EXPECT_FALSE(provider.isRemote());
    EXPECT_EQ(provider.fileName(), "6f0f18f82222a2bc52920393f50f758b");
    EXPECT_EQ(providerDataPath(provider), "providers/rules/6f0f18f82222a2bc52920393f50f758b");
    provider.format = RuleProviderFormat::Mrs;
    EXPECT_FALSE(provider.isCompilable());
    provider.format = RuleProviderFormat::Yaml;
    provider.behavior = RuleProviderBehavior::Classical;
    EXPECT_FALSE(provider.isCompilable());
    provider.url = "https://r.example/ads.yaml";
    EXPECT_NE(provider.fileName(), "6f0f18f82222a2bc52920393f50f758b");

    EXPECT_EQ(Script::create(7, "s", std::nullopt).resourceKey(), "script_7");
    EXPECT_EQ(scriptPath(Script::create(7, "s", std::nullopt)), "scripts/7.js");

    MitmModule module;
    module.id = 9007199254740993;
    module.resources = {{"a.png", "x"}, {"HTTPS://cdn/b.png", "y"}, {"http://c", "z"}, {"d", "w"}};
    EXPECT_EQ(mitmModulePath(module), "mitm/modules/9007199254740993.txt");
    EXPECT_EQ(module.localResources(),
              (std::vector<std::pair<std::string, std::string>>{{"a.png", "x"}, {"d", "w"}}));
    module.url = "https://m.example/module";
    EXPECT_TRUE(module.localResources().empty());

    for (const char* name : {"Hong_Kong.png", ".hidden", "a.b.c", "plain"}) {
        SCOPED_TRACE(name);
        const std::string expected = std::string(name) == "Hong_Kong.png" ? "Hong Kong"
                                     : std::string(name) == "a.b.c"       ? "a.b"
                                                                          : name;
        EXPECT_EQ(IconSetIcon({name, ""}).label(), expected);
    }
    EXPECT_EQ(iconMatchKey("Hong Kong-01 🇭🇰"), "hongkong01");
}

TEST(StoredItems, EqualModulesHashEquallyAndTheirMapsHashByContent)
{
    MitmModule module;
    module.id = 3;
    module.name = "Rewrite";
    module.arguments = {{"host", "a.example"}, {"mode", "strict"}};
    module.resources = {{"s.js", "https://cdn.example/s.js"}};
    MitmModule same = module;
    EXPECT_EQ(records::hashValue(module), records::hashValue(same));
    same.arguments = {{"host", "b.example"}, {"mode", "strict"}};
    EXPECT_NE(records::hashValue(module), records::hashValue(same));
    same = module;
    same.resources = {};
    EXPECT_NE(records::hashValue(module), records::hashValue(same));
}

TEST(StoredItems, ResourceNamesNeverLeaveTheirFolder)
{
    struct Case {
        std::string name;
        bool accepted;
    };
    const Case cases[] = {{"a.png", true},
                          {"..a", true},
                          {"", false},
                          {".", false},
                          {"..", false},
                          {"../x", false},
                          {"a/b", false},
                          {"a\\b", false},
                          {"C:x", false},
                          {"/etc", false},
                          {std::string("a\0b", 3), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isResourceName(c.name), c.accepted);
        EXPECT_EQ(mitmResourcePath(c.name).has_value(), c.accepted);
    }
    EXPECT_EQ(mitmResourcePath("a.png"), "mitm/resources/a.png");
}

TEST(StoredItems, ParsesIconSetDocuments)
{
    const IconSetDocument document = parseIconSet(R"({"icons": [
        {"url": "https://i.example/flags/flag_us.png"},
        {"name": "  ", "url": "https://i.example/flags/flag_us.png"},
        {"name": "ftp", "url": "ftp://i.example/x.png"},
        {"name": "no host", "url": "https:///x.png"},
        {"name": 3, "url": "HTTP://i.example/dir/"},
        "not an object"]})");
    EXPECT_EQ(document.name, "");
    ASSERT_EQ(document.icons.size(), 2u);
    EXPECT_EQ(document.icons[0],
              (IconSetIcon{"flag_us.png", "https://i.example/flags/flag_us.png"}));
    EXPECT_EQ(document.icons[0].label(), "flag us");
    EXPECT_EQ(document.icons[1].name, "dir");
    EXPECT_EQ(parseIconSet(R"({"name": " Flags ", "icons": [{"url": "https://a/b"}]})").name,
              "Flags");

    struct Case {
        const char* text;
        std::string message;
    };
    const Case failures[] = {
        {R"({"icons": []})", "An icon set without icons"},
        {R"([{"url": "https://a/b"}])", "Not an icon set"},
        {R"({"icons": {}})", "Not an icon set"},
    };
    for (const Case& c : failures) {
        SCOPED_TRACE(c.text);
        try {
            (void)parseIconSet(c.text);
            ADD_FAILURE() << "no error";
        } catch (const IconSetFormatError& error) {
            EXPECT_EQ(error.what(), c.message);
        }
    }
    EXPECT_THROW((void)parseIconSet("{"), records::Json::parse_error);
}

} // namespace
