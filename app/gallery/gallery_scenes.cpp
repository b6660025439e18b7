#include "app/gallery/gallery_scenes.h"

#include "app/gallery/about_scenes.h"
#include "app/gallery/added_rules_scenes.h"
#include "app/gallery/backup_scenes.h"
#include "app/gallery/code_editor_scenes.h"
#include "app/gallery/collection_editor_scenes.h"
#include "app/gallery/config_pages_scenes.h"
#include "app/gallery/connections_table_scenes.h"
#include "app/gallery/custom_dialers_scenes.h"
#include "app/gallery/custom_profile_scenes.h"
#include "app/gallery/custom_providers_scenes.h"
#include "app/gallery/custom_proxies_scenes.h"
#include "app/gallery/custom_rules_scenes.h"
#include "app/gallery/dashboard_card_scenes.h"
#include "app/gallery/dashboard_scenes.h"
#include "app/gallery/dns_scenes.h"
#include "app/gallery/editor_page_scenes.h"
#include "app/gallery/editor_pieces_scenes.h"
#include "app/gallery/extend_scenes.h"
#include "app/gallery/find_panel_scenes.h"
#include "app/gallery/font_family_scenes.h"
#include "app/gallery/form_scenes.h"
#include "app/gallery/frame_scenes.h"
#include "app/gallery/general_settings_scenes.h"
#include "app/gallery/home_scenes.h"
#include "app/gallery/icon_grid_scenes.h"
#include "app/gallery/icon_picker_scenes.h"
#include "app/gallery/ip_quality_scenes.h"
#include "app/gallery/issue_scenes.h"
#include "app/gallery/list_editor_page_scenes.h"
#include "app/gallery/list_scenes.h"
#include "app/gallery/locale_scenes.h"
#include "app/gallery/logs_scenes.h"
#include "app/gallery/maintenance_scenes.h"
#include "app/gallery/memory_scenes.h"
#include "app/gallery/mitm_scenes.h"
#include "app/gallery/morph_scenes.h"
#include "app/gallery/named_url_scenes.h"
#include "app/gallery/network_settings_scenes.h"
#include "app/gallery/notice_scenes.h"
#include "app/gallery/order_scenes.h"
#include "app/gallery/override_page_scenes.h"
#include "app/gallery/panel_component_scenes.h"
#include "app/gallery/panel_home_scenes.h"
#include "app/gallery/panel_kit_scenes.h"
#include "app/gallery/panel_mine_scenes.h"
#include "app/gallery/panel_nodes_scenes.h"
#include "app/gallery/panel_refresh_scenes.h"
#include "app/gallery/panel_settings_scenes.h"
#include "app/gallery/panel_sheet_scenes.h"
#include "app/gallery/panel_shell_scenes.h"
#include "app/gallery/profile_facts_scenes.h"
#include "app/gallery/profiles_scenes.h"
#include "app/gallery/proxies_scenes.h"
#include "app/gallery/proxy_group_scenes.h"
#include "app/gallery/record_scenes.h"
#include "app/gallery/requests_scenes.h"
#include "app/gallery/resources_scenes.h"
#include "app/gallery/rule_providers_scenes.h"
#include "app/gallery/rule_scenes.h"
#include "app/gallery/search_glass_scenes.h"
#include "app/gallery/service_sheet_scenes.h"
#include "app/gallery/settings_pages_scenes.h"
#include "app/gallery/settings_rows_scenes.h"
#include "app/gallery/small_views_scenes.h"
#include "app/gallery/start_frame_scenes.h"
#include "app/gallery/startup_screen_scenes.h"
#include "app/gallery/support_recovery_scenes.h"
#include "app/gallery/theme_scenes.h"
#include "app/gallery/tutorial_scenes.h"
#include "app/gallery/update_dialog_scenes.h"
#include "app/gallery/welcome_scenes.h"
#include "app/gallery/widget_scenes.h"

