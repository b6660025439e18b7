/*
 * Shows the rules of a custom profile in a list editor page and connects the page's actions to the
 * profile's rule store. Items come in through a provider, while reordering, deleting, copying,
 * presets and quick edit write to the store, so no list is kept here. didChangeDependencies makes
 * the page and build only returns it; initState must have set the dialogs by then, as makePage
 * captures them. Deletion from the menu and presets finish later and check a lifetime token before
 * they touch this state.
 */
#include "app/views/profiles/custom/rules/custom_rules_view.h"

#include "app/common/snowflake.h"
#include "app/database/stores/rule_list.h"
#include "app/features/form/collection_glyphs.h"
#include "app/features/form/list_editor_page.h"
#include "app/features/form/rule_item.h"
#include "app/features/form/rule_preset_sheet.h"
#include "app/features/form/rule_row.h"
#include "app/features/form/rules_quick_edit.h"
#include "app/l10n/app_localizations.h"
#include "app/presentation/dialogs.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/profile_lists_provider.h"
#include "app/views/profiles/custom/rules/custom_rule_editor_sheet.h"
#include "app/views/profiles/custom/rules/custom_rule_row.h"
#include "app/views/profiles/custom/rules/rule_menu_glyphs.h"

#include "lumiq_ui/kit/measure.h"
#include "lumiq_ui/popup/popup_menu_item.h"
#include "lumiq_ui/sheet/sheet_presentation.h"

#include "reactive/container.h"
#include "reactive/lifetime_token.h"
#include "reactive/spawn.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace views::profiles {
namespace {

using Page = features::form::ListEditorPage<models::Rule, std::int64_t>;
using Words = l10n::AppLocalizations;
using Store = std::shared_ptr<database::ProfileRules>;

// Wraps a finished string in a task, which is what deleteQuestion has to return.
QCoro::Task<std::string> asked(std::string question)
{
    co_return question;
}

// A free coroutine that takes its arguments by value: store and rules live in its own frame, so it
// depends neither on the screen nor on the lambda that started it.
QCoro::Task<void> replacing(Store store, std::vector<models::Rule> rules)
{
    store->replaceAll(rules);
    co_return;
}

class CustomRulesViewState final : public toolkit::StateOf<CustomRulesView> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext&) override { return m_page; }

protected:
    // The page is made again only when the words or the rows' extent change: kept across this
    // screen's rebuilds, the list editor keeps its state.
    void didChangeDependencies() override
    {
        const Words& words = Words::of(context());
        const QString title = QString::fromStdString(words.rule());
        const double extent = features::form::RuleItem::extent(lumiq::Measure::of(context()));
        // The first call finds no page and so always makes one. The extents are compared exactly,
        // as any difference calls for a page with the new row height.
        if (!m_page || m_title != title || m_extent != extent) {
            // Title and extent are stored before the call because makePage reads them from these
            // members.
            m_title = title;
            m_extent = extent;
            m_page = makePage(words);
        }
    }
    void initState() override { m_dialogs = &providers::dialogsOf(component().container()); }

