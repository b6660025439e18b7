/*
 * Builds one row of the members list and decides whether the member it names can still be found.
 * The build first asks for validity, which watches the provider that fits the entry's kind, then
 * turns the answer into error colouring and, where dialogs are given, a button with a message.
 * Everything else arrives ready made in the options, so the row keeps no data of its own and
 * reports a removal only through the callback.
 */
#include "app/views/profiles/custom/members/member_row.h"

#include "app/features/form/custom_issue_views.h"
#include "app/features/form/form_row.h"
#include "app/l10n/app_localizations.h"
#include "app/presentation/dialogs.h"
#include "app/providers/custom_profile_data_provider.h"
#include "app/ui/screen_state.h"

#include "lumiq_ui/inputs/tooltip_text.h"
#include "lumiq_ui/lists/list.h"
#include "lumiq_ui/lists/sortable.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"
#include "lumiq_ui/toggles/chip.h"

#include "reactive/container.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/text_components.h"

namespace views::profiles {
namespace {

using models::MemberKind;

constexpr double kLeadingInset = 16;
constexpr double kChipGap = 4;

// Sets only the two colours and leaves the chip's label alone. Each background goes with its own
// foreground from the scheme so that the text stays readable; proxies, providers and other kinds
// share the secondary pair.
void chipColours(const lumiq::ColorScheme& scheme, MemberKind kind, lumiq::TonalChipOptions& chip)
{
    switch (kind) {
    case MemberKind::Filter:
        chip.color = toolkit::Color(scheme.tertiaryContainer);
        chip.foregroundColor = toolkit::Color(scheme.onTertiaryContainer);
        return;
    case MemberKind::ExcludeFilter:
        chip.color = toolkit::Color(scheme.errorContainer);
        chip.foregroundColor = toolkit::Color(scheme.onErrorContainer);
        return;
    default:
        chip.color = toolkit::Color(scheme.secondaryContainer);
        chip.foregroundColor = toolkit::Color(scheme.onSecondaryContainer);
        return;
    }
}

class MemberRowState final : public ui::ScreenState<MemberRow> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const MemberRowOptions& options = component().options();
        // Read once, so that the message button and the error colouring further down cannot
        // disagree within one build.
        const bool valid = isValid();
        toolkit::TextOptions oneLine;
        oneLine.maxLines = 1;
        oneLine.overflow = toolkit::TextOverflow::Ellipsis;
        oneLine.softWrap = false;
        auto title = std::make_shared<lumiq::TooltipText>(std::make_shared<const toolkit::Text>(
            options.title, lumiq::resolveTextStyle(lumiq::AppTextStyle::Body, context), oneLine));

        lumiq::DecorationListItemOptions item;
        item.leading = std::make_shared<features::form::EntryButton>(options.onRemove, false);
        // Without a label the row has no subtitle at all, rather than an empty chip.
        if (options.chipLabel) {
            lumiq::TonalChipOptions chip;
            chip.label = *options.chipLabel;
            chipColours(lumiq::colorSchemeOf(context), options.entry.kind, chip);
            item.subtitle = std::make_shared<toolkit::Padding>(
                toolkit::EdgeInsets{0, kChipGap, 0, 0},
                std::make_shared<toolkit::Align>(std::make_shared<lumiq::TonalChip>(chip),
                                                 toolkit::Alignment::centerLeft));
        }
        std::vector<toolkit::ComponentPtr> trailing;
        // A row without dialogs is still coloured as an error; it only lacks the button, which
        // would have nowhere to show its message.
        if (!valid && options.dialogs) {
            const l10n::AppLocalizations& words = options.dialogs->words();
            // Validity can fail only for a proxy or a provider, so the second choice here means a
            // proxy.
            const std::string message = options.entry.kind == MemberKind::Provider
                                            ? words.invalidProxyProvider(options.entry.name)
                                            : words.invalidProxy(options.entry.name);
            trailing.push_back(std::make_shared<features::form::InfoMessageButton>(
                QString::fromStdString(message), *options.dialogs));
        }
        trailing.push_back(std::make_shared<lumiq::SortHandle>(options.index));
        toolkit::FlexOptions row;
        row.mainAxisSize = toolkit::MainAxisSize::Min;
        item.trailing = toolkit::Flex::row(std::move(trailing), row);
        item.padding = toolkit::EdgeInsets{kLeadingInset, 0, 0, 0};
        item.error = !valid;
        return std::make_shared<lumiq::DecorationListItem>(std::move(title), std::move(item));
    }

private:
    // Watched in build: a row handed another entry follows it.
    [[nodiscard]] bool isValid()
    {
        const MemberRowOptions& options = component().options();
        // Runs inside build, and each kind watches only what its own answer depends on.
        switch (options.entry.kind) {
        case MemberKind::Proxy:
            // The name is copied into the selector because the selector can run again after this
            // call has returned. Narrowing the data to a bool lets the row ignore changes that
            // leave its answer as it was.
            return watch(providers::customProfileDataProvider(options.profileId)
                             .select([name = options.entry.name](
                                         const std::optional<models::CustomProfileData>& data) {
                                 // Data that has not loaded counts as valid. Once loaded, one
                                 // match is enough: a name found only among the rule targets
                                 // passes, a name in neither collection fails.
                                 return !data || data->ruleTargets.contains(name) ||
                                        data->proxies.contains(name);
                             }));
        case MemberKind::Provider:
            return watch(providers::customProfileProxyProviderIsValidProvider(
                {options.profileId, options.entry.name}));
        // A filter pattern refers to no single proxy that could be missing, so it passes without
        // watching anything.
        default:
            return true;
        }
    }
};

} // namespace

std::unique_ptr<toolkit::State> MemberRow::createState() const
{
    return std::make_unique<MemberRowState>();
}

} // namespace views::profiles
