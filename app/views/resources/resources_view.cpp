/*
 * Shows the updatable resources in sections, under a switch and an hour count for automatic
 * updates. Four lists feed it: initState listens to them, and once none is loading loadResources
 * reads the file infos and fills m_entries, which turns the empty status into the list. From then
 * on onListsChanged recomputes the entries directly and rebuilds on a difference. Each build
 * collects its rows in SectionedRows, which hands them to the lazy list along with a lookup from
 * key to index. Updates and edits run as spawned coroutines that take what they need from the
 * container before they suspend.
 */
#include "app/views/resources/resources_view.h"

#include "app/l10n/app_localizations.h"
#include "app/presentation/dialogs.h"
#include "app/providers/actions/resources_action.h"
#include "app/providers/app_path_provider.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/icon_sets_provider.h"
#include "app/providers/logger_provider.h"
#include "app/providers/screen_actions.h"
#include "app/providers/settings_holders.h"
#include "app/providers/stored_lists_provider.h"
#include "app/providers/updating_keys.h"
#include "app/ui/list_item.h"
#include "app/ui/null_status_illustration.h"
#include "app/ui/scaffold/scaffold.h"
#include "app/ui/screen_state.h"
#include "app/views/resources/resource_entries.h"
#include "app/views/resources/resource_rows.h"
#include "app/views/resources/resources_glyphs.h"

#include "lumiq_ui/controls/alert_route.h"
#include "lumiq_ui/controls/input_dialog.h"
#include "lumiq_ui/indicators/null_status.h"
#include "lumiq_ui/kit/context.h"
#include "lumiq_ui/kit/keyed_subtree.h"
#include "lumiq_ui/lists/item_position.h"
#include "lumiq_ui/lists/list.h"
#include "lumiq_ui/lists/lumiq_list.h"
#include "reactive/container.h"
#include "reactive/lifetime_token.h"
#include "reactive/spawn.h"
#include "toolkit/widgets/scroll_controller.h"
#include "toolkit/widgets/scroll_view.h"
#include "toolkit/widgets/sliver_components.h"
#include "toolkit/widgets/standard_scroll_physics.h"
#include "toolkit/widgets/text_components.h"
#include "toolkit/widgets/text_input_formatter.h"

#include <QRegularExpression>

#include <algorithm>
#include <unordered_map>

namespace views::resources {
namespace {

using toolkit::ComponentPtr;

ComponentPtr titleText(const std::string& text)
{
    return std::make_shared<toolkit::Text>(QString::fromStdString(text));
}

// The page's rows as one flat, lazily built list: each section a header (or the gap of the
// untitled first one) and its rows shaped as a group.
class SectionedRows {
public:
    // Appends a header, or a plain gap without a title, and then the rows. An empty section adds
    // nothing, so no header stands without rows. The header's key holds its own index in the flat
    // list, which keeps headers apart: after the gap at 0 and two settings rows, the next one is
    // "header 3".
    void section(std::optional<QString> title,
                 std::vector<std::pair<std::string, ComponentPtr>> rows)
    {
        if (rows.empty())
            return;
        const std::string headerKey = "header " + std::to_string(m_items.size());
        if (title)
            add(headerKey, std::make_shared<lumiq::ListHeader>(*title));
        else
            add(headerKey, std::make_shared<lumiq::ListSectionGap>());
        const int count = static_cast<int>(rows.size());
        for (int index = 0; index < count; ++index) {
            auto& [key, row] = rows[static_cast<std::size_t>(index)];
            // The position counts within this section, not within the whole list, so each section
            // is shaped as a group of its own.
            add(key, std::make_shared<lumiq::ItemPositionProvider>(
                         lumiq::itemPositionForIndex(index, count), std::move(row)));
        }
    }

    // Callable on an rvalue alone, since it moves both members out and leaves the collector spent.
    // The list calls the two callbacks after this object is gone, so each shares ownership of the
    // data it reads. The count comes from the moved vector, not from m_items, which has been
    // emptied by then.
    [[nodiscard]] lumiq::LumiqListItems items() &&
    {
        auto rows = std::make_shared<const std::vector<ComponentPtr>>(std::move(m_items));
        auto indexes = std::make_shared<const Indexes>(std::move(m_indexes));
        lumiq::LumiqListItems items;
        items.itemCount = static_cast<int>(rows->size());
        items.itemBuilder = [rows](toolkit::BuildContext&, int index) {
            return (*rows)[static_cast<std::size_t>(index)];
        };
        // Tells the list where a keyed row now stands, so that a row can be matched again after
        // others were inserted or removed before it. An unknown key gives nullopt.
        items.findChildIndexCallback = [indexes](const toolkit::Key& key) -> std::optional<int> {
            const auto found = indexes->find(key);
            return found == indexes->end() ? std::nullopt : std::optional(found->second);
        };
        return items;
    }

private:
    using Indexes = std::unordered_map<toolkit::Key, int, toolkit::KeyHash>;

