#include "app/views/profiles/extend/edit_global_added_rules.h"

#include "app/common/search_query.h"
#include "app/database/stores/rule_list.h"
#include "app/features/config_pages/added_rules_view.h"
#include "app/features/connection/views/open_sheet_page.h"
#include "app/features/form/rule_item.h"
#include "app/features/form/rule_row.h"
#include "app/l10n/app_localizations.h"
#include "app/providers/profile_lists_provider.h"
#include "app/ui/null_status_illustration.h"
#include "app/ui/scaffold/scaffold.h"
#include "app/ui/screen_state.h"

#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/indicators/null_status.h"
#include "lumiq_ui/inputs/tooltip_text.h"
#include "lumiq_ui/kit/context.h"
#include "lumiq_ui/kit/measure.h"
#include "lumiq_ui/lists/item_position.h"
#include "lumiq_ui/lists/list.h"
#include "lumiq_ui/lists/lumiq_list.h"
#include "lumiq_ui/theme/typography.h"
#include "lumiq_ui/toggles/switch.h"
#include "lumiq_ui/tonal/more_action_button.h"
#include "lumiq_ui/tonal/tonal_button.h"

#include "reactive/container.h"
#include "reactive/spawn.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/scroll_controller.h"
#include "toolkit/widgets/scroll_view.h"
#include "toolkit/widgets/sliver_components.h"
#include "toolkit/widgets/text_components.h"

#include <algorithm>
#include <set>

namespace views::profiles {
namespace {

using toolkit::ComponentPtr;
using Words = l10n::AppLocalizations;

constexpr double kStatusInset = 16;
constexpr int kRuleLines = 4;

class EditGlobalAddedRulesState final : public ui::ScreenState<EditGlobalAddedRules> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const Words& words = Words::of(context);
        const std::optional<std::vector<std::int64_t>> disabled =
            watch(providers::profileDisabledRuleIdsProvider(component().profileId()));
        // Shared with the rows, which the list builds later.
        const auto off = std::make_shared<const std::set<std::int64_t>>(
            disabled ? std::set<std::int64_t>(disabled->begin(), disabled->end())
                     : std::set<std::int64_t>{});

        ui::ScaffoldOptions frame;
        frame.title = QString::fromStdString(words.editGlobalRules());
        frame.searchState = m_search;
        lumiq::NullStatusSwitcherOptions status;
        status.loading = !m_rules || !disabled;
        status.isEmpty = m_visible.empty();
        status.filtered = !m_query.isEmpty();
        status.emptyStatus = std::make_shared<lumiq::NullStatus>(
            ui::nullStatusIllustration(ui::NullStatusIllustration::Rules),
            lumiq::NullStatusOptions{.label = QString::fromStdString(words.nullTip(words.rule())),
                                     .action = std::make_shared<lumiq::TonalButton>(
                                         lumiq::TonalButtonSize::Bar, lumiq::chevronForwardGlyph(),
                                         QString::fromStdString(words.goToConfigureAddedRules()),
                                         [this] { openAddedRules(); })});
        frame.body = std::make_shared<lumiq::NullStatusSwitcher>(
            std::move(status), m_visible.empty() ? nullptr : list(context, words, off));
        return std::make_shared<ui::Scaffold>(std::move(frame));
    }

protected:
    void initState() override
    {
        m_search = std::make_shared<const ui::AppBarSearchState>(
            ui::AppBarSearchState{[this](const QString& text) {
                setState([this, &text] {
                    m_query = common::SearchQuery(text.toStdString());
                    filter();
                });
            }});
        // The rules and their search texts are taken once per change of the list, not per
        // keystroke or frame.
        const auto takeRules = [this](const auto*,
                                      const std::shared_ptr<const database::RuleVector>& next) {
            setState([this, &next] { take(next); });
        };
        listen(providers::globalRulesProvider, takeRules);
        take(container().read(providers::globalRulesProvider));
    }

private:
    [[nodiscard]] const database::RuleVector& rules() const
    {
        static const database::RuleVector kNone;
        return m_rules ? *m_rules : kNone;
    }
    void take(const std::shared_ptr<const database::RuleVector>& next)
    {
        m_rules = next;
        m_haystacks.clear();
        for (const models::Rule& rule : rules())
            m_haystacks.push_back(common::SearchQuery::haystackOf(
                {features::form::ruleRowTitle(rule), rule.toLine()}));
        filter();
    }
    void filter()
    {
        m_visible.clear();
        const database::RuleVector& shown = rules();
        for (std::size_t at = 0; at < shown.size(); ++at)
            if (m_query.isEmpty() || m_query.matchesHaystack(m_haystacks[at]))
                m_visible.push_back(at);
    }

