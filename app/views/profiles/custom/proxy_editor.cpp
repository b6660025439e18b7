/*
 * Checks, saves and replaces the proxy being edited, whose working copy is the value of
 * customProxyProvider in the editor's scope. A change of the definition schedules a delayed check
 * by the core, whose complaint is kept for shownIssues(). A save runs the editor's own checks and
 * then the core's on a snapshot, and stores it only if the edited proxy is still the same
 * afterwards. The editor's coroutines consult a lifetime watch after waiting, since the page may
 * have closed meanwhile.
 */
#include "app/views/profiles/custom/proxy_editor.h"

#include "app/common/snowflake.h"
#include "app/core/core_call_result.h"
#include "app/core/core_handler_interface.h"
#include "app/database/stores/custom_proxies.h"
#include "app/database/stores/profiles_using_names.h"
#include "app/l10n/app_localizations.h"
#include "app/models/quelt_config/custom_profile_issues.h"
#include "app/models/record/ordered_set.h"
#include "app/presentation/dialogs.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/editor_holders.h"
#include "app/providers/profile_lists_provider.h"
#include "app/providers/profiles_provider.h"
#include "app/providers/stored_lists_provider.h"
#include "app/views/profiles/custom/group_editor.h"
#include "app/views/profiles/custom/proxy_field_check.h"

#include "reactive/reactive.h"
#include "reactive/spawn.h"

