#include "app/views/general/on_demand_view.h"

#include "app/common/collection_utilities.h"
#include "app/common/common_print.h"
#include "app/features/form/collection_glyphs.h"
#include "app/l10n/app_localizations.h"
#include "app/plugins/channel/platform_exception.h"
#include "app/presentation/dialogs.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/location_permissions.h"
#include "app/providers/logger_provider.h"
#include "app/providers/settings_holders.h"
#include "app/ui/list_section.h"
#include "app/ui/null_status_illustration.h"
#include "app/ui/scaffold/scaffold.h"
#include "app/ui/screen_state.h"

#include "lumiq_ui/controls/alert_route.h"
#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/controls/input_dialog.h"
#include "lumiq_ui/indicators/null_status.h"
#include "lumiq_ui/inputs/tooltip_text.h"
#include "lumiq_ui/kit/context.h"
#include "lumiq_ui/lists/item_position.h"
#include "lumiq_ui/lists/list.h"
#include "lumiq_ui/lists/list_selected.h"
#include "lumiq_ui/lists/lumiq_list.h"
#include "lumiq_ui/lists/sortable.h"

#include "reactive/container.h"
#include "reactive/spawn.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/scroll_view.h"
#include "toolkit/widgets/sliver_components.h"
#include "toolkit/widgets/stack_components.h"
#include "toolkit/widgets/standard_scroll_physics.h"
#include "toolkit/widgets/text_components.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace views::general {
namespace {

using plugins::WifiSsidPermission;
using toolkit::ComponentPtr;
using Names = std::vector<std::string>;
using Words = l10n::AppLocalizations;

constexpr int kSsidMaxLength = 64;
constexpr int kSsidMaxLines = 4;
constexpr double kOnDemandInset = 16;
constexpr double kEmptyStateHeight = 280;
// Not a message: the name of the thing in every language.
constexpr std::string_view kSsidName = "SSID";

void updateNames(reactive::Container& container, const std::function<Names(Names)>& change)
{
    providers::ExcludeSSIDs& names = *container.notifier(providers::excludeSSIDsProvider);
    names.setState(change(names.state()));
}

// The names without their repeats and without `edited`, then `result` last.
Names withName(const Names& names, const std::optional<std::string>& edited,
               const std::string& result)
{
    Names kept;
    for (const std::string& name : names)
        if (name != edited && std::find(kept.begin(), kept.end(), name) == kept.end())
            kept.push_back(name);
    kept.push_back(result);
    return kept;
}

lumiq::InputDialogOptions ssidDialog(const Words& words, const Names& names,
                                     const std::optional<std::string>& edited)
{
    lumiq::InputDialogOptions options;
    options.title = QString::fromStdString(edited ? words.editSsid() : words.addSsid());
    options.value = QString::fromStdString(edited.value_or(""));
    options.maxLength = kSsidMaxLength;
    // Plain text, on one line: Enter submits.
    options.keyboardType = Qt::ImhNoPredictiveText;
    options.validator = [empty = QString::fromStdString(words.emptyTip(kSsidName)),
                         exists = QString::fromStdString(words.existsTip(kSsidName)), names,
                         edited](const QString& typed) -> std::optional<QString> {
        const std::string text = typed.toStdString();
        if (text.empty())
            return empty;
        if (text != edited && std::find(names.begin(), names.end(), text) != names.end())
            return exists;
        return std::nullopt;
    };
    return options;
}

// Keeps the width of the wider of its two texts, so that it does not jump when it changes.
ComponentPtr permissionLabel(const QString& shown, const QString& other)
{
    return std::make_shared<toolkit::Stack>(
        std::vector<ComponentPtr>{
            std::make_shared<toolkit::Opacity>(0, std::make_shared<toolkit::Text>(other)),
            std::make_shared<toolkit::Text>(shown)},
        toolkit::Alignment::center);
}

class OnDemandViewState final : public ui::ScreenState<OnDemandView> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const Words& words = Words::of(context);
        const auto text = [](const std::string& from) { return QString::fromStdString(from); };

