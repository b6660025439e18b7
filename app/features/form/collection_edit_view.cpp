/*
 * Builds the page on which a user edits a list of strings or of key/value entries: add, change,
 * delete, reorder, reset, or quick edit of the whole list. One shared state holds the working copy
 * in m_model and changes it inside setState, so that the page redraws. The button handlers are
 * coroutines that wait for a dialog or form and then check that the page still stands before they
 * touch the model. The edited entries are handed back only when save() closes the page; leaving
 * passes through handleLeave, which may save, discard or stay.
 */
#include "app/features/form/collection_edit_view.h"

#include "app/features/form/collection_glyphs.h"
#include "app/features/form/collection_quick_edit.h"
#include "app/features/form/edit_list_model.h"
#include "app/features/form/edit_page_questions.h"
#include "app/features/form/entry_dialog.h"
#include "app/features/form/list_editor_add_action.h"
#include "app/features/form/map_entry_form_view.h"
#include "app/l10n/app_localizations.h"
#include "app/presentation/dialogs.h"
#include "app/ui/null_status_illustration.h"
#include "app/ui/scaffold/scaffold.h"
#include "app/ui/screen_state.h"

#include "lumiq_ui/indicators/null_status.h"
#include "lumiq_ui/kit/context.h"
#include "lumiq_ui/lists/item_position.h"
#include "lumiq_ui/lists/list.h"
#include "lumiq_ui/lists/list_selected.h"
#include "lumiq_ui/lists/lumiq_list.h"
#include "lumiq_ui/lists/sortable.h"
#include "lumiq_ui/navigation/pop_scope.h"

#include "reactive/lifetime_token.h"
#include "reactive/spawn.h"
#include "toolkit/widgets/modal_route.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/text_components.h"

#include <map>

namespace features::form {
namespace {

constexpr double kEditViewSideInset = 16;
constexpr double kEditViewBottomSpace = 16;

// The second line of a row: for strings a validator's message, marked as an error; for key/value
// entries the value.
struct RowSubtitle {
    QString text;
    bool error = false;
};

// The page both editors share; the two differ in their entries, how a row reads, how an entry
// is asked for, their quick edit and their result.
template <typename View, typename Entry>
class EditViewState : public ui::ScreenState<View> {
public:
    using Model = EditListModel<Entry, std::string>;

    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
        const auto& options = this->component().options();
        ui::ScaffoldOptions frame;
        frame.title = options.title;
        frame.body = buildBody(context, words);
        // While rows are selected the page offers only delete and select all; add, reset and save
        // return once the selection is gone.
        if (m_model->isSelecting()) {
            frame.selectionActions = {
                {.glyph = deleteSelectedGlyph(),
                 .onPressed = lumiq::sharedCallback([this] { run(handleDelete()); }),
                 .tooltip = QString::fromStdString(words.delete_())},
                {.glyph = selectAllGlyph(),
                 .onPressed = lumiq::sharedCallback(
                     [this] { this->setState([this] { m_model->toggleSelectAll(); }); }),
                 .tooltip = QString::fromStdString(words.selectAll())}};
        } else {
            // Stays empty when the options have no quick editor, and the add action then gets the
            // empty function as it is.
            std::function<void()> quickEdit;
            if (options.quickEditor)
                quickEdit = [this] { run(handleQuickEdit()); };
            frame.actionViews = {std::make_shared<ListEditorAddAction>(
                [this] { run(handleEdit(std::nullopt)); }, std::move(quickEdit))};
            // An unchanged page has nothing to reset or save, so neither button is there; leaving
            // it goes through the guard below.
            if (m_model->isChanged()) {
                frame.actions = {
                    {.glyph = resetChangesGlyph(),
                     .onPressed = lumiq::sharedCallback([this] { run(handleReset()); }),
                     .tooltip = QString::fromStdString(words.reset())}};
                frame.confirmation =
                    lumiq::IconButtonData{.glyph = lumiq::checkGlyph(),
                                          .onPressed = lumiq::sharedCallback([this] { save(); }),
                                          .tooltip = QString::fromStdString(words.save())};
            }
        }
        // The guard's callback may outlive this state. It therefore holds a lifetime watch of its
        // own and asks that before it uses `this`; without it handleLeave could run on a destroyed
        // object.
        return std::make_shared<lumiq::PopGuard>(
            std::make_shared<ui::Scaffold>(std::move(frame)),
            [this, alive = this->alive()](toolkit::BuildContext&) -> QCoro::Task<bool> {
                return alive.isAlive() ? handleLeave() : leaveAnyway();
            });
    }

protected:
    // Made here and not in a constructor: makeModel is virtual and reads the component's options,
    // and a base class constructor cannot reach the derived override. The other methods
    // dereference m_model unchecked, so none of them may run earlier.
    void initState() override { m_model.emplace(makeModel()); }

