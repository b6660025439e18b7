#include "app/views/profiles/extend/standard_content.h"

#include "app/common/collection_utilities.h"
#include "app/database/stores/rule_list.h"
#include "app/features/form/collection_glyphs.h"
#include "app/features/form/list_editor_page.h"
#include "app/features/form/rule_form_page.h"
#include "app/features/form/rule_item.h"
#include "app/features/form/rule_preset_sheet.h"
#include "app/l10n/app_localizations.h"
#include "app/presentation/dialogs.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/profile_lists_provider.h"
#include "app/ui/screen_state.h"
#include "app/views/profiles/extend/edit_global_added_rules.h"
#include "app/views/profiles/extend/match_target_item.h"

#include "lumiq_ui/kit/context.h"
#include "lumiq_ui/kit/measure.h"
#include "lumiq_ui/lists/item_position.h"
#include "lumiq_ui/lists/list.h"
#include "lumiq_ui/lists/lumiq_list.h"
#include "lumiq_ui/lists/sortable.h"
#include "lumiq_ui/navigation/navigator.h"
#include "lumiq_ui/sheet/sheet_presentation.h"
#include "lumiq_ui/tonal/more_action_button.h"

#include "reactive/container.h"
#include "reactive/spawn.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/scroll_controller.h"

#include <set>

namespace views::profiles {
namespace {

using toolkit::ComponentPtr;
using Words = l10n::AppLocalizations;

constexpr double kRulesInset = 16;

class StandardContentState final : public ui::ScreenState<StandardContent> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const Words& words = Words::of(context);
        std::optional<database::RuleVector> watched =
            watch(providers::profileRulesProvider(profileId()));
        // Shared with the rows, which the list builds later.
        const auto rules = std::make_shared<const database::RuleVector>(
            watched ? std::move(*watched) : database::RuleVector{});

        toolkit::ReorderableListOptions items;
        items.itemCount = static_cast<int>(rules->size());
        items.itemExtent = features::form::RuleItem::extent(lumiq::Measure::of(context));
        items.itemBuilder = [this, rules](toolkit::BuildContext&, int index) {
            return row(*rules, index);
        };
        items.onReorder = [this](int from, int to) {
            store().order(static_cast<std::size_t>(from), static_cast<std::size_t>(to));
        };

        std::vector<ComponentPtr> above;
        above.push_back(component().leading());
        above.push_back(std::make_shared<toolkit::Padding>(
            toolkit::EdgeInsets::symmetric(kRulesInset, 0),
            std::make_shared<lumiq::ListHeader>(QString::fromStdString(words.addedRules()),
                                                headerActions(words))));
        std::vector<ComponentPtr> below;
        below.push_back(toolkit::ConstrainedBox::sized(0, kRulesInset));
        below.push_back(std::make_shared<MatchTargetItem>(component().container(), profileId()));
        below.push_back(std::make_shared<lumiq::MoreActionButton>(
            [this] { openGlobalRules(); },
            QString::fromStdString(words.controlGlobalAddedRules())));
        below.push_back(toolkit::ConstrainedBox::sized(0, lumiq::bottomClearanceOf(context)));
        toolkit::FlexOptions column;
        column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
        lumiq::LumiqReorderableListOptions look;
        look.header = toolkit::Flex::column(std::move(above), column);
        look.footer =
            std::make_shared<toolkit::Padding>(toolkit::EdgeInsets::symmetric(kRulesInset, 0),
                                               toolkit::Flex::column(std::move(below), column));
        look.scrollController = &m_scroll;
        return std::make_shared<lumiq::LumiqReorderableListView>(std::move(items), look);
    }

    [[nodiscard]] const std::set<std::int64_t>& selection() const { return m_selection; }

protected:
    void initState() override
    {
        m_dialogs = &providers::dialogsOf(component().container());
        // A rule removed elsewhere leaves the selection, so that no action reaches it.
        listen(providers::profileRulesProvider(profileId()), [this](const auto*, const auto& next) {
            const std::size_t before = m_selection.size();
            std::erase_if(m_selection, [&next](std::int64_t id) {
                return !next || std::ranges::none_of(*next, [id](const models::Rule& rule) {
                    return rule.id == id;
                });
            });
            if (m_selection.size() != before) {
                setState();
                syncBack();
            }
        });
    }
    void dispose() override { m_back.release(); }

private:
    [[nodiscard]] std::int64_t profileId() const { return component().profileId(); }
    [[nodiscard]] database::ProfileRules& store() const
    {
        return *component().container().read(providers::profileRulesStoreProvider(profileId()));
    }

