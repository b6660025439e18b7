/*
 * Builds the developer page as a list of two sections, the mode switch and the option rows, and
 * runs what the rows ask for. The switch writes through the settings notifier, while most actions
 * go through the ports, which are looked up again on each tap and may be null. Actions that wait
 * are coroutines spawned from the tap handlers; crashing the core and clearing data first pass
 * through confirmed, which also checks that the page is still there when the answer comes.
 */
#include "app/views/developer/developer_view.h"

#include "app/l10n/app_localizations.h"
#include "app/models/common/log.h"
#include "app/presentation/dialogs.h"
#include "app/providers/global_state.h"
#include "app/providers/loading.h"
#include "app/providers/runtime_holders.h"
#include "app/providers/settings_holders.h"
#include "app/ui/list_item.h"
#include "app/ui/list_section.h"
#include "app/ui/scaffold/base_scaffold.h"
#include "app/ui/screen_state.h"
#include "app/views/developer/developer_page_services.h"
#include "app/views/developer/test_log_lines.h"

#include "lumiq_ui/kit/context.h"
#include "lumiq_ui/lists/lumiq_list.h"
#include "reactive/container.h"
#include "reactive/spawn.h"
#include "toolkit/widgets/text_components.h"

#include <array>
#include <random>

namespace views::developer {
namespace {

using toolkit::ComponentPtr;

// The only environment the program sets; any other counts as a pre-release.
constexpr const char* kStableEnvironment = "stable";
constexpr int kTestLogLines = 1000;

ComponentPtr developerText(const std::string& text)
{
    return std::make_shared<toolkit::Text>(QString::fromStdString(text));
}

class DeveloperViewState final : public ui::ScreenState<DeveloperView> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        reactive::Container& container = component().container();
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
        const QString title = QString::fromStdString(words.developerMode());
        // Captures the container and not the state. The updater gets the settings by value,
        // changes one field and returns the copy, so the other settings keep their values.
        auto store = [&container](bool on) {
            container.notifier(providers::appSettingProvider)
                ->update([on](models::AppSettingProps props) {
                    props.developerMode = on;
                    return props;
                });
        };
        // The toggle watches developerMode alone through select, so its position follows the
        // stored setting and not the tap itself.
        std::vector<ComponentPtr> sections{
            ui::buildListSection(
                {ui::ListItem::toggle(std::move(store), std::make_shared<toolkit::Text>(title),
                                      watch(providers::appSettingProvider.select(
                                          [](const models::AppSettingProps& settings) {
                                              return settings.developerMode;
                                          })))}),
            optionsSection(words)};
        // The header extent and bottom clearance go into the list's padding, so the first and last
        // rows can be scrolled clear of whatever covers those edges.
        const toolkit::EdgeInsets padding{16, lumiq::headerExtentOf(context), 16,
                                          lumiq::bottomClearanceOf(context) + 16};
        return std::make_shared<ui::BaseScaffold>(
            title, std::make_shared<lumiq::LumiqListView>(
                       lumiq::LumiqListItems{.itemCount = int(sections.size()),
                                             .itemBuilder =
                                                 [sections](toolkit::BuildContext&, int index) {
                                                     return sections[std::size_t(index)];
                                                 }},
                       toolkit::ScrollViewOptions{}, padding));
    }

private:
    // Reads without watching, so a change of the provider's value does not rebuild the page by
    // itself. Null means that nothing overrides the provider.
    [[nodiscard]] const DeveloperPagePorts* ports() const
    {
        return component().container().read(developerPageServicesProvider);
    }

    ComponentPtr optionsSection(const l10n::AppLocalizations& words)
    {
        // Serves only to decide which rows exist; the tap handlers capture this and call ports()
        // again instead of keeping the pointer from this build.
        const DeveloperPagePorts* run = ports();
        const auto row = [](const std::string& title, std::function<void()> onTap) {
            return std::make_shared<ui::ListItem>(developerText(title),
                                                  ui::ListItemOptions{.onTap = std::move(onTap)});
        };
        std::vector<ComponentPtr> rows{row(words.messageTest(), [this] { showTestMessages(); }),
                                       row(words.logsTest(), [this] { addTestLogs(); })};
        // The null test comes first in both conditions, so without ports neither the environment
        // nor updatesItself is consulted and both rows stay out.
        if (run && run->global.appEnv() != kStableEnvironment)
            rows.push_back(row(words.crashTest(),
                               [this] { reactive::spawn(crashCore(), "developer crash"); }));
        // Called on every build, so it should be quick and must hold a target: calling an empty
        // std::function throws.
        if (run && run->updatesItself())
            rows.push_back(row(words.updateDownloadTest(), [this] { testUpdateDownload(); }));
        rows.push_back(
            row(words.clearData(), [this] { reactive::spawn(clearData(), "developer clear"); }));
        rows.push_back(row(words.pruneCache(), [this] {
            if (const DeveloperPagePorts* run = ports())
                reactive::spawn(run->pruneCache(), "developer prune");
        }));
        return ui::buildListSection(std::move(rows), QString::fromStdString(words.options()));
    }