    [[nodiscard]] virtual Model makeModel() const = 0;
    [[nodiscard]] virtual QString rowTitle(const Entry& entry) const = 0;
    [[nodiscard]] virtual std::optional<RowSubtitle>
    rowSubtitle(const Entry& entry, const l10n::AppLocalizations& words) const = 0;
    // The entry the user gave for `editing` (none: a new one); none when they gave none.
    [[nodiscard]] virtual QCoro::Task<std::optional<Entry>>
    askEntry(toolkit::BuildContext& context, std::optional<Entry> editing) = 0;
    [[nodiscard]] virtual QuickEdit
    quickEdit(std::shared_ptr<const l10n::AppLocalizations> messages,
              std::function<void(std::vector<Entry>)> onResult) const = 0;
    // What save() hands to the navigator. The receiver must cast to the exact type inside: the
    // vector of strings for a list, EditedTextMap for a map.
    [[nodiscard]] virtual std::any result() const = 0;

    [[nodiscard]] const Model& model() const { return *m_model; }

private:
    // Static, so the guard can call it when the state is gone; a page that no longer exists has no
    // reason to hold up the pop.
    static QCoro::Task<bool> leaveAnyway() { co_return true; }

    // Button callbacks are plain functions and cannot await, so the handler's task is handed over
    // to run on its own.
    void run(QCoro::Task<void> task) { reactive::spawn(std::move(task), "collection editor"); }

    [[nodiscard]] presentation::Dialogs& dialogs() const
    {
        return *this->component().options().dialogs;
    }
    // A copy of the words with shared ownership, so dialogs and quick edits can keep it beyond the
    // call that opens them.
    [[nodiscard]] std::shared_ptr<const l10n::AppLocalizations> messages() const
    {
        return std::make_shared<const l10n::AppLocalizations>(dialogs().words());
    }
    // Still the page on top of its navigator: results that come later are dropped otherwise.
    [[nodiscard]] bool isShown(const reactive::LifetimeToken::Watch& alive) const
    {
        // The order matters: after an await the state may be destroyed, so the watch is asked
        // before any member is read, and the context is used only while mounted.
        if (!alive.isAlive() || !this->isMounted())
            return false;
        const toolkit::ModalRoute* route = toolkit::ModalRoute::enclosing(this->context());
        return route && route->isActive();
    }

