#include "app/views/profiles/custom/providers/custom_providers_view.h"

#include "app/database/stores/profiles.h"
#include "app/features/form/nested_form_sheet.h"
#include "app/l10n/app_localizations.h"
#include "app/providers/custom_profile_data_provider.h"
#include "app/providers/derived_config.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/editor_holders.h"
#include "app/providers/profiles_provider.h"
#include "app/providers/provider_names.h"
#include "app/providers/stored_lists_provider.h"
#include "app/ui/list_section.h"
#include "app/ui/null_status_illustration.h"
#include "app/ui/scaffold/scaffold.h"
#include "app/ui/screen_state.h"
#include "app/views/profiles/custom/provider_options.h"
#include "app/views/profiles/custom/providers/provider_options_view.h"
#include "app/views/profiles/custom/providers/provider_rows.h"

#include "lumiq_ui/indicators/null_status.h"
#include "lumiq_ui/kit/context.h"

#include "reactive/container.h"
#include "reactive/spawn.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/scroll_view.h"
#include "toolkit/widgets/sliver_components.h"
#include "toolkit/widgets/standard_scroll_physics.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace views::profiles {
namespace {

using Words = l10n::AppLocalizations;
using Data = std::optional<models::CustomProfileData>;

constexpr double kSideInset = 16;
constexpr double kTopSpace = 16;
constexpr double kBottomSpace = 20;

QString text(const std::string& words)
{
    return QString::fromStdString(words);
}

void saveOptions(reactive::Container& scope, std::int64_t profileId, const std::string& name)
{
    const models::ProxyProviderOptions edited = scope.read(providers::proxyProviderOptionsProvider);
    scope.read(providers::profilesStoreProvider)
        ->updateById(profileId, [&](const models::Profile& stored) {
            models::Profile next = stored;
            next.overrides.proxyProviders =
                profiles::savedProxyProviders(stored.overrides.proxyProviders, name, edited);
            return next;
        });
}

QCoro::Task<void> openOptions(toolkit::BuildContext& context, reactive::Container& container,
                              std::int64_t profileId, std::string name)
{
    const std::optional<models::Profile> profile =
        container.read(providers::profileProvider(profileId));
    const models::ProxyProviderOptions* stored =
        profile ? profile->overrides.proxyProviders.find(name) : nullptr;
    features::form::NestedFormSheetOptions options;
    options.container = &container;
    options.overrides = {providers::proxyProviderOptionsProvider.overrideWithValue(
        stored ? *stored : models::ProxyProviderOptions{})};
    options.rootPage = [profileId, name](toolkit::BuildContext&, reactive::Container& scope) {
        return std::make_shared<ProviderOptionsView>(
            scope, text(name),
            [profileId, name](reactive::Container& at) { saveOptions(at, profileId, name); });
    };
    options.changes =
        features::form::changesOf<models::ProxyProviderOptions>([](reactive::Container& scope) {
            return scope.read(providers::proxyProviderOptionsProvider);
        });
    options.profileId = static_cast<int>(profileId);
    options.dialogs = container.read(providers::dialogsProvider);
    auto shown = features::form::showNestedFormSheet(context, std::move(options));
    co_await shown;
}

class CustomProvidersViewState final : public ui::ScreenState<CustomProvidersView> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const Words& words = Words::of(context);
        ui::ScaffoldOptions frame;
        frame.title = text(words.providers());
        const std::int64_t id = component().profileId();
        // All watched before the empty page returns, so that what the rows need stays loaded.
        const models::ReferencedProviders referenced =
            watch(providers::customReferencedProvidersProvider(id));
        const Data data = watch(providers::customProfileDataProvider(id));
        const providers::Profiles profiles = watch(providers::profilesProvider);
        const auto profileNames = watch(providers::profileProvidersProvider);
        const reactive::AsyncValue<providers::QueltProviders> ruleProviders =
            watch(providers::queltProvidersProvider);
        if (referenced.proxyProviders.empty() && referenced.ruleSets.empty()) {
            frame.body = std::make_shared<lumiq::NullStatus>(
                ui::nullStatusIllustration(ui::NullStatusIllustration::Data),
                lumiq::NullStatusOptions{.label = text(words.nullTip(words.providers())),
                                         .illustrationSeed = component().illustrationSeed()});
            return std::make_shared<ui::Scaffold>(std::move(frame));
        }
        toolkit::FlexOptions column;
        column.direction = toolkit::Axis::Vertical;
        column.mainAxisSize = toolkit::MainAxisSize::Min;
        column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
        auto content = std::make_shared<toolkit::Flex>(
            column, std::vector<toolkit::ComponentPtr>{
                        ui::buildListSection(proxyRows(referenced, data, profiles, profileNames),
                                             text(words.proxies())),
                        ui::buildListSection(ruleRows(referenced, data, ruleProviders),
                                             text(words.rules()))});
        toolkit::ScrollViewOptions scrolling;
        scrolling.scrollable.physics = std::make_shared<toolkit::AlwaysScrollableScrollPhysics>();
        const toolkit::EdgeInsets padding{kSideInset, lumiq::headerExtentOf(context) + kTopSpace,
                                          kSideInset,
                                          lumiq::bottomClearanceOf(context) + kBottomSpace};
        frame.body = std::make_shared<toolkit::CustomScrollView>(
            scrolling,
            std::vector<toolkit::ComponentPtr>{std::make_shared<toolkit::SliverPadding>(
                padding, std::make_shared<toolkit::SliverToBoxAdapter>(std::move(content)))});
        return std::make_shared<ui::Scaffold>(std::move(frame));
    }

