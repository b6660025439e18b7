/*
 * Lists the stored icon sets and runs the commands on them: import from an address or a file,
 * sync, rename, reorder and delete. The list comes in through a provider listener that copies it
 * into the state; the commands go out to the icon sets action and do not edit that copy, so a
 * change appears when the provider reports it. Work that takes time runs in spawned coroutines
 * under a shared loading tag, which the scaffold watches for its progress display. Whether a set
 * has an address decides what its row says and which commands it offers.
 */
#include "app/views/config/icon_sets_view.h"

#include "app/common/compact_number.h"
#include "app/features/form/collection_glyphs.h"
#include "app/features/form/named_url_form_view.h"
#include "app/l10n/app_localizations.h"
#include "app/presentation/dialogs.h"
#include "app/presentation/guarded_run.h"
#include "app/presentation/picker.h"
#include "app/providers/actions/icon_sets_action.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/global_state.h"
#include "app/providers/icon_sets_provider.h"
#include "app/providers/loading.h"
#include "app/providers/screen_actions.h"
#include "app/ui/list_item.h"
#include "app/ui/null_status_illustration.h"
#include "app/ui/scaffold/scaffold.h"
#include "app/ui/screen_state.h"
#include "app/views/config/icon_set_preview_view.h"
#include "app/widgets/icons/icon_views.h"

#include "lumiq_ui/controls/alert_route.h"
#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/controls/input_dialog.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/indicators/null_status.h"
#include "lumiq_ui/kit/context.h"
#include "lumiq_ui/lists/item_position.h"
#include "lumiq_ui/lists/lumiq_list.h"
#include "lumiq_ui/lists/sortable.h"
#include "lumiq_ui/popup/context_menu_region.h"
#include "lumiq_ui/popup/popup_anchor.h"
#include "lumiq_ui/popup/popup_menu.h"
#include "lumiq_ui/press/surface_scope.h"
#include "lumiq_ui/theme/surface_level.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"
#include "lumiq_ui/toggles/chip.h"

#include "reactive/container.h"
#include "reactive/spawn.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/text_components.h"

#include <QFileInfo>

#include <optional>
#include <string>
#include <vector>

namespace views::config {
namespace {

using toolkit::ComponentPtr;
using Words = l10n::AppLocalizations;
using SetList = std::vector<models::IconSet>;

constexpr double kIconSetsInset = 16;

// Prepares the rename dialog for a set without an address. The validator outlives this call, so it
// holds its message as a finished string instead of a reference to the words.
lumiq::InputDialogOptions nameOptionsDialog(const Words& words, const std::string& name)
{
    lumiq::InputDialogOptions options;
    options.title = QString::fromStdString(words.options());
    options.label = QString::fromStdString(words.name());
    options.value = QString::fromStdString(name);
    options.maxLength = IconSetsView::kNameMaxLength;
    options.keyboardType = Qt::ImhNoPredictiveText;
    options.validator = [empty = QString::fromStdString(words.emptyTip(words.name()))](
                            const QString& typed) -> std::optional<QString> {
        // Tests the trimmed text because renameLocal() stores the trimmed text; a name of blanks
        // would otherwise pass and be stored empty.
        if (typed.trimmed().isEmpty())
            return empty;
        return std::nullopt;
    };
    return options;
}

class IconSetsViewState final : public ui::ScreenState<IconSetsView> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const Words& words = Words::of(context);

        ui::ScaffoldOptions frame;
        frame.title = QString::fromStdString(words.iconSets());
        frame.isLoading = watch(providers::loadingProvider(models::LoadingTag::IconSets));
        // A single set has nothing to be sorted against.
        frame.sortable = m_sets.size() > 1;
        frame.actionViews.push_back(addMenu(words));
        lumiq::NullStatusSwitcherOptions status;
        // Loading and empty are told apart: before the first data the list is empty too, but that
        // must not read as "no icon sets".
        status.loading = !m_loaded;
        status.isEmpty = m_sets.empty();
        status.emptyStatus = std::make_shared<lumiq::NullStatus>(
            ui::nullStatusIllustration(ui::NullStatusIllustration::Icons),
            lumiq::NullStatusOptions{.label =
                                         QString::fromStdString(words.nullTip(words.iconSets()))});
        frame.body = std::make_shared<lumiq::NullStatusSwitcher>(
            std::move(status), m_sets.empty() ? nullptr : list(context));
        return std::make_shared<ui::Scaffold>(std::move(frame));
    }

protected:
    void initState() override
    {
        // The listener fires at once, inside initState(), so m_sets is filled before the first
        // build if the data is already there.
        listen(
            providers::iconSetsProvider,
            [this](const auto* previous, const auto& sets) {
                // The immediate first call has no previous value and comes before the first build,
                // so the fields are set directly. Later calls need a rebuild and go through
                // setState().
                if (previous)
                    setState([this, &sets] { keep(sets); });
                else
                    keep(sets);
            },
            reactive::Fire::Immediately);
    }

private:
    // The sets shown, kept for the rows, their menus and a reorder.
    void keep(const reactive::AsyncValue<providers::IconSets>& sets)
    {
        // Without data the old rows are dropped and the page counts as loading. A value that still
        // carries data while it reloads keeps the rows in place.
        m_loaded = sets.data() != nullptr;
        m_sets = m_loaded ? *sets.data() : SetList();
    }