    void showTestMessages() const
    {
        const DeveloperPagePorts* run = ports();
        if (!run)
            return;
        presentation::Dialogs& dialogs = run->global.dialogs();
        static constexpr std::array<std::pair<const char*, presentation::BannerLevel>, 4> kLevels{
            {{"info", presentation::BannerLevel::Info},
             {"success", presentation::BannerLevel::Success},
             {"warning", presentation::BannerLevel::Warning},
             {"error", presentation::BannerLevel::Error}}};
        // One tap raises four banners in array order, each with its level's name before the shared
        // tip, as in "info: " followed by the tip.
        for (const auto& [name, level] : kLevels)
            dialogs.showBanner(std::string(name) + ": " + dialogs.words().messageTestTip(), level);
    }

    void addTestLogs()
    {
        // Seeded once per tap and then shared by all the lines, so each line continues the random
        // sequence where the last one stopped.
        std::mt19937 random(std::random_device{}());
        reactive::Container& container = component().container();
        // Lines are numbered "[0]" to "[999]", which makes a dropped or reordered line easy to
        // spot. Each one is a separate add on the notifier, so the log path takes the whole flood
        // and not one batch.
        for (int i = 0; i < kTestLogLines; ++i)
            container.notifier(providers::logsProvider)
                ->add(models::Log::now("[" + std::to_string(i) + "]" + randomLogText(random)));
    }

    void testUpdateDownload()
    {
        // A tap is dropped while the CheckUpdate tag is loading, so the test does not start on top
        // of a running check.
        const DeveloperPagePorts* run = ports();
        if (!run || component().container().read(
                        providers::loadingProvider(models::LoadingTag::CheckUpdate)))
            return;
        reactive::spawn(run->updateDownloadTest(), "developer update download");
    }

    // True only when the user confirmed while the page was still shown.
    QCoro::Task<bool> confirmed(std::string message, std::optional<std::string> confirmText)
    {
        const DeveloperPagePorts* run = ports();
        if (!run)
            co_return false;
        // Taken before the wait, because the state may be destroyed while the dialog is open. The
        // weak pointer does not extend its life, and after the co_await only locals are used;
        // touching a member there would need this check first.
        const std::weak_ptr<const void> shown = context().lifetime();
        presentation::Confirmation question;
        question.message = std::move(message);
        question.confirmText = std::move(confirmText);
        question.destructive = true;
        auto asking = run->global.dialogs().confirm(std::move(question));
        const std::optional<bool> answer = co_await std::move(asking);
        // Comparing the optional with true rejects both false and an empty answer.
        co_return !shown.expired() && answer == true;
    }

    QCoro::Task<void> crashCore()
    {
        // The pointer is kept across the question, so the ports have to outlive the dialog. Past
        // the wait only this local is used, not the state.
        const DeveloperPagePorts* run = ports();
        if (!run)
            co_return;
        auto asking =
            confirmed(run->global.dialogs().words().confirmForceCrashCore(), std::nullopt);
        if (co_await std::move(asking))
            run->crashCore();
    }

    QCoro::Task<void> clearData()
    {
        const DeveloperPagePorts* run = ports();
        if (!run)
            co_return;
        // The reference is used only before the wait; confirmed takes its strings by value, so
        // they live in its own coroutine frame.
        const l10n::AppLocalizations& words = run->global.dialogs().words();
        auto asking = confirmed(words.confirmClearAllData(), words.clearData());
        if (!co_await std::move(asking))
            co_return;
        auto clearing = run->clearData();
        co_await std::move(clearing);
    }
};

} // namespace

std::unique_ptr<toolkit::State> DeveloperView::createState() const
{
    return std::make_unique<DeveloperViewState>();
}

} // namespace views::developer