        std::vector<lumiq::IconButtonData> actions;
        if (m_selection.empty()) {
            actions.push_back({.glyph = features::form::addEntryGlyph(),
                               .onPressed = lumiq::sharedCallback([this] { edit(std::nullopt); }),
                               .tooltip = text(words.add())});
        } else {
            actions.push_back({.glyph = features::form::deleteSelectedGlyph(),
                               .onPressed = lumiq::sharedCallback([this] { deleteSelected(); }),
                               .tooltip = text(words.delete_())});
            actions.push_back({.glyph = features::form::selectAllGlyph(),
                               .onPressed = lumiq::sharedCallback([this] { selectAll(); }),
                               .tooltip = text(words.selectAll())});
        }
        toolkit::FlexOptions column;
        column.mainAxisSize = toolkit::MainAxisSize::Min;
        column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
        ComponentPtr top = toolkit::Flex::column(
            {ui::buildListSection({permissionRow(context)}, text(words.prerequisites()),
                                  text(words.locationPermissionDesc())),
             std::make_shared<lumiq::ListHeader>(text(words.excludeSsids()), std::move(actions))},
            column);
        ComponentPtr footer = std::make_shared<lumiq::ListFooter>(text(words.excludeSsidsDesc()));
        const toolkit::EdgeInsets padding{
            kOnDemandInset, lumiq::headerExtentOf(context) + kOnDemandInset, kOnDemandInset,
            lumiq::bottomClearanceOf(context) + kOnDemandInset};

        ui::ScaffoldOptions frame;
        frame.title = text(words.onDemand());
        frame.body = m_names.empty() ? emptyBody(context, top, footer, padding)
                                     : listBody(top, footer, padding);
        return std::make_shared<ui::Scaffold>(std::move(frame));
    }

    // The selected names, as the page's tests read them.
    [[nodiscard]] const std::set<std::string>& selection() const { return m_selection; }

protected:
    void initState() override
    {
        listen(
            providers::excludeSSIDsProvider,
            [this](const Names* previous, const Names& next) {
                if (previous)
                    setState([this, &next] { keep(next); });
                else
                    keep(next);
            },
            reactive::Fire::Immediately);
    }

