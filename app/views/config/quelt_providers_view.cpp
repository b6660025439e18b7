/*
 * Shows the stored rule providers as a reorderable list and runs the flows that add, edit,
 * preview, sync and delete them. A listener copies the provider list into m_providers, from which
 * the rows, menus and label checks read; the flows write through the action or the store and leave
 * that copy alone. Flows are coroutines started from callbacks, and the page may be gone when one
 * resumes. They therefore take a lifetime watch before the first wait and check it before touching
 * the state again. Storing a single provider goes through put(), while a batch of links runs as a
 * set of tasks.
 */
#include "app/views/config/quelt_providers_view.h"

#include "app/common/snowflake.h"
#include "app/common/stored_item_files.h"
#include "app/core/core_handler_interface.h"
#include "app/database/stores/quelt_providers.h"
#include "app/features/form/collection_glyphs.h"
#include "app/features/form/list_editor_page.h"
#include "app/features/form/named_url_form_view.h"
#include "app/l10n/app_localizations.h"
#include "app/presentation/dialogs.h"
#include "app/presentation/guarded_run.h"
#include "app/presentation/picker.h"
#include "app/providers/actions/quelt_providers_action.h"
#include "app/providers/app_path_provider.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/global_state.h"
#include "app/providers/loading.h"
#include "app/providers/screen_actions.h"
#include "app/providers/stored_lists_provider.h"
#include "app/settings/app_path.h"
#include "app/ui/null_status_illustration.h"
#include "app/ui/scaffold/scaffold.h"
#include "app/ui/screen_state.h"
#include "app/views/config/provider_form.h"
#include "app/views/config/quelt_provider_item.h"
#include "app/views/config/quelt_provider_names.h"

#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/controls/elastic_press.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/navigation/bar_item_glyph.h"
#include "lumiq_ui/navigation/navigator.h"
#include "lumiq_ui/popup/popup_anchor.h"
#include "lumiq_ui/popup/popup_menu.h"
#include "lumiq_ui/sheet/sheet_presentation.h"

#include "reactive/container.h"
#include "reactive/run_in_background.h"
#include "reactive/spawn.h"
#include "toolkit/widgets/layout_components.h"

#include <QFileInfo>

#include <optional>
#include <set>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace views::config {
namespace {

using toolkit::ComponentPtr;
using Words = l10n::AppLocalizations;
using models::QueltProvider;

// Decides both what a tap does and whether the menu offers editing. A downloaded set is left out
// since its content comes from its link, and an Mrs set since it is not text.
[[nodiscard]] bool isEditable(const QueltProvider& provider)
{
    return !provider.isRemote() && provider.format != models::RuleProviderFormat::Mrs;
}

// Holds classical rules in YAML until the core has read what is stored for it.
[[nodiscard]] QueltProvider newProvider(std::string label, std::string url = {})
{
    // The id is drawn here, before anything is stored, so two providers made in one batch already
    // differ.
    return QueltProvider{common::snowflake().id(),
                         std::move(label),
                         std::move(url),
                         models::RuleProviderBehavior::Classical,
                         models::RuleProviderFormat::Yaml,
                         std::nullopt};
}

// A compiled rule set is binary: the core turns it back into text.
QCoro::Task<QString> previewText(core::CoreHandlerInterface* core, bool compiled, QString path)
{
    if (compiled) {
        auto dumping = core->ruleSetDump(path.toStdString());
        const std::string dump = co_await std::move(dumping);
        co_return QString::fromStdString(dump);
    }
    // Reads the file off the calling thread. The path is moved into the job, and a file that
    // yields no text is previewed as empty.
    auto reading = reactive::runInBackground(
        [](const QString& file) { return common::readStoredText(file); }, std::move(path));
    const std::optional<std::string> text = co_await std::move(reading);
    co_return QString::fromStdString(text.value_or(std::string()));
}

// What importFile() needs after the picker has closed: the name to derive a label from and the
// content to store.
struct PickedFile {
    std::string name;
    QByteArray bytes;
};

// Gives nothing when no file was chosen, which the caller must tell apart from a failed read; the
// failure travels as an exception.
QCoro::Task<std::optional<PickedFile>> pickFile(presentation::Picker& picker)
{
    auto picking = picker.pickerFile();
    const std::optional<std::string> path = co_await std::move(picking);
    if (!path)
        co_return std::nullopt;
    auto reading = presentation::Picker::readPickedFileBytes(*path);
    QByteArray bytes = co_await std::move(reading);
    // Drops the folders, as only the file's own name should shape the label.
    co_return PickedFile{QFileInfo(QString::fromStdString(*path)).fileName().toStdString(),
                         std::move(bytes)};
}

class QueltProvidersViewState final : public ui::ScreenState<QueltProvidersView> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const Words& words = Words::of(context);
        // Watching rebuilds the page whenever the busy flag changes, so the loading sign follows
        // work started by any flow under this tag.
        const bool busy = watch(providers::loadingProvider(models::LoadingTag::RuleProviders));

