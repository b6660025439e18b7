/*
 * Shows and edits the items of one list or map field of a custom proxy, each on its own list
 * editor page. A page selects its items from customProxyProvider in the container its view was
 * given, and each change follows one path: read the proxy as it is now, copy out the items, alter
 * the copy, and set a whole new proxy on the provider. Reordering and deleting do this at once,
 * while adding, editing and quick edit first wait for a dialog in a coroutine. The shared base
 * state holds the dialogs and the lifetime token, whose watch must be taken before the first wait.
 */
#include "app/views/profiles/custom/proxies/proxy_field_pages.h"

#include "app/features/form/collection_quick_edit.h"
#include "app/features/form/entry_dialog.h"
#include "app/features/form/list_editor_page.h"
#include "app/features/form/list_entry_dialog.h"
#include "app/features/form/map_entry_form_view.h"
#include "app/l10n/app_localizations.h"
#include "app/models/quelt_config/proxy_field_rules.h"
#include "app/presentation/dialogs.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/editor_holders.h"
#include "app/views/profiles/custom/proxy_field_labels.h"
#include "app/views/profiles/custom/proxy_field_values.h"

#include "lumiq_ui/lists/list_selected.h"

#include "reactive/container.h"
#include "reactive/lifetime_token.h"
#include "reactive/spawn.h"
#include "toolkit/widgets/text_components.h"

#include <algorithm>

namespace views::profiles {
namespace {

using common::KeyValue;
using models::CustomProxy;
using Texts = std::vector<std::string>;
using Entries = std::vector<KeyValue>;

// Keys of a map field's entries are at most this long.
constexpr int kEntryKeyMaxLength = 64;

// The result only borrows the characters of path, so path has to outlive it. Callers pass a path
// held by the view or by a lambda and use the steps within the same expression.
std::vector<std::string_view> stepsOf(const std::vector<std::string>& path)
{
    return {path.begin(), path.end()};
}

// Here to is the item's index in the finished list, counted after the removal. With a, b, c, d,
// from 0 and to 2, the removal leaves b, c, d and the insertion gives b, c, a, d. Both indexes
// must lie within the list, as nothing here checks them.
template <typename Item>
void moveItem(std::vector<Item>& items, int from, int to)
{
    const auto at = items.begin() + from;
    Item moved = std::move(*at);
    items.erase(at);
    items.insert(items.begin() + to, std::move(moved));
}

// Item is deduced from the row, so one helper serves plain texts, which pass no subtitle, and
// key-value pairs, which show the value as subtitle. The selection state comes from the list
// editor's row; only the tap action is the page's own.
template <typename Item>
toolkit::ComponentPtr itemRow(QString title, std::optional<QString> subtitle,
                              const features::form::ListEditorRow<Item>& row,
                              std::function<void()> onTap)
{
    lumiq::SelectedDecorationListItemOptions look;
    look.selected = row.selected;
    look.tapToggles = row.selecting;
    look.subtitle = std::move(subtitle);
    look.onToggle = row.toggle;
    look.onTap = std::move(onTap);
    return std::make_shared<lumiq::SelectedDecorationListItem>(
        std::make_shared<toolkit::Text>(std::move(title)), std::move(look));
}

// What both pages share: the edited proxy, the dialogs, and dropping what a dialog answers
// once the page has gone.
template <typename View>
class FieldPageState : public toolkit::StateOf<View> {
protected:
    void initState() override
    {
        m_dialogs = this->component().scope().read(providers::dialogsProvider);
    }

