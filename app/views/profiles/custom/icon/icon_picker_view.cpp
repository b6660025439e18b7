#include "app/views/profiles/custom/icon/icon_picker_view.h"

#include "app/common/search_query.h"
#include "app/database/stores/icon_records_dao.h"
#include "app/l10n/app_localizations.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/icon_sets_provider.h"
#include "app/ui/null_status_illustration.h"
#include "app/ui/scaffold/scaffold.h"
#include "app/ui/screen_state.h"
#include "app/ui/setting_text_card.h"
#include "app/views/profiles/custom/icon/current_icon_card.h"
#include "app/views/profiles/custom/icon_picker_actions.h"
#include "app/views/profiles/custom/icon_set_matches.h"
#include "app/views/profiles/custom/icon_sources.h"
#include "app/widgets/icons/icon_grid.h"

#include "lumiq_ui/controls/alert_route.h"
#include "lumiq_ui/controls/input_dialog.h"
#include "lumiq_ui/icons/glyph.h"
#include "lumiq_ui/indicators/empty_illustration.h"
#include "lumiq_ui/indicators/null_status.h"
#include "lumiq_ui/kit/context.h"
#include "lumiq_ui/lists/list.h"
#include "lumiq_ui/sheet/paged_sheet.h"

#include "reactive/container.h"
#include "reactive/lifetime_token.h"
#include "reactive/spawn.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_builder.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/single_child_scroll_view.h"
#include "toolkit/widgets/sliver_components.h"

#include <memory>

namespace views::profiles {
namespace {

using toolkit::ComponentPtr;

constexpr double kPickerSideInset = 16;
constexpr double kPickerChipGap = 8;
constexpr double kPickerChipsBelow = 16;
constexpr double kPickerSectionBelow = 8;
constexpr double kPickerBottomSpace = 20;
constexpr int kPickerLinkLimit = 2048;
// The current-icon card with its space below: a 40 icon inset 12, and 16.
constexpr double kPickerCardExtent = 40 + 2 * 12 + 16;
constexpr double kPickerLeastEmptyHeight = 240;

// Two chain links across the grid's diagonal.
const lumiq::GlyphPtr& iconLinkGlyph()
{
    static const lumiq::GlyphPtr kGlyph = std::make_shared<const lumiq::Glyph>(lumiq::Glyph{
        {std::make_shared<lumiq::GlyphPath>(
             lumiq::GlyphRole::Body,
             "M10.6 13.4a3.5 3.5 0 0 1 0-4.95l3.2-3.2a3.5 3.5 0 0 1 4.95 4.95l-1.6 1.6"),
         std::make_shared<lumiq::GlyphPath>(
             lumiq::GlyphRole::Body,
             "M13.4 10.6a3.5 3.5 0 0 1 0 4.95l-3.2 3.2a3.5 3.5 0 0 1-4.95-4.95l1.6-1.6")},
        false});
    return kGlyph;
}

ComponentPtr spacer(double height)
{
    return std::make_shared<toolkit::SliverToBoxAdapter>(
        toolkit::ConstrainedBox::sized(std::nullopt, std::max(height, 0.0)));
}

ComponentPtr insetBox(ComponentPtr box, double below = 0)
{
    return std::make_shared<toolkit::SliverToBoxAdapter>(std::make_shared<toolkit::Padding>(
        toolkit::EdgeInsets{kPickerSideInset, 0, kPickerSideInset, below}, std::move(box)));
}

std::shared_ptr<const lumiq::Illustration> searchArtwork()
{
    return {&lumiq::searchIllustration(), [](const lumiq::Illustration*) {}};
}

class IconPickerViewState final : public ui::ScreenState<IconPickerView> {
public:
    void initState() override { reactive::spawn(loadRecords(), "load icon records"); }

    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const l10n::AppLocalizations& messages = l10n::AppLocalizations::of(context);
        // Shared with the layout below, which builds later.
        const auto sets =
            std::make_shared<const providers::IconSets>(setsIn(watch(providers::iconSetsProvider)));
        m_matches.update(*sets, component().target());
        refreshSources(messages, *sets);
        ui::ScaffoldOptions frame{.body = std::make_shared<toolkit::LayoutBuilder>(
                                      [this, sets](toolkit::BuildContext& inner,
                                                   const toolkit::BoxConstraints& constraints) {
                                          return std::make_shared<IconGridScrollView>(
                                              slivers(inner, constraints.maxHeight, *sets));
                                      }),
                                  .title = QString::fromStdString(messages.icon())};
        frame.actions = {
            lumiq::IconButtonData{.glyph = iconLinkGlyph(),
                                  .onPressed = lumiq::sharedCallback([this] { askLink(); }),
                                  .tooltip = QString::fromStdString(messages.iconUrl())}};
        frame.searchState = m_search;
        return std::make_shared<ui::Scaffold>(std::move(frame));
    }

private:
    static providers::IconSets setsIn(const reactive::AsyncValue<providers::IconSets>& value)
    {
        return value.data() ? *value.data() : providers::IconSets();
    }

