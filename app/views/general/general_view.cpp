#include "app/views/general/general_view.h"

#include "app/features/settings_rows/setting_switches.h"
#include "app/features/settings_rows/settings_list_page.h"
#include "app/features/settings_rows/ua_item.h"
#include "app/l10n/app_localizations.h"
#include "app/ui/list_section.h"
#include "app/views/general/core_section.h"
#include "app/views/general/general_option_items.h"
#include "app/views/general/inbound_section.h"
#include "app/views/general/on_demand_view.h"
#include "app/views/general/startup_rows.h"
#include "app/views/general/user_agents_view.h"

namespace views::general {
namespace {

using models::AppSettingProps;
using Words = l10n::AppLocalizations;

toolkit::ComponentPtr findProcessSwitch(reactive::Container& container)
{
    using models::FindProcessMode;
    return features::settings_rows::overlaySwitch(
        container,
        [](const models::PatchQueltConfig& config) {
            return config.findProcessMode == FindProcessMode::Always;
        },
        [](models::PatchQueltConfig config, bool on) {
            config.findProcessMode = on ? FindProcessMode::Always : FindProcessMode::Off;
            return config;
        },
        &Words::findProcessMode);
}

} // namespace

toolkit::ComponentPtr GeneralView::build(toolkit::BuildContext& context) const
{
    const Words& words = Words::of(context);
    const auto text = [](const std::string& from) { return QString::fromStdString(from); };
    reactive::Container& state = m_container;
    return features::settings_rows::settingsListPage(
        context, text(words.general()),
        {ui::buildListSection(startupRows(state, std::make_shared<OnDemandView>(state)),
                              text(words.startupAndBackground()), text(words.autoRunDesc())),
         ui::buildListSection(
             {std::make_shared<features::settings_rows::UaItem>(
                  state, std::make_shared<UserAgentsView>(state)),
              features::settings_rows::appSettingSwitch(state, &AppSettingProps::checkCertificate,
                                                        &Words::checkCertificate),
              features::settings_rows::appSettingSwitch(state, &AppSettingProps::autoCheckUpdate,
                                                        &Words::autoCheckUpdate)},
             text(words.requestsAndUpdates()), text(words.checkCertificateDesc())),
         std::make_shared<InboundSection>(state),
         ui::buildListSection(
             {std::make_shared<DelayTestTimeoutItem>(state), findProcessSwitch(state),
              features::settings_rows::appSettingSwitch(state, &AppSettingProps::closeConnections,
                                                        &Words::autoCloseConnections),
              features::settings_rows::appSettingSwitch(
                  state, &AppSettingProps::onlyStatisticsProxy, &Words::onlyStatisticsProxy)},
             text(words.connection())),
         std::make_shared<CoreSection>(state, m_quickEditor),
         ui::buildListSection({std::make_shared<LogLevelItem>(state),
                               features::settings_rows::appSettingSwitch(
                                   state, &AppSettingProps::openLogs, &Words::logcat)},
                              text(words.logsAndDiagnostics()), text(words.logcatDesc()))});
}

} // namespace views::general
