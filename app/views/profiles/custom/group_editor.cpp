/*
 * Runs the editing of a proxy group from live checks to the final store. The edited group lives in
 * the scope's proxyGroupProvider; a change to it or to the profile's data runs the issue check
 * again, and changed filter patterns restart a debounced question to the core. The two results are
 * kept apart and joined when the page asks what to show. A save does not rely on them: it checks
 * the group anew, and writes it to the store and back into the provider only when nothing blocks.
 * Coroutines watch the lifetime token, since the editor may be destroyed while they wait.
 */
#include "app/views/profiles/custom/group_editor.h"

#include "app/common/message_exception.h"
#include "app/common/snowflake.h"
#include "app/features/editor/parse_with_repair.h"
#include "app/l10n/app_localizations.h"
#include "app/providers/core_handler_provider.h"
#include "app/providers/custom_profile_data_provider.h"
#include "app/providers/editor_holders.h"
#include "app/providers/profile_lists_provider.h"

#include "reactive/reactive.h"
#include "reactive/spawn.h"

#include <algorithm>
#include <string_view>

namespace views::profiles {
namespace {

using models::CustomIssue;
using models::CustomIssueKind;

bool hidesUntilSubmitted(const CustomIssue& issue)
{
    return issue.kind == CustomIssueKind::NoProxySource ||
           issue.kind == CustomIssueKind::CoreRejected ||
           issue.kind == CustomIssueKind::EmptyName || issue.kind == CustomIssueKind::InvalidField;
}

// Clears the flag however the save ends.
struct SavingFlag {
    // The reference points into the editor, which can be destroyed while a save is suspended, so
    // the watch must be asked before the flag is written.
    reactive::LifetimeToken::Watch alive;
    bool& saving;
    ~SavingFlag()
    {
        if (alive.isAlive())
            saving = false;
    }
};

} // namespace

bool blocksSave(const CustomIssue& issue)
{
    switch (issue.kind) {
    case CustomIssueKind::DialerLoop:
    case CustomIssueKind::InvalidEmptyFallback:
    case CustomIssueKind::GroupLoop:
    case CustomIssueKind::NoProxySource:
    case CustomIssueKind::DuplicateName:
    case CustomIssueKind::ReservedName:
    case CustomIssueKind::EmptyName:
        return true;
    default:
        return false;
    }
}

std::vector<std::string> filterPatternsOf(const models::ProxyGroup& group)
{
    // The positions matter: the core's answer is keyed by them, and filterIssuesOf reads 0 as the
    // filter and 1 as the exclude filter. An answer holding just key 1 thus becomes one issue
    // labelled with the exclude filter.
    return {group.filter.value_or(""), group.excludeFilter.value_or("")};
}

std::vector<CustomIssue> filterIssuesOf(const l10n::AppLocalizations& messages,
                                        const features::proxy_filters::FilterErrors& errors)
{
    std::vector<CustomIssue> issues;
    if (const auto filter = errors.find(0); filter != errors.end())
        issues.push_back(CustomIssue::invalidFilter(messages.filter(), filter->second));
    if (const auto exclude = errors.find(1); exclude != errors.end())
        issues.push_back(CustomIssue::invalidFilter(messages.excludeFilter(), exclude->second));
    return issues;
}

std::vector<CustomIssue> visibleIssues(std::vector<CustomIssue> issues, bool isNew, bool submitted)
{
    if (isNew && !submitted)
        std::erase_if(issues, hidesUntilSubmitted);
    return issues;
}

bool marksName(const std::vector<CustomIssue>& issues)
{
    return std::ranges::any_of(issues, [](const CustomIssue& issue) {
        return issue.kind == CustomIssueKind::DuplicateName ||
               issue.kind == CustomIssueKind::ReservedName ||
               issue.kind == CustomIssueKind::EmptyName;
    });
}

ProxyGroupEditor::ProxyGroupEditor(reactive::Container& scope, std::int64_t profileId,
                                   const l10n::AppLocalizations& messages, Rebuild rebuild)
    : m_scope(scope), m_profileId(profileId), m_messages(messages), m_rebuild(std::move(rebuild)),
      m_isNew(edited().id == -1), m_options(edited()),
      m_issueCheck([this](std::vector<CustomIssue> issues) { showIssues(std::move(issues)); })
{
    // Fire::Immediately has the patterns the group opens with checked too. The other two listeners
    // do not ask for that, so refreshIssues() is called once at the end.
    const auto patterns = providers::proxyGroupProvider.select(
        [](const models::ProxyGroup& group) { return filterPatternsOf(group); });
    m_subscriptions.push_back(m_scope.listen(
        patterns, [this](const auto*, const auto&) { scheduleFilterCheck(); },
        reactive::Fire::Immediately));
    m_subscriptions.push_back(m_scope.listen(
        providers::proxyGroupProvider, [this](const auto*, const auto&) { refreshIssues(); }));
    m_subscriptions.push_back(
        m_scope.listen(providers::customProfileDataProvider(m_profileId),
                       [this](const auto*, const auto&) { refreshIssues(); }));
    refreshIssues();
}

ProxyGroupEditor::~ProxyGroupEditor()
{
    // The timer's callback holds a bare this, so it must not fire once the editor is gone; a
    // filter check already running finds out through m_lifetime instead.
    m_filterTimer.cancel();
    m_issueCheck.cancel();
}

models::ProxyGroup ProxyGroupEditor::edited() const
{
    return m_scope.read(providers::proxyGroupProvider);
}

std::vector<CustomIssue> ProxyGroupEditor::shownIssues() const
{
    std::vector<CustomIssue> all = m_issues;
    for (CustomIssue& issue : filterIssuesOf(m_messages, m_filterErrors))
        all.push_back(std::move(issue));
    return visibleIssues(std::move(all), m_isNew, m_submitted);
}

void ProxyGroupEditor::refreshIssues()
{
    const auto data = m_scope.read(providers::customProfileDataProvider(m_profileId));
    if (!data) {
        // Cancelling comes first, so a check still running cannot put its issues back after the
        // list is emptied.
        m_issueCheck.cancel();
        showIssues({});
        return;
    }
    m_issueCheck.check(*data, edited());
}

void ProxyGroupEditor::showIssues(std::vector<CustomIssue> issues)
{
    if (issues == m_issues)
        return;
    m_issues = std::move(issues);
    m_rebuild();
}

void ProxyGroupEditor::scheduleFilterCheck()
{
    m_filterTimer.cancel();
    // The count goes up even when both patterns are empty, so the late answer of an earlier check
    // cannot bring back errors just cleared. If check 4 is waiting and an edit makes the count 5,
    // the answer to 4 is dropped.
    const std::uint64_t generation = ++m_filterGeneration;
    std::vector<std::string> patterns = filterPatternsOf(edited());
    if (std::ranges::all_of(patterns, &std::string::empty)) {
        if (!m_filterErrors.empty()) {
            m_filterErrors.clear();
            m_rebuild();
        }
        return;
    }
    m_filterTimer = m_scope.timers().schedule(
        kFilterCheckDelay, [this, patterns = std::move(patterns), generation]() mutable {
            reactive::spawn(checkFilters(std::move(patterns), generation), "filter check");
        });
}

QCoro::Task<void> ProxyGroupEditor::checkFilters(std::vector<std::string> patterns,
                                                 std::uint64_t generation)
{
    const auto alive = m_lifetime.watch();
    auto check = features::proxy_filters::validateFilterPatterns(
        m_scope.read(providers::coreHandlerProvider), std::move(patterns));
    std::optional<features::proxy_filters::FilterErrors> answer = co_await std::move(check);
    // The lifetime test must come first, as m_filterGeneration may no longer exist.
    if (!alive.isAlive() || generation != m_filterGeneration)
        co_return;
    m_filterErrors = answer.value_or(features::proxy_filters::FilterErrors{});
    m_rebuild();
}

QCoro::Task<std::optional<GroupSaveOutcome>> ProxyGroupEditor::save()
{
    if (m_saving || !m_scope.read(providers::customProfileDataProvider(m_profileId)))
        co_return std::nullopt;
    // Set before the first wait, so a second save in the meantime is ignored. m_submitted is set
    // before the rebuild, so that the page shows the issues a new group held back.
    m_saving = true;
    m_submitted = true;
    m_rebuild();
    const SavingFlag flag{m_lifetime.watch(), m_saving};
    auto saving = saveEditedGroup();
    co_return co_await std::move(saving);
}

QCoro::Task<GroupSaveOutcome> ProxyGroupEditor::saveEditedGroup()
{
    const auto alive = m_lifetime.watch();
    while (true) {
        models::ProxyGroup group = edited();
        const auto data = m_scope.read(providers::customProfileDataProvider(m_profileId));
        if (!data)
            co_return GroupSaveOutcome{};
        auto issuesOfGroup = providers::groupIssuesOf(*data, group);
        auto filterCheck = features::proxy_filters::validateFilterPatterns(
            m_scope.read(providers::coreHandlerProvider), filterPatternsOf(group));
        const std::optional<features::proxy_filters::FilterErrors> filterErrors =
            co_await std::move(filterCheck);
        std::vector<CustomIssue> issues = co_await std::move(issuesOfGroup);
        if (!alive.isAlive())
            co_return GroupSaveOutcome{};
        // The group may have been edited during the checks; their results then describe an older
        // state, and the loop starts again with the new one.
        if (edited() != group)
            continue;
        std::erase_if(issues, [](const CustomIssue& issue) { return !blocksSave(issue); });
        // Pattern complaints are added after the erase, so they refuse the save whatever
        // blocksSave says of their kind. Without an answer from the core the patterns refuse
        // nothing.
        if (filterErrors)
            for (CustomIssue& issue : filterIssuesOf(m_messages, *filterErrors))
                issues.push_back(std::move(issue));
        if (!issues.empty())
            co_return GroupSaveOutcome{false, std::move(issues)};
        if (group.id == -1)
            group.id = common::snowflake().id();
        const auto store = m_scope.read(providers::proxyGroupsStoreProvider(m_profileId));
        // The store can still refuse after the checks passed, and that is reported as a duplicate
        // name.
        if (!store->put(group))
            co_return GroupSaveOutcome{false, {CustomIssue::duplicateName(group.name)}};
        // Keeps the new id in the editor; without it the next save would see -1 again and give the
        // group another id.
        m_scope.notifier(providers::proxyGroupProvider)->setState(group);
        co_return GroupSaveOutcome{true, {}};
    }
}

std::string ProxyGroupEditor::quickEditText() const
{
    return edited().toYaml();
}

void ProxyGroupEditor::applyQuickEdit(const std::string& text)
{
    // The provider is written only after the text has been read, so a text that throws leaves the
    // edited group and its rows as they were.
    const models::ProxyGroup current = edited();
    models::ProxyGroup parsed;
    try {
        parsed = features::editor::parseWithRepair(
            text, features::editor::EditorSchema::ProxyGroup,
            [&current](std::string_view written) { return current.applyYaml(written); });
    } catch (const models::NotAGroupMapping&) {
        throw common::MessageException(m_messages.definitionNotMap());
    }
    m_scope.notifier(providers::proxyGroupProvider)->setState(parsed);
    m_options.reshow(parsed);
    ++m_viewGeneration;
    m_rebuild();
}

} // namespace views::profiles