    // The index is taken before the push, so it equals the place the item is about to get. Keys
    // have to be unique across all sections: a repeated one would overwrite the earlier index
    // while both items stayed in the list.
    void add(const std::string& key, ComponentPtr item)
    {
        const toolkit::Key keyed = toolkit::Key::value(key);
        m_indexes[keyed] = static_cast<int>(m_items.size());
        m_items.push_back(std::make_shared<lumiq::KeyedSubtree>(keyed, std::move(item)));
    }

    std::vector<ComponentPtr> m_items;
    Indexes m_indexes;
};

class ResourcesViewState final : public ui::ScreenState<ResourcesView> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
        ui::ScaffoldOptions frame;
        frame.title = QString::fromStdString(words.resources());
        // Reduces the set of held keys to one bool: whether a resource of this page is being
        // updated. The selector owns its copy of the keys, made anew on each build, so it follows
        // changes of the entries. Before the first load an empty ResourceEntries stands in.
        const bool busy = watch(providers::updatingKeysProvider.select(
            [keys = resourceKeysOf(m_entries.value_or(ResourceEntries{}))](
                const std::set<std::string>& held) {
                return std::ranges::any_of(
                    keys, [&held](const std::string& key) { return held.contains(key); });
            }));
        frame.actions.push_back({.glyph = syncGlyph(),
                                 .onPressed = m_updateAll,
                                 .tooltip = QString::fromStdString(words.update()),
                                 .isLoading = busy});
        lumiq::NullStatusSwitcherOptions status;
        status.isEmpty = !m_entries;
        status.emptyStatus = std::make_shared<lumiq::NullStatus>(
            ui::nullStatusIllustration(ui::NullStatusIllustration::Data));
        // The list is built only with entries present, because it dereferences m_entries without a
        // test of its own.
        frame.body = std::make_shared<lumiq::NullStatusSwitcher>(
            std::move(status), m_entries ? list(context, words) : nullptr);
        return std::make_shared<ui::Scaffold>(std::move(frame));
    }

protected:
    void initState() override
    {
        // The rows follow the lists only once the files of their first settled state are read.
        auto listsChanged = [this](const auto*, const auto&) { onListsChanged(); };
        listen(providers::iconSetsProvider, listsChanged);
        listen(providers::queltProvidersProvider, listsChanged);
        listen(providers::scriptsProvider, listsChanged);
        listen(providers::mitmModulesProvider, listsChanged);
        // Made once and reused by every build, so the action gets the same callback object each
        // time.
        m_updateAll =
            lumiq::sharedCallback([this] { reactive::spawn(updateAll(), "update all resources"); });
        // The lists may have settled before this view opened, and then no change would come to
        // start the load.
        onListsChanged();
    }

private:
    // Asks just whether a list is still loading, not what it holds, so an empty list counts as
    // settled. All four have to pass.
    [[nodiscard]] bool listsSettled() const
    {
        reactive::Container& container = component().container();
        return !container.read(providers::iconSetsProvider).isLoading() &&
               !container.read(providers::queltProvidersProvider).isLoading() &&
               !container.read(providers::scriptsProvider).isLoading() &&
               !container.read(providers::mitmModulesProvider).isLoading();
    }

    // Works in two phases. With entries present, it recomputes them and rebuilds only on a
    // difference. Before that, it starts the single load as soon as the lists have settled;
    // m_loadStarted keeps further changes during the reading from starting a second one.
    void onListsChanged()
    {
        if (m_entries) {
            ResourceEntries now = computeEntries(component().container());
            if (now != *m_entries)
                setState([&] { m_entries = std::move(now); });
            return;
        }
        if (!m_loadStarted && listsSettled()) {
            m_loadStarted = true;
            reactive::spawn(loadResources(), "load resources");
        }
    }

