#pragma once

#include "app/features/proxy_filters/filter_pattern_check.h"
#include "app/models/quelt_config/custom_issue.h"
#include "app/models/quelt_config/proxy_group.h"
#include "app/providers/proxy_group_issue_check.h"
#include "app/views/profiles/custom/group_options.h"

#include "reactive/lifetime_token.h"
#include "reactive/subscription.h"
#include "reactive/timer_service.h"

#include <QCoroTask>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace l10n {
class AppLocalizations;
}
namespace reactive {
class Container;
}

namespace views::profiles {

// Issues that keep a group or proxy from being stored; the others only warn.
[[nodiscard]] bool blocksSave(const models::CustomIssue& issue);
// [filter, exclude filter], an absent one as empty text.
[[nodiscard]] std::vector<std::string> filterPatternsOf(const models::ProxyGroup& group);
// The core's complaints about the two patterns, the filter's first.
[[nodiscard]] std::vector<models::CustomIssue>
filterIssuesOf(const l10n::AppLocalizations& messages,
               const features::proxy_filters::FilterErrors& errors);
// A new record does not complain about what an empty form lacks until its first save.
[[nodiscard]] std::vector<models::CustomIssue>
visibleIssues(std::vector<models::CustomIssue> issues, bool isNew, bool submitted);
// Whether the issues mark the name row.
[[nodiscard]] bool marksName(const std::vector<models::CustomIssue>& issues);

// How a save ended: stored, or refused with the issues the "Can't save" dialog lists.
struct GroupSaveOutcome {
    bool stored = false;
    std::vector<models::CustomIssue> refusal;
};

// The logic of the proxy group editor, inside the editor's scope, where proxyGroupProvider
// holds the edited group: the live issues of the group against its profile, the debounced
// check of its filter patterns by the core, the save and the quick edit. rebuild() is called
// whenever what the page shows changed. Main thread only.
class ProxyGroupEditor final {
public:
    using Rebuild = std::function<void()>;

    // The core is asked about patterns once they have been still this long.
    static constexpr reactive::Milliseconds kFilterCheckDelay{400};

    ProxyGroupEditor(reactive::Container& scope, std::int64_t profileId,
                     const l10n::AppLocalizations& messages, Rebuild rebuild);
    ~ProxyGroupEditor();
    ProxyGroupEditor(const ProxyGroupEditor&) = delete;
    ProxyGroupEditor& operator=(const ProxyGroupEditor&) = delete;

    [[nodiscard]] bool isNew() const { return m_isNew; }
    [[nodiscard]] bool isSaving() const { return m_saving; }
    [[nodiscard]] int viewGeneration() const { return m_viewGeneration; }
    [[nodiscard]] const features::proxy_filters::FilterErrors& filterErrors() const
    {
        return m_filterErrors;
    }
    [[nodiscard]] std::vector<models::CustomIssue> shownIssues() const;
    [[nodiscard]] GroupOptionRows& options() { return m_options; }

    // Saves the edited group; none when ignored (a save runs, or the profile has not loaded).
    // A new group gets its id, which the editor keeps, so a second save updates it.
    [[nodiscard]] QCoro::Task<std::optional<GroupSaveOutcome>> save();

    // The edited group as the YAML its quick edit shows.
    [[nodiscard]] std::string quickEditText() const;
    // Replaces the edited group with the text, repaired when it does not read as written; the
    // id stays. Throws the first reading error when neither form reads; a text that reads but
    // is no group mapping throws the sentence that says so.
    void applyQuickEdit(const std::string& text);

private:
    [[nodiscard]] models::ProxyGroup edited() const;
    void refreshIssues();
    void showIssues(std::vector<models::CustomIssue> issues);
    void scheduleFilterCheck();
    QCoro::Task<void> checkFilters(std::vector<std::string> patterns, std::uint64_t generation);
    QCoro::Task<GroupSaveOutcome> saveEditedGroup();

    reactive::Container& m_scope;
    std::int64_t m_profileId;
    const l10n::AppLocalizations& m_messages;
    Rebuild m_rebuild;
    bool m_isNew = false;
    bool m_saving = false;
    bool m_submitted = false;
    int m_viewGeneration = 0;
    GroupOptionRows m_options;
    std::vector<models::CustomIssue> m_issues;
    features::proxy_filters::FilterErrors m_filterErrors;
    std::uint64_t m_filterGeneration = 0;
    reactive::TimerHandle m_filterTimer;
    providers::ProxyGroupIssueCheck m_issueCheck;
    std::vector<reactive::Subscription> m_subscriptions;
    reactive::LifetimeToken m_lifetime;
};

} // namespace views::profiles
