/*
 * Turns the lookup state of one address into a scrolling column of list sections. build() watches
 * the address's report and reduces it to a pair, a report pointer and a failed flag, which tells
 * the section builders whether to draw values, skeletons or an error. network() fills the middle
 * of the page unless the lookup failed, and sources() may take its place when it did. The rows
 * share the dialogs pointer that initState() stores, so it has to run before the first build.
 */
#include "app/features/ip_quality/ip_quality_detail.h"

#include "app/common/network/ip_quality_lookup.h"
#include "app/features/ip_quality/hide_ip_item.h"
#include "app/features/ip_quality/ip_quality_labels.h"
#include "app/features/ip_quality/ip_quality_text.h"
#include "app/l10n/app_localizations.h"
#include "app/models/record/failure_as.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/ip_quality_provider.h"
#include "app/ui/list_section.h"
#include "app/ui/screen_state.h"
#include "app/widgets/records/detail_row.h"

#include "lumiq_ui/indicators/skeleton.h"
#include "lumiq_ui/kit/context.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"
#include "lumiq_ui/toggles/chip.h"
#include "reactive/container.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/scroll_view.h"
#include "toolkit/widgets/sliver_components.h"
#include "toolkit/widgets/text_components.h"
#include "toolkit/widgets/wrap.h"

namespace features::ip_quality {
namespace {

using toolkit::ComponentPtr;
using Words = l10n::AppLocalizations;

QString text(const std::string& value)
{
    return QString::fromStdString(value);
}

ComponentPtr skeleton(double width)
{
    return std::make_shared<lumiq::SkeletonText>(width);
}

// With no flag set the row still gets a value, the word for none, instead of an empty wrap. A
// report with isTor and isVpn set gives two chips, Tor first, since the order of ipFlagTexts is
// kept.
ComponentPtr flagChips(const Words& words, const models::IpQuality& report)
{
    const std::vector<QString> flags = ipFlagTexts(words, report);
    if (flags.empty())
        return std::make_shared<toolkit::Text>(text(words.none()));
    std::vector<ComponentPtr> chips;
    for (const QString& flag : flags)
        chips.push_back(std::make_shared<lumiq::MetaChip>(flag));
    toolkit::WrapOptions wrap;
    wrap.alignment = toolkit::WrapAlignment::End;
    wrap.spacing = 6;
    wrap.runSpacing = 4;
    return std::make_shared<toolkit::Wrap>(wrap, std::move(chips));
}

class IpQualityDetailState final : public ui::ScreenState<IpQualityDetail> {
public:
    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const Words& words = Words::of(context);
        // Watching, rather than reading, makes the page rebuild when the lookup starts, ends or
        // fails. The result is kept in a local because the report pointer taken from it is used
        // for the rest of this build.
        const reactive::AsyncValue<models::IpQuality> quality =
            watch(providers::ipQualityProvider(component().ip()));
        const models::IpQuality* report = quality.data();
        // A report wins over everything else: if one is held while a new lookup runs or fails,
        // this stays false and the values remain. Without a report, loading gives false and
        // skeletons, and a finished lookup gives true and the error rows.
        const bool failed = !report && !quality.isLoading();
        // basicInfo needs the flag as well as the pointer, since a null report alone could mean
        // either loading or failed.
        std::vector<ComponentPtr> sections{note(context, words),
                                           basicInfo(context, words, report, failed)};
        // After a failure there is no owner or answering service to show, and a null report would
        // make network() draw skeletons that nothing replaces.
        if (!failed)
            sections.push_back(network(words, report));
        // sources() returns null when the failure has no details by service, and a null component
        // must not get into the section list.
        if (failed)
            if (ComponentPtr reasons = sources(words, quality))
                sections.push_back(std::move(reasons));
        // Added in every state, so the switch can be reached while the lookup runs and after it
        // has failed.
        sections.push_back(ui::buildListSection(
            {std::make_shared<HideIpItem>(component().container())}, text(words.other())));

        // Inside a scroll view the height is unbounded, so the column takes only what its children
        // need. Stretch gives the sections the full width.
        toolkit::FlexOptions column;
        column.direction = toolkit::Axis::Vertical;
        column.mainAxisSize = toolkit::MainAxisSize::Min;
        column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
        // The insets are part of the scrolled content: it starts below the header, can pass under
        // it, and its end can be scrolled clear of the bottom area. A bottom clearance of 30, for
        // example, gives an inset of 50.
        return std::make_shared<toolkit::CustomScrollView>(
            toolkit::ScrollViewOptions{},
            std::vector<ComponentPtr>{std::make_shared<toolkit::SliverPadding>(
                toolkit::EdgeInsets{16, lumiq::headerExtentOf(context), 16,
                                    lumiq::bottomClearanceOf(context) + 20},
                std::make_shared<toolkit::SliverToBoxAdapter>(
                    toolkit::Flex::column(std::move(sections), column)))});
    }

protected:
    // Read once without a subscription, so a later change of the provider does not rebuild the
    // page.
    void initState() override
    {
        m_dialogs = component().container().read(providers::dialogsProvider);
    }

private:
    ComponentPtr row(const QString& label, ComponentPtr value,
                     std::optional<std::string> copyText = std::nullopt) const
    {
        return std::make_shared<widgets::DetailRow>(
            label, widgets::DetailRowOptions{.value = std::move(value),
                                             .copyText = std::move(copyText),
                                             .dialogs = m_dialogs});
    }