    // Looked up on each use through the component, so no pointer to it is kept across a wait.
    [[nodiscard]] providers::IconSetsAction& action() const
    {
        return providers::iconSetsActionOf(component().container());
    }
    [[nodiscard]] presentation::Dialogs& dialogs() const
    {
        return providers::dialogsOf(component().container());
    }
    [[nodiscard]] providers::GlobalState& global() const
    {
        return *component().container().read(providers::globalStateProvider);
    }

    // A menu item runs once its menu has closed, when the page may be gone.
    [[nodiscard]] std::function<void()> whileShown(std::function<void()> action)
    {
        // The alive handle is captured beside the action and is asked first; the action itself
        // usually captures this state and must not run after it is gone.
        return [alive = this->alive(), action = std::move(action)] {
            if (alive.isAlive())
                action();
        };
    }
    static void run(QCoro::Task<void> task, const char* label)
    {
        reactive::spawn(std::move(task), label);
    }
    // Wraps each handler in whileShown(), so callers can capture `this` without a check of their
    // own.
    [[nodiscard]] std::shared_ptr<const lumiq::PopupMenuItem>
    menuItem(const std::string& label, std::function<void()> onTap, bool destructive = false)
    {
        return std::make_shared<const lumiq::PopupMenuItem>(
            lumiq::PopupMenuItem{.label = QString::fromStdString(label),
                                 .onTap = whileShown(std::move(onTap)),
                                 .destructive = destructive});
    }

    // The items are made with the page, and the popup builder copies them into a new menu when the
    // popup opens.
    ComponentPtr addMenu(const Words& words)
    {
        lumiq::PopupMenuItems items{
            menuItem(words.importUrl(), [this] { run(importFromUrl(), "import icon set url"); }),
            menuItem(words.importFile(),
                     [this] { run(importFromFile(), "import icon set file"); })};
        return std::make_shared<lumiq::PopupAnchor>(
            [tooltip = QString::fromStdString(words.add())](std::function<void()> open) {
                return std::make_shared<lumiq::IconButton>(lumiq::IconButtonOptions{
                    .onPressed = std::move(open),
                    .icon = std::make_shared<lumiq::GlyphIcon>(features::form::addEntryGlyph()),
                    .tooltip = tooltip});
            },
            [items = std::move(items)](toolkit::BuildContext&) -> ComponentPtr {
                return std::make_shared<lumiq::PopupMenu>(items);
            },
            lumiq::PopupPlacement::OverAnchorEnd);
    }

    // The rows are built later, by index, from m_sets; the item count is taken from the same list
    // now.
    ComponentPtr list(toolkit::BuildContext& context)
    {
        toolkit::ReorderableListOptions items;
        items.itemCount = static_cast<int>(m_sets.size());
        items.itemBuilder = [this](toolkit::BuildContext& at, int index) { return row(at, index); };
        // m_sets is left alone here: keep() is the one place that writes it, so the new order
        // shows once the provider delivers it.
        items.onReorder = [this](int from, int to) {
            action().orderIconSets(static_cast<std::size_t>(from), static_cast<std::size_t>(to));
        };
        lumiq::LumiqReorderableListOptions look;
        // The header extent and the bottom clearance go into the padding rather than around the
        // list, so rows can scroll under the bars but come to rest clear of them.
        look.padding = {kIconSetsInset, lumiq::headerExtentOf(context), kIconSetsInset,
                        lumiq::bottomClearanceOf(context) + kIconSetsInset};
        return std::make_shared<lumiq::LumiqReorderableListView>(std::move(items), look);
    }

