/*
 * Draws one rule of the list and marks it with the issues found against the profile's data. The
 * row watches a selection of that data, in which the issues are already worked out; build joins
 * them into one tip and hands it to RuleItem through issueCheck.
 */
#include "app/views/profiles/custom/rules/custom_rule_row.h"

#include "app/features/form/rule_item.h"
#include "app/l10n/app_localizations.h"
#include "app/models/quelt_config/custom_profile_issues.h"
#include "app/presentation/dialogs.h"
#include "app/profile_build/custom_issues_text.h"
#include "app/providers/custom_profile_data_provider.h"
#include "app/ui/screen_state.h"

#include "reactive/container.h"

#include <optional>
#include <string>
#include <vector>

namespace views::profiles {
namespace {

using Issues = std::vector<models::CustomIssue>;

// The selector owns its copy of the rule, because it runs again on later data, after this call has
// returned. Absent data give an empty list, hence no mark.
auto issuesOf(std::int64_t profileId, models::Rule rule)
{
    return providers::customProfileDataProvider(profileId).select(
        [rule = std::move(rule)](const std::optional<models::CustomProfileData>& data) {
            return data ? models::ruleIssues(rule, *data) : Issues{};
        });
}

class CustomRuleRowState final : public ui::ScreenState<CustomRuleRow> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext&) override
    {
        const CustomRuleRowOptions& options = component().options();
        const Issues issues = watch(issuesOf(options.profileId, options.rule));
        std::optional<std::string> tip;
        // The dialogs supply the words for the tip, so without them the issues stay unmarked.
        if (!issues.empty() && options.dialogs)
            tip = profile_build::customIssuesText(options.dialogs->words(), issues);
        return std::make_shared<features::form::RuleItem>(features::form::RuleItemOptions{
            .rule = options.rule,
            .selected = options.selected,
            .selectionMode = options.selecting,
            .matchTarget = features::form::MatchTargetShown::No,
            .onSelect = options.onSelect,
            .onTap = options.onOpen,
            .issueCheck = [tip](const models::Rule&) { return tip; },
            .dialogs = options.dialogs});
    }
};

} // namespace

std::unique_ptr<toolkit::State> CustomRuleRow::createState() const
{
    return std::make_unique<CustomRuleRowState>();
}

} // namespace views::profiles