    ComponentPtr list(toolkit::BuildContext& context, const Words& words,
                      std::shared_ptr<const std::set<std::int64_t>> off)
    {
        lumiq::LumiqListItems items;
        items.itemCount = static_cast<int>(m_visible.size());
        items.itemExtent = features::form::RuleItem::extent(lumiq::Measure::of(context));
        items.itemBuilder = [this, off = std::move(off)](toolkit::BuildContext&, int index) {
            return row(index, *off);
        };
        std::vector<ComponentPtr> slivers;
        slivers.push_back(std::make_shared<toolkit::SliverPadding>(
            toolkit::EdgeInsets{kStatusInset, lumiq::headerExtentOf(context), kStatusInset, 0},
            std::make_shared<lumiq::SliverLumiqList>(std::move(items))));
        slivers.push_back(std::make_shared<toolkit::SliverPadding>(
            toolkit::EdgeInsets{kStatusInset, kStatusInset, kStatusInset,
                                lumiq::bottomClearanceOf(context) + 12},
            std::make_shared<toolkit::SliverToBoxAdapter>(std::make_shared<lumiq::MoreActionButton>(
                [this] { openAddedRules(); },
                QString::fromStdString(words.goToConfigureAddedRules())))));
        toolkit::ScrollViewOptions scrolling;
        scrolling.scrollable.controller = &m_scroll;
        return std::make_shared<toolkit::CustomScrollView>(scrolling, std::move(slivers));
    }

    ComponentPtr row(int index, const std::set<std::int64_t>& off)
    {
        if (index < 0 || static_cast<std::size_t>(index) >= m_visible.size())
            return nullptr;
        const models::Rule& rule = rules()[m_visible[static_cast<std::size_t>(index)]];
        auto onChanged = [&container = component().container(), id = component().profileId(),
                          ruleId = rule.id](bool enabled) {
            database::ProfileDisabledRuleIds& disabled =
                *container.read(providers::profileDisabledRuleIdsStoreProvider(id));
            if (enabled)
                disabled.enable(ruleId);
            else
                disabled.disable(ruleId);
        };
        return std::make_shared<lumiq::ItemPositionProvider>(
            lumiq::itemPositionForIndex(index, static_cast<int>(m_visible.size())),
            std::make_shared<RuleStatusItem>(!off.contains(rule.id), rule, std::move(onChanged),
                                             toolkit::Key::value(static_cast<long long>(rule.id))));
    }

    void openAddedRules()
    {
        reactive::Container& container = component().container();
        reactive::spawn(discard(features::connection::openSheetPage(
                            context(),
                            [&container](toolkit::BuildContext&) -> ComponentPtr {
                                return std::make_shared<features::config_pages::AddedRulesView>(
                                    container);
                            })),
                        "edit global rules");
    }
    static QCoro::Task<void> discard(QCoro::Task<toolkit::RouteResult> shown) { co_await shown; }

    toolkit::ScrollController m_scroll;
    common::SearchQuery m_query;
    ui::AppBarSearchStatePtr m_search;
    std::shared_ptr<const database::RuleVector> m_rules;
    std::vector<std::string> m_haystacks;
    // Indices into the rules of those the query matches.
    std::vector<std::size_t> m_visible;
};

} // namespace

ComponentPtr RuleStatusItem::build(toolkit::BuildContext& context) const
{
    toolkit::TextStyle style = lumiq::resolveTextStyle(lumiq::AppTextStyle::Subheadline, context);
    style.fontFamily = QStringLiteral("JetBrainsMono");
    toolkit::TextOptions lines;
    lines.maxLines = kRuleLines;
    lines.overflow = toolkit::TextOverflow::Ellipsis;
    lumiq::DecorationListItemOptions look;
    look.trailing = std::make_shared<lumiq::Switch>(
        lumiq::SwitchOptions{.value = m_enabled, .onChanged = m_onChanged, .semanticLabel = {}});
    look.onTap = [onChanged = m_onChanged, enabled = m_enabled] { onChanged(!enabled); };
    return std::make_shared<lumiq::DecorationListItem>(
        std::make_shared<lumiq::TooltipText>(std::make_shared<const toolkit::Text>(
            QString::fromStdString(m_rule.toLine()), style, lines)),
        look);
}

std::unique_ptr<toolkit::State> EditGlobalAddedRules::createState() const
{
    return std::make_unique<EditGlobalAddedRulesState>();
}

} // namespace views::profiles