private:
    ComponentPtr permissionRow(toolkit::BuildContext& context)
    {
        const Words& words = Words::of(context);
        const bool granted =
            watch(providers::locationPermissionsProvider) == WifiSsidPermission::Granted;
        const QString authorized = QString::fromStdString(words.authorized());
        const QString ask = QString::fromStdString(words.tapToAuthorize());
        toolkit::TextOptions twoLines;
        twoLines.maxLines = 2;
        twoLines.overflow = toolkit::TextOverflow::Ellipsis;
        lumiq::DecorationListItemOptions look;
        look.trailing = std::make_shared<lumiq::FilledButton>(
            lumiq::LabelButtonOptions{.onPressed = [this] { requestPermission(); }},
            permissionLabel(granted ? authorized : ask, granted ? ask : authorized));
        return std::make_shared<lumiq::DecorationListItem>(
            std::make_shared<lumiq::TooltipText>(
                std::make_shared<toolkit::Text>(QString::fromStdString(words.locationPermission()),
                                                toolkit::TextStyle{}, twoLines)),
            look);
    }

    ComponentPtr emptyBody(toolkit::BuildContext& context, ComponentPtr top, ComponentPtr footer,
                           const toolkit::EdgeInsets& padding) const
    {
        toolkit::FlexOptions column;
        column.mainAxisSize = toolkit::MainAxisSize::Min;
        column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
        ComponentPtr empty = toolkit::ConstrainedBox::sized(
            std::nullopt, kEmptyStateHeight,
            std::make_shared<lumiq::NullStatus>(
                ui::nullStatusIllustration(ui::NullStatusIllustration::Wifi),
                lumiq::NullStatusOptions{
                    .label = QString::fromStdString(Words::of(context).ssidsEmpty()),
                    .illustrationSeed = component().options().illustrationSeed}));
        toolkit::ScrollViewOptions scrolling;
        scrolling.scrollable.physics = std::make_shared<toolkit::AlwaysScrollableScrollPhysics>();
        return std::make_shared<toolkit::CustomScrollView>(
            scrolling,
            std::vector<ComponentPtr>{std::make_shared<toolkit::SliverPadding>(
                padding, std::make_shared<toolkit::SliverToBoxAdapter>(toolkit::Flex::column(
                             {std::move(top), std::move(empty), std::move(footer)}, column)))});
    }

    ComponentPtr listBody(ComponentPtr top, ComponentPtr footer, const toolkit::EdgeInsets& padding)
    {
        toolkit::ReorderableListOptions items;
        items.itemCount = static_cast<int>(m_names.size());
        items.itemBuilder = [this](toolkit::BuildContext&, int index) { return row(index); };
        items.onReorder = [this](int oldIndex, int newIndex) {
            updateNames(component().container(), [oldIndex, newIndex](Names names) {
                return common::reorderList(names, static_cast<std::size_t>(oldIndex),
                                           static_cast<std::size_t>(newIndex));
            });
        };
        lumiq::LumiqReorderableListOptions look;
        look.header = std::move(top);
        look.footer = std::move(footer);
        look.padding = padding;
        return std::make_shared<lumiq::LumiqReorderableListView>(std::move(items), look);
    }

    ComponentPtr row(int index)
    {
        if (index < 0 || static_cast<std::size_t>(index) >= m_names.size())
            return nullptr;
        const std::string name = m_names[static_cast<std::size_t>(index)];
        toolkit::TextOptions lines;
        lines.maxLines = kSsidMaxLines;
        lines.overflow = toolkit::TextOverflow::Ellipsis;
        lumiq::SelectedDecorationListItemOptions look;
        look.selected = m_selection.contains(name);
        look.tapToggles = !m_selection.empty();
        look.onToggle = [this, name] {
            setState([this, &name] { common::toggleInSet(m_selection, name); });
        };
        look.onTap = [this, name] { edit(name); };
        ComponentPtr item = std::make_shared<lumiq::ItemPositionProvider>(
            lumiq::itemPositionForIndex(index, static_cast<int>(m_names.size())),
            std::make_shared<lumiq::SelectedDecorationListItem>(
                std::make_shared<lumiq::TooltipText>(std::make_shared<toolkit::Text>(
                    QString::fromStdString(name), toolkit::TextStyle{}, lines)),
                look));
        return std::make_shared<lumiq::ReorderDragStartListener>(index, true, std::move(item),
                                                                 toolkit::Key::value(name));
    }

    // A name removed elsewhere leaves the selection, so that no action reaches it.
    void keep(const Names& names)
    {
        m_names = names;
        std::erase_if(m_selection, [this](const std::string& name) {
            return std::find(m_names.begin(), m_names.end(), name) == m_names.end();
        });
    }

    void selectAll()
    {
        setState([this] {
            const std::set<std::string> all(m_names.begin(), m_names.end());
            m_selection = m_selection == all ? std::set<std::string>{} : all;
        });
    }
    void deleteSelected()
    {
        const std::set<std::string> selected = std::exchange(m_selection, {});
        updateNames(component().container(), [&selected](Names names) {
            std::erase_if(names,
                          [&selected](const std::string& name) { return selected.contains(name); });
            return names;
        });
        setState();
    }

    void edit(std::optional<std::string> edited)
    {
        auto task = editing(std::move(edited));
        reactive::spawn(std::move(task), "on-demand page");
    }
    void requestPermission()
    {
        auto task = requesting();
        reactive::spawn(std::move(task), "on-demand page");
    }

    QCoro::Task<void> editing(std::optional<std::string> edited)
    {
        const auto alive = this->alive();
        auto dialog =
            std::make_shared<lumiq::InputDialog>(ssidDialog(Words::of(context()), m_names, edited));
        QCoro::Task<toolkit::RouteResult> asking = lumiq::showAlert(context(), std::move(dialog));
        const toolkit::RouteResult result = co_await std::move(asking);
        const QString* typed = result ? std::any_cast<QString>(&*result) : nullptr;
        if (!typed || !alive.isAlive())
            co_return;
        const std::string name = typed->toStdString();
        if (name == edited)
            co_return;
        updateNames(component().container(),
                    [&edited, &name](Names names) { return withName(names, edited, name); });
    }

    QCoro::Task<void> requesting()
    {
        const auto alive = this->alive();
        reactive::Container& container = component().container();
        const WifiSsidPermission now = container.read(providers::locationPermissionsProvider);
        if (now == WifiSsidPermission::Granted)
            co_return;
        if (now != WifiSsidPermission::PermanentlyDenied) {
            std::optional<WifiSsidPermission> answer;
            try {
                auto asking = container.notifier(providers::locationPermissionsProvider)->request();
                answer = co_await std::move(asking);
            } catch (const plugins::PlatformException& failure) {
                if (common::CommonPrint* logger = container.read(providers::loggerProvider))
                    logger->log(std::string("requestPermission error ") + failure.what(),
                                models::LogLevel::Warning);
                co_return;
            }
            if (!answer || !alive.isAlive() || *answer == WifiSsidPermission::Granted)
                co_return;
        }
        auto prompting = promptForSettings();
        co_await std::move(prompting);
    }

    QCoro::Task<void> promptForSettings()
    {
        const auto alive = this->alive();
        presentation::Dialogs& dialogs = providers::dialogsOf(component().container());
        const Words& words = dialogs.words();
        presentation::Confirmation prompt;
        prompt.message = words.locationPermissionDeniedMessage();
        prompt.title = words.locationPermissionRequired();
        prompt.confirmText = words.go();
        QCoro::Task<std::optional<bool>> asking = dialogs.confirm(std::move(prompt));
        const std::optional<bool> confirmed = co_await std::move(asking);
        if (confirmed.value_or(false) && alive.isAlive())
            component().options().openLocationSettings();
    }

    Names m_names;
    std::set<std::string> m_selection;
};

} // namespace

std::unique_ptr<toolkit::State> OnDemandView::createState() const
{
    return std::make_unique<OnDemandViewState>();
}

} // namespace views::general