    ComponentPtr row(toolkit::BuildContext& context, int index)
    {
        // The list may have shrunk since the item count was given, so an index past the end yields
        // no row instead of reading outside m_sets. The sign is tested first, because a negative
        // index would become a huge value in the cast.
        if (index < 0 || static_cast<std::size_t>(index) >= m_sets.size())
            return nullptr;
        const Words& words = Words::of(context);
        const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
        // A copy, since the menu handlers below capture the set and may run after m_sets has been
        // replaced.
        const models::IconSet set = m_sets[static_cast<std::size_t>(index)];
        // A set without icons must not reach front(), which is undefined on an empty vector.
        const QString firstIcon =
            set.icons.empty() ? QString() : QString::fromStdString(set.icons.front().url);

        toolkit::TextOptions oneLine;
        oneLine.maxLines = 1;
        oneLine.overflow = toolkit::TextOverflow::Ellipsis;
        toolkit::FlexOptions titleRow;
        titleRow.mainAxisSize = toolkit::MainAxisSize::Min;
        titleRow.spacing = 8;
        // The name sits in a Flexible, so a long one is cut with an ellipsis while the chip with
        // the icon count keeps its width.
        ComponentPtr title = toolkit::Flex::row(
            {std::make_shared<toolkit::Flexible>(std::make_shared<toolkit::Text>(
                 QString::fromStdString(set.name), toolkit::TextStyle{}, oneLine)),
             std::make_shared<lumiq::TonalChip>(lumiq::TonalChipOptions{
                 .label = QString::fromStdString(
                     common::formatCompactNumber(static_cast<std::int64_t>(set.icons.size()))),
                 .color =
                     toolkit::Color(lumiq::colorIn(lumiq::raisedSurfaceLevelOf(context), scheme)),
                 .foregroundColor = toolkit::Color(scheme.onSurfaceVariant)})},
            titleRow);
        toolkit::TextStyle footnote =
            lumiq::resolveTextStyle(lumiq::AppTextStyle::Footnote, context);
        footnote.color = toolkit::Color(scheme.onSurfaceVariant);
        ui::ListItemOpenOptions item;
        item.leading = toolkit::ConstrainedBox::sized(
            IconSetsView::kPreviewIconSize, IconSetsView::kPreviewIconSize,
            std::make_shared<widgets::CommonTargetIcon>(firstIcon));
        // An empty address marks a set as local. The same test decides below whether sync is
        // offered, and in editOptions() which dialog opens.
        item.subtitle = std::make_shared<toolkit::Text>(
            QString::fromStdString(set.url.empty() ? words.local() : words.remote()), footnote);
        // The preview receives the id and not the set, so it looks the set up itself and can
        // follow later changes.
        ComponentPtr shown = std::make_shared<lumiq::ItemPositionProvider>(
            lumiq::itemPositionForIndex(index, static_cast<int>(m_sets.size())),
            ui::ListItem::open(
                std::move(title),
                std::make_shared<IconSetPreviewView>(component().container(), set.id),
                std::move(item)));
        lumiq::PopupMenuItems menu;
        // Sync needs an address to load from, so a local set gets a menu of two items and a remote
        // one of three.
        if (!set.url.empty())
            menu.push_back(
                menuItem(words.sync(), [this, set] { run(sync(set), "sync icon set"); }));
        menu.push_back(
            menuItem(words.options(), [this, set] { run(editOptions(set), "icon set options"); }));
        menu.push_back(menuItem(
            words.delete_(), [this, set] { run(remove(set), "delete icon set"); }, true));
        shown = std::make_shared<lumiq::ContextMenuRegion>(std::move(menu), std::move(shown));
        // The key is the set's id and not its index, so a row keeps its identity when it is
        // dragged to another place or when a set above it is deleted.
        return std::make_shared<lumiq::SortableItem>(index, std::move(shown),
                                                     toolkit::Key::value(set.id));
    }

    // Asks for an address and a label, then adds the set under the loading tag that build()
    // watches. The form returns a list, of which the first entry is used; an empty list counts as
    // a cancel.
    QCoro::Task<void> importFromUrl()
    {
        const auto alive = this->alive();
        features::form::NamedUrlFormViewOptions options;
        options.title = QString::fromStdString(dialogs().words().importUrl());
        auto asking = features::form::showNamedUrlForm(context(), std::move(options));
        const std::optional<std::vector<features::form::NamedUrl>> entries =
            co_await std::move(asking);
        // The state may be gone after the wait, so it is tested before action() and global() reach
        // for the component.
        if (!entries || entries->empty() || !alive.isAlive())
            co_return;
        const features::form::NamedUrl entry = entries->front();
        auto adding = global().runWithLoading(action().addIconSet(entry.url, entry.label),
                                              models::LoadingTag::IconSets);
        co_await std::move(adding);
    }

    // Two waits, picking and reading, each followed by its own alive check, because the page can
    // close during either of them.
    QCoro::Task<void> importFromFile()
    {
        const auto alive = this->alive();
        presentation::Dialogs& shown = dialogs();
        auto picking = presentation::guardedRun(
            providers::pickerOf(component().container()).pickerFile(), shown);
        const std::optional<std::optional<std::string>> picked = co_await std::move(picking);
        // There are two layers of optional: the outer one belongs to guardedRun() and the inner
        // one to the picker. The path may be read only when both are filled.
        if (!picked || !*picked || !alive.isAlive())
            co_return;
        const std::string path = **picked;
        auto reading =
            presentation::guardedRun(presentation::Picker::readPickedFileBytes(path), shown);
        const std::optional<QByteArray> bytes = co_await std::move(reading);
        if (!bytes || !alive.isAlive())
            co_return;
        // The bytes are decoded as UTF-8, with invalid sequences turned into replacement
        // characters rather than failing. The file name is passed without its folders:
        // "/home/icons.json" gives "icons.json".
        auto importing = global().runWithLoading(
            importText(QString::fromUtf8(*bytes).toStdString(),
                       QFileInfo(QString::fromStdString(path)).fileName().toStdString()),
            models::LoadingTag::IconSets);
        co_await std::move(importing);
    }