    std::vector<lumiq::IconButtonData> headerActions(const Words& words)
    {
        if (m_selection.empty())
            return {{.glyph = features::form::quickActionsGlyph(),
                     .onPressed = lumiq::sharedCallback([this] { addPresets(); }),
                     .tooltip = QString::fromStdString(words.quickActions())},
                    {.glyph = features::form::addEntryGlyph(),
                     .onPressed = lumiq::sharedCallback([this] { open(std::nullopt); }),
                     .tooltip = QString::fromStdString(words.add())}};
        return {{.glyph = features::form::deleteSelectedGlyph(),
                 .onPressed = lumiq::sharedCallback([this] { deleteSelected(); }),
                 .tooltip = QString::fromStdString(words.delete_())},
                {.glyph = features::form::selectAllGlyph(),
                 .onPressed = lumiq::sharedCallback([this] { selectAll(); }),
                 .tooltip = QString::fromStdString(words.selectAll())}};
    }

    ComponentPtr row(const database::RuleVector& rules, int index)
    {
        if (index < 0 || static_cast<std::size_t>(index) >= rules.size())
            return nullptr;
        const models::Rule& rule = rules[static_cast<std::size_t>(index)];
        const std::int64_t id = rule.id;
        ComponentPtr item =
            std::make_shared<features::form::RuleItem>(features::form::RuleItemOptions{
                .rule = rule,
                .selected = m_selection.contains(id),
                .selectionMode = !m_selection.empty(),
                .matchTarget = features::form::MatchTargetShown::Yes,
                .onSelect =
                    [this, id] {
                        setState([this, id] { common::toggleInSet(m_selection, id); });
                        syncBack();
                    },
                .onTap = [this](const models::Rule& tapped) { open(tapped); },
                .dialogs = m_dialogs});
        item = std::make_shared<lumiq::ItemPositionProvider>(
            lumiq::itemPositionForIndex(index, static_cast<int>(rules.size())),
            std::make_shared<toolkit::Padding>(toolkit::EdgeInsets::symmetric(kRulesInset, 0),
                                               std::move(item)));
        return std::make_shared<lumiq::ReorderDragStartListener>(
            index, true, std::move(item), toolkit::Key::value(static_cast<long long>(id)));
    }

    void selectAll()
    {
        std::set<std::int64_t> all;
        const std::optional<database::RuleVector> rules =
            container().read(providers::profileRulesProvider(profileId()));
        for (const models::Rule& rule : rules.value_or(database::RuleVector{}))
            all.insert(rule.id);
        setState(
            [this, &all] { m_selection = m_selection == all ? std::set<std::int64_t>{} : all; });
        syncBack();
    }

    // A back action while selecting ends the selection and keeps the page.
    void syncBack()
    {
        if (!isMounted())
            return;
        m_back.sync(context(), !m_selection.empty(),
                    [this] { setState([this] { m_selection = {}; }); });
    }

    void open(std::optional<models::Rule> rule)
    {
        auto task = editing(std::move(rule));
        reactive::spawn(std::move(task), "standard extension");
    }
    QCoro::Task<void> editing(std::optional<models::Rule> rule)
    {
        const auto alive = this->alive();
        QCoro::Task<std::optional<models::Rule>> asking =
            features::form::askForRule(context(), std::move(rule));
        const std::optional<models::Rule> edited = co_await std::move(asking);
        if (edited && alive.isAlive())
            store().put(*edited);
    }

    void addPresets()
    {
        features::form::showRulePresetSheet(
            context(), [this, alive = this->alive()](std::vector<models::Rule> rules) {
                if (alive.isAlive())
                    store().putAll(rules);
            });
    }

    void deleteSelected()
    {
        auto task = deleting();
        reactive::spawn(std::move(task), "standard extension");
    }
    QCoro::Task<void> deleting()
    {
        const auto alive = this->alive();
        presentation::Dialogs& dialogs = *m_dialogs;
        const Words& words = dialogs.words();
        QCoro::Task<bool> asking = features::form::list_editor_detail::confirmDeleteWith(
            dialogs, words.deleteMultipTip(words.rule()));
        const bool confirmed = co_await std::move(asking);
        if (!confirmed || !alive.isAlive())
            co_return;
        store().remove(std::exchange(m_selection, {}));
        setState();
        syncBack();
    }

    void openGlobalRules()
    {
        reactive::spawn(
            lumiq::BaseNavigator::push(context(), std::make_shared<EditGlobalAddedRules>(
                                                      component().container(), profileId())),
            "standard extension");
    }

    toolkit::ScrollController m_scroll;
    std::set<std::int64_t> m_selection;
    features::form::list_editor_detail::SelectionBackEntry m_back;
    presentation::Dialogs* m_dialogs = nullptr;
};

} // namespace

std::unique_ptr<toolkit::State> StandardContent::createState() const
{
    return std::make_unique<StandardContentState>();
}

} // namespace views::profiles
