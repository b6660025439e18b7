#pragma once

#include "app/enum/app_setting_enums.h"
#include "app/models/record/ordered_map.h"
#include "app/models/record/record_fields.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace models {

// A named regular expression over proxy names, offered as a filter preset.
struct Filter {
    std::string label;
    std::string regex;

    static constexpr auto fields()
    {
        using R = Filter;
        return records::fields("Filter", records::field("label", &R::label),
                               records::field("regex", &R::regex));
    }
    // Both keys must hold text.
    [[nodiscard]] static Filter fromJson(const records::Json& json);
    [[nodiscard]] records::Json toJson() const { return fields().write(*this); }
    friend bool operator==(const Filter&, const Filter&) = default;
};

// The dashboard's widgets when the user has not chosen any.
[[nodiscard]] const std::vector<DashboardWidget>& platformDefaultDashboardWidgets();
[[nodiscard]] const std::vector<std::string>& defaultUserAgents();
[[nodiscard]] const std::vector<Filter>& defaultFilters();

// The application's own preferences.
struct AppSettingProps {
    // A language code, optionally "_" and a country code; none follows the system.
    std::optional<std::string> locale;
    std::vector<DashboardWidget> dashboardWidgets = platformDefaultDashboardWidgets();
    bool onlyStatisticsProxy = false;
    bool showNotificationStopAction = true;
    bool autoLaunch = false;
    bool silentLaunch = false;
    bool autoRun = false;
    bool openLogs = false;
    bool closeConnections = true;
    RequestFeed requestFeed = RequestFeed::Live;
    // Milliseconds.
    std::int64_t delayTestTimeout = 8000;
    TabAnimation tabAnimation = TabAnimation::Fade;
    bool floatingNavigationBar = true;
    bool autoCheckUpdate = true;
    bool sidebarExpanded = true;
    // 0 until the user accepts the disclaimer.
    std::int64_t acceptedDisclaimerVersion = 0;
    bool minimizeOnExit = true;
    bool hidden = false;
    bool developerMode = false;
    RestoreStrategy restoreStrategy = RestoreStrategy::Compatible;
    bool showTrayTitle = true;
    bool monochromeTrayIcon = true;
    bool checkCertificate = true;
    std::vector<std::string> userAgents = defaultUserAgents();
    std::vector<Filter> filters = defaultFilters();
    bool hideIp = false;
    bool editorLineWrap = false;
    EditorFontSize editorFontSize = EditorFontSize::Standard;
    // Service-status target ids in the user's order, and those switched off.
    std::vector<std::string> serviceOrder;
    std::vector<std::string> disabledServices;
    // Per record table, the widths of its columns; compared regardless of order.
    records::OrderedMap<std::string, records::OrderedMap<std::string, double>> tableColumnWidths;
    // Per record list, the chosen grouping.
    records::OrderedMap<std::string, std::string> recordGroupings;

    static constexpr auto fields()
    {
        using R = AppSettingProps;
        using records::field;
        return records::fields(
            "AppSettingProps", field("locale", &R::locale),
            field("dashboardWidgets", &R::dashboardWidgets),
            field("onlyStatisticsProxy", &R::onlyStatisticsProxy),
            field("showNotificationStopAction", &R::showNotificationStopAction),
            field("autoLaunch", &R::autoLaunch), field("silentLaunch", &R::silentLaunch),
            field("autoRun", &R::autoRun), field("openLogs", &R::openLogs),
            field("closeConnections", &R::closeConnections), field("requestFeed", &R::requestFeed),
            field("delayTestTimeout", &R::delayTestTimeout),
            field("tabAnimation", &R::tabAnimation),
            field("floatingNavigationBar", &R::floatingNavigationBar),
            field("autoCheckUpdate", &R::autoCheckUpdate),
            field("sidebarExpanded", &R::sidebarExpanded),
            field("acceptedDisclaimerVersion", &R::acceptedDisclaimerVersion),
            field("minimizeOnExit", &R::minimizeOnExit), field("hidden", &R::hidden),
            field("developerMode", &R::developerMode),
            field("restoreStrategy", &R::restoreStrategy),
            field("showTrayTitle", &R::showTrayTitle),
            field("monochromeTrayIcon", &R::monochromeTrayIcon),
            field("checkCertificate", &R::checkCertificate), field("userAgents", &R::userAgents),
            field("filters", &R::filters), field("hideIp", &R::hideIp),
            field("editorLineWrap", &R::editorLineWrap),
            field("editorFontSize", &R::editorFontSize), field("serviceOrder", &R::serviceOrder),
            field("disabledServices", &R::disabledServices),
            field("tableColumnWidths", &R::tableColumnWidths),
            field("recordGroupings", &R::recordGroupings));
    }
    // Also reads the keys of older versions: "showLabel", "isAnimateToPage",
    // "customUserAgent" and the older dashboard widget names.
    [[nodiscard]] static AppSettingProps fromJson(const records::Json& json);
    // An absent or null section is the default record; a present one is read with its
    // damaged values dropped ("app settings").
    [[nodiscard]] static AppSettingProps fromSection(const records::Json* section);
    [[nodiscard]] records::Json toJson() const { return fields().write(*this); }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const AppSettingProps&, const AppSettingProps&) = default;
};

// The widgets of a stored list, current or of an older version.
[[nodiscard]] std::vector<DashboardWidget> readDashboardWidgets(const records::Json& stored);

} // namespace models