    toolkit::ComponentPtr buildBody(toolkit::BuildContext& context,
                                    const l10n::AppLocalizations& words)
    {
        const auto& options = this->component().options();
        const std::vector<Entry>& entries = m_model->entries();
        // Without rows there is no list to carry a footer, so the description goes into the
        // placeholder's message instead.
        if (entries.empty())
            return std::make_shared<lumiq::NullStatus>(
                ui::nullStatusIllustration(ui::NullStatusIllustration::Data),
                lumiq::NullStatusOptions{.label = QString::fromStdString(words.noData()),
                                         .message = options.description,
                                         .illustrationSeed = options.illustrationSeed});
        const int count = static_cast<int>(entries.size());
        toolkit::ReorderableListOptions items;
        items.itemCount = count;
        items.itemBuilder = [this, count](toolkit::BuildContext& at, int index) {
            return buildRow(at, index, count);
        };
        items.onReorder = [this](int oldIndex, int newIndex) {
            this->setState([&] {
                m_model->reorder(static_cast<std::size_t>(oldIndex),
                                 static_cast<std::size_t>(newIndex));
            });
        };
        lumiq::LumiqReorderableListOptions look;
        if (options.description)
            look.footer = std::make_shared<lumiq::ListFooter>(*options.description);
        look.padding = {kEditViewSideInset, lumiq::toolbarExtentOf(context), kEditViewSideInset,
                        lumiq::bottomClearanceOf(context) + kEditViewBottomSpace};
        return std::make_shared<lumiq::LumiqReorderableListView>(std::move(items), look);
    }

    toolkit::ComponentPtr buildRow(toolkit::BuildContext& context, int index, int count)
    {
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
        const Entry& entry = m_model->entries()[static_cast<std::size_t>(index)];
        const std::string identity = m_model->identityOf(entry);
        const bool selecting = m_model->isSelecting();
        lumiq::SelectedDecorationListItemOptions row;
        // Selection goes by identity, so rows that share one are selected together.
        row.selected = m_model->isSelected(identity);
        row.tapToggles = selecting;
        if (const std::optional<RowSubtitle> subtitle = rowSubtitle(entry, words)) {
            row.subtitle = subtitle->text;
            row.error = subtitle->error;
        }
        // The callbacks hold copies of the identity and the entry: the reference above points into
        // the model, whose entries may move or vanish before the user taps.
        row.onToggle = [this, identity] {
            this->setState([&] { m_model->toggleSelected(identity); });
        };
        row.onTap = [this, entry] { run(handleEdit(entry)); };
        // Entries may share an identity; each keeps a key of its own.
        int repeat = 0;
        for (int i = 0; i < index; ++i)
            repeat +=
                m_model->identityOf(m_model->entries()[static_cast<std::size_t>(i)]) == identity;
        // Rows "a", "b", "a" get the repeats 0, 0 and 1, and so three distinct keys. The count of
        // equal rows above is used and not the index, which would give a row a new key whenever it
        // moved.
        const toolkit::Key key = toolkit::Key::value(identity + '\n' + std::to_string(repeat));
        return std::make_shared<lumiq::ReorderDragStartListener>(
            index, true,
            std::make_shared<lumiq::ItemPositionProvider>(
                lumiq::itemPositionForIndex(index, count),
                std::make_shared<lumiq::SelectedDecorationListItem>(
                    std::make_shared<toolkit::Text>(rowTitle(entry)), std::move(row))),
            key);
    }

    QCoro::Task<void> handleEdit(std::optional<Entry> editing)
    {
        // Taken before the await: afterwards `this` may be gone and could no longer give a watch.
        const reactive::LifetimeToken::Watch alive = this->alive();
        QCoro::Task<std::optional<Entry>> asked = askEntry(this->context(), editing);
        std::optional<Entry> entry = co_await asked;
        // Without an entry the model stays as it is. An answer that arrives when the page is
        // covered or gone is dropped as well.
        if (!entry || !isShown(alive))
            co_return;
        this->setState([&] {
            // The old entry's identity picks the place, because the new text may give another one.
            if (editing)
                m_model->replace(m_model->identityOf(*editing), *entry);
            else
                m_model->add(std::move(*entry));
        });
    }

    QCoro::Task<void> handleDelete()
    {
        const reactive::LifetimeToken::Watch alive = this->alive();
        QCoro::Task<bool> asked = confirmDeleteSelected(
            dialogs(), messages(), this->component().options().title.toStdString());
        const bool confirmed = co_await asked;
        if (!confirmed || !isShown(alive))
            co_return;
        // The selection is read from the model only now, after the answer, not when the button was
        // pressed.
        this->setState([this] { m_model->deleteSelected(); });
    }