    // Reads the file infos for the entries as they stand now, then publishes both together. The
    // state can be disposed of while the reading is suspended, so the liveness watch is taken
    // first and tested before any member is touched again.
    QCoro::Task<void> loadResources()
    {
        const reactive::LifetimeToken::Watch alive = this->alive();
        reactive::Container& container = component().container();
        auto reading = readResourceFileInfos(computeEntries(container),
                                             *container.read(providers::appPathProvider),
                                             container.read(providers::loggerProvider));
        FileInfos infos = co_await std::move(reading);
        if (!alive.isAlive())
            co_return;
        setState([&] {
            // Computed again rather than kept from before the wait: a list that changed during the
            // reading was passed over by onListsChanged, as m_entries was still empty. Setting
            // both members in one setState means the list is never built with entries but without
            // infos.
            m_entries = computeEntries(component().container());
            m_fileInfos = std::make_shared<const FileInfos>(std::move(infos));
        });
    }

    // The dialogs are fetched before the wait, and nothing after it touches this state. Failures
    // are therefore reported even if the view has been closed in the meantime, and no liveness
    // test is made.
    QCoro::Task<void> updateAll()
    {
        reactive::Container& container = component().container();
        presentation::Dialogs& dialogs = providers::dialogsOf(container);
        auto updating = providers::resourcesActionOf(container).updateAll();
        const std::vector<models::UpdatingMessage> failures = co_await std::move(updating);
        dialogs.showFailures(failures);
    }

    // The change is a function from the current configuration to the next, so it alters one field
    // of a copy and carries the others over.
    void setAutoUpdate(bool on)
    {
        component()
            .container()
            .notifier(providers::patchQueltConfigProvider)
            ->updatePatchQueltConfig([on](const models::PatchQueltConfig& current) {
                models::PatchQueltConfig next = current;
                next.geoAutoUpdate = on;
                return next;
            });
    }

