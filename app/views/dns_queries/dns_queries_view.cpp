/*
 * Shows the DNS queries page: a scaffold with search, filters and a cache-clearing action around a
 * feed of queries. The outer state owns the record page and lends it by reference to the feed. The
 * feed asks it for the queries to show and draws them as table rows or list items, depending on
 * whether the frame hands it a table. The page is therefore created in initState, before the first
 * build, and has to outlive the feed's use of it. Clearing the cache runs as a coroutine that may
 * finish after the view is gone.
 */
#include "app/views/dns_queries/dns_queries_view.h"

#include "app/common/common_print.h"
#include "app/common/filter_by_search.h"
#include "app/core/core_handler_interface.h"
#include "app/core/logged_core_call.h"
#include "app/features/connection/dns_query_columns.h"
#include "app/features/connection/record_texts.h"
#include "app/features/connection/views/connection_feed_parts.h"
#include "app/l10n/app_localizations.h"
#include "app/l10n/value_labels.h"
#include "app/models/common/search_texts.h"
#include "app/models/record_filter/record_facets.h"
#include "app/presentation/dialogs.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/runtime_holders.h"
#include "app/ui/null_status_illustration.h"
#include "app/ui/scaffold/scaffold.h"
#include "app/views/dns_queries/dns_glyphs.h"
#include "app/views/dns_queries/dns_query_detail.h"
#include "app/views/dns_queries/dns_query_rows.h"
#include "app/widgets/records/record_feed_list.h"
#include "app/widgets/records/record_feed_page.h"
#include "app/widgets/records/record_table_frame.h"

#include "lumiq_ui/controls/icon_button_data.h"
#include "lumiq_ui/indicators/null_status.h"
#include "lumiq_ui/kit/builder.h"
#include "lumiq_ui/kit/view_scope.h"

#include "reactive/container.h"
#include "reactive/lifetime_token.h"
#include "reactive/spawn.h"

#include "toolkit/widgets/state.h"

#include <optional>