    // Takes the theme's body style and replaces only its colour. Both are resolved on each build,
    // so they follow a theme change.
    ComponentPtr note(toolkit::BuildContext& context, const Words& words) const
    {
        toolkit::TextStyle muted = lumiq::resolveTextStyle(lumiq::AppTextStyle::Body, context);
        muted.color = toolkit::Color(lumiq::colorSchemeOf(context).onSurfaceVariant);
        return std::make_shared<toolkit::Text>(text(words.detectionTip()), muted);
    }

    // The address row comes first in all three states, because the address is known before any
    // report.
    ComponentPtr basicInfo(toolkit::BuildContext& context, const Words& words,
                           const models::IpQuality* report, bool failed) const
    {
        const std::string& ip = component().ip();
        // The raw address is passed as the copy text because the value widget may be showing the
        // mask instead.
        std::vector<ComponentPtr> rows{
            row(text(words.ipAddress()),
                std::make_shared<IpQualityText>(component().container(), ip), ip)};
        // Must be tested before the null check below: a failed lookup has a null report too, and
        // would otherwise look as if it were still loading.
        if (failed) {
            toolkit::TextStyle error;
            error.color = toolkit::Color(lumiq::colorSchemeOf(context).error);
            rows.push_back(row(text(words.ipType()), std::make_shared<toolkit::Text>(
                                                         text(words.ipQualityFailed()), error)));
        } else if (!report) {
            // The same labels in the same order as the loaded rows, so the section keeps its shape
            // when the report arrives.
            rows.push_back(row(text(words.ipQualityLevel()), skeleton(40)));
            rows.push_back(row(text(words.ipType()), skeleton(64)));
            rows.push_back(row(text(words.ipFlags()), skeleton(40)));
        } else {
            // Computed once, so that the wording and the colour come from the same level. For a
            // Normal level the colour is empty and the text keeps the surrounding one.
            const models::IpQualityLevel level = report->level();
            toolkit::TextStyle tone;
            tone.color = ipQualityLevelColor(lumiq::colorSchemeOf(context), level);
            rows.push_back(
                row(text(words.ipQualityLevel()),
                    std::make_shared<toolkit::Text>(ipQualityLevelText(words, level), tone)));
            rows.push_back(row(text(words.ipType()),
                               std::make_shared<toolkit::Text>(ipTypeText(words, report->type))));
            rows.push_back(row(text(words.ipFlags()), flagChips(words, *report)));
        }
        return ui::buildListSection(std::move(rows), text(words.basicInfo()));
    }

    // Called only when the lookup has not failed, so a null report here means that it is still
    // running.
    ComponentPtr network(const Words& words, const models::IpQuality* report) const
    {
        if (!report)
            return ui::buildListSection({row(text(words.ipOrganization()), skeleton(120)),
                                         row(text(words.ipAsn()), skeleton(56)),
                                         row(text(words.ipQualitySource()), skeleton(72))},
                                        text(words.network()));
        const QString dash = QStringLiteral("—");
        const std::optional<std::string>& organization = report->organization;
        // An empty organization name counts as missing: the row shows the dash and gets no copy
        // text, so the dash is not offered as a value.
        const bool named = organization && !organization->empty();
        // An asn of 64500 becomes "AS64500", which is both shown and copied. Without a number the
        // row shows the dash and has no copy text.
        const std::optional<std::string> asn =
            report->asn ? std::optional("AS" + std::to_string(*report->asn)) : std::nullopt;
        return ui::buildListSection(
            {row(text(words.ipOrganization()),
                 std::make_shared<toolkit::Text>(named ? text(*organization) : dash),
                 named ? organization : std::nullopt),
             row(text(words.ipAsn()), std::make_shared<toolkit::Text>(asn ? text(*asn) : dash),
                 asn),
             row(text(words.ipQualitySource()),
                 std::make_shared<toolkit::Text>(ipQualitySourceLabel(report->source)))},
            text(words.network()));
    }

    // Why each service gave no answer, when the failure says.
    ComponentPtr sources(const Words& words,
                         const reactive::AsyncValue<models::IpQuality>& quality) const
    {
        // Any other failure names no service.
        const std::optional<network::IpQualityLookupException> failure =
            records::failureAs<network::IpQualityLookupException>(quality.error());
        // Null tells build() to leave the section out.
        if (!failure)
            return nullptr;
        std::vector<ComponentPtr> rows;
        for (const auto& [source, status] : failure->failures())
            rows.push_back(
                row(ipQualitySourceLabel(source),
                    std::make_shared<toolkit::Text>(ipQualitySourceStatusText(words, status))));
        return ui::buildListSection(std::move(rows), text(words.ipQualitySources()));
    }

    // Borrowed from the dialogs provider, not owned; null until initState() has run.
    presentation::Dialogs* m_dialogs = nullptr;
};

} // namespace

std::unique_ptr<toolkit::State> IpQualityDetail::createState() const
{
    return std::make_unique<IpQualityDetailState>();
}

} // namespace features::ip_quality
