/*
 * Shows the custom proxies in a list editor page and, when the screen closes, reapplies the
 * current custom profile if its groups could be affected. A listener records the first and the
 * latest loaded list and each proxy name seen on the way; dispose compares the two lists and hands
 * the names to the reapply action as a condition. Edits made through the page go to the store, and
 * the proxy editor and quick edit are opened as separate tasks. The page is kept as a member, so
 * it outlasts rebuilds of the screen.
 */
#include "app/views/profiles/custom/proxies/custom_proxies_view.h"

#include "app/database/stores/custom_proxies.h"
#include "app/features/form/list_editor_page.h"
#include "app/l10n/app_localizations.h"
#include "app/presentation/dialogs.h"
#include "app/presentation/error_text.h"
#include "app/providers/actions/quelt_providers_action.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/screen_actions.h"
#include "app/providers/stored_lists_provider.h"
#include "app/ui/screen_state.h"
#include "app/views/profiles/custom/proxies/custom_proxy_row.h"
#include "app/views/profiles/custom/proxies/proxy_editor_sheet.h"
#include "app/views/profiles/custom/proxy_editor.h"
#include "app/views/profiles/custom/proxy_list_quick_edit.h"

#include "reactive/container.h"
#include "reactive/lifetime_token.h"
#include "reactive/spawn.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace views::profiles {
namespace {

using providers::CustomProxies;
using Page = features::form::ListEditorPage<models::CustomProxy, std::int64_t>;

// No data gives an empty optional, while a loaded list without proxies gives a filled one that
// holds an empty list. The recording and the page both rely on that difference.
std::optional<CustomProxies> loadedList(const reactive::AsyncValue<CustomProxies>& value)
{
    return value.data() ? std::optional(*value.data()) : std::nullopt;
}

// The empty-option sets only shape the form; the core never sees them.
bool differForCore(const std::optional<CustomProxies>& first,
                   const std::optional<CustomProxies>& latest)
{
    // With neither list loaded there is no difference; with just one of them there is.
    if (!first || !latest)
        return first.has_value() != latest.has_value();
    // Compares size and then pairs by position, so additions, removals and moves all count: ids 1,
    // 2 against 2, 1 differ at the first pair.
    return !std::ranges::equal(
        *first, *latest, [](const models::CustomProxy& a, const models::CustomProxy& b) {
            return a.id == b.id && a.definition == b.definition && a.order == b.order;
        });
}

class CustomProxiesViewState final : public ui::ScreenState<CustomProxiesView> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext&) override { return m_page; }

protected:
    // The page is made again only when the words change: kept across this screen's
    // rebuilds, the list editor keeps its state.
    void didChangeDependencies() override
    {
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context());
        const QString title = QString::fromStdString(words.proxies());
        if (!m_page || m_title != title) {
            m_title = title;
            // makePage reads m_title and m_dialogs, so the title has to be set just before and
            // initState has to have run.
            m_page = makePage(words);
        }
    }
    void initState() override
    {
        reactive::Container& container = component().container();
        // Kept as members so that dispose needs no read from the container.
        m_providersAction = container.read(providers::screenActionsProvider).queltProviders;
        m_dialogs = container.read(providers::dialogsProvider);
        // What the page saw is kept for dispose, when the list may no longer be loaded.
        listen(
            providers::customProxiesProvider,
            [this](const auto*, const reactive::AsyncValue<CustomProxies>& next) { record(next); },
            reactive::Fire::Immediately);
    }
    void dispose() override
    {
        if (!m_providersAction || !differForCore(m_first, m_latest))
            return;
        // The names are copied into the condition because the task goes on after this state is
        // destroyed. They include names since removed or changed: after a rename from A to B both
        // are in the set, so a group that still lists A matches too.
        auto reapplying = m_providersAction->reapplyCurrentCustomIf(
            [names = m_seenNames](const std::vector<models::ProxyGroup>& groups) {
                // A group without a proxies list matches nothing, and one matching name in one
                // group is enough.
                return std::ranges::any_of(groups, [&](const models::ProxyGroup& group) {
                    return group.proxies &&
                           std::ranges::any_of(*group.proxies, [&](const std::string& name) {
                               return names.contains(name);
                           });
                });
            });
        reactive::spawn(std::move(reapplying), "custom proxies reapply");
    }

