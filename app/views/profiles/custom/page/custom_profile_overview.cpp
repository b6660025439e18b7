/*
 * Builds the banner and the four rows at the top of a custom profile's page. Two sources feed it:
 * build reads one SectionFacts value for issue counts and section states, while the number of
 * rules arrives through a listener registered in initState and is kept in m_ruleCount. A new count
 * goes through setState, which leads back to build. The rows carry callbacks that create the
 * target page when they run, not while the rows are being built.
 */
#include "app/views/profiles/custom/page/custom_profile_overview.h"

#include "app/features/config_pages/advanced_config_glyphs.h"
#include "app/features/config_pages/dns_view.h"
#include "app/l10n/app_localizations.h"
#include "app/providers/app_path_provider.h"
#include "app/providers/profile_lists_provider.h"
#include "app/settings/app_path.h"
#include "app/ui/list_section.h"
#include "app/ui/screen_state.h"
#include "app/views/profiles/custom/page/custom_profile_glyphs.h"
#include "app/views/profiles/custom/page/more_sections_view.h"
#include "app/views/profiles/custom/page/section_facts.h"
#include "app/views/profiles/custom/page/section_row.h"
#include "app/views/profiles/custom/providers/custom_providers_view.h"
#include "app/views/profiles/custom/rules/custom_rules_view.h"

#include "lumiq_ui/controls/error_banner.h"
#include "reactive/container.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"

#include <optional>
#include <vector>

namespace views::profiles {
namespace {

using toolkit::ComponentPtr;
using Words = l10n::AppLocalizations;

class CustomProfileOverviewState final : public ui::ScreenState<CustomProfileOverview> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const Words& words = Words::of(context);
        reactive::Container& container = component().container();
        const std::int64_t id = component().profileId();
        const features::form::QuickEditorPage& quickEditor = component().quickEditor();
        // Apart from the rule count, the banner and the rows draw on this one value, so the
        // problems and states shown in one build agree with each other.
        const SectionFacts facts = watch(SectionFactsOf{id});

        // With no issues the optional stays empty and the banner is given no text; with 3 issues
        // it gets the localised summary for 3.
        std::optional<QString> summary;
        if (facts.issues.total() > 0)
            summary = QString::fromStdString(
                words.customIssuesSummary(std::int64_t(facts.issues.total())));
        // Dialers and the other sections are merged into one number for the More row. At 0 the row
        // shows the default wording and its in-effect flag is false; at 2 it shows the wording for
        // two sections and the flag is true.
        const int inEffect = sectionsInEffect(facts.dialerCount, facts.sections);
        const QString moreStatus = QString::fromStdString(
            inEffect < 1 ? words.defaultText() : words.sectionsInEffect(inEffect));

        // The page callbacks run after build has returned. quickEditor is a reference to the
        // component's member, and capturing it by value copies the editor into the callback;
        // container is captured by reference and must outlive the rows.
        std::vector<ComponentPtr> rows{
            sectionItem(
                features::config_pages::addedRulesGlyph(), QString::fromStdString(words.rule()),
                std::make_shared<CountText>(m_ruleCount, facts.issues.rules),
                [&container, id, quickEditor]() -> ComponentPtr {
                    return std::make_shared<profiles::CustomRulesView>(container, id, quickEditor);
                }),
            sectionItem(
                features::config_pages::ruleProvidersGlyph(),
                QString::fromStdString(words.providers()),
                std::make_shared<CountText>(facts.referencedProviders, facts.missingProviders),
                [&container, id]() -> ComponentPtr {
                    // The path is read here, when the page is created, so build itself does not
                    // depend on appPathProvider.
                    return std::make_shared<profiles::CustomProvidersView>(
                        container, id,
                        container.read(providers::appPathProvider)->ruleProvidersPath());
                }),
            sectionItem(
                features::config_pages::dnsGlyph(), QStringLiteral("DNS"),
                std::make_shared<StatusText>(
                    QString::fromStdString(facts.sections.dns ? words.enabled() : words.disabled()),
                    facts.sections.dns, facts.issues.dns > 0),
                [&container, id, quickEditor]() -> ComponentPtr {
                    // DnsView takes the editor before the profile id, the reverse of the rules and
                    // More pages.
                    return std::make_shared<features::config_pages::DnsView>(container, quickEditor,
                                                                             id);
                }),
            sectionItem(moreSectionsGlyph(), QString::fromStdString(words.more()),
                        std::make_shared<StatusText>(moreStatus, inEffect > 0,
                                                     facts.issues.dialers + facts.issues.ntp > 0),
                        [&container, id, quickEditor]() -> ComponentPtr {
                            return std::make_shared<MoreSectionsView>(container, id, quickEditor);
                        })};

        toolkit::FlexOptions column;
        column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
        return toolkit::Flex::column(
            {std::make_shared<lumiq::ErrorBanner>(summary), ui::buildListSection(std::move(rows))},
            column);
    }

protected:
    // Registering with Fire::Immediately delivers the current value as well as later changes, so
    // rules that are already loaded are counted without waiting for an edit.
    void initState() override
    {
        listen(
            providers::profileRulesProvider(component().profileId()),
            [this](const auto*, const std::optional<database::RuleVector>& rules) {
                // An empty optional is skipped and leaves the old count standing. A loaded list
                // without rules is a value, so it does set the count, to 0.
                if (rules)
                    setState([&] { m_ruleCount = rules->size(); });
            },
            reactive::Fire::Immediately);
    }

private:
    // The rules as last loaded: a reload keeps showing their count.
    std::optional<std::size_t> m_ruleCount;
};

} // namespace

std::unique_ptr<toolkit::State> CustomProfileOverview::createState() const
{
    return std::make_unique<CustomProfileOverviewState>();
}

} // namespace views::profiles