protected:
    void initState() override { m_dialogs = container().read(providers::dialogsProvider); }

private:
    std::vector<toolkit::ComponentPtr>
    proxyRows(const models::ReferencedProviders& referenced, const Data& data,
              const providers::Profiles& profiles,
              const std::map<std::string, std::int64_t>& profileNames)
    {
        std::vector<toolkit::ComponentPtr> rows;
        for (const std::string& name : referenced.proxyProviders) {
            std::optional<models::DateTime> updated;
            if (const auto found = profileNames.find(name); found != profileNames.end())
                for (const models::Profile& profile : profiles)
                    if (profile.id == found->second)
                        updated = profile.lastUpdateDate;
            rows.push_back(std::make_shared<ProxyProviderRow>(
                ProxyProviderRowOptions{.name = name,
                                        .lastUpdate = updated,
                                        .invalid = data && !data->proxyProviders.contains(name),
                                        .onEdit = [this, name] { edit(name); },
                                        .dialogs = m_dialogs},
                toolkit::Key::value("proxy:" + name)));
        }
        return rows;
    }

    std::vector<toolkit::ComponentPtr>
    ruleRows(const models::ReferencedProviders& referenced, const Data& data,
             const reactive::AsyncValue<providers::QueltProviders>& ruleProviders)
    {
        std::vector<toolkit::ComponentPtr> rows;
        for (const std::string& name : referenced.ruleSets) {
            std::optional<models::QueltProvider> stored;
            if (const auto* list = ruleProviders.data())
                for (const models::QueltProvider& provider : *list)
                    if (provider.label == name)
                        stored = provider;
            rows.push_back(std::make_shared<RuleProviderRow>(
                RuleProviderRowOptions{.name = name,
                                       .provider = std::move(stored),
                                       .invalid = data && !data->ruleProviders.contains(name),
                                       .ruleProvidersDir = component().ruleProvidersDir(),
                                       .dialogs = m_dialogs},
                toolkit::Key::value("rule:" + name)));
        }
        return rows;
    }

    void edit(const std::string& name)
    {
        if (!isMounted())
            return;
        reactive::spawn(
            openOptions(context(), component().container(), component().profileId(), name),
            "provider options");
    }

    presentation::Dialogs* m_dialogs = nullptr;
};

} // namespace

std::unique_ptr<toolkit::State> CustomProvidersView::createState() const
{
    return std::make_unique<CustomProvidersViewState>();
}

} // namespace views::profiles