private:
    // Values without data are skipped, so a reload or an error doesn't wipe the last list that was
    // loaded.
    void record(const reactive::AsyncValue<CustomProxies>& value)
    {
        std::optional<CustomProxies> list = loadedList(value);
        if (!list)
            return;
        // Names are added and not taken out again, so the set covers the whole time the screen was
        // open.
        for (const models::CustomProxy& proxy : *list)
            m_seenNames.insert(proxy.name());
        // Set once, as the state to compare with on closing. The copy has to come before the move
        // below, which empties the local list.
        if (!m_first)
            m_first = list;
        m_latest = std::move(list);
    }

    toolkit::ComponentPtr makePage(const l10n::AppLocalizations& words)
    {
        reactive::Container& container = component().container();
        features::form::ListEditorPageOptions<models::CustomProxy, std::int64_t> options{
            .title = m_title,
            .items = providers::customProxiesProvider.select(loadedList),
            .itemBuilder =
                [this](toolkit::BuildContext&, reactive::Container& at,
                       const features::form::ListEditorRow<models::CustomProxy>& row) {
                    return rowOf(at, row);
                },
            .onReorder =
                [this](int from, int to) {
                    // The positions come as int and the store takes unsigned ones, so a negative
                    // position would turn into a huge index.
                    store().order(static_cast<std::size_t>(from), static_cast<std::size_t>(to));
                },
            .onAdd = [this] { open(std::nullopt); },
            .onQuickEdit = [this] { reactive::spawn(quickEdit(), "custom proxies quick edit"); },
            .emptyText = QString::fromStdString(words.nullTip(words.proxies())),
            .emptyIllustration = ui::NullStatusIllustration::Proxies,
            .emptyAdd = true,
            .itemExtent = CustomProxyRow::kExtent,
            .keyOf = [](const models::CustomProxy& proxy) { return proxy.id; },
            .onDelete = [this](const std::set<std::int64_t>& ids) { store().remove(ids); },
            .searchTexts =
                [](const models::CustomProxy& proxy) -> std::vector<std::optional<std::string>> {
                return {proxy.name(), proxy.type(), proxy.server()};
            },
            .dialogs = m_dialogs,
            .deleteQuestion =
                [&container, dialogs = m_dialogs](std::set<std::int64_t> ids) {
                    // The words are fetched when the question is asked. The closure captures the
                    // container and the dialogs, not this state.
                    const l10n::AppLocalizations& messages = dialogs->words();
                    return profiles::proxyDeletionMessage(
                        container, messages, std::move(ids),
                        messages.deleteMultipTip(messages.proxies()));
                }};
        return std::make_shared<Page>(container, std::move(options));
    }

    // onOpen captures its own copy of the proxy, since the row passed in is a reference that need
    // not outlast this call. The key is the proxy's id, so a row's state follows its proxy when
    // the list is reordered.
    toolkit::ComponentPtr rowOf(reactive::Container& container,
                                const features::form::ListEditorRow<models::CustomProxy>& row)
    {
        const models::CustomProxy& proxy = row.item;
        return std::make_shared<CustomProxyRow>(
            container,
            CustomProxyRowOptions{.proxy = proxy,
                                  .selecting = row.selecting,
                                  .selected = row.selected,
                                  .onSelect = row.toggle,
                                  .onOpen = [this, proxy] { open(proxy); },
                                  .dialogs = m_dialogs},
            toolkit::Key::value(static_cast<long long>(proxy.id)));
    }

    [[nodiscard]] database::CustomProxies& store() const
    {
        return *component().container().read(providers::customProxiesStoreProvider);
    }

    // An empty proxy comes from the add action, a filled one from tapping a row. The mounted test
    // comes first because opening the editor needs the context.
    void open(std::optional<models::CustomProxy> proxy)
    {
        if (!isMounted())
            return;
        auto opening = openProxyEditor(context(), component().container(), std::move(proxy),
                                       component().quickEditor());
        reactive::spawn(std::move(opening), "custom proxy editor");
    }

    QCoro::Task<void> quickEdit()
    {
        // Taken before the first wait, because afterwards this state may no longer exist to be
        // asked.
        const reactive::LifetimeToken::Watch alive = this->alive();
        presentation::Dialogs& dialogs = *m_dialogs;
        std::optional<features::form::QuickEdit> edit;
        std::exception_ptr failure;
        try {
            auto making =
                profiles::proxyListQuickEdit(component().container(), dialogs.words(), store());
            edit = co_await making;
        } catch (...) {
            // C++ doesn't allow co_await inside a catch handler, so the exception is stored here
            // and shown further down.
            failure = std::current_exception();
        }
        // The local watch is tested before isMounted, which belongs to the state. Once the screen
        // is gone, neither the editor nor an error is shown.
        if (!alive.isAlive() || !isMounted())
            co_return;
        if (failure) {
            auto told = dialogs.show(presentation::describeError(failure));
            co_await told;
            co_return;
        }
        // With no failure stored, the assignment in the try block has completed, so edit holds a
        // value and may be dereferenced.
        auto shown =
            features::form::showQuickEdit(context(), dialogs, std::move(*edit),
                                          {.title = m_title,
                                           .language = features::form::QuickEditLanguage::Text,
                                           .schema = features::editor::EditorSchema::ShareLinks},
                                          component().quickEditor());
        co_await shown;
    }

    providers::QueltProvidersAction* m_providersAction = nullptr;
    presentation::Dialogs* m_dialogs = nullptr;
    std::set<std::string> m_seenNames;
    // Both stay empty until a list has loaded; closing the screen before that reapplies nothing.
    std::optional<CustomProxies> m_first;
    std::optional<CustomProxies> m_latest;
    QString m_title;
    toolkit::ComponentPtr m_page;
};

} // namespace

std::unique_ptr<toolkit::State> CustomProxiesView::createState() const
{
    return std::make_unique<CustomProxiesViewState>();
}

} // namespace views::profiles