private:
    [[nodiscard]] Store store() const
    {
        return component().container().read(
            providers::profileRulesStoreProvider(component().profileId()));
    }

    toolkit::ComponentPtr makePage(const Words& words)
    {
        reactive::Container& container = component().container();
        auto quickActions = std::make_shared<const lumiq::PopupMenuItem>(
            lumiq::PopupMenuItem{.label = QString::fromStdString(words.quickActions()),
                                 .icon = quickActionsGlyph(),
                                 .onTap = [this] { addPresets(); }});
        // The callbacks capture this and look the store up when they run. The items stay optional
        // through the select, so a list that is still loading reaches the page as no value,
        // distinct from an empty list.
        features::form::ListEditorPageOptions<models::Rule, std::int64_t> options{
            .title = m_title,
            .items =
                providers::profileRulesProvider(component().profileId())
                    .select([](const std::optional<database::RuleVector>& rules) { return rules; }),
            .itemBuilder =
                [this](toolkit::BuildContext&, reactive::Container& at,
                       const features::form::ListEditorRow<models::Rule>& row) {
                    return rowOf(at, row);
                },
            .onReorder =
                [this](int from, int to) {
                    store()->order(static_cast<std::size_t>(from), static_cast<std::size_t>(to));
                },
            .onAdd = [this] { open(std::nullopt); },
            .onQuickEdit = [this] { reactive::spawn(quickEdit(), "custom rules quick edit"); },
            .addMenuItems = {std::move(quickActions)},
            .emptyText = QString::fromStdString(words.ruleEmpty()),
            .emptyIllustration = ui::NullStatusIllustration::Rules,
            .itemExtent = m_extent,
            .keyOf = [](const models::Rule& rule) { return rule.id; },
            .onDelete = [this](const std::set<std::int64_t>& ids) { store()->remove(ids); },
            .searchTexts = [](const models::Rule& rule) -> std::vector<std::optional<std::string>> {
                // A search can match the title made for the row or the text of the whole rule
                // line.
                return {features::form::ruleRowTitle(rule), rule.toLine()};
            },
            .menuItems = [this](const models::Rule& rule) { return menuOf(rule); },
            .dialogs = m_dialogs,
            .deleteQuestion =
                [dialogs = m_dialogs](std::set<std::int64_t>) {
                    // The words are fetched when the question is asked. The ids are ignored: the
                    // wording is the same for one rule or twenty.
                    return asked(dialogs->words().deleteMultipTip(dialogs->words().rule()));
                }};
        return std::make_shared<Page>(container, std::move(options));
    }

    toolkit::ComponentPtr rowOf(reactive::Container& container,
                                const features::form::ListEditorRow<models::Rule>& row)
    {
        // Keyed by the rule's id, so a row's state follows its rule when the order changes instead
        // of staying at the old position.
        return std::make_shared<CustomRuleRow>(
            container,
            CustomRuleRowOptions{.profileId = component().profileId(),
                                 .rule = row.item,
                                 .selecting = row.selecting,
                                 .selected = row.selected,
                                 .onSelect = row.toggle,
                                 .onOpen = [this](const models::Rule& rule) { open(rule); },
                                 .dialogs = m_dialogs},
            toolkit::Key::value(static_cast<long long>(row.item.id)));
    }

    lumiq::PopupMenuItems menuOf(const models::Rule& rule)
    {
        const Words& words = m_dialogs->words();
        // The menu actions keep the id and not the rule, so a copy is made from what the store
        // holds at the time of the tap.
        const std::int64_t id = rule.id;
        return {
            std::make_shared<const lumiq::PopupMenuItem>(
                lumiq::PopupMenuItem{.label = QString::fromStdString(words.copy()),
                                     .icon = copyRuleGlyph(),
                                     .onTap = [this, id] { copyRules({id}); }}),
            std::make_shared<const lumiq::PopupMenuItem>(lumiq::PopupMenuItem{
                .label = QString::fromStdString(words.delete_()),
                .icon = features::form::deleteSelectedGlyph(),
                .onTap = [this, id] { reactive::spawn(confirmDelete(id), "custom rule delete"); },
                .destructive = true})};
    }

    // Each copy keeps every field but its id, so it lands right after its rule.
    void copyRules(const std::set<std::int64_t>& ids)
    {
        const Store rules = store();
        std::map<std::int64_t, models::Rule> copies;
        // Ids that are no longer in the list are passed over; if none is left, the map stays
        // empty.
        for (const models::Rule& rule : rules->currentOrEmpty()) {
            if (!ids.contains(rule.id))
                continue;
            models::Rule copy = rule;
            copy.id = common::snowflake().id();
            // Maps the original's id to its copy. If rule 7 is copied under the new id 95, the
            // entry is 7 with a rule whose id is 95, which tells duplicate where the copy belongs.
            copies.emplace(rule.id, std::move(copy));
        }
        rules->duplicate(copies);
    }

    QCoro::Task<void> confirmDelete(std::int64_t id)
    {
        // Taken before the wait, since the screen may go away while the question is open.
        const reactive::LifetimeToken::Watch alive = m_lifetime.watch();
        const Words& words = m_dialogs->words();
        presentation::Confirmation question;
        question.message = words.deleteTip(words.rule());
        question.confirmText = words.delete_();
        question.destructive = true;
        auto answering = m_dialogs->confirm(std::move(question));
        const std::optional<bool> answer = co_await answering;
        // Only an explicit yes deletes; a dismissed question gives no value and changes nothing.
        if (answer == true && alive.isAlive() && isMounted())
            store()->remove({id});
    }

    void open(std::optional<models::Rule> rule)
    {
        // The editor needs this screen's context to open its sheet, so a call that arrives after
        // unmounting is dropped.
        if (!isMounted())
            return;
        auto opening = openCustomRuleEditor(context(), component().container(),
                                            component().profileId(), std::move(rule));
        reactive::spawn(std::move(opening), "custom rule editor");
    }

    void addPresets()
    {
        // The chosen rules arrive after this method has returned. The callback carries its own
        // watch and drops them if the state is gone, before store() would reach through it.
        features::form::showRulePresetSheet(
            context(), [this, alive = m_lifetime.watch()](std::vector<models::Rule> rules) {
                if (alive.isAlive())
                    store()->putAll(rules);
            });
    }

    QCoro::Task<void> quickEdit()
    {
        presentation::Dialogs& dialogs = *m_dialogs;
        // The store is held by shared pointer and captured in place of this, so a finished edit
        // can be written even if the screen has closed meanwhile. The edit starts from the list as
        // it is now, and its result replaces the whole list.
        const Store rules = store();
        features::form::QuickEdit edit = features::form::rulesQuickEdit(
            dialogs, std::make_shared<const Words>(dialogs.words()), rules->currentOrEmpty(),
            [rules](std::vector<models::Rule> edited) {
                return replacing(rules, std::move(edited));
            });
        auto shown =
            features::form::showQuickEdit(context(), dialogs, std::move(edit),
                                          {.title = m_title,
                                           .language = features::form::QuickEditLanguage::Yaml,
                                           .schema = features::editor::EditorSchema::Rules},
                                          component().quickEditor());
        co_await shown;
    }

    // The title and extent that the current page was made with; a difference from the newly
    // computed ones triggers a new page.
    QString m_title;
    double m_extent = 0;
    toolkit::ComponentPtr m_page;
    presentation::Dialogs* m_dialogs = nullptr;
    // Its watches let waiting coroutines and callbacks find out whether this state still exists.
    reactive::LifetimeToken m_lifetime;
};

} // namespace

std::unique_ptr<toolkit::State> CustomRulesView::createState() const
{
    return std::make_unique<CustomRulesViewState>();
}

} // namespace views::profiles