    // Wraps a plain call in a task, which is what runWithLoading() takes. An exception from the
    // import then ends up in that task instead of being thrown at the caller. The strings are
    // taken by value so that they live in the coroutine.
    QCoro::Task<void> importText(std::string text, std::string fileName)
    {
        action().importIconSetText(text, fileName);
        co_return;
    }

    // Shared by the sync command and by an edit that changes the address, so both show the same
    // loading state and title.
    QCoro::Task<void> sync(models::IconSet set)
    {
        // The name has to be copied before the set is moved into the update call below.
        const std::string title = set.name;
        auto updating = global().runWithLoading(action().updateIconSet(std::move(set)),
                                                models::LoadingTag::IconSets, false, title);
        co_await std::move(updating);
    }

    // A local set has no address to edit and gets a plain rename dialog; a remote one gets the
    // form with name and address. What happens after the form depends on whether the address
    // changed.
    QCoro::Task<void> editOptions(models::IconSet set)
    {
        if (set.url.empty()) {
            auto renaming = renameLocal(std::move(set));
            co_await std::move(renaming);
            co_return;
        }
        const auto alive = this->alive();
        features::form::NamedUrlFormViewOptions options;
        options.title = QString::fromStdString(dialogs().words().options());
        options.form.label = set.name;
        options.form.url = set.url;
        auto asking = features::form::showNamedUrlForm(context(), std::move(options));
        const std::optional<std::vector<features::form::NamedUrl>> entries =
            co_await std::move(asking);
        if (!entries || entries->empty() || !alive.isAlive())
            co_return;
        const features::form::NamedUrl& entry = entries->front();
        // The original is kept beside the edited copy, because the two addresses are compared
        // below.
        models::IconSet updated = set;
        // A label left empty in the form means the old name stays.
        if (!entry.label.empty())
            updated.name = entry.label;
        updated.url = entry.url;
        // With the address unchanged there is nothing to load, so a rename from A to B is just
        // stored. A new address goes through sync() with the edited copy, which carries the new
        // name along.
        if (updated.url == set.url) {
            action().putIconSet(updated);
            co_return;
        }
        auto syncing = sync(std::move(updated));
        co_await std::move(syncing);
    }

    // Takes its own copy of the set, changes the name and stores the whole set under the same id.
    QCoro::Task<void> renameLocal(models::IconSet set)
    {
        const auto alive = this->alive();
        auto dialog =
            std::make_shared<lumiq::InputDialog>(nameOptionsDialog(dialogs().words(), set.name));
        QCoro::Task<toolkit::RouteResult> asking = lumiq::showAlert(context(), dialog);
        const toolkit::RouteResult result = co_await std::move(asking);
        // Null when the dialog was dismissed without a result or returned something other than a
        // string; both leave the set as it was.
        const QString* typed = result ? std::any_cast<QString>(&*result) : nullptr;
        if (!typed || !alive.isAlive())
            co_return;
        // Trimming cannot leave the name empty here, as the dialog's validator turns down blank
        // input.
        set.name = typed->trimmed().toStdString();
        action().putIconSet(set);
    }

    // Asks before deleting and names the set in the question.
    QCoro::Task<void> remove(models::IconSet set)
    {
        const auto alive = this->alive();
        presentation::Dialogs& asked = dialogs();
        const Words& words = asked.words();
        presentation::Confirmation question;
        question.message = words.deleteTip(set.name);
        question.confirmText = words.delete_();
        question.destructive = true;
        auto asking = asked.confirm(std::move(question));
        const std::optional<bool> confirmed = co_await std::move(asking);
        // No answer counts as a no. The set is removed by id, so a rename or reorder while the
        // question was open does not matter.
        if (confirmed.value_or(false) && alive.isAlive())
            action().removeIconSet(set.id);
    }

    // What the last build showed, for the rows the list builds after it.
    SetList m_sets;
    // Separates "nothing loaded yet" from "loaded and empty", which m_sets alone cannot tell.
    bool m_loaded = false;
};

} // namespace

std::unique_ptr<toolkit::State> IconSetsView::createState() const
{
    return std::make_unique<IconSetsViewState>();
}

} // namespace views::config