    // Returns a copy read at the time of the call. Callers ask again for each change instead of
    // keeping one, so that a write builds on the latest proxy.
    [[nodiscard]] CustomProxy edited() const
    {
        return this->component().scope().read(providers::customProxyProvider);
    }
    // Replaces the whole proxy, not one field. A proxy built from an old copy would therefore undo
    // changes made to other fields since.
    void write(const CustomProxy& proxy)
    {
        this->component().scope().notifier(providers::customProxyProvider)->setState(proxy);
    }
    // The watch is asked first, and isMounted is not called once it reports the end of the token.
    [[nodiscard]] bool stillOpen(const reactive::LifetimeToken::Watch& alive) const
    {
        return alive.isAlive() && this->isMounted();
    }
    // Makes a copy of the words with shared ownership, so that a dialog's form can hold them
    // without depending on the reference that words() returns.
    [[nodiscard]] std::shared_ptr<const l10n::AppLocalizations> messages() const
    {
        return std::make_shared<const l10n::AppLocalizations>(m_dialogs->words());
    }

    // Borrowed from the provider and never deleted here. It is null until initState has run, and
    // build and the handlers use it without a check.
    presentation::Dialogs* m_dialogs = nullptr;
    reactive::LifetimeToken m_lifetime;
};

// Items are plain texts that serve as their own keys, so equal texts cannot be told apart by
// selection.
class ProxyValuesViewState final : public FieldPageState<ProxyValuesView> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const ProxyValuesView& view = component();
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
        std::function<void()> quickEdit;
        // Without a quick editor the function stays empty, and the page options receive an empty
        // onQuickEdit.
        if (view.quickEditor())
            quickEdit = [this] { reactive::spawn(handleQuickEdit(), "proxy values quick edit"); };
        // The selector and the callbacks outlive this build call, so the selector copies the path,
        // and the callbacks go through this instead of the local view reference.
        features::form::ListEditorPageOptions<std::string, std::string> options{
            .title = view.title(),
            .items = providers::customProxyProvider.select(
                [path = view.path()](const CustomProxy& proxy) {
                    return std::optional(profiles::proxyFieldValues(proxy, stepsOf(path)));
                }),
            .itemBuilder =
                [this](toolkit::BuildContext&, reactive::Container&,
                       const features::form::ListEditorRow<std::string>& row) {
                    // The text is copied into the tap handler because row is only a reference
                    // parameter of this call.
                    return itemRow(QString::fromStdString(row.item), std::nullopt, row,
                                   [this, item = row.item] { ask(item); });
                },
            .onReorder =
                [this](int from, int to) {
                    Texts values = current();
                    moveItem(values, from, to);
                    writeValues(values);
                },
            .onAdd = [this] { ask(std::nullopt); },
            .onQuickEdit = std::move(quickEdit),
            .emptyText = QString::fromStdString(words.nullTip(view.title().toStdString())),
            .keyOf = [](const std::string& value) { return value; },
            .onDelete =
                [this](const std::set<std::string>& selected) {
                    Texts values = current();
                    // Removes every value whose text is selected: from a, b, a with a selected,
                    // only b remains.
                    std::erase_if(
                        values, [&](const std::string& value) { return selected.contains(value); });
                    writeValues(values);
                },
            .dialogs = m_dialogs};
        return std::make_shared<features::form::ListEditorPage<std::string, std::string>>(
            view.scope(), std::move(options));
    }

private:
    [[nodiscard]] Texts current() const
    {
        return profiles::proxyFieldValues(edited(), stepsOf(component().path()));
    }
    // Only the texts at the view's path are exchanged; the rest comes from the proxy as read at
    // this moment.
    void writeValues(const Texts& values)
    {
        write(profiles::withFieldValues(edited(), stepsOf(component().path()), values));
    }

    // No text means add, a text means edit that one. Tap handlers cannot await, so the coroutine
    // is handed to spawn.
    void ask(std::optional<std::string> editing)
    {
        reactive::spawn(handleEntry(std::move(editing)), "proxy value entry");
    }