namespace ui::gallery {

const std::map<QString, lumiq::gallery::Scene>& scenes()
{
    static const std::map<QString, lumiq::gallery::Scene> kPageScenes{
        {"frame", {frameScene, {1320, 520}}},
        {"icon-grid", {iconGridScene, kIconGridSceneSize}},
        {"remote-icon", {remoteIconScene, kRemoteIconSceneSize}},
        {"icon-picker-loading",
         {iconPickerScene, kIconPickerSceneSize, openTheIconPickers, {}, kIconPickersShownAt}},
        {"icon-picker",
         {iconPickerScene,
          kIconPickerSceneSize,
          openAndLoadTheIconPickers,
          {},
          kIconPickersShownAt}},
        // The search fields' carets blink.
        {"icon-picker-search",
         {iconPickerSearchScene,
          kIconPickerSceneSize,
          searchTheIconPickers,
          {},
          kIconPickersShownAt,
          true}},
        {"icon-picker-empty",
         {iconPickerEmptyScene,
          kIconPickerSceneSize,
          searchTheIconPickers,
          {},
          kIconPickersShownAt,
          true}},
        // The dialogs' fields are focused: their carets blink.
        {"icon-picker-link",
         {iconPickerLinkScene,
          kIconPickerSceneSize,
          askForIconLinks,
          {},
          kIconPickersShownAt,
          true}},
        {"icon-picker-thousands",
         {iconPickerThousandsScene,
          kIconPickerSceneSize,
          openAndLoadTheIconPickers,
          {},
          kIconPickersShownAt}},
        // The narrow page's check runs: its loading bar keeps moving.
        {"about-tools", {aboutToolsScene, kMaintenanceScenesSize, {}, {}, 0, true}},
        {"update-offer", {updateOfferScene, kMaintenanceScenesSize, offerTheUpdates}},
        {"developer", {developerScene, kMaintenanceScenesSize}},
        {"hotkeys", {hotkeysScene, kMaintenanceScenesSize, recordAHotKey}},
        // The bound page's indicator spins: its server check never answers in a scene.
        {"backup", {backupScene, kBackupScenesSize, {}, {}, 0, true}},
        {"backup-options", {backupOptionsScene, kBackupScenesSize, openTheRestoreOptions}},
        // The checking indicator spins.
        {"dav-indicator", {davIndicatorScene, kDavIndicatorSceneSize, {}, {}, 0, true}},
        {"webdav-form", {webdavFormScene, kBackupScenesSize, openTheEmptyWebdavForms}},
        // The bound page behind the form checks its server.
        {"webdav-form-editing",
         {webdavFormEditingScene, kBackupScenesSize, openTheWebdavFormsToEdit, {}, 0, true}},
        {"form", {formScene, kFormScenesSize, {}, {}, 0, true}},
        {"list-editor", {listEditorScene, kListEditorSceneSize, selectTwoListEntries}},
        {"list-editor-page",
         {listEditorPageScene, kListEditorPageSceneSize, sortSearchAndOpenAMenu}},
        // The search field's caret blinks.
        // The searching window's caret blinks.
        {"added-rules",
         {addedRulesScene, kAddedRulesSceneSize, selectAndSearchTheRules, {}, 0, true}},
        {"extend-standard", {extendStandardScene, kExtendSceneSize, addARuleToTheCurrentProfile}},
        {"extend-script", {extendScriptScene, kExtendSceneSize, letTheExtensionLoad}},
        // The searching window's caret blinks.
        {"edit-global-rules",
         {editGlobalRulesScene, kExtendSceneSize, searchTheGlobalRules, {}, 0, true}},
        {"match-target-sheet", {matchTargetSheetScene, kExtendSceneSize, openTheMatchTargetSheets}},
        // The busy bar's indicator runs.
        {"rule-providers",
         {ruleProvidersScene, kRuleProvidersSceneSize, openAProvidersMenu, {}, 0, true}},
        {"provider-options",
         {providerOptionsScene, kProviderOptionsSceneSize, submitTheProviderOptions}},
        {"dialers", {customDialersScene, kCustomDialersSceneSize, openADialerChoice}},
        {"custom-proxies",
         {customProxiesScene, kCustomProxiesSceneSize, selectAndSearchTheProxies, {}, 0, true}},
        {"custom-rules",
         {customRulesScene, kCustomRulesSceneSize, selectAndSearchTheCustomRules, {}, 0, true}},
        {"rule-editor", {ruleEditorScene, kRuleEditorSceneSize, openTheRuleEditors}},
        {"external-resources",
         {externalResourcesScene, kExternalResourcesSceneSize, letTheResourcesArrive}},
        {"proxy-provider-options",
         {proxyProviderOptionsScene, kProxyProviderOptionsSceneSize, openTheProxyProviderOptions}},
        {"proxy-editor", {proxyEditorScene, kProxyEditorSceneSize, openTheProxyEditors}},
        {"custom-profile", {customProfileScene, kCustomProfileSceneSize, letTheCustomProfilesLoad}},
        // The import's loading bar keeps moving.
        {"custom-profile-importing",
         {customProfileImportingScene, kProfilePairSceneSize, startTheImports, {}, 0, true}},
        {"more-page", {morePageScene, kProfilePairSceneSize, openTheMorePages}},
        {"group-section", {groupSectionScene, kGroupSectionSceneSize, selectAndSortTheGroups}},
        {"group-editor", {groupEditorScene, kGroupEditorSceneSize, openTheGroupEditors}},
        {"member-picker", {memberPickerScene, kMemberPickerSceneSize, openTheMemberPickers}},
        {"rule-form", {ruleFormScene, kRuleScenesSize, submitTheEmptyRule}},
        // The focused fields' carets blink.
        {"named-url-form", {namedUrlFormScene, kNamedUrlScenesSize, pasteABatch, {}, 0, true}},
        {"rule-row", {ruleRowScene, kRuleScenesSize}},
        // The syncing script's indicator spins.
        {"scripts", {scriptsScene, kConfigPagesSceneSize, openTheScriptsAddMenu, {}, 0, true}},
        // The search field's caret blinks.
        {"filters", {filtersScene, kConfigPagesSceneSize, searchTheFilters, {}, 0, true}},
        // The waiting form's indicator spins.
        {"filter-form",
         {filterFormScene, kConfigPagesSceneSize, submitTheFilterForms, {}, 0, true}},
        {"icon-sets", {iconSetsScene, kConfigPagesSceneSize}},
        // The search field's caret blinks.
        {"icon-set-preview",
         {iconSetPreviewScene, kConfigPagesSceneSize, searchTheIconSetPreview, {}, 0, true}},
        {"rule-presets", {rulePresetsScene, kRuleScenesSize, tickTwoPresets}},
        // The focused value field's caret blinks.
        {"map-entry-form",
         {mapEntryFormScene, kMapEntryFormSceneSize, openTheMapEntryForms, {}, 0, true}},
        {"nested-form-sheet", {nestedFormSheetScene, kFormScenesSize, openTheNestedFormSheets}},
        {"selection-sheet", {selectionSheetScene, kFormScenesSize, openTheSelectionSheets}},
        {"selection-consuming",
         {consumingSelectionScene,
          kFormScenesSize,
          pickTheSectionsOnlyValue,
          {0, 150, 300},
          kFormSheetsOpenBy}},
        // The focused query field's caret blinks.
        {"find-panel", {findPanelScene, kFindPanelSceneSize, {}, {}, 0, true}},
        // Once the first frame has reported the window's size and the theme has settled. The
        // dashboard's memory card keeps its next reading's timer armed while it is shown.
        {"home", {homeScene, kHomeSceneSize, {}, {}, 1000, true}},
        {"tools", {toolsScene, kToolsSceneSize, {}, {}, 1000}},
        {"dashboard-wide", {dashboardWideScene, kDashboardWideSceneSize, {}, {}, 1000, true}},
        // The statistics card's next count waits while it is shown.
        {"dashboard-narrow", {dashboardNarrowScene, kDashboardNarrowSceneSize, {}, {}, 1000, true}},
        {"dashboard-chrome", {dashboardChromeScene, kDashboardChromeSceneSize}},
        // The cards sway for as long as the page is edited.
        {"dashboard-editor",
         {dashboardEditorScene,
          kDashboardNarrowSceneSize,
          editTheDashboard,
          {},
          kDashboardEditorShownAt,
          true}},
        {"speed-mode", {speedModeScene, kSpeedModeSceneSize}},
        // The running test's indicator turns.
        {"proxy-cards", {proxyCardsScene, kProxyCardsSceneSize, {}, {}, 0, true}},
        {"proxies-list", {proxiesListScene, kProxiesListSceneSize, scrollTheProxiesList}},
        {"proxy-groups-cards", {proxyGroupsCardsScene, kProxyGroupsCardsSceneSize}},
        // Once the strip has centred the current group.
        {"proxies-tabs", {proxiesTabsScene, kProxiesTabsSceneSize, {}, {}, 1000}},
        // Once the empty and no-results states have faded in.
        {"proxies-list-empty", {proxiesListEmptyScene, kProxiesListEmptySceneSize, {}, {}, 1000}},
        // The connecting button's indicator turns.
        {"core-status", {coreStatusScene, kCoreStatusSceneSize, {}, {}, 0, true}},
        {"update-status", {updateStatusScene, kUpdateStatusSceneSize}},
        {"takeover", {takeoverScene, kTakeoverSceneSize}},
        // Once the stored quality report is read; the probing badge spins.
        {"outbound", {outboundScene, kOutboundSceneSize, {}, {}, 1000, true}},
        // The skeleton of the service being checked breathes.
        {"service-status", {serviceStatusScene, kServiceStatusSceneSize, {}, {}, 0, true}},
        // The skeletons of the service being checked and the address being asked breathe.
        {"service-sheets", {serviceSheetsScene, kServiceSheetsSceneSize, {}, {}, 0, true}},
        // The skeleton of the address being looked up breathes.
        {"intranet-ip", {intranetIpScene, kIntranetIpSceneSize, {}, {}, 0, true}},
        // The loading sheet's skeletons breathe; the kept report's refresh is due in three days.
        {"ip-quality", {ipQualityScene, kIpQualitySceneSize, {}, {}, 1000, true}},
        {"exchanges", {exchangesScene, kExchangesSceneSize, openTheExchangeLists}},
        {"exchange-detail", {exchangeDetailScene, kExchangeDetailSceneSize, openTheExchangeSides}},
        {"hex-dump", {hexDumpScene, kHexDumpSceneSize}},
        {"module-editor",
         {moduleEditorScene, kModuleEditorSceneSize, askTheModuleEditorsQuestions}},
        // Once the first readings are in and the bars have glided to them; the next reading's
        // timer is armed while the cards are shown.
        {"memory", {memoryScene, kMemorySceneSize, {}, {}, 1000, true}},
        // The updating row's indicator turns, and the ages tick each minute.
        {"profiles-card", {profilesCardScene, kProfilesCardSceneSize, {}, {}, 0, true}},
        {"profile-detail", {profileDetailScene, kProfileDetailSceneSize, {}, {}, 0, true}},
        {"resources", {resourcesScene, kResourcesSceneSize, openTheResourceDialogs, {}, 0, true}},
        // Once the pages have come in.
        {"theme-page", {themePageScene, kThemePageSceneSize, {}, {}, 1000}},
        {"miniatures", {miniaturesScene, kMiniaturesSceneSize}},
        {"theme-sections", {themeSectionsScene, kThemeSectionsSceneSize, {}, {}, 1000}},
        {"color-sheet",
         {colorSheetScene, kThemePageSceneSize, openTheColorSheets, {}, kColorSheetsOpenBy}},
        // Once the list has come in and shows its first families in their fonts.
        {"font-family", {fontFamilyScene, kFontFamilySceneSize, {}, {}, kFontFamilyRevealing}},
        {"home-fade",
         {homeFadeScene,
          kHomeFadeSceneSize,
          chooseToolsOnceSettled,
          {kHomeFadeHalfway},
          kHomeFadeFrom}},
        {"list-items", {listItemsScene, {720, 420}}},
        // The loading header action keeps turning; a row of the list is held mid-drag.
        {"editor-pieces",
         {editorPiecesScene, kEditorPiecesSceneSize, dragAnEditorPiecesRow, {}, 0, true}},
        // Once the pages have come in.
        {"issues", {issuesScene, kIssuesSceneSize, {}, {}, 1000}},
        // Once both sheets have come in.
        {"failure-details", {failureDetailsScene, kIssuesSceneSize, openTheFailureDetails}},
        // Once the custom profile's group count is read; the updating card's indicator turns.
        {"profiles", {profilesScene, kProfilesSceneSize, settleProfiles, {}, 0, true}},
        {"profile-menu", {profileMenuScene, kProfilesSceneSize, openAProfileMenu, {}, 0, true}},
        {"add-menu", {addMenuScene, kProfilesSceneSize, openTheAddMenu, {}, 0, true}},
        {"order-sheet", {orderSheetScene, kProfilesSceneSize, openTheOrderSheets, {}, 0, true}},
        {"rename-dialog",
         {renameDialogScene, kProfilesSceneSize, openTheRenameDialog, {}, 0, true}},
        {"profile-form", {profileFormScene, kProfilesSceneSize, openTheProfileForms, {}, 0, true}},
        {"record-table", {recordTableScene, {1032, 554}, sortAndHoverRecordTable, {}, 600}},
        {"record-feed", {recordFeedScene, {836, 612}}},
        // The running feeds keep polling once their first answers are in.
        {"requests-table",
         {requestsTableScene, kRequestsTableSceneSize, takeTheFirstPolls, {}, 0, true}},
        // The loading indicator turns while the first poll is still out.
        {"requests-items",
         {requestsItemsScene, kRequestsItemsSceneSize, takeTheFirstPollsAndSettle, {}, 0, true}},
        {"requests-grouped",
         {requestsGroupedScene, kRequestsGroupedSceneSize, takeTheFirstPolls, {}, 0, true}},
        {"connection-detail", {connectionDetailScene, kConnectionDetailSceneSize}},
        // The running cards poll on.
        {"connections-table-card",
         {connectionsTableCardScene,
          kConnectionsTableCardSceneSize,
          chooseTheTableFeeds,
          {},
          0,
          true}},
        {"connection-stats",
         {connectionStatsScene, kConnectionStatsSceneSize, takeTheFirstPolls, {}, 400, true}},
        {"logs", {logsScene, kLogsSceneSize, {}, {}, 1000}},
        {"dns", {dnsScene, kDnsSceneSize, {}, {}, 1000}},
        {"record-menus", {recordMenusScene, kRecordMenusSceneSize, openTheRecordMenus}},
        // Once the first frame has reported the window's size and the theme has settled; the
        // memory card's timer stays armed.
        {"start-frame", {startFrameScene, kStartFrameSceneSize, {}, {}, 1000, true}},
        // The notice after a copy, whose hide is still due when the picture is taken; the consent
        // pages with their dialog, once settled.
        {"init-error", {initErrorScene, kInitErrorSceneSize, copyTheFailureDetails, {}, 0, true}},
        {"disclaimer", {disclaimerScene, kDisclaimerSceneSize, settleScreens}},
        // The field keeps its focus once its error line shows, so its caret blinks.
        {"disclaimer-restate",
         {restatementScene, kRestatementSceneSize, restateWrongly, {}, 0, true}},
        {"palette", {paletteScene, {1012, 480}}},
        // The busy button's spinner keeps turning.
        {"panel-components", {panelComponentsScene, kPanelComponentsSceneSize, {}, {}, 0, true}},
        {"panel-html", {panelHtmlScene, kPanelHtmlSceneSize}},
        {"qr", {qrScene, {604, 280}}},
        // The open field's caret blinks.
        {"search-glass",
         {searchGlassScene, {32 + 460 + 16 + 300, 32 + 300}, openGlassSearch, {}, 1000, true}},
        {"icons", {iconsScene, {440, 156}}},
        {"search-morph",
         {searchMorphScene,
          {824, 284},
          openAndCloseSearches,
          {0, 100, 300, 600},
          kSearchMorphClose}},
        // The artwork's entrance has played; the update times tick each minute for good.
        {"small-views", {smallViewsScene, kSmallViewsSceneSize, {}, {}, 1000, true}},
        // Shown once Confirm has refused the empty entry.
        {"settings-pages", {settingsPagesScene, kSettingsPagesSceneSize}},
        // The phone windows show the page once scrolled to its Inbound and Core groups.
        {"general-settings",
         {generalSettingsScene, kGeneralSettingsSceneSize, scrollTheGeneralPages}},
        {"port-form", {portFormScene, kPortFormSceneSize}},
        {"advanced-config", {advancedConfigScene, kAdvancedConfigSceneSize}},
        {"user-agents", {userAgentsScene, kAdvancedConfigSceneSize}},
        // The granted page shows two networks selected; the empty state's artwork has entered.
        {"on-demand", {onDemandScene, kGeneralSettingsSceneSize, selectTwoNetworks, {}, 1000}},
        // The second phone window shows the page once scrolled to its TUN and Outbound groups.
        {"network-settings",
         {networkSettingsScene, kNetworkSettingsSceneSize, scrollTheNetworkPage}},
        // Shown once the empty state's artwork has entered.
        {"override-page", {overridePageScene, kOverridePageSceneSize, {}, {}, 1000}},
        {"override-profile-pages",
         {overrideProfilePagesScene, kOverridePageSceneSize, {}, {}, 1000}},
        {"override-tun-page", {overrideTunPageScene, kOverridePageSceneSize}},
        {"sniff-protocol",
         {sniffProtocolScene,
          kOverridePageSceneSize,
          openTheSniffedProtocols,
          {kSniffProtocolShown}}},
        {"override-add-sheet",
         {overrideAddSheetScene,
          kOverridePageSceneSize,
          openTheAddSheets,
          {kOverrideAddSheetShown}}},
        {"settings-rows", {settingsRowsScene, {760, 540}, confirmEmptyEntry, {kSettingsRowsShown}}},
        // The loading action keeps turning.
        {"actions", {actionsScene, {472, 566}, {}, {}, 0, true}},
        // The YAML sample's caret blinks beside its open completion.
        {"code-editor",
         {codeEditorScene, kCodeEditorSceneSize, typeIntoTheYamlSample, {}, 0, true}},
        // The editor page's text is focused, so its caret blinks; the loading layer spins.
        {"editor-page",
         {editorPageScene, kEditorPageWideSize, typeAKeyIntoTheConfiguration, {}, 0, true}},
        {"editor-page-script", {editorPageScriptScene, kEditorPageNarrowSize, {}, {}, 0, true}},
        {"editor-page-preview",
         {editorPagePreviewScene, kEditorPageWideSize, searchThePreview, {}, 0, true}},
        {"editor-page-menu",
         {editorPageMenuScene, kEditorPageNarrowSize, openTheEditorSizeMenu, {}, 0, true}},
        {"editor-page-loading", {editorPageLoadingScene, kEditorPageNarrowSize, {}, {}, 0, true}},
        {"editor-page-unavailable", {editorPageUnavailableScene, kEditorPageNarrowSize}},
        // The thumb is held down; the text's caret blinks.
        {"editor-page-scrollbar",
         {editorPageScrollbarScene, kEditorPageNarrowSize, dragTheEditorScrollbar, {}, 0, true}},
        // The panel's spinners and skeleton bars keep turning and sweeping.
        {"panel-kit", {panelKitScene, kPanelKitSceneSize, {}, {}, 0, true}},
        {"panel-kit-frame-wide", {panelFrameWideScene, kPanelFrameWideSceneSize, {}, {}, 600}},
        {"panel-kit-frame-narrow",
         {panelFrameNarrowScene, kPanelFrameNarrowSceneSize, {}, {}, 600, true}},
        {"panel-feedback", {panelFeedbackScene, kPanelFeedbackSceneSize}},
        {"panel-shell", {panelShellScene, kPanelShellSceneSize}},
        {"panel-shell-account", {panelShellAccountScene, kPanelShellAccountSceneSize}},
        {"panel-error", {panelErrorScene, kPanelErrorSceneSize}},
        // The desktop orb's arc keeps turning while the panel prepares.
        {"panel-home", {panelHomeGuestScene, kPanelHomeSceneSize, {}, {}, 0, true}},
        // The mobile orb's arc and sonar keep moving while it connects.
        {"panel-home-signed-in", {panelHomeSignedInScene, kPanelHomeSceneSize, {}, {}, 0, true}},
        // Once the sheets have come in.
        {"panel-home-sheets", {panelHomeSheetsScene, kPanelHomeSceneSize, {}, {}, 1000}},
        // The booting and connecting orbs keep moving.
        {"panel-home-orbs", {panelHomeOrbsScene, kPanelHomeOrbsSceneSize, {}, {}, 0, true}},
        // A node's latency spinner turns, and the group test's cooldown counts down.
        {"panel-nodes", {panelNodesScene, kPanelNodesSceneSize, {}, {}, 0, true}},
        {"panel-nodes-states", {panelNodesStatesScene, kPanelNodesStatesSceneSize}},
        // The refresh buttons' spinners turn.
        {"panel-nodes-loading",
         {panelNodesRefreshingScene, kPanelNodesSceneSize, startTheNodesRefreshes, {}, 0, true}},
        // The group tests' spinners turn.
        {"panel-nodes-testing",
         {panelNodesTestingScene, kPanelNodesSceneSize, startTheNodesGroupTests, {}, 0, true}},
        // A node's spinner turns and the group test cools down.
        {"panel-nodes-paged",
         {panelNodesPagedScene, kPanelNodesPagedSceneSize, openTheNodesGroupMenu, {}, 0, true}},
        // The login button's ring turns while it submits.
        {"panel-sheets", {panelSheetsScene, kPanelSheetsWideSize, {}, {}, 0, true}},
        // The line check's ring turns.
        {"panel-sheets-check", {panelSheetsCheckScene, kPanelSheetsWideSize, {}, {}, 0, true}},
        {"panel-sheets-register",
         {panelSheetsRegisterScene, kPanelSheetsWideSize, openThePanelSuffixMenu}},
        {"panel-sheets-narrow",
         {panelSheetsNarrowScene, kPanelSheetsNarrowSize, openThePanelRegistration}},
        // The refreshing list's spinner keeps turning.
        {"panel-refresh",
         {panelRefreshScene, kPanelRefreshSceneSize, pullThePanelLists, {}, 0, true}},
        {"orders", {[] { return orderListScene(kOrderWideSceneSize); }, kOrderWideSceneSize}},
        {"orders-narrow",
         {[] { return orderListScene(kOrderNarrowSceneSize); }, kOrderNarrowSceneSize}},
        {"order-payment",
         {[] { return orderPaymentScene(kOrderWideSceneSize); }, kOrderWideSceneSize}},
        {"order-payment-narrow",
         {[] { return orderPaymentScene(kOrderNarrowSceneSize); }, kOrderNarrowSceneSize}},
        {"order-paid", {[] { return orderPaidScene(kOrderWideSceneSize); }, kOrderWideSceneSize}},
        {"order-paid-narrow",
         {[] { return orderPaidScene(kOrderNarrowSceneSize); }, kOrderNarrowSceneSize}},
        {"invite", {[] { return inviteScene(kOrderWideSceneSize); }, kOrderWideSceneSize}},
        {"invite-narrow",
         {[] { return inviteScene(kOrderNarrowSceneSize); }, kOrderNarrowSceneSize}},
        {"records-share",
         {[] { return recordsShareScene(kOrderWideSceneSize); }, kOrderWideSceneSize}},
        {"records-share-narrow",
         {[] { return recordsShareScene(kOrderNarrowSceneSize); }, kOrderNarrowSceneSize}},
        {"commission-dialogs",
         {[] { return commissionDialogsScene(kOrderWideSceneSize); }, kOrderWideSceneSize}},
        {"commission-dialogs-narrow",
         {[] { return commissionDialogsScene(kOrderNarrowSceneSize); }, kOrderNarrowSceneSize}},
        {"payment-qr",
         {[] { return paymentQrScene(kOrderWideSceneSize); }, kOrderWideSceneSize,
          letTheQrDialogOpen}},
        {"payment-qr-narrow",
         {[] { return paymentQrScene(kOrderNarrowSceneSize); }, kOrderNarrowSceneSize,
          letTheQrDialogOpen}},
        {"plans", {[] { return planListScene(kOrderWideSceneSize, false); }, kOrderWideSceneSize}},
        {"plans-narrow",
         {[] { return planListScene(kOrderNarrowSceneSize, false); }, kOrderNarrowSceneSize}},
        // The skeleton keeps sweeping.
        {"plans-loading",
         {[] { return planListScene(kOrderNarrowSceneSize, true); },
          kOrderNarrowSceneSize,
          {},
          {},
          0,
          true}},
        {"plan-detail", {[] { return planDetailScene(kOrderWideSceneSize); }, kOrderWideSceneSize}},
        {"plan-detail-narrow",
         {[] { return planDetailScene(kOrderNarrowSceneSize); }, kOrderNarrowSceneSize}},
        {"plan-detail-renewal",
         {[] { return planRenewalScene(kOrderWideSceneSize); }, kOrderWideSceneSize}},
        {"plan-detail-coupons",
         {[] { return planCouponsScene(kOrderWideSceneSize); }, kOrderWideSceneSize,
          checkBothCoupons}},
        {"plan-detail-switch",
         {[] { return planSwitchScene(kOrderNarrowSceneSize); }, kOrderNarrowSceneSize}},
        {"traffic-reset",
         {[] { return trafficResetScene(kOrderWideSceneSize, false); }, kOrderWideSceneSize}},
        {"traffic-reset-narrow",
         {[] { return trafficResetScene(kOrderNarrowSceneSize, false); }, kOrderNarrowSceneSize}},
        {"traffic-reset-states",
         {[] { return trafficResetScene(kOrderWideSceneSize, true); }, kOrderWideSceneSize}},
        {"pending-banner",
         {[] { return pendingBannerScene(kOrderWideSceneSize); }, kOrderWideSceneSize}},
        {"pending-banner-narrow",
         {[] { return pendingBannerScene(kOrderNarrowSceneSize); }, kOrderNarrowSceneSize}},
        // The mirror choice's spinner keeps turning.
        {"update-dialog", {updateDialogScene, kUpdateDialogWideSize, {}, {}, 0, true}},
        {"update-dialog-progress", {updateDialogProgressScene, kUpdateDialogWideSize}},
        {"update-dialog-narrow", {updateDialogNarrowScene, kUpdateDialogNarrowSize}},
        {"support-recovery", {supportRecoveryScene, kSupportRecoveryWideSize}},
        {"support-recovery-narrow", {supportRecoveryNarrowScene, kSupportRecoveryNarrowSize}},
        {"notices", {noticesScene, kNoticesSceneSize}},
        {"welcome", {[] { return welcomeScene(kWelcomeWideSceneSize); }, kWelcomeWideSceneSize}},
        {"welcome-narrow",
         {[] { return welcomeScene(kWelcomeNarrowSceneSize); }, kWelcomeNarrowSceneSize}},
        {"about", {[] { return aboutScene(kAboutWideSceneSize); }, kAboutWideSceneSize}},
        {"about-narrow", {[] { return aboutScene(kAboutNarrowSceneSize); }, kAboutNarrowSceneSize}},
        {"panel-settings", {panelSettingsScene, kPanelSettingsSceneSize}},
        {"panel-mine", {panelMineGuestScene, kPanelMineSceneSize}},
        {"tutorials", {tutorialsScene, kTutorialsSceneSize}},
        {"tutorials-status", {tutorialStatusScene, kTutorialStatusSceneSize}},
        {"tutorial-reader-states", {tutorialReaderStatesScene, kTutorialReaderStatesSceneSize}},
        {"panel-mine-account", {panelMineAccountScene, kPanelMineSceneSize}},
        {"panel-mine-error", {panelMineErrorScene, kPanelMineSceneSize}},
        // The skeleton keeps sweeping.
        {"panel-mine-loading", {panelMineLoadingScene, kPanelMineSceneSize, {}, {}, 0, true}},
        {"legal", {[] { return legalScene(kWelcomeWideSceneSize); }, kWelcomeWideSceneSize}},
        {"legal-narrow",
         {[] { return legalScene(kWelcomeNarrowSceneSize); }, kWelcomeNarrowSceneSize}},
    };
    static const std::map<QString, lumiq::gallery::Scene> kScenes = [] {
        std::map<QString, lumiq::gallery::Scene> all = kPageScenes;
        all.merge(localeScenes());
        return all;
    }();
    return kScenes;
}

} // namespace ui::gallery