        ui::ScaffoldOptions frame;
        frame.title = QString::fromStdString(words.ruleProviders());
        frame.isLoading = !m_loaded || busy;
        // Sorting needs at least two rows to mean anything.
        frame.sortable = m_providers.size() > 1;
        frame.actionViews = {addButton(words)};
        // The list, with its illustration for an empty one, is built only once data is there.
        // Otherwise the page would claim there are no providers while they are still loading.
        if (m_loaded) {
            features::form::list_editor_detail::BodyParts body;
            body.count = static_cast<int>(m_providers.size());
            body.rowBuilder = [this](toolkit::BuildContext& at, int index) {
                return rowAt(at, index);
            };
            body.reorderable = true;
            // Only asks the store for the new order. m_providers is not changed here, as keep() is
            // the one place that writes it.
            body.onReorder = [this](int from, int to) {
                component()
                    .container()
                    .read(providers::queltProvidersStoreProvider)
                    ->order(static_cast<std::size_t>(from), static_cast<std::size_t>(to));
            };
            body.controller = &m_scroll;
            body.emptyText = QString::fromStdString(words.nullTip(words.ruleProviders()));
            body.emptyIllustration = ui::NullStatusIllustration::Rules;
            body.illustrationSeed = component().illustrationSeed();
            frame.body = features::form::list_editor_detail::buildBody(context, std::move(body));
        } else {
            frame.body = toolkit::ConstrainedBox::sized(std::nullopt, std::nullopt);
        }
        return std::make_shared<ui::Scaffold>(std::move(frame));
    }

protected:
    void initState() override
    {
        // Firing at once fills the list before the first build. That first call has no previous
        // value and runs inside initState(), so it stores directly; later ones go through
        // setState() to rebuild.
        listen(
            providers::queltProvidersProvider,
            [this](const auto* previous, const auto& value) {
                if (previous)
                    setState([this, &value] { keep(value); });
                else
                    keep(value);
            },
            reactive::Fire::Immediately);
    }