namespace views::profiles {
namespace {

using models::CustomIssue;

std::vector<models::CustomProxy> storedProxies(reactive::Container& scope)
{
    // A list without data reads as empty, so until it has loaded the naming check has no stored
    // proxies to compare with.
    const auto proxies = scope.read(providers::customProxiesProvider);
    return proxies.data() ? *proxies.data() : std::vector<models::CustomProxy>{};
}

std::vector<std::string> groupNames(reactive::Container& scope)
{
    return scope.read(providers::customGroupNamesProvider).value_or(std::vector<std::string>{});
}

// What the editor itself refuses: the naming issues, then the fields.
std::vector<CustomIssue> editorIssues(reactive::Container& scope, const models::CustomProxy& proxy)
{
    std::vector<CustomIssue> issues =
        proxyNameIssues(proxy, storedProxies(scope), groupNames(scope));
    for (CustomIssue& issue : proxyFieldIssues(proxy, providers::dialogsOf(scope).words()))
        issues.push_back(std::move(issue));
    return issues;
}

// The core's verdict on one definition; a call that fails counts as its rejection.
QCoro::Task<std::optional<std::string>> coreVerdict(core::CoreHandlerInterface* core,
                                                    records::Json definition)
{
    // The core answers with errors keyed by a definition's position in the list. One definition is
    // sent, so only key 0 matters, and its absence means accepted.
    auto check = core::callResult(core->validateProxies({std::move(definition)}));
    const records::Result<std::map<std::int64_t, std::string>> errors = co_await std::move(check);
    if (!errors)
        co_return errors.error().message;
    const auto found = errors.value().find(0);
    co_return found == errors.value().end() ? std::nullopt : std::optional(found->second);
}

// Clears the editor's saving flag on whichever path save() ends. The flag is a reference into the
// editor, so the destructor writes through it only while the watch says the editor still exists.
struct ProxySavingFlag {
    reactive::LifetimeToken::Watch alive;
    bool& saving;
    ~ProxySavingFlag()
    {
        if (alive.isAlive())
            saving = false;
    }
};

} // namespace

std::vector<CustomIssue> proxyNameIssues(const models::CustomProxy& proxy,
                                         const std::vector<models::CustomProxy>& stored,
                                         const std::vector<std::string>& groupNames)
{
    std::vector<models::CustomProxy> list;
    list.reserve(stored.size() + 1);
    // The edited proxy takes the place of its stored copy, which would otherwise count as another
    // proxy with the same name. Editing id 7 among 5, 7 and 9 checks the list 5, 9 and the edited
    // 7.
    for (const models::CustomProxy& other : stored)
        if (other.id != proxy.id)
            list.push_back(other);
    list.push_back(proxy);
    records::OrderedSet<std::string> groups;
    for (const std::string& name : groupNames)
        groups.insert(name);
    // The callback has nothing to report for any id: the core's verdict is fetched separately, by
    // validate() and saveEditedProxy().
    auto issues = models::customProxyListIssues(
        list, groups, [](std::int64_t) { return std::optional<std::string>(); });
    const auto found = issues.find(proxy.id);
    return found == issues.end() ? std::vector<CustomIssue>{} : std::move(found->second);
}

// Whether the proxy is new is settled once, from id -1, and stays so when the first save assigns
// an id. The initialiser list can call edited() only because m_scope is declared before m_isNew.
CustomProxyEditor::CustomProxyEditor(reactive::Container& scope, database::CustomProxies& store,
                                     Rebuild rebuild)
    : m_scope(scope), m_store(store), m_rebuild(std::move(rebuild)), m_isNew(edited().id == -1)
{
    const auto definition = providers::customProxyProvider.select(
        [](const models::CustomProxy& proxy) { return proxy.definition; });
    // Firing immediately gets the definition the editor opens with checked too, not just later
    // changes.
    m_subscriptions.push_back(m_scope.listen(
        definition, [this](const auto*, const auto&) { scheduleValidation(); },
        reactive::Fire::Immediately));
}

CustomProxyEditor::~CustomProxyEditor()
{
    // The timer's callback holds this, so it must not fire once the editor is gone.
    m_validationTimer.cancel();
}

models::CustomProxy CustomProxyEditor::edited() const
{
    return m_scope.read(providers::customProxyProvider);
}

std::vector<CustomIssue> CustomProxyEditor::shownIssues() const
{
    std::vector<CustomIssue> issues = editorIssues(m_scope, edited());
    if (m_coreError)
        issues.push_back(CustomIssue::coreRejected(*m_coreError));
    return visibleIssues(std::move(issues), m_isNew, m_submitted);
}

void CustomProxyEditor::scheduleValidation()
{
    // The run number is taken when the timer fires, not when it is set. If run 1 is still waiting
    // for the core when run 2 starts, its answer finds 1 != 2 in validate() and is dropped, so a
    // slow old verdict cannot replace a newer one.
    m_validationTimer = m_scope.timers().schedule(
        kValidationDelay, [this] { reactive::spawn(validate(++m_validationRun), "proxy check"); });
}

QCoro::Task<void> CustomProxyEditor::validate(std::uint64_t run)
{
    const auto alive = m_lifetime.watch();
    auto check = core::callResult(
        m_scope.read(providers::coreHandlerProvider)->validateProxies({edited().definition.value}));
    const records::Result<std::map<std::int64_t, std::string>> errors = co_await std::move(check);
    // A check that cannot run says nothing about the definition.
    std::optional<std::string> error;
    if (errors) {
        if (const auto found = errors.value().find(0); found != errors.value().end())
            error = found->second;
    }
    // A verdict equal to the one already kept changes nothing on the page, so it causes no
    // rebuild.
    if (!alive.isAlive() || run != m_validationRun || error == m_coreError)
        co_return;
    m_coreError = std::move(error);
    m_rebuild();
}

QCoro::Task<std::optional<ProxySaveOutcome>> CustomProxyEditor::save()
{
    if (m_saving)
        co_return std::nullopt;
    m_saving = true;
    const ProxySavingFlag flag{m_lifetime.watch(), m_saving};
    auto saving = saveEditedProxy();
    ProxySaveOutcome outcome = co_await std::move(saving);
    // The editor closed during the save: the caller still gets the outcome, but no member may be
    // touched.
    if (!flag.alive.isAlive())
        co_return outcome;
    if (!outcome.stored) {
        m_submitted = true;
        // The core is asked only when the editor finds no issue itself, so its rejection always
        // comes alone. It is kept for shownIssues(), which works out the editor's own issues anew
        // on each call.
        if (outcome.refusal.size() == 1 &&
            outcome.refusal.front().kind == models::CustomIssueKind::CoreRejected)
            m_coreError = outcome.refusal.front().message;
        m_rebuild();
    }
    co_return outcome;
}

QCoro::Task<ProxySaveOutcome> CustomProxyEditor::saveEditedProxy()
{
    const auto alive = m_lifetime.watch();
    while (true) {
        models::CustomProxy proxy = edited();
        std::vector<CustomIssue> issues = editorIssues(m_scope, proxy);
        if (issues.empty()) {
            auto verdict =
                coreVerdict(m_scope.read(providers::coreHandlerProvider), proxy.definition.value);
            if (const std::optional<std::string> message = co_await std::move(verdict))
                issues.push_back(CustomIssue::coreRejected(*message));
            if (!alive.isAlive())
                co_return ProxySaveOutcome{};
        }
        // An edit made while the core was answering sends the loop round again with a fresh
        // snapshot, so what gets stored is exactly what was checked.
        if (edited() != proxy)
            continue;
        if (!issues.empty())
            co_return ProxySaveOutcome{false, std::move(issues)};
        if (proxy.id == -1)
            proxy.id = common::snowflake().id();
        m_store.put(proxy);
        // Publishing the stored copy gives the edited proxy its new id, so the next save keeps
        // that id instead of drawing another.
        m_scope.notifier(providers::customProxyProvider)->setState(proxy);
        co_return ProxySaveOutcome{true, {}};
    }
}

QCoro::Task<std::unique_ptr<ProxyLinkDialog>>
CustomProxyEditor::openLinkDialog(const l10n::AppLocalizations& messages)
{
    const auto alive = m_lifetime.watch();
    core::CoreHandlerInterface* core = m_scope.read(providers::coreHandlerProvider);
    records::Json current = edited().definition.value;
    auto encoding = shareLinkOf(core, current);
    std::string initialLink = co_await std::move(encoding);
    if (!alive.isAlive())
        co_return std::unique_ptr<ProxyLinkDialog>();
    // The reading does not capture the editor, but it holds core by pointer and messages by
    // reference, so both must outlive the dialog. It copies initialLink here, before the string is
    // moved into the dialog.
    auto read = [core, &messages, initialLink, current](std::string entered) {
        return readEnteredLink(core, messages, std::move(entered), initialLink, current);
    };
    co_return std::make_unique<ProxyLinkDialog>(std::move(initialLink), std::move(read));
}

void CustomProxyEditor::applyDecodedDefinition(records::Json definition)
{
    m_scope.notifier(providers::customProxyProvider)
        ->setState(withDecodedDefinition(edited(), std::move(definition), storedProxies(m_scope),
                                         groupNames(m_scope)));
    // Raised before the rebuild, so that the page already sees the new number and builds its
    // fields again from the decoded definition.
    ++m_viewGeneration;
    m_rebuild();
}

// Usage is looked up by name, so the ids are first turned into names; an id that is not stored
// adds none. The task reads messages after waiting for the database, so the caller must keep it
// alive until the task ends.
QCoro::Task<std::string> proxyDeletionMessage(reactive::Container& container,
                                              const l10n::AppLocalizations& messages,
                                              std::set<std::int64_t> ids,
                                              std::string defaultMessage)
{
    records::OrderedSet<std::string> names;
    for (const models::CustomProxy& proxy : storedProxies(container))
        if (ids.contains(proxy.id))
            names.insert(proxy.name());
    database::Executor* executor = container.read(providers::databaseAccessProvider).executor;
    auto lookup = database::customProfilesUsingNames(
        *executor, std::set<std::string>(names.begin(), names.end()),
        container.read(providers::profilesProvider));
    const std::vector<models::Profile> users = co_await std::move(lookup);
    if (users.empty())
        co_return defaultMessage;
    std::string joinedNames;
    for (const std::string& name : names)
        joinedNames += (joinedNames.empty() ? "" : ", ") + name;
    std::string labels;
    for (const models::Profile& profile : users)
        labels += (labels.empty() ? "" : ", ") + profile.label;
    co_return messages.providerInUse(joinedNames, labels);
}

} // namespace views::profiles