    // Asks for the interval in hours and stores it. The context and the words are used only before
    // the wait; afterwards the state may be gone, so the liveness watch decides whether the
    // container may still be reached through the component.
    QCoro::Task<void> editInterval()
    {
        const reactive::LifetimeToken::Watch alive = this->alive();
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context());
        const QString label = QString::fromStdString(words.resourceUpdateInterval());
        lumiq::InputDialogOptions options;
        options.title = label;
        options.value = QString::number(
            component().container().read(providers::patchQueltConfigProvider).geoUpdateInterval);
        options.suffixText = QString::fromStdString(words.hours());
        options.keyboardType = Qt::ImhDigitsOnly;
        options.maxLength = ResourcesView::kIntervalMaxLength;
        options.inputFormatters = {std::make_shared<const toolkit::FilteringTextInputFormatter>(
            QRegularExpression(QStringLiteral("[0-9]")),
            toolkit::FilteringTextInputFormatter::Mode::Allow)};
        // The tests run from the most basic to the most specific, so each text gets the message
        // that fits: an empty one the empty tip, one that doesn't parse the number tip, and "0",
        // which the digit filter lets through, the tip about the interval. The messages are copied
        // in because the validator outlives this scope's locals.
        options.validator =
            [empty = QString::fromStdString(words.emptyTip(words.resourceUpdateInterval())),
             notNumber = QString::fromStdString(words.numberTip(words.resourceUpdateInterval())),
             notPositive = QString::fromStdString(words.resourceUpdateIntervalTip())](
                const QString& text) -> std::optional<QString> {
            if (text.isEmpty())
                return empty;
            bool isNumber = false;
            const qlonglong hours = text.toLongLong(&isNumber);
            if (!isNumber)
                return notNumber;
            if (hours <= 0)
                return notPositive;
            return std::nullopt;
        };
        QCoro::Task<toolkit::RouteResult> closing =
            lumiq::showAlert(context(), std::make_shared<lumiq::InputDialog>(std::move(options)));
        const toolkit::RouteResult result = co_await std::move(closing);
        // A dialog closed without a value, or with one of another type, gives a null pointer here.
        // isNumber then keeps its initial false, so the check below leaves the configuration
        // alone. The same check repeats the validator's rule, so no interval below 1 is stored.
        const QString* text = result ? std::any_cast<QString>(&*result) : nullptr;
        bool isNumber = false;
        const qlonglong hours = text ? text->toLongLong(&isNumber) : 0;
        if (!isNumber || hours <= 0 || !alive.isAlive())
            co_return;
        component()
            .container()
            .notifier(providers::patchQueltConfigProvider)
            ->updatePatchQueltConfig([hours](const models::PatchQueltConfig& current) {
                models::PatchQueltConfig next = current;
                next.geoUpdateInterval = hours;
                return next;
            });
    }

    // Requires m_entries. Watches the two configuration fields separately from the rest of the
    // configuration, and adds the sections in the order they appear on the page.
    ComponentPtr list(toolkit::BuildContext& context, const l10n::AppLocalizations& words)
    {
        reactive::Container& container = component().container();
        const bool autoUpdate = watch(providers::patchQueltConfigProvider.select(
            [](const models::PatchQueltConfig& config) { return config.geoAutoUpdate; }));
        const std::int64_t hours = watch(providers::patchQueltConfigProvider.select(
            [](const models::PatchQueltConfig& config) { return config.geoUpdateInterval; }));
        SectionedRows rows;
        std::vector<std::pair<std::string, ComponentPtr>> settings;
        settings.emplace_back("auto update",
                              ui::ListItem::toggle([this](bool on) { setAutoUpdate(on); },
                                                   titleText(words.autoUpdate()), autoUpdate));
        // The interval has no row while automatic update is off. The settings group then consists
        // of the switch alone, and its position is computed for a count of 1 instead of 2.
        if (autoUpdate) {
            ui::ListItemOptions interval;
            interval.subtitle = std::make_shared<toolkit::Text>(
                QString::number(hours) + " " + QString::fromStdString(words.hours()));
            interval.onTap = [this] {
                reactive::spawn(editInterval(), "resource update interval");
            };
            settings.emplace_back(
                "interval", std::make_shared<ui::ListItem>(
                                titleText(words.resourceUpdateInterval()), std::move(interval)));
        }
        rows.section(std::nullopt, std::move(settings));

        std::vector<std::pair<std::string, ComponentPtr>> geo;
        for (const models::GeoResource resource : kGeoResources)
            geo.emplace_back(providers::GeoResourceAction::updatingKey(resource),
                             std::make_shared<GeoResourceItem>(container, resource, m_fileInfos));
        rows.section(QString::fromStdString(words.geoResources()), std::move(geo));

        // This section and the two after it may turn out empty, in which case section drops the
        // title too.
        std::vector<std::pair<std::string, ComponentPtr>> iconSets;
        for (const models::IconSet& set : m_entries->iconSets)
            iconSets.emplace_back(providers::ResourcesAction::iconSetKey(set.id),
                                  iconSetItem(container, set));
        rows.section(QString::fromStdString(words.iconSets()), std::move(iconSets));

        std::vector<std::pair<std::string, ComponentPtr>> ruleProviders;
        for (const models::QueltProvider& provider : m_entries->ruleProviders)
            ruleProviders.emplace_back(providers::ResourcesAction::ruleProviderKey(provider.id),
                                       ruleProviderItem(container, provider, m_fileInfos));
        rows.section(QString::fromStdString(words.ruleProviders()), std::move(ruleProviders));

        std::vector<std::pair<std::string, ComponentPtr>> scripts;
        for (const models::Script& script : m_entries->scripts)
            scripts.emplace_back(script.resourceKey(), scriptItem(container, script, m_fileInfos));
        rows.section(QString::fromStdString(words.script()), std::move(scripts));

        toolkit::ScrollViewOptions scrolling;
        // The view borrows the controller by address. As it belongs to the state, it outlasts the
        // views that successive builds create.
        scrolling.scrollable.controller = &m_scroll;
        scrolling.scrollable.physics = std::make_shared<toolkit::AlwaysScrollableScrollPhysics>();
        // The header and bottom clearances are padding inside the scrolled content, not around the
        // scroll view, so rows can move through those strips while the first and last can still be
        // brought clear of them.
        const toolkit::EdgeInsets padding{16, lumiq::headerExtentOf(context), 16,
                                          lumiq::bottomClearanceOf(context) + 20};
        return std::make_shared<toolkit::CustomScrollView>(
            scrolling,
            std::vector<ComponentPtr>{std::make_shared<toolkit::SliverPadding>(
                padding, std::make_shared<lumiq::SliverLumiqList>(std::move(rows).items()))});
    }

    // Empty until the first reading has finished; build takes that as the sign to show the empty
    // status.
    std::optional<ResourceEntries> m_entries;
    // Null until m_entries is first set. Shared and const, so the rows can hold it without a copy
    // of the map.
    std::shared_ptr<const FileInfos> m_fileInfos;
    toolkit::ScrollController m_scroll;
    // Set when the load starts and not reset, so the files are read at most once for each state.
    bool m_loadStarted = false;
    lumiq::SharedCallback m_updateAll;
};

} // namespace

std::unique_ptr<toolkit::State> ResourcesView::createState() const
{
    return std::make_unique<ResourcesViewState>();
}

} // namespace views::resources
