/*
 * Decodes the application settings from JSON and supplies the default widgets, user agents and
 * name filters. fromSection is the entry for a stored section that may be absent; it hands
 * fromJson to a tolerant decoder, and fromJson starts from default properties and reads key by
 * key. Settings whose key or format has changed go through helpers that prefer the newer key and
 * otherwise translate the older one. Dashboard lists take the longest path, as older ones are
 * recognized by their content.
 */
#include "app/models/settings/app_setting_props.h"

#include "app/models/common/required_field.h"
#include "app/models/common/trimmed_text.h"
#include "app/models/record/tolerant_decoding.h"

#include <algorithm>
#include <set>
#include <string_view>
#include <utility>

namespace models {
namespace {

using records::Json;
using records::JsonReader;

// Older names are tried before the current wire names. Several of them lead to the same widget, so
// callers must remove duplicates. An entry that is not a string gives none.
std::optional<DashboardWidget> widgetOf(const Json& entry)
{
    using enum DashboardWidget;
    static constexpr std::pair<std::string_view, DashboardWidget> kOlderNames[] = {
        {"networkDetection", IntranetIp},       {"outboundModeV2", OutboundMode},
        {"systemProxyButton", NetworkTakeover}, {"tunButton", NetworkTakeover},
        {"connections", ConnectionStats},       {"requests", ConnectionStats},
        {"dnsQueries", ConnectionStats},        {"trafficUsage", NetworkSpeed}};
    if (!entry.is_string())
        return std::nullopt;
    const std::string& name = entry.get_ref<const std::string&>();
    for (const auto& [older, widget] : kOlderNames) {
        if (name == older)
            return widget;
    }
    return records::tryFromWire<DashboardWidget>(name);
}

// Keeps the first occurrence, so the position of a widget is where it first appeared.
void appendOnce(std::vector<DashboardWidget>& widgets, DashboardWidget widget)
{
    if (std::find(widgets.begin(), widgets.end(), widget) == widgets.end())
        widgets.push_back(widget);
}

// Entries without a widget are dropped and order is kept: "tunButton" followed by
// "systemProxyButton" gives NetworkTakeover once.
std::vector<DashboardWidget> mappedOnce(const Json& stored)
{
    std::vector<DashboardWidget> widgets;
    for (const Json& entry : stored) {
        if (const auto widget = widgetOf(entry))
            appendOnce(widgets, *widget);
    }
    return widgets;
}

bool isRemovedWidgetName(const Json& entry)
{
    return entry == "runTime" || entry == "overrideDnsButton" || entry == "overrideNtpButton";
}

// Before the current-outbound widget existed, lists were stored without it.
std::vector<DashboardWidget> readOlderDashboardWidgets(const Json& stored)
{
    // Written with the older names, because it is compared with the stored names before they are
    // mapped.
    static const std::set<std::string> kOlderDefault{
        "networkSpeed",     "systemProxyButton", "tunButton", "outboundMode",
        "networkDetection", "trafficUsage",      "intranetIp"};
    // A set, so order and repetition do not matter in the comparison. Both spellings of the
    // outbound mode count as one, and entries that are not strings are ignored.
    std::set<std::string> names;
    for (const Json& entry : stored) {
        if (entry.is_string())
            names.insert(entry == "outboundModeV2" ? std::string("outboundMode")
                                                   : entry.get<std::string>());
    }
    // The list equals the older default, so it is replaced by the present default instead of being
    // translated widget by widget.
    if (names == kOlderDefault)
        return platformDefaultDashboardWidgets();
    const std::vector<DashboardWidget> mapped = mappedOnce(stored);
    // Nothing could be mapped. Unknown entries lead to the default, but an empty list or one made
    // up of removed names does not: all_of is true for an empty list, and the result is then the
    // current-outbound widget alone.
    if (mapped.empty() && !std::all_of(stored.begin(), stored.end(), isRemovedWidgetName))
        return platformDefaultDashboardWidgets();
    // The newer widget goes first and the mapped ones follow: ["trafficUsage"] becomes
    // CurrentOutbound, NetworkSpeed.
    std::vector<DashboardWidget> widgets{DashboardWidget::CurrentOutbound};
    for (const DashboardWidget widget : mapped)
        appendOnce(widgets, widget);
    return widgets;
}

// The mere presence of the newer key decides, so an older "showLabel" beside it is ignored.
// fallback is returned when the read leaves value untouched.
bool readSidebarExpanded(const JsonReader& in, bool fallback)
{
    const char* key = in.json().contains("sidebarExpanded") ? "sidebarExpanded" : "showLabel";
    bool value = fallback;
    in.read(key, value);
    return value;
}

// The older setting was a boolean, with true meaning Slide and false Fade. It is consulted when
// the newer key is absent, and a value of another type leaves Fade.
TabAnimation readTabAnimation(const JsonReader& in)
{
    TabAnimation animation = TabAnimation::Fade;
    if (in.json().contains("tabAnimation")) {
        in.read("tabAnimation", animation);
    } else if (const Json* older = in.find("isAnimateToPage"); older && older->is_boolean()) {
        animation = older->get<bool>() ? TabAnimation::Slide : TabAnimation::Fade;
    }
    return animation;
}

// A stored list goes through the reader as it is. The older single agent is instead added to the
// defaults, after trimming, unless it is blank or already among them.
std::vector<std::string> readUserAgents(const JsonReader& in)
{
    std::vector<std::string> agents = defaultUserAgents();
    if (in.json().contains("userAgents")) {
        in.read("userAgents", agents);
        return agents;
    }
    const Json* custom = in.find("customUserAgent");
    if (!custom || !custom->is_string())
        return agents;
    const std::string agent = trimmed(custom->get<std::string>());
    if (!agent.empty() && std::find(agents.begin(), agents.end(), agent) == agents.end())
        agents.push_back(agent);
    return agents;
}

} // namespace

Filter Filter::fromJson(const Json& json)
{
    const JsonReader in(json);
    return {readRequired<std::string>(in, "label"), readRequired<std::string>(in, "regex")};
}

const std::vector<DashboardWidget>& platformDefaultDashboardWidgets()
{
    using enum DashboardWidget;
    static const std::vector<DashboardWidget> widgets{
        CurrentOutbound, NetworkSpeed,  OutboundMode, VpnButton,   NetworkTakeover,
        IntranetIp,      ServiceStatus, Profiles,     ProxyGroups, ConnectionStats};
    return widgets;
}

const std::vector<std::string>& defaultUserAgents()
{
    static const std::vector<std::string> agents{"Pelaxon/1.0", "Ombrel/1.0"};
    return agents;
}

const std::vector<Filter>& defaultFilters()
{
    // The lookarounds keep short codes from matching inside words, without regard to case: "hk01"
    // and "HK-2" match the first pattern, while the "us" in "Austria" does not match the one for
    // the United States. A digit may touch the code, which \b would not allow.
    static const std::vector<Filter> filters{
        {"Hong Kong", R"((?i)🇭🇰|港|(?<![a-z])hk(?![a-z])|hong\s*kong)"},
        {"Taiwan", R"((?i)🇹🇼|台湾|台灣|台北|新北|彰化|(?<![a-z])tw(?![a-z])|taiwan)"},
        {"Japan", R"((?i)🇯🇵|日本|东京|東京|大阪|埼玉|(?<![a-z])jp(?![a-z])|japan|tokyo|osaka)"},
        {"Singapore", R"((?i)🇸🇬|新加坡|狮城|獅城|(?<![a-z])sg(?![a-z])|singapore)"},
        {"United States",
         R"((?i)🇺🇸|美国|美國|美西|美东|美東|洛杉矶|圣何塞|西雅图|硅谷|纽约|(?<![a-z])usa?(?![a-z])|united\s*states)"},
        {"South Korea", R"((?i)🇰🇷|韩国|韓國|首尔|首爾|(?<![a-z])kr(?![a-z])|korea|seoul)"},
        {"United Kingdom",
         R"((?i)🇬🇧|英国|英國|伦敦|倫敦|(?<![a-z])(uk|gb)(?![a-z])|united\s*kingdom|britain|london)"},
        {"Remaining Traffic", R"((?i)剩余|剩餘|已用|流量\s*[:：]|traffic|remaining)"},
        {"Expiry Date", R"((?i)到期|过期|過期|有效期|expir)"},
        {"Traffic Reset", R"((?i)重置|reset)"},
        {"Website & Notices",
         R"((?i)官网|官網|网址|網址|域名|公告|套餐|客服|群组|群組|频道|頻道|website|telegram|(?<![a-z])tg(?![a-z]))"},
    };
    return filters;
}

// Throws when the value is not a list. The name "currentOutbound" marks a list in the newer form,
// which is mapped as it stands; a list without it is treated as an older one.
std::vector<DashboardWidget> readDashboardWidgets(const Json& stored)
{
    if (!stored.is_array())
        throw records::wrongKind("a list", stored);
    if (std::find(stored.begin(), stored.end(), Json("currentOutbound")) != stored.end())
        return mappedOnce(stored);
    return readOlderDashboardWidgets(stored);
}

// props begins with the defaults of its members, so a read that assigns nothing leaves the default
// in place.
AppSettingProps AppSettingProps::fromJson(const Json& json)
{
    const JsonReader in(json);
    AppSettingProps props;
    in.read("locale", props.locale);
    if (const Json* widgets = in.find("dashboardWidgets")) {
        // readDashboardWidgets sees the bare list and cannot know its key, so the key is added to
        // the error here before it travels on.
        try {
            props.dashboardWidgets = readDashboardWidgets(*widgets);
        } catch (const records::JsonTypeError& error) {
            throw error.underKey("dashboardWidgets");
        }
    }
    in.read("onlyStatisticsProxy", props.onlyStatisticsProxy);
    in.read("showNotificationStopAction", props.showNotificationStopAction);
    in.read("autoLaunch", props.autoLaunch);
    in.read("silentLaunch", props.silentLaunch);
    in.read("autoRun", props.autoRun);
    in.read("openLogs", props.openLogs);
    in.read("closeConnections", props.closeConnections);
    in.read("requestFeed", props.requestFeed);
    in.read("delayTestTimeout", props.delayTestTimeout);
    props.tabAnimation = readTabAnimation(in);
    in.read("floatingNavigationBar", props.floatingNavigationBar);
    in.read("autoCheckUpdate", props.autoCheckUpdate);
    // The member's own default serves as the fallback.
    props.sidebarExpanded = readSidebarExpanded(in, props.sidebarExpanded);
    in.read("acceptedDisclaimerVersion", props.acceptedDisclaimerVersion);
    in.read("minimizeOnExit", props.minimizeOnExit);
    in.read("hidden", props.hidden);
    in.read("developerMode", props.developerMode);
    in.read("restoreStrategy", props.restoreStrategy);
    in.read("showTrayTitle", props.showTrayTitle);
    in.read("monochromeTrayIcon", props.monochromeTrayIcon);
    in.read("checkCertificate", props.checkCertificate);
    props.userAgents = readUserAgents(in);
    in.read("filters", props.filters);
    in.read("hideIp", props.hideIp);
    in.read("editorLineWrap", props.editorLineWrap);
    in.read("editorFontSize", props.editorFontSize);
    in.read("serviceOrder", props.serviceOrder);
    in.read("disabledServices", props.disabledServices);
    in.read("tableColumnWidths", props.tableColumnWidths);
    in.read("recordGroupings", props.recordGroupings);
    return props;
}

AppSettingProps AppSettingProps::fromSection(const Json* section)
{
    // A missing section and an explicit null both mean the defaults, and the decoder is not run
    // for them.
    if (!section || section->is_null())
        return {};
    return records::decodeSkippingDamaged(&AppSettingProps::fromJson, *section, "app settings");
}

} // namespace models