    std::vector<ComponentPtr> slivers(toolkit::BuildContext& context, double height,
                                      const providers::IconSets& sets)
    {
        const l10n::AppLocalizations& messages = l10n::AppLocalizations::of(context);
        const bool loading = !m_records || !m_matches.current();
        const double top = lumiq::headerBelowInsetOf(context);
        const double bottom = lumiq::bottomClearanceOf(context) + kPickerBottomSpace;
        std::vector<ComponentPtr> slivers{spacer(top)};
        const std::string current = component().current();
        double above = top + bottom;
        if (!current.empty()) {
            slivers.push_back(
                insetBox(std::make_shared<CurrentIconCard>(current, sets, [this] { close(""); }),
                         kPickerSideInset));
            above += kPickerCardExtent;
        }

        ComponentPtr empty;
        if (!m_query.isEmpty()) {
            const std::vector<profiles::IconSource> found =
                profiles::searchIcons(m_sources, m_query);
            if (found.empty())
                empty = std::make_shared<lumiq::NullStatus>(
                    searchArtwork(), lumiq::NullStatusOptions{.label = QString::fromStdString(
                                                                  messages.noSearchResults())});
            for (const profiles::IconSource& source : found) {
                slivers.push_back(insetBox(
                    std::make_shared<lumiq::ListHeader>(QString::fromStdString(source.title))));
                slivers.push_back(grid(source));
                slivers.push_back(spacer(kPickerSectionBelow));
            }
        } else if (const profiles::IconSource* selected =
                       profiles::selectedIconSource(m_sources, m_chosen, current);
                   selected && !loading) {
            slivers.push_back(std::make_shared<toolkit::SliverToBoxAdapter>(chips(selected->id)));
            slivers.push_back(spacer(kPickerChipsBelow));
            slivers.push_back(grid(*selected));
        } else if (!loading && m_sources.empty()) {
            empty = std::make_shared<lumiq::NullStatus>(
                ui::nullStatusIllustration(ui::NullStatusIllustration::Icons),
                lumiq::NullStatusOptions{.label =
                                             QString::fromStdString(messages.iconSetsEmptyTip())});
        }
        // The empty state fills what is left of the view below the card.
        if (empty)
            slivers.push_back(
                std::make_shared<toolkit::SliverToBoxAdapter>(toolkit::ConstrainedBox::sized(
                    std::nullopt, std::max(kPickerLeastEmptyHeight, height - above), empty)));
        slivers.push_back(spacer(bottom));
        return slivers;
    }

    QCoro::Task<void> loadRecords()
    {
        const reactive::LifetimeToken::Watch alive = this->alive();
        std::vector<database::IconRecord> records =
            co_await database::IconRecordsDao::recent(component().executor());
        if (!alive.isAlive() || !isMounted())
            co_return;
        setState([this, &records] { m_records = std::move(records); });
    }

    // The sources follow the sets, the records, the messages, the target and the matches only:
    // typing a search or choosing a chip reuses them.
    void refreshSources(const l10n::AppLocalizations& messages, const providers::IconSets& sets)
    {
        SourcesKey key{sets, m_records, &messages, component().target(), m_matches.current()};
        if (m_sourcesKey && *m_sourcesKey == key)
            return;
        // Searching needs no suggestions, so the sources are there before the matches are.
        m_sources = profiles::iconSources(
            messages, sets, m_records.value_or(std::vector<database::IconRecord>()),
            component().target(), m_matches.current().value_or(std::vector<profiles::IconMatch>()));
        m_sourcesKey = std::move(key);
    }

    ComponentPtr grid(const profiles::IconSource& source)
    {
        IconCallback onDelete;
        if (source.id == profiles::kSuggestedSourceId)
            onDelete = [this](const models::IconSetIcon& icon) { forget(icon); };
        return std::make_shared<SliverIconGrid>(
            source.icons, component().current(),
            [this](const models::IconSetIcon& icon) { close(icon.url); }, std::move(onDelete),
            toolkit::Key::value(source.id));
    }

    ComponentPtr chips(const std::string& selectedId)
    {
        std::vector<ComponentPtr> cards;
        for (const profiles::IconSource& source : m_sources) {
            if (!cards.empty())
                cards.push_back(toolkit::ConstrainedBox::sized(kPickerChipGap, std::nullopt));
            cards.push_back(std::make_shared<ui::SettingTextCard>(
                QString::fromStdString(source.title), source.id == selectedId,
                [this, id = source.id] { setState([this, id] { m_chosen = id; }); }));
        }
        toolkit::ScrollableOptions sideways;
        sideways.axisDirection = toolkit::AxisDirection::Right;
        return std::make_shared<toolkit::SingleChildScrollView>(
            sideways, toolkit::Flex::row(std::move(cards)),
            toolkit::EdgeInsets::symmetric(kPickerSideInset, 0));
    }

