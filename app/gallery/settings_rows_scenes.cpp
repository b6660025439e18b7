#include "app/gallery/settings_rows_scenes.h"

#include "app/features/form/config_options_item.h"
#include "app/features/form/config_text_item.h"
#include "app/features/form/entry_dialog.h"
#include "app/features/settings_rows/hosts_item.h"
#include "app/features/settings_rows/port_item.h"
#include "app/features/settings_rows/ua_item.h"
#include "app/gallery/scene_window.h"
#include "app/l10n/app_localizations.h"
#include "app/models/common/log.h"
#include "app/models/record/wire_enum.h"
#include "app/providers/settings_holders.h"
#include "app/ui/list_section.h"
#include "app/views/dashboard/info_row.h"
#include "app/views/network/bypass_private_route_item.h"
#include "app/views/network/system_proxy_item.h"

#include "lumiq_ui/kit/measure.h"
#include "lumiq_ui/kit/view_scope.h"

#include "reactive/container.h"
#include "toolkit/host/headless_view.h"
#include "toolkit/rendering/render_paragraph.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/text_components.h"

#include <chrono>

namespace ui::gallery {
namespace {

using toolkit::ComponentPtr;

constexpr QSizeF kSettingsRowsSize(760, 540);
constexpr double kSettingsRowsColumn = 360;

// The state the rows show: one host, a test URL and a mixed port. Seeded once; the scene
// writes nothing, so a second build shows the same.
reactive::Container& settingsRowsState()
{
    static reactive::Container container;
    static const bool seeded = [] {
        container.notifier(providers::patchQueltConfigProvider)
            ->updatePatchQueltConfig([](models::PatchQueltConfig config) {
                config.hosts = {{"router.lan", "192.168.1.1"}};
                config.testUrl = "https://probe.example/generate_204";
                config.mixedPort = 7890;
                config.logLevel = models::LogLevel::Info;
                return config;
            });
        return true;
    }();
    (void)seeded;
    return container;
}

ComponentPtr settingsRowsText(const QString& text)
{
    return std::make_shared<toolkit::Text>(text);
}

ComponentPtr logLevelRow(reactive::Container& container)
{
    using models::LogLevel;
    return std::make_shared<features::form::ConfigOptionsItem<LogLevel>>(
        container,
        features::form::ConfigItemParts<LogLevel>{
            .selector = providers::patchQueltConfigProvider.select(
                [](const models::PatchQueltConfig& config) { return config.logLevel; }),
            .title = [](const l10n::AppLocalizations& words) { return words.logLevel(); },
            .onChanged = {}},
        std::vector<LogLevel>{LogLevel::Debug, LogLevel::Info, LogLevel::Warning, LogLevel::Error,
                              LogLevel::Silent},
        [](const LogLevel& level, const l10n::AppLocalizations&) {
            return QString::fromUtf8(records::toWire(level));
        });
}

ComponentPtr testUrlRow(reactive::Container& container)
{
    return std::make_shared<features::form::ConfigTextItem>(
        container, features::form::ConfigItemParts<std::string>{
                       .selector = providers::patchQueltConfigProvider.select(
                           [](const models::PatchQueltConfig& config) { return config.testUrl; }),
                       .title = [](const l10n::AppLocalizations& words) { return words.testUrl(); },
                       .onChanged = {}});
}

ComponentPtr settingsRowsSection(reactive::Container& container)
{
    return buildListSection(
        {
            std::make_shared<views::network::SystemProxyItem>(container),
            std::make_shared<views::network::BypassPrivateRouteItem>(container),
            logLevelRow(container),
            testUrlRow(container),
            std::make_shared<features::settings_rows::HostsItem>(
                container,
                [](const features::settings_rows::MapEditorRequest&) {
                    return settingsRowsText("Hosts");
                }),
            std::make_shared<features::settings_rows::UaItem>(container,
                                                              settingsRowsText("User agents")),
            std::make_shared<features::settings_rows::PortItem>(
                container, [](toolkit::BuildContext&) { return settingsRowsText("Ports"); }),
        },
        "Network", "Applied on the next connection.");
}

// The facts of a profile's detail view.
std::vector<ComponentPtr> profileFacts()
{
    return {
        std::make_shared<views::dashboard::InfoRow>("Type", settingsRowsText("Remote")),
        std::make_shared<views::dashboard::InfoRow>("Traffic", settingsRowsText("1.5GB / 100GB"))};
}

ComponentPtr settingsRowsColumn(ComponentPtr content)
{
    return toolkit::ConstrainedBox::sized(kSettingsRowsColumn, std::nullopt, std::move(content));
}

void visitSceneRenders(toolkit::RenderObject& at,
                       const std::function<void(toolkit::RenderObject&)>& visit)
{
    visit(at);
    at.visitChildren([&visit](toolkit::RenderObject& child) { visitSceneRenders(child, visit); });
}

} // namespace

ComponentPtr settingsRowsScene()
{
    reactive::Container& container = settingsRowsState();
    toolkit::FlexOptions sideBySide;
    sideBySide.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
    sideBySide.spacing = 16;
    toolkit::FlexOptions stacked;
    stacked.mainAxisSize = toolkit::MainAxisSize::Min;
    stacked.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
    stacked.spacing = 8;
    auto dialog = std::make_shared<features::form::EntryDialog>(features::form::EntryDialogOptions{
        .title = "Add domain",
        .field = {"Domain", "", {}},
        .maxLength = 253,
        .convert = [](const std::string& text) { return std::any(text); }});
    return inSceneWords(
        std::make_shared<lumiq::TextScaleMeasure>(std::make_shared<lumiq::ViewScope>(
            kSettingsRowsSize, false, QSizeF(),
            toolkit::Flex::row(
                {settingsRowsColumn(settingsRowsSection(container)),
                 settingsRowsColumn(toolkit::Flex::column(
                     {std::move(dialog), buildListSection(profileFacts())}, stacked))},
                sideBySide))));
}

void confirmEmptyEntry(toolkit::HeadlessView& view)
{
    view.pump();
    std::optional<QPointF> confirm;
    visitSceneRenders(view.root().renderView(), [&confirm](toolkit::RenderObject& object) {
        auto* paragraph = dynamic_cast<toolkit::RenderParagraph*>(&object);
        if (paragraph && paragraph->text().toPlainText() == "Confirm")
            confirm = paragraph->transformTo(nullptr)
                          .mapRect(QRectF(QPointF(), paragraph->size()))
                          .center();
    });
    if (confirm)
        view.tap(*confirm);
}

} // namespace ui::gallery
