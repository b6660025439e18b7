/*
 * Shows the global rules in a list editor page and turns each gesture on it into a call on the
 * rules store. The state keeps one page component and returns it from every build until the title
 * or the row extent changes. The page takes its items from globalRulesProvider, so the callbacks
 * write to the store and leave the page alone. Adding and editing first wait for a sheet or a
 * form, and write only if this state is still alive by then.
 */
#include "app/features/config_pages/added_rules_view.h"

#include "app/database/stores/rule_list.h"
#include "app/features/form/list_editor_page.h"
#include "app/features/form/rule_form_page.h"
#include "app/features/form/rule_item.h"
#include "app/features/form/rule_preset_sheet.h"
#include "app/features/form/rule_row.h"
#include "app/l10n/app_localizations.h"
#include "app/presentation/dialogs.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/profile_lists_provider.h"
#include "app/ui/screen_state.h"

#include "lumiq_ui/kit/measure.h"
#include "lumiq_ui/popup/popup_menu_item.h"
#include "lumiq_ui/sheet/sheet_presentation.h"

#include "reactive/container.h"
#include "reactive/spawn.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace features::config_pages {
namespace {

using Page = form::ListEditorPage<models::Rule, std::int64_t>;
using Words = l10n::AppLocalizations;

class AddedRulesViewState final : public ui::ScreenState<AddedRulesView> {
public:
    // Makes nothing itself, so didChangeDependencies must have run before the first build.
    toolkit::ComponentPtr build(toolkit::BuildContext&) override { return m_page; }

protected:
    // The page is made again only when the words or the rows' extent change: kept across this
    // screen's rebuilds, the list editor keeps its state.
    void didChangeDependencies() override
    {
        const Words& words = Words::of(context());
        const QString title = QString::fromStdString(words.addedRules());
        const double extent = form::RuleItem::extent(lumiq::Measure::of(context()));
        // The first call finds no page and so always makes one; later calls compare with the
        // values the current page was made from.
        if (!m_page || m_title != title || m_extent != extent) {
            m_title = title;
            m_extent = extent;
            m_page = makePage(words);
        }
    }
    // Must be set before makePage runs, because the page's options and the delete question take a
    // copy of this pointer.
    void initState() override { m_dialogs = &providers::dialogsOf(component().container()); }

private:
    [[nodiscard]] database::GlobalRules& store() const
    {
        return *component().container().read(providers::globalRulesStoreProvider);
    }

    toolkit::ComponentPtr makePage(const Words& words)
    {
        reactive::Container& container = component().container();
        auto quickActions = std::make_shared<const lumiq::PopupMenuItem>(
            lumiq::PopupMenuItem{.label = QString::fromStdString(words.quickActions()),
                                 .onTap = [this] { addPresets(); }});
        form::ListEditorPageOptions<models::Rule, std::int64_t> options{
            .title = m_title,
            .items = providers::globalRulesProvider,
            .itemBuilder =
                [this](toolkit::BuildContext&, reactive::Container&,
                       const form::ListEditorRow<models::Rule>& row) {
                    // The row gets its selection state and toggle from the editor; only a tap on
                    // the rule comes back to this state, to open the form.
                    return std::make_shared<form::RuleItem>(form::RuleItemOptions{
                        .rule = row.item,
                        .selected = row.selected,
                        .selectionMode = row.selecting,
                        .matchTarget = form::MatchTargetShown::Yes,
                        .onSelect = row.toggle,
                        .onTap = [this](const models::Rule& rule) { open(rule); },
                        .dialogs = m_dialogs});
                },
            .onReorder =
                [this](int from, int to) {
                    // Both positions must be zero or more: the cast would turn -1 into the largest
                    // std::size_t.
                    store().order(static_cast<std::size_t>(from), static_cast<std::size_t>(to));
                },
            .onAdd = [this] { open(std::nullopt); },
            .addMenuItems = {std::move(quickActions)},
            .emptyText = QString::fromStdString(words.nullTip(words.rule())),
            .emptyIllustration = ui::NullStatusIllustration::Rules,
            .itemExtent = m_extent,
            .keyOf = [](const models::Rule& rule) { return rule.id; },
            .onDelete = [this](const std::set<std::int64_t>& ids) { store().remove(ids); },
            .searchTexts = [](const models::Rule& rule) -> std::vector<std::optional<std::string>> {
                // A search looks at the title the row shows as well as at the rule's full line.
                return {form::ruleRowTitle(rule), rule.toLine()};
            },
            .dialogs = m_dialogs,
            .deleteQuestion =
                [dialogs = m_dialogs](std::set<std::int64_t>) {
                    // The ids are not used, so the question reads the same for one rule as for
                    // twenty.
                    return ask(dialogs->words().deleteMultipTip(dialogs->words().rule()));
                }};
        return std::make_shared<Page>(container, std::move(options));
    }

    // Wraps a text that is already there in the task the editor expects. The parameter is taken by
    // value so that the coroutine's frame owns it.
    static QCoro::Task<std::string> ask(std::string question) { co_return question; }

    // Edits the given rule, or adds a new one when given none.
    void open(std::optional<models::Rule> rule)
    {
        auto task = editing(std::move(rule));
        reactive::spawn(std::move(task), "added rules page");
    }
    void addPresets()
    {
        // The sheet can outlive this state, so the callback carries the alive token and asks it
        // before it reaches the store through this.
        form::showRulePresetSheet(context(),
                                  [this, alive = this->alive()](std::vector<models::Rule> rules) {
                                      if (alive.isAlive())
                                          store().putAll(rules);
                                  });
    }

    QCoro::Task<void> editing(std::optional<models::Rule> rule)
    {
        // Taken before the wait: after it this state may be gone, and then only the local token
        // can still be asked.
        const auto alive = this->alive();
        QCoro::Task<std::optional<models::Rule>> asking =
            form::askForRule(context(), std::move(rule));
        const std::optional<models::Rule> edited = co_await std::move(asking);
        // The form may come back without a rule, and then nothing is written.
        if (edited && alive.isAlive())
            store().put(*edited);
    }

    // The title and extent of the current page, kept to tell whether a new one is needed.
    QString m_title;
    double m_extent = 0;
    toolkit::ComponentPtr m_page;
    // Not owned; it points at the dialogs found through the container.
    presentation::Dialogs* m_dialogs = nullptr;
};

} // namespace

std::unique_ptr<toolkit::State> AddedRulesView::createState() const
{
    return std::make_unique<AddedRulesViewState>();
}

} // namespace features::config_pages