    QCoro::Task<void> handleReset()
    {
        const reactive::LifetimeToken::Watch alive = this->alive();
        QCoro::Task<bool> asked = confirmResetChanges(dialogs(), messages());
        const bool confirmed = co_await asked;
        if (!confirmed || !isShown(alive))
            co_return;
        this->setState([this] { m_model->reset(); });
    }

    QCoro::Task<void> handleQuickEdit()
    {
        const reactive::LifetimeToken::Watch alive = this->alive();
        const auto& options = this->component().options();
        // This callback asks only for a living, mounted state and not for the top page, so entries
        // are taken even while another page still covers this one. They replace the whole list at
        // once, in one redraw.
        QuickEdit edit = quickEdit(messages(), [this, alive](std::vector<Entry> entries) {
            if (!alive.isAlive() || !this->isMounted())
                return;
            this->setState([&] { m_model->replaceAll(std::move(entries)); });
        });
        QCoro::Task<void> shown = showQuickEdit(
            this->context(), dialogs(), std::move(edit),
            {.title = options.title, .language = QuickEditLanguage::Text}, options.quickEditor);
        co_await shown;
    }

    // Answers whether the pop may go on. decideLeave gets the selection and change flags as they
    // stand when the user tries to leave; its answer is acted on only if the state still exists.
    QCoro::Task<bool> handleLeave()
    {
        const reactive::LifetimeToken::Watch alive = this->alive();
        QCoro::Task<LeaveAction> asked =
            decideLeave(dialogs(), m_model->isSelecting(), m_model->isChanged());
        const LeaveAction action = co_await asked;
        if (!alive.isAlive())
            co_return false;
        switch (action) {
        case LeaveAction::ClearSelection:
            this->setState([this] { m_model->clearSelection(); });
            co_return false;
        case LeaveAction::Stay:
            co_return false;
        case LeaveAction::Save:
            // save() pops the page itself, with the result. Returning true as well would let the
            // pop that is being asked about go on too.
            save();
            co_return false;
        case LeaveAction::Leave:
        // Discarding needs no reset, since the edited copy dies with the state.
        case LeaveAction::Discard:
            break;
        }
        co_return true;
    }

    void save()
    {
        toolkit::ModalRoute* route = toolkit::ModalRoute::enclosing(this->context());
        // pop closes the navigator's top page, so with another page above this one it would close
        // that page and hand over this result in its name.
        if (route && route->isActive())
            route->navigator()->pop(result());
    }