    // The parameter is taken by value so that it lives in the coroutine's own frame. A reference
    // to the tap handler's text could dangle once the coroutine is suspended.
    QCoro::Task<void> handleEntry(std::optional<std::string> editing)
    {
        // Taken before the wait and kept in the coroutine's frame, so it can still be asked after
        // the page's state is gone.
        const reactive::LifetimeToken::Watch alive = m_lifetime.watch();
        const l10n::AppLocalizations& words = m_dialogs->words();
        const int maxLength = component().itemMaxLength();
        const features::form::ListEntryDialog dialog{.entries = current(),
                                                     .editing = editing,
                                                     .label = words.value(),
                                                     .maxLength = maxLength,
                                                     .itemValidator = {}};
        auto shown = features::form::showEntryDialog<std::optional<std::string>>(
            context(), QString::fromStdString(editing ? words.edit() : words.add()),
            dialog.field(messages()), maxLength, &features::form::ListEntryDialog::entryOf);
        // The outer optional is empty when the dialog gives no answer, the inner one when the
        // answer holds no entry. Either leaves the list as it was.
        const std::optional<std::optional<std::string>> entry = co_await shown;
        if (!entry || !*entry || !stillOpen(alive))
            co_return;
        // Read again rather than reusing the entries given to the dialog, since the proxy may have
        // changed during the wait.
        Texts values = current();
        // The old text is found by equality, not by index, so a reorder in the meantime does no
        // harm. If the text is no longer in the list, nothing is replaced.
        if (editing)
            std::ranges::replace(values, *editing, **entry);
        else
            values.push_back(**entry);
        writeValues(values);
    }

    QCoro::Task<void> handleQuickEdit()
    {
        const reactive::LifetimeToken::Watch alive = m_lifetime.watch();
        // The result arrives through the callback, which replaces the whole list with the texts it
        // is given. It holds its own copy of the watch, because it may run long after this
        // statement.
        features::form::QuickEdit edit = features::form::listQuickEdit(
            current(), {.itemMaxLength = component().itemMaxLength(), .itemValidator = {}},
            messages(), [this, alive](Texts values) {
                if (stillOpen(alive))
                    writeValues(values);
            });
        auto shown = features::form::showQuickEdit(
            context(), *m_dialogs, std::move(edit),
            {.title = component().title(), .language = features::form::QuickEditLanguage::Text},
            component().quickEditor());
        // Nothing is read from the finished wait: the callback above has the only write.
        co_await shown;
    }
};

// Works like the page of plain texts, but its items are pairs identified by their key, and
// reserved keys are kept out of the input.
class ProxyEntriesViewState final : public FieldPageState<ProxyEntriesView> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const ProxyEntriesView& view = component();
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
        std::function<void()> quickEdit;
        if (view.quickEditor())
            quickEdit = [this] { reactive::spawn(handleQuickEdit(), "proxy entries quick edit"); };
        features::form::ListEditorPageOptions<KeyValue, std::string> options{
            .title = view.title(),
            .items = providers::customProxyProvider.select(
                [field = view.field()](const CustomProxy& proxy) {
                    // The same conversion feeds the shown list and current(), so the indexes that
                    // onReorder receives fit the entries it moves.
                    return std::optional(entriesOf(proxy, field));
                }),
            .itemBuilder =
                [this](toolkit::BuildContext&, reactive::Container&,
                       const features::form::ListEditorRow<KeyValue>& row) {
                    return itemRow(QString::fromStdString(row.item.first),
                                   QString::fromStdString(row.item.second), row,
                                   [this, item = row.item] { ask(item); });
                },
            .onReorder =
                [this](int from, int to) {
                    Entries entries = current();
                    moveItem(entries, from, to);
                    writeEntries(entries);
                },
            .onAdd = [this] { ask(std::nullopt); },
            .onQuickEdit = std::move(quickEdit),
            .emptyText = QString::fromStdString(words.nullTip(view.title().toStdString())),
            .keyOf = [](const KeyValue& entry) { return entry.first; },
            .onDelete =
                [this](const std::set<std::string>& selected) {
                    Entries entries = current();
                    // Matches on the key alone, so an entry is removed even if its value has
                    // changed since it was selected.
                    std::erase_if(entries, [&](const KeyValue& entry) {
                        return selected.contains(entry.first);
                    });
                    writeEntries(entries);
                },
            .dialogs = m_dialogs};
        return std::make_shared<features::form::ListEditorPage<KeyValue, std::string>>(
            view.scope(), std::move(options));
    }