private:
    // The providers shown, kept for the rows, their menus and the left-out labels.
    void keep(const reactive::AsyncValue<providers::QueltProviders>& value)
    {
        // A value without data clears the list and brings back the loading look, so rows of an
        // earlier value do not linger.
        m_loaded = value.data() != nullptr;
        m_providers = m_loaded ? *value.data() : providers::QueltProviders{};
    }

    // Asked for when a flow starts, so that a page only looked at needs none.
    [[nodiscard]] providers::QueltProvidersAction& action() const
    {
        return providers::queltProvidersActionOf(component().container());
    }
    [[nodiscard]] presentation::Dialogs& dialogs() const
    {
        return providers::dialogsOf(component().container());
    }
    // The one place that maps a provider to its file, shared by the rows, the preview and the
    // editor.
    [[nodiscard]] QString filePathOf(const QueltProvider& provider) const
    {
        return component()
            .container()
            .read(providers::appPathProvider)
            ->ruleProviderPath(QString::fromStdString(provider.fileName()));
    }

    ComponentPtr addButton(const Words& words)
    {
        const QString add = QString::fromStdString(words.add());
        auto item = [](const std::string& label, lumiq::GlyphPtr glyph,
                       std::function<void()> onTap) {
            return std::make_shared<const lumiq::PopupMenuItem>(lumiq::PopupMenuItem{
                .label = QString::fromStdString(label), .icon = glyph, .onTap = std::move(onTap)});
        };
        lumiq::PopupMenuItems items{item(words.startFromScratch(), features::form::addMenuGlyph(),
                                         [this] { openEditor(std::nullopt); }),
                                    item(words.importUrl(), {}, [this] { run(importUrls()); }),
                                    item(words.importFile(), {}, [this] { run(importFile()); })};
        auto button = [add](std::function<void()> open) -> ComponentPtr {
            return std::make_shared<lumiq::IconButton>(lumiq::IconButtonOptions{
                .onPressed = std::move(open),
                .icon = std::make_shared<lumiq::BarItemGlyph>(
                    std::make_shared<lumiq::GlyphIcon>(features::form::addEntryGlyph())),
                .tooltip = add});
        };
        // The items are moved into the menu builder because it runs when the anchor opens, long
        // after this method has returned.
        auto anchor = std::make_shared<lumiq::PopupAnchor>(
            button,
            [items = std::move(items)](toolkit::BuildContext&) -> ComponentPtr {
                return std::make_shared<lumiq::PopupMenu>(items);
            },
            lumiq::PopupPlacement::OverAnchorEnd);
        return std::make_shared<lumiq::ElasticPress>(lumiq::ElasticPressOptions{},
                                                     std::move(anchor));
    }

    ComponentPtr rowAt(toolkit::BuildContext& context, int index)
    {
        const auto at = static_cast<std::size_t>(index);
        // One test covers both ends: an index of -1 turns into a huge unsigned value and is
        // rejected like one past the end.
        if (at >= m_providers.size())
            return nullptr;
        const QueltProvider& provider = m_providers[at];
        // The tap callback copies the provider. A reference into m_providers would dangle as soon
        // as keep() replaces the list.
        auto row = std::make_shared<QueltProviderItem>(component().container(), provider,
                                                       filePathOf(provider),
                                                       [this, provider] { open(provider); });
        // The key comes from the id, not the index, so a row keeps its identity when the order
        // changes.
        return features::form::list_editor_detail::wrapRow(
            {.child = std::move(row),
             .index = index,
             .position = lumiq::itemPositionForIndex(index, static_cast<int>(m_providers.size())),
             .menu = menuOf(Words::of(context), provider),
             .canReorder = true,
             .key = features::form::list_editor_detail::rowKeyOf(provider.id)});
    }

    // The entries depend on origin and format. A local YAML provider gets edit, options and
    // delete; a remote Mrs one gets preview, sync, options and delete. A remote YAML one has no
    // preview entry, since tapping its row already opens the preview.
    lumiq::PopupMenuItems menuOf(const Words& words, const QueltProvider& provider)
    {
        lumiq::PopupMenuItems items;
        auto item = [&items](const std::string& label, std::function<void()> onTap,
                             bool destructive = false) {
            items.push_back(std::make_shared<const lumiq::PopupMenuItem>(
                lumiq::PopupMenuItem{.label = QString::fromStdString(label),
                                     .onTap = std::move(onTap),
                                     .destructive = destructive}));
        };
        if (isEditable(provider))
            item(words.edit(), [this, provider] { openEditor(provider); });
        if (provider.format == models::RuleProviderFormat::Mrs)
            item(words.preview(), [this, provider] { run(preview(provider)); });
        if (provider.isRemote())
            item(words.sync(), [this, provider] { run(sync(provider)); });
        item(words.options(), [this, provider] { run(showOptions(provider)); });
        item(
            words.delete_(), [this, provider] { run(remove(provider)); }, true);
        return items;
    }

    // Starts a flow without waiting for it, as menu and tap callbacks cannot await. The flow has
    // to look after the page's lifetime itself.
    static void run(QCoro::Task<void> task) { reactive::spawn(std::move(task), "rule providers"); }

    void open(const QueltProvider& provider)
    {
        if (isEditable(provider))
            openEditor(provider);
        else
            run(preview(provider));
    }

    // The labels in use, leaving out the provider of that id.
    [[nodiscard]] std::set<std::string> labels(std::optional<std::int64_t> leftOut = {}) const
    {
        return providerLabels(m_providers, leftOut);
    }

    // Stores the provider under the busy flag; a failure is shown in a dialog titled with its
    // label. True when it was stored.
    QCoro::Task<bool> put(QueltProvider provider, std::optional<QByteArray> content,
                          std::optional<QueltProvider> previous,
                          providers::Refresh refresh = providers::Refresh::No)
    {
        // Everything needed from the component is fetched before the wait, and only the result is
        // read after it. That is why put() needs no lifetime check, while callers that go on using
        // the page do.
        providers::GlobalState& global =
            *component().container().read(providers::globalStateProvider);
        // Copied first, because the provider is moved away in the next statement and its label
        // would be gone.
        std::string title = provider.label;
        auto storing = action().putProvider(std::move(provider), std::move(content),
                                            std::move(previous), refresh);
        auto guarded = global.runWithLoading(std::move(storing), models::LoadingTag::RuleProviders,
                                             false, std::move(title));
        const presentation::Guarded<QueltProvider> stored = co_await std::move(guarded);
        // An empty result means the guarded run failed; the provider itself is of no interest to
        // the callers.
        co_return stored.has_value();
    }

    QCoro::Task<void> sync(QueltProvider provider)
    {
        // Passes the provider as both the new and the previous version: nothing about it changes,
        // and only the refresh makes this more than a plain store. The other callers of put()
        // leave refresh at No.
        auto syncing = put(provider, std::nullopt, provider, providers::Refresh::Yes);
        co_await std::move(syncing);
    }

    QCoro::Task<void> preview(QueltProvider provider)
    {
        const reactive::LifetimeToken::Watch alive = this->alive();
        reactive::Container& container = component().container();
        auto reading =
            previewText(container.read(providers::coreHandlerProvider),
                        provider.format == models::RuleProviderFormat::Mrs, filePathOf(provider));
        auto guarded = presentation::guardedRun(std::move(reading), dialogs());
        const std::optional<QString> text = co_await std::move(guarded);
        // The order matters: the watch is asked before isMounted(), which would read a destroyed
        // state. An empty text means the read failed, so there is nothing to open.
        if (!text || !alive.isAlive() || !isMounted())
            co_return;
        features::form::QuickEditorRequest request;
        request.title = QString::fromStdString(provider.label);
        request.text = *text;
        request.schema = features::editor::EditorSchema::Provider;
        ComponentPtr page = component().editor()(std::move(request));
        auto pushing = lumiq::BaseNavigator::push(context(), std::move(page));
        (void)co_await std::move(pushing);
    }

    QCoro::Task<void> remove(QueltProvider provider)
    {
        const reactive::LifetimeToken::Watch alive = this->alive();
        // The dialogs and the action are fetched up front, so the steps after a wait do not go
        // through the component again.
        presentation::Dialogs& shown = dialogs();
        const Words& words = shown.words();
        providers::QueltProvidersAction& ruleProviders = action();
        auto finding = ruleProviders.profilesUsing(models::ProviderKind::Rule, provider.label);
        const std::vector<models::Profile> users = co_await std::move(finding);
        if (!alive.isAlive())
            co_return;
        // Joins the profiles for the question: "Home" and "Work" become "Home, Work", and a single
        // one has no comma.
        std::string names;
        for (const models::Profile& profile : users)
            names += (names.empty() ? "" : ", ") + profile.displayLabel();
        presentation::Confirmation question;
        // A provider in use can still be deleted; the question then names the profiles concerned
        // so the user can decide.
        question.message = users.empty() ? words.deleteTip(provider.label)
                                         : words.providerInUse(provider.label, names);
        question.confirmText = words.delete_();
        question.destructive = true;
        auto asking = shown.confirm(std::move(question));
        const std::optional<bool> confirmed = co_await std::move(asking);
        // Needs an explicit yes. A dismissed dialog gives no value, which is not equal to true and
        // so deletes nothing.
        if (confirmed == true && alive.isAlive())
            ruleProviders.deleteProvider(provider);
    }

    QCoro::Task<void> showOptions(QueltProvider provider)
    {
        const reactive::LifetimeToken::Watch alive = this->alive();
        providers::QueltProvidersAction& ruleProviders = action();
        // The sheet's builder holds copies of the provider and the labels, as it may run again
        // while the list changes. The provider's own label is left out, or keeping the name would
        // count as a clash.
        auto asking = lumiq::showFormSheet(
            [provider, taken = labels(provider.id)](toolkit::BuildContext&) {
                return std::make_shared<ProviderForm>(provider, taken);
            },
            context());
        const toolkit::RouteResult result = co_await std::move(asking);
        // The pointer form of any_cast gives null instead of throwing for a result of another
        // type, so a sheet closed without a provider ends the flow quietly.
        const QueltProvider* changed = result ? std::any_cast<QueltProvider>(&*result) : nullptr;
        if (!changed || !alive.isAlive())
            co_return;
        // Hands over the provider as it was when the sheet opened too, so the action can tell what
        // changed. This does not pass through put(), so the page raises no busy flag for it.
        auto saving = ruleProviders.saveProvider(*changed, provider);
        co_await std::move(saving);
    }

    QCoro::Task<void> importFile()
    {
        const reactive::LifetimeToken::Watch alive = this->alive();
        presentation::Dialogs& shown = dialogs();
        auto picking = pickFile(providers::pickerOf(component().container()));
        auto guarded = presentation::guardedRun(std::move(picking), shown);
        std::optional<std::optional<PickedFile>> picked = co_await std::move(guarded);
        // The outer optional is empty when picking or reading failed, the inner one when the user
        // chose no file. Both must be checked before the double dereference below.
        if (!picked || !*picked || !alive.isAlive())
            co_return;
        PickedFile file = std::move(**picked);
        // The labels are read now, not before the picker opened, so a provider added in the
        // meantime is taken into account.
        QueltProvider provider =
            newProvider(uniqueProviderLabel(providerNameOf(file.name), labels(), shown.words()));
        auto storing = put(std::move(provider), std::move(file.bytes), std::nullopt);
        co_await std::move(storing);
    }

    QCoro::Task<void> importUrls()
    {
        const reactive::LifetimeToken::Watch alive = this->alive();
        reactive::Container& container = component().container();
        const Words& words = dialogs().words();
        features::form::NamedUrlFormViewOptions options;
        options.title = QString::fromStdString(words.importUrl());
        options.form.batchAllowed = true;
        // Gives the form the links already in use; local providers have none to add.
        for (const QueltProvider& provider : m_providers)
            if (provider.isRemote())
                options.form.existing.insert(provider.url);
        options.form.urlValidator = [&words](const std::string& text) {
            return validateProviderUrl(text, words);
        };
        // A blank name is allowed here, as one is derived from the link afterwards. The labels are
        // a snapshot from when the form opened.
        options.form.labelValidator = [&words, taken = labels()](const std::string& text) {
            return validateProviderName(text, taken, words, NameOptional::Yes);
        };
        auto asking = features::form::showNamedUrlForm(context(), std::move(options));
        const std::optional<std::vector<features::form::NamedUrl>> entries =
            co_await std::move(asking);
        if (!entries || entries->empty() || !alive.isAlive())
            co_return;
        // Read again, because the list may have changed while the form was open.
        std::set<std::string> taken = labels();
        // A single link keeps the name typed for it and goes through put(), so a failure is
        // reported under its label.
        if (entries->size() == 1) {
            const features::form::NamedUrl& entry = entries->front();
            std::string label = entry.label.empty()
                                    ? uniqueProviderLabel(providerNameOf(entry.url), taken, words)
                                    : entry.label;
            auto storing =
                put(newProvider(std::move(label), entry.url), std::nullopt, std::nullopt);
            co_await std::move(storing);
            co_return;
        }
        // The batch names every provider after its link, never after the entry's own name.
        std::vector<QueltProvider> batch;
        for (const features::form::NamedUrl& entry : *entries) {
            std::string label = uniqueProviderLabel(providerNameOf(entry.url), taken, words);
            // Makes labels unique within the batch as well. Links ending in "a/ads.yaml" and
            // "b/ads.yaml" both suggest "ads"; with the first one recorded, the second has to get
            // another label.
            taken.insert(label);
            batch.push_back(newProvider(std::move(label), entry.url));
        }
        providers::QueltProvidersAction& ruleProviders = action();
        // Holds the action and not the page, so the remaining tasks do not depend on this state.
        std::function<QCoro::Task<void>(QueltProvider)> store =
            [&ruleProviders](QueltProvider provider) -> QCoro::Task<void> {
            auto storing = ruleProviders.putProvider(std::move(provider));
            co_await std::move(storing);
        };
        // Tasks are named by link, which the user entered, rather than by the label made up for
        // it.
        std::function<std::string(const QueltProvider&)> nameOf =
            [](const QueltProvider& provider) { return provider.url; };
        auto running = container.read(providers::globalStateProvider)
                           ->runTasks(std::move(batch), std::move(store), std::move(nameOf),
                                      models::LoadingTag::RuleProviders);
        co_await std::move(running);
    }

    // Without a provider the editor starts blank, with neither title nor path, and save() creates
    // a new one. With one, the path tells the editor which file to load.
    void openEditor(std::optional<QueltProvider> provider)
    {
        features::form::QuickEditorRequest request;
        if (provider) {
            request.title = QString::fromStdString(provider->label);
            request.path = filePathOf(*provider);
        }
        request.schema = features::editor::EditorSchema::Provider;
        request.titleEditing = features::form::TitleEditing::Editable;
        request.leave = features::form::LeavePrompt::OfferSave;
        // The editor may outlast this page: what it hands back then is let go.
        const reactive::LifetimeToken::Watch alive = this->alive();
        // A plain function that returns the task of save(), not a coroutine itself. The arguments
        // are moved into that coroutine's own frame, so nothing depends on this closure while it
        // waits.
        request.save = [this, alive, provider](QString title,
                                               std::string text) -> QCoro::Task<bool> {
            // The watch was copied into the closure, so it can be asked even when this no longer
            // exists. Reporting true lets the editor close instead of holding the user in it.
            if (!alive.isAlive())
                return closeAtOnce();
            return save(provider, std::move(title), std::move(text));
        };
        ComponentPtr page = component().editor()(std::move(request));
        reactive::spawn(lumiq::BaseNavigator::push(context(), std::move(page)),
                        "rule provider editor");
    }

    static QCoro::Task<bool> closeAtOnce() { co_return true; }

    // True closes the editor: the provider is stored and the page is still open.
    QCoro::Task<bool> save(std::optional<QueltProvider> edited, QString title, std::string text)
    {
        const reactive::LifetimeToken::Watch alive = this->alive();
        presentation::Dialogs& shown = dialogs();
        const Words& words = shown.words();
        // Leaves out the edited provider, so saving under an unchanged name is no clash. For a new
        // one every label counts.
        const std::set<std::string> taken =
            labels(edited ? std::optional(edited->id) : std::nullopt);
        std::string name = title.trimmed().toStdString();
        // A blank title is asked for in a dialog that already refuses blank and taken names.
        // Cancelling it returns false, which keeps the editor and its text open.
        if (name.empty()) {
            auto asking = shown.askText(
                words.save(), words.name(), [&words, taken](const std::string& typed) {
                    return validateProviderName(typed, taken, words, NameOptional::No);
                });
            const std::optional<std::string> answer = co_await std::move(asking);
            if (!answer || !alive.isAlive())
                co_return false;
            // The dialog validated the trimmed text but may return it untrimmed, so it is trimmed
            // again to match the stored form.
            name = QString::fromStdString(*answer).trimmed().toStdString();
            if (name.empty())
                co_return false;
        }
        // A title typed in the editor has not been checked until here, unlike an answer from the
        // dialog.
        if (taken.contains(name)) {
            auto telling = shown.show(words.existsTip(words.name()));
            co_await std::move(telling);
            co_return false;
        }
        // An edited provider keeps its id and its other values; only the label is replaced. A new
        // one gets a fresh id, so each save without a provider adds another entry.
        QueltProvider provider = edited ? *edited : newProvider(name);
        provider.label = std::move(name);
        // The text is always passed as content, changed or not, and the edited version goes along
        // as the previous one, empty for a new provider.
        auto storing = put(std::move(provider), QByteArray::fromStdString(text), std::move(edited));
        const bool stored = co_await std::move(storing);
        co_return stored&& alive.isAlive();
    }

    // The list as last built, which the rows and the flows read.
    providers::QueltProviders m_providers;
    // False until a value with data arrives; tells an empty list apart from one that is not there
    // yet.
    bool m_loaded = false;
    // Kept in the state so the scroll position survives rebuilds of the list.
    toolkit::ScrollController m_scroll;
};

} // namespace

std::unique_ptr<toolkit::State> QueltProvidersView::createState() const
{
    return std::make_unique<QueltProvidersViewState>();
}

} // namespace views::config