    std::optional<Model> m_model;
};

class ListEditViewState final : public EditViewState<ListEditView, std::string> {
protected:
    [[nodiscard]] Model makeModel() const override
    {
        return makeListEditModel(component().options().items);
    }
    [[nodiscard]] QString rowTitle(const std::string& entry) const override
    {
        return QString::fromStdString(entry);
    }
    [[nodiscard]] std::optional<RowSubtitle>
    rowSubtitle(const std::string& entry, const l10n::AppLocalizations&) const override
    {
        const ItemValidator& validator = component().options().itemValidator;
        if (!validator)
            return std::nullopt;
        const std::optional<std::string> message = validator(entry);
        // The validator returns its complaint, so no message means a valid entry. It runs whenever
        // a row is built, which also flags invalid items the page was opened with.
        if (!message)
            return std::nullopt;
        return RowSubtitle{QString::fromStdString(*message), true};
    }
    [[nodiscard]] QCoro::Task<std::optional<std::string>>
    askEntry(toolkit::BuildContext& context, std::optional<std::string> editing) override
    {
        const ListEditViewOptions& options = component().options();
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
        const ListEntryDialog dialog{.entries = model().entries(),
                                     .editing = editing,
                                     .label = words.value(),
                                     .maxLength = options.itemMaxLength,
                                     .itemValidator = options.itemValidator};
        // Two layers of optional: the outer is empty when the dialog closes without an answer, the
        // inner when entryOf makes no entry of the input. Both reach handleEdit as none, so the
        // model stays as it is.
        QCoro::Task<std::optional<std::optional<std::string>>> shown =
            showEntryDialog<std::optional<std::string>>(
                context, QString::fromStdString(editing ? words.edit() : words.add()),
                dialog.field(std::make_shared<const l10n::AppLocalizations>(words)),
                options.itemMaxLength, &ListEntryDialog::entryOf);
        const std::optional<std::optional<std::string>> entry = co_await shown;
        if (!entry)
            co_return std::nullopt;
        co_return *entry;
    }
    [[nodiscard]] QuickEdit
    quickEdit(std::shared_ptr<const l10n::AppLocalizations> messages,
              std::function<void(std::vector<std::string>)> onResult) const override
    {
        const ListEditViewOptions& options = component().options();
        return listQuickEdit(
            model().entries(),
            {.itemMaxLength = options.itemMaxLength, .itemValidator = options.itemValidator},
            std::move(messages), std::move(onResult));
    }
    [[nodiscard]] std::any result() const override { return model().entries(); }
};

class MapEditViewState final : public EditViewState<MapEditView, common::KeyValue> {
protected:
    [[nodiscard]] Model makeModel() const override
    {
        return makeMapEditModel(component().options().entries);
    }
    [[nodiscard]] QString rowTitle(const common::KeyValue& entry) const override
    {
        return QString::fromStdString(entry.first);
    }
    [[nodiscard]] std::optional<RowSubtitle>
    rowSubtitle(const common::KeyValue& entry, const l10n::AppLocalizations&) const override
    {
        // Given even for an empty value, and not marked as an error.
        return RowSubtitle{QString::fromStdString(entry.second), false};
    }
    [[nodiscard]] QCoro::Task<std::optional<common::KeyValue>>
    askEntry(toolkit::BuildContext& context, std::optional<common::KeyValue> editing) override
    {
        const MapEditViewOptions& options = component().options();
        std::vector<std::string> keys;
        // The key of the entry being edited is among them; `editing` goes along, so the form has
        // what it needs to tell that key from a duplicate.
        for (const common::KeyValue& entry : model().entries())
            keys.push_back(entry.first);
        QCoro::Task<std::optional<common::KeyValue>> shown =
            showMapEntryForm(context, {.editing = std::move(editing),
                                       .presentKeys = std::move(keys),
                                       .keyMaxLength = options.keyMaxLength,
                                       .valueMaxLength = options.valueMaxLength});
        co_return co_await shown;
    }
    [[nodiscard]] QuickEdit
    quickEdit(std::shared_ptr<const l10n::AppLocalizations> messages,
              std::function<void(std::vector<common::KeyValue>)> onResult) const override
    {
        const MapEditViewOptions& options = component().options();
        return mapQuickEdit(model().entries(),
                            {.maxKeyLength = options.keyMaxLength,
                             .maxValueLength = options.valueMaxLength,
                             .ignoreKeyCase = IgnoreKeyCase::No,
                             .reservedKeys = {}},
                            std::move(messages), std::move(onResult));
    }
    [[nodiscard]] std::any result() const override
    {
        // The rows become a map only here, set one by one in page order. Until then the model is a
        // plain sequence, so what becomes of rows with equal keys is decided by `set`.
        EditedTextMap map;
        for (const auto& [key, value] : model().entries())
            map.set(key, value);
        return map;
    }
};

} // namespace

std::unique_ptr<toolkit::State> ListEditView::createState() const
{
    return std::make_unique<ListEditViewState>();
}

std::unique_ptr<toolkit::State> MapEditView::createState() const
{
    return std::make_unique<MapEditViewState>();
}

} // namespace features::form