namespace views::dns_queries {

namespace {

using models::DnsQueryPtr;
using DnsFeedPage = widgets::RecordFeedPage<models::DnsQuery, providers::kMaxDnsQueries>;
using DnsQueryList = DnsFeedPage::List;

// The lookup holds `messages` by reference, so they have to live as long as it does.
models::MessageLookup tagTexts(const l10n::AppLocalizations& messages)
{
    return [&messages](std::string_view key) { return l10n::dnsTagText(messages, key); };
}

// The queries as a feed; it rebuilds on a new list or filter and leaves the frame alone.
class DnsQueriesFeed final : public toolkit::StatefulComponent {
public:
    DnsQueriesFeed(reactive::Container& container, DnsFeedPage& page)
        : m_container(container), m_page(page)
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] DnsFeedPage& page() const { return m_page; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    // Borrowed from DnsQueriesViewState, which creates the page in initState and destroys it in
    // dispose.
    DnsFeedPage& m_page;
};

class DnsQueriesFeedState final : public toolkit::StateOf<DnsQueriesFeed> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const l10n::AppLocalizations& messages = l10n::AppLocalizations::of(context);
        DnsFeedPage& page = component().page();
        const models::MessageLookup texts = tagTexts(messages);
        // The lambda gives the search its texts for one query, with tag labels from the same
        // dnsTagText that the rows use. The haystack cache is a member so that it lasts from one
        // build to the next.
        const DnsQueryList shown = page.shown(m_haystacks, [&texts](const models::DnsQuery& query) {
            return models::searchTextsOf(query, texts);
        });
        auto empty = std::make_shared<lumiq::NullStatus>(
            ui::nullStatusIllustration(ui::NullStatusIllustration::Dns),
            lumiq::NullStatusOptions{
                .message = QString::fromStdString(messages.nullTip(messages.dnsQueries()))});
        // The frame calls back with the table to use, or with a null one for the plain list, and
        // body() adapts to either. The columns are made from a width, so they can differ with the
        // space there is.
        auto table = std::make_shared<widgets::RecordTableFrame<DnsQueryPtr>>(
            component().container(), "dns", shown, widgets::Reverse::Yes,
            [&messages](double width) {
                return features::connection::dnsQueryColumns(messages, width);
            },
            [this](toolkit::BuildContext& context, const DnsTable& table,
                   const DnsQueryList& records) { return body(context, table, records); });
        // isEmpty looks at the list after filtering, so narrowed() goes along with it to tell
        // "nothing matches" from "nothing recorded".
        return std::make_shared<lumiq::NullStatusSwitcher>(
            lumiq::NullStatusSwitcherOptions{.isEmpty = shown->empty(),
                                             .filtered = page.narrowed(),
                                             .emptyStatus = std::move(empty)},
            std::move(table));
    }

protected:
    void initState() override
    {
        // The callback changes no field; the empty setState just asks for a rebuild.
        m_follow.emplace(*this, component().page(), [this] { setState([] {}); });
    }
    // The follower was given this state and a callback on it, so it is dropped here, while both
    // the state and the page can still be used.
    void dispose() override { m_follow.reset(); }

private:
    // Builds the feed for one of two layouts. A null `table` means list items, a set one means
    // table rows; the gap, the extent, the memo's dependencies and the row type all hang on that
    // one test.
    toolkit::ComponentPtr body(toolkit::BuildContext& context, const DnsTable& table,
                               const DnsQueryList& records)
    {
        // Taken from a reference, so it is not null here, and captured by value in the row
        // builders, which run after this method has returned.
        presentation::Dialogs* dialogs = &providers::dialogsOf(component().container());

        widgets::RecordFeedListOptions<DnsQueryPtr> options;
        options.controller = component().page().scroll();
        options.physics = m_follow->physics();
        options.padding = features::connection::feedPadding(context);
        // Table rows sit without a gap and take their height from the table. Items vary in height
        // with their result and tags, so for them the extent is a mere estimate.
        options.itemGap = table ? 0 : widgets::kRecordItemGap;
        options.estimatedExtent = table ? table->rowHeight : widgets::kRecordItemExtent;
        // Rows are keyed by sequence and not by position: new queries shift the positions of those
        // already shown, and the key lets each row keep its identity.
        auto feed = std::make_shared<widgets::RecordFeedList<DnsQueryPtr>>(
            records,
            [](const DnsQueryPtr& query) { return toolkit::Key::value(sequenceOf(query)); },
            [table, dialogs](toolkit::BuildContext&, const DnsQueryPtr& query, bool alternate,
                             auto) {
                // What a built row depends on. The sequence stands for the whole query; a table
                // row adds its table, compared by address, and its striping. Query 7 has {7} as an
                // item and {7, address, alternate} as a table row, so a change of layout does not
                // reuse the old one. Another changing value read by the builder below needs its
                // own entry here.
                std::vector<QVariant> dependencies{QVariant::fromValue(sequenceOf(query))};
                if (table)
                    dependencies.insert(dependencies.end(),
                                        {QVariant::fromValue(quintptr(table.get())), alternate});
                return toolkit::ComponentPtr(std::make_shared<lumiq::MemoBuilder>(
                    std::move(dependencies),
                    [query, table, alternate, dialogs](toolkit::BuildContext& context) {
                        auto open = [&context, query, dialogs] {
                            showDnsQueryDetail(context, query, dialogs);
                        };
                        if (table)
                            return toolkit::ComponentPtr(std::make_shared<DnsQueryTableRow>(
                                query, table, alternate, std::move(open)));
                        return toolkit::ComponentPtr(
                            std::make_shared<DnsQueryItem>(query, std::move(open)));
                    }));
            },
            std::move(options));
        return m_follow->frame(std::move(feed), records, [](const DnsQueryPtr& query) {
            return QString::fromStdString(features::connection::formatTimestamp(query->time));
        });
    }

    // Widened to a type that both the key and the QVariant accept; the two have to identify a
    // query by the same number.
    static qulonglong sequenceOf(const DnsQueryPtr& query) { return qulonglong(query->sequence); }

