#include "app/views/profiles/custom/members/member_picker_view.h"

#include "app/common/search_query.h"
#include "app/features/form/custom_issue_views.h"
#include "app/l10n/app_localizations.h"
#include "app/presentation/dialogs.h"
#include "app/providers/dialogs_provider.h"
#include "app/ui/null_status_illustration.h"
#include "app/ui/scaffold/scaffold.h"
#include "app/views/profiles/custom/member_picker.h"
#include "app/views/profiles/custom/members/member_host.h"

#include "lumiq_ui/icons/glyph.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/indicators/null_status.h"
#include "lumiq_ui/inputs/tooltip_text.h"
#include "lumiq_ui/kit/context.h"
#include "lumiq_ui/lists/collapsible_section.h"
#include "lumiq_ui/lists/item_position.h"
#include "lumiq_ui/lists/list.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "reactive/container.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/scroll_view.h"
#include "toolkit/widgets/sliver_components.h"
#include "toolkit/widgets/standard_scroll_physics.h"
#include "toolkit/widgets/text_components.h"

#include <algorithm>
#include <optional>

namespace views::profiles {
namespace {

using profiles::MemberCandidate;
using profiles::MemberCategory;
using Words = l10n::AppLocalizations;

constexpr double kSideInset = 16;
constexpr double kBottomSpace = 16;
constexpr double kCandidateExtent = 56;

toolkit::ComponentPtr spacer(double height)
{
    return std::make_shared<toolkit::SliverToBoxAdapter>(
        toolkit::ConstrainedBox::sized(std::nullopt, std::max(height, 0.0)));
}

toolkit::ComponentPtr oneLine(const QString& text, toolkit::TextStyle style)
{
    toolkit::TextOptions line;
    line.maxLines = 1;
    line.overflow = toolkit::TextOverflow::Ellipsis;
    line.softWrap = false;
    return std::make_shared<lumiq::TooltipText>(
        std::make_shared<const toolkit::Text>(text, std::move(style), line));
}

class MemberPickerViewState final : public toolkit::StateOf<MemberPickerView> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const Words& words = Words::of(context);
        m_shown = m_picker->categories(m_query);
        std::function<void(const QString&)> onSearch;
        if (m_picker->offersSearch(m_query))
            onSearch = [this](const QString& text) { handleSearch(text); };

        std::vector<lumiq::CollapsibleGroup> groups;
        for (std::size_t i = 0; i < m_shown.size(); ++i)
            groups.push_back({.id = toolkit::Key::value(m_shown[i].title),
                              .title = QString::fromStdString(m_shown[i].title),
                              .itemCount = static_cast<int>(m_shown[i].candidates.size()),
                              .leading = nullptr,
                              .trailing = nullptr,
                              .startsOpen = true});
        const bool searching = !m_query.isEmpty();
        auto sections = std::make_shared<lumiq::SliverCollapsibleGroups>(
            std::move(groups),
            [this](toolkit::BuildContext& at, int group, int row) { return rowAt(at, group, row); },
            searching ? lumiq::Collapsible::No : lumiq::Collapsible::Yes, kCandidateExtent);
        std::vector<toolkit::ComponentPtr> slivers{
            spacer(lumiq::headerBelowInsetOf(context)),
            std::make_shared<toolkit::SliverPadding>(
                toolkit::EdgeInsets{kSideInset, 0, kSideInset, 0}, std::move(sections)),
            spacer(lumiq::bottomClearanceOf(context) + kBottomSpace)};
        toolkit::ScrollViewOptions scrolling;
        scrolling.scrollable.physics = std::make_shared<toolkit::AlwaysScrollableScrollPhysics>();
        auto list =
            std::make_shared<toolkit::CustomScrollView>(std::move(scrolling), std::move(slivers));
        auto body = std::make_shared<lumiq::NullStatusSwitcher>(
            lumiq::NullStatusSwitcherOptions{
                .isEmpty = m_shown.empty(),
                .filtered = searching,
                .emptyStatus = std::make_shared<lumiq::NullStatus>(
                    ui::nullStatusIllustration(ui::NullStatusIllustration::Data),
                    lumiq::NullStatusOptions{.label = QString::fromStdString(words.noData())}),
                .holdArrival = false},
            std::move(list));

        ui::ScaffoldOptions frame{.body = std::move(body),
                                  .title = QString::fromStdString(component().host().onlyFilters()
                                                                      ? words.addFilters()
                                                                      : words.addNodes())};
        if (onSearch)
            frame.searchState = std::make_shared<const ui::AppBarSearchState>(ui::AppBarSearchState{
                .onSearch = std::move(onSearch),
                .query =
                    m_searchText.isEmpty() ? std::nullopt : std::optional<QString>(m_searchText)});
        return std::make_shared<ui::Scaffold>(std::move(frame));
    }

protected:
    void initState() override
    {
        reactive::Container& scope = component().scope();
        const presentation::Dialogs* dialogs = scope.read(providers::dialogsProvider);
        m_picker.emplace(
            component().host().picker(scope, component().profileId(), dialogs->words()));
    }

private:
    void handleSearch(const QString& text)
    {
        if (!isMounted())
            return;
        setState([&] {
            m_searchText = text;
            m_query = common::SearchQuery(text.toStdString());
        });
    }

    void tick(const MemberCandidate& candidate)
    {
        if (!isMounted())
            return;
        const profiles::PickedValue value =
            m_picker->tick({.kind = candidate.kind, .name = candidate.name});
        component().host().write(component().scope(), value);
        setState();
    }

    toolkit::ComponentPtr rowAt(toolkit::BuildContext& context, int group, int row)
    {
        const auto g = static_cast<std::size_t>(group);
        const auto r = static_cast<std::size_t>(row);
        if (g >= m_shown.size() || r >= m_shown[g].candidates.size())
            return nullptr;
        const MemberCandidate& candidate = m_shown[g].candidates[r];
        const bool ticked = m_picker->isTicked({.kind = candidate.kind, .name = candidate.name});
        lumiq::DecorationListItemOptions item;
        if (candidate.subtitle) {
            const QString subtitle = QString::fromStdString(*candidate.subtitle);
            const bool pattern = candidate.kind == models::MemberKind::Filter ||
                                 candidate.kind == models::MemberKind::ExcludeFilter;
            item.subtitle = pattern
                                ? toolkit::ComponentPtr(
                                      std::make_shared<features::form::FilterRegexText>(subtitle))
                                : oneLine(subtitle, {});
        }
        if (ticked)
            item.trailing = std::make_shared<lumiq::GlyphIcon>(
                lumiq::checkGlyph(),
                lumiq::GlyphIconOptions{.color =
                                            toolkit::Color(lumiq::colorSchemeOf(context).primary)});
        item.selected = ticked;
        item.onTap = [this, candidate] { tick(candidate); };
        return std::make_shared<lumiq::DecorationListItem>(
            oneLine(QString::fromStdString(candidate.title),
                    lumiq::resolveTextStyle(lumiq::AppTextStyle::Body, context)),
            std::move(item),
            toolkit::Key::value(std::to_string(static_cast<int>(candidate.kind)) + ":" +
                                candidate.name));
    }

    std::optional<profiles::MemberPicker> m_picker;
    std::vector<MemberCategory> m_shown;
    QString m_searchText;
    common::SearchQuery m_query;
};

} // namespace

std::unique_ptr<toolkit::State> MemberPickerView::createState() const
{
    return std::make_unique<MemberPickerViewState>();
}

} // namespace views::profiles