private:
    // Copies the pairs into a vector, which can be reordered and searched. It is static so that
    // the provider's selector can use it without the state.
    [[nodiscard]] static Entries entriesOf(const CustomProxy& proxy, models::ProxyField field)
    {
        Entries entries;
        for (const auto& [key, value] : models::mapFieldValue(proxy, field))
            entries.emplace_back(key, value);
        return entries;
    }
    [[nodiscard]] Entries current() const { return entriesOf(edited(), component().field()); }
    void writeEntries(const Entries& entries)
    {
        write(profiles::withMapEntries(edited(), component().field(), entries));
    }
    // One limit per field, used by both the entry form and quick edit so that they accept the same
    // values.
    [[nodiscard]] int valueMaxLength() const
    {
        return profiles::proxyFieldMaxLength(component().field());
    }

    void ask(std::optional<KeyValue> editing)
    {
        reactive::spawn(handleEntry(std::move(editing)), "proxy entry");
    }

    // An edited entry keeps its place even when its key changes. With A=1, B=2 and the answer C=3
    // for A, the entry is found by its old key A and the result is C=3, B=2.
    QCoro::Task<void> handleEntry(std::optional<KeyValue> editing)
    {
        const reactive::LifetimeToken::Watch alive = m_lifetime.watch();
        // The form gets the reserved keys along with those already in the list, to know which are
        // taken. When editing, the entry's own key is among them, and the form also receives the
        // entry itself.
        Texts keys = models::reservedMapKeys(component().field());
        for (const KeyValue& entry : current())
            keys.push_back(entry.first);
        auto shown = features::form::showMapEntryForm(
            context(), {.editing = editing,
                        .presentKeys = std::move(keys),
                        .keyMaxLength = kEntryKeyMaxLength,
                        .valueMaxLength = valueMaxLength(),
                        .ignoreKeyCase = features::form::IgnoreKeyCase::Yes});
        const std::optional<KeyValue> entry = co_await shown;
        if (!entry || !stillOpen(alive))
            co_return;
        Entries entries = current();
        // The end position stands for two cases, a new entry and an edited one that vanished
        // during the wait. Both are appended below.
        const auto same =
            editing ? std::ranges::find(entries, editing->first, &KeyValue::first) : entries.end();
        if (same != entries.end())
            *same = *entry;
        else
            entries.push_back(*entry);
        writeEntries(entries);
    }

    QCoro::Task<void> handleQuickEdit()
    {
        const reactive::LifetimeToken::Watch alive = m_lifetime.watch();
        // Passed apart from the entries here, whereas the entry form gets one combined list of
        // taken keys.
        const Texts reserved = models::reservedMapKeys(component().field());
        // The length limits and the ignored key case match those of the entry form, so a key is
        // judged by the same settings on either way in.
        features::form::QuickEdit edit =
            features::form::mapQuickEdit(current(),
                                         {.maxKeyLength = kEntryKeyMaxLength,
                                          .maxValueLength = valueMaxLength(),
                                          .ignoreKeyCase = features::form::IgnoreKeyCase::Yes,
                                          .reservedKeys = {reserved.begin(), reserved.end()}},
                                         messages(), [this, alive](Entries entries) {
                                             // The page may have closed while the quick editor was
                                             // open; its answer is then dropped without touching
                                             // the proxy.
                                             if (stillOpen(alive))
                                                 writeEntries(entries);
                                         });
        auto shown = features::form::showQuickEdit(
            context(), *m_dialogs, std::move(edit),
            {.title = component().title(), .language = features::form::QuickEditLanguage::Text},
            component().quickEditor());
        co_await shown;
    }
};

} // namespace

// The caller owns the new state, which takes nothing here and reads the title, path and limit from
// its view through component().
std::unique_ptr<toolkit::State> ProxyValuesView::createState() const
{
    return std::make_unique<ProxyValuesViewState>();
}

std::unique_ptr<toolkit::State> ProxyEntriesView::createState() const
{
    return std::make_unique<ProxyEntriesViewState>();
}

} // namespace views::profiles