    std::optional<widgets::RecordFeedFollow<models::DnsQuery, providers::kMaxDnsQueries>> m_follow;
    common::SearchHaystackCache m_haystacks;
};

std::unique_ptr<toolkit::State> DnsQueriesFeed::createState() const
{
    return std::make_unique<DnsQueriesFeedState>();
}

class DnsQueriesViewState final : public toolkit::StateOf<DnsQueriesView> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const l10n::AppLocalizations& messages = l10n::AppLocalizations::of(context);
        // One flag goes to both the menu and the keywords, so the two follow the same layout.
        const bool wide = !lumiq::ViewScope::isMobileOf(context);
        return std::make_shared<ui::Scaffold>(ui::ScaffoldOptions{
            .body = m_page->filterScope(
                std::make_shared<DnsQueriesFeed>(component().container(), *m_page)),
            .title = QString::fromStdString(messages.dnsQueries()),
            .actions = {{.glyph = clearDnsCacheGlyph(),
                         .onPressed = m_clear,
                         .tooltip = QString::fromStdString(messages.clearDnsCache())}},
            .menuItems = m_page->menuItems(messages, wide),
            .searchState = m_page->search(),
            .keywords = m_page->keywords(wide)});
    }

protected:
    void initState() override
    {
        reactive::Container& container = component().container();
        const l10n::AppLocalizations& messages = providers::dialogsOf(container).words();
        // The scaffold's menu, search state and keywords are read from the page in build, so the
        // page needs the `rebuild` callback to have them refreshed when it changes.
        m_page.emplace(*this, container, providers::dnsQueriesProvider,
                       DnsFeedPage::Options{.facets = models::dnsQueryFacets(tagTexts(messages)),
                                            .throttleTag = common::FunctionTag::DnsQueries,
                                            .rebuild = [this] { setState([] {}); },
                                            .scroll = component().scrollController()});
        // Made once and kept, so each build hands the action the same callback. The task is
        // spawned, so the tap does not wait for the core.
        m_clear =
            lumiq::sharedCallback([this] { reactive::spawn(clearDnsCache(), "clear dns cache"); });
    }
    void didChangeDependencies() override { m_page->didChangeDependencies(); }
    void dispose() override { m_page.reset(); }

private:
    QCoro::Task<void> clearDnsCache()
    {
        // Everything needed after the co_await is fetched before it, because the state may be
        // destroyed in between, and component() and m_lifetime with it. The watch is a local of
        // the coroutine, so it can still be asked then.
        const reactive::LifetimeToken::Watch alive = m_lifetime.watch();
        reactive::Container& container = component().container();
        presentation::Dialogs& dialogs = providers::dialogsOf(container);
        const l10n::AppLocalizations& words = dialogs.words();
        common::CommonPrint* const logger = component().logger();
        auto clearing =
            core::loggedCoreCall(container.read(providers::coreHandlerProvider)->dnsClearCache(),
                                 logger, "clearDnsCache error");
        const bool cleared = co_await std::move(clearing);
        // With the view gone, neither banner is shown, whether the clearing worked or not.
        if (!alive.isAlive())
            co_return;
        if (cleared)
            dialogs.showBanner(words.dnsCacheCleared(), presentation::BannerLevel::Success);
        else
            dialogs.showBanner(words.clearDnsCacheFailed(), presentation::BannerLevel::Error);
    }

    // Optional because the page needs the component's container, which is first read in initState;
    // the other methods dereference it without a check and rely on that order.
    std::optional<DnsFeedPage> m_page;
    lumiq::SharedCallback m_clear;
    // Ends with the state, which is how clearDnsCache learns that `this` may no longer be used.
    reactive::LifetimeToken m_lifetime;
};

} // namespace

std::unique_ptr<toolkit::State> DnsQueriesView::createState() const
{
    return std::make_unique<DnsQueriesViewState>();
}

} // namespace views::dns_queries