    void search(const QString& text)
    {
        common::SearchQuery query(text.toStdString());
        if (query != m_query)
            setState([this, &query] { m_query = std::move(query); });
    }

    void close(std::string result)
    {
        if (toolkit::NavigatorState* navigator = toolkit::Navigator::of(context()))
            navigator->pop(toolkit::RouteResult(std::any(std::move(result))));
    }

    void askLink() { reactive::spawn(link(), "icon address"); }

    QCoro::Task<void> link()
    {
        const reactive::LifetimeToken::Watch alive = this->alive();
        const l10n::AppLocalizations& messages = l10n::AppLocalizations::of(context());
        lumiq::InputDialogOptions options;
        options.title = QString::fromStdString(messages.iconUrl());
        options.label = QString::fromStdString(messages.url());
        options.value =
            QString::fromStdString(profiles::iconLinkInitialText(component().current()));
        options.maxLength = kPickerLinkLimit;
        options.validator = [&messages](const QString& text) -> std::optional<QString> {
            if (auto issue = profiles::iconLinkIssue(messages, text.toStdString()))
                return QString::fromStdString(*issue);
            return std::nullopt;
        };
        auto dialog = std::make_shared<lumiq::InputDialog>(std::move(options));
        QCoro::Task<toolkit::RouteResult> asking = lumiq::showAlert(context(), dialog);
        const toolkit::RouteResult answer = co_await std::move(asking);
        if (!alive.isAlive() || !isMounted() || !answer || !answer->has_value())
            co_return;
        const auto* text = std::any_cast<QString>(&*answer);
        if (text)
            close(text->trimmed().toStdString());
    }

    void forget(const models::IconSetIcon& icon)
    {
        if (!m_records)
            return;
        reactive::spawn(forgetRecord(icon), "forget icon record");
    }

    QCoro::Task<void> forgetRecord(models::IconSetIcon icon)
    {
        const reactive::LifetimeToken::Watch alive = this->alive();
        presentation::Dialogs* dialogs = component().container().read(providers::dialogsProvider);
        if (!dialogs)
            co_return;
        const l10n::AppLocalizations& messages = l10n::AppLocalizations::of(context());
        QCoro::Task<std::optional<std::vector<database::IconRecord>>> deleting =
            profiles::deleteIconRecord(component().executor(), *dialogs, messages, *m_records,
                                       std::move(icon));
        std::optional<std::vector<database::IconRecord>> left = co_await std::move(deleting);
        if (!alive.isAlive() || !isMounted() || !left)
            co_return;
        setState([this, &left] { m_records = std::move(*left); });
    }

    struct SourcesKey {
        providers::IconSets sets;
        std::optional<std::vector<database::IconRecord>> records;
        const l10n::AppLocalizations* messages = nullptr;
        std::string target;
        std::optional<std::vector<profiles::IconMatch>> matches;
        bool operator==(const SourcesKey&) const = default;
    };

    std::optional<std::vector<database::IconRecord>> m_records;
    std::optional<std::string> m_chosen;
    common::SearchQuery m_query;
    std::vector<profiles::IconSource> m_sources;
    std::optional<SourcesKey> m_sourcesKey;
    ui::AppBarSearchStatePtr m_search = std::make_shared<const ui::AppBarSearchState>(
        ui::AppBarSearchState{[this](const QString& text) { search(text); }});
    // Last: its worker's result reaches the members above.
    profiles::IconSetMatches m_matches{[this] {
        if (isMounted())
            setState([] {});
    }};
};

} // namespace

std::unique_ptr<toolkit::State> IconPickerView::createState() const
{
    return std::make_unique<IconPickerViewState>();
}

std::optional<std::string> pickedIcon(const toolkit::RouteResult& result)
{
    if (!result || !result->has_value())
        return std::nullopt;
    if (const auto* text = std::any_cast<std::string>(&*result))
        return *text;
    return std::nullopt;
}

QCoro::Task<std::optional<std::string>>
pickIcon(toolkit::BuildContext& context, reactive::Container& container,
         database::Executor& executor, std::optional<std::string> current, std::string target)
{
    toolkit::NavigatorState* navigator = toolkit::Navigator::of(context);
    if (!navigator)
        co_return std::nullopt;
    auto route = std::make_shared<lumiq::PagedSheetRoute>(
        [&container, &executor, current = std::move(current),
         target = std::move(target)](toolkit::BuildContext&) -> ComponentPtr {
            return std::make_shared<IconPickerView>(container, executor, current, target);
        });
    QCoro::Task<toolkit::RouteResult> shown = navigator->push(route);
    const toolkit::RouteResult result = co_await std::move(shown);
    co_return pickedIcon(result);
}

} // namespace views::profiles
